#pragma once

// Runs a program the way a user's shell would and collects what it says.

#include <filesystem>
#include <string>
#include <vector>

namespace tarnholt::test {

struct ProcessOutcome {
    int status = -1;  // the exit status; -1 when it could not start or did not exit by itself
    std::string out;  // standard output, byte for byte
    std::string err;  // standard error, byte for byte
};

// Runs `program` with `args` (UTF-8), in `cwd` when one is given, with no
// standard input. A program named without a folder is looked up in PATH.
// Both output pipes are drained together, so a child that fills one while the
// other is waited on never stalls.
ProcessOutcome RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& cwd = {});

}  // namespace tarnholt::test
