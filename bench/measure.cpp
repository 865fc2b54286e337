// Runs commands in turn, several rounds, and prints for each its best wall
// time and its peak memory:
//
//     tarnholt_measure ROUNDS CMD1 ARGS... ';' CMD2 ARGS... [';' ...]
//
// One line per command, in the order given: "BEST_MS MAX_RSS_KB EXIT_CODE".
// The commands take turns in every round, so a busy spell on a shared machine
// slows them alike; their standard output goes to /dev/null. Exit code 1 is
// what grep -c gives for no match, so only higher codes count as failure.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Outcome {
    double ms;
    long rssKb;
    int code;
};

Outcome RunOnce(const std::vector<char*>& argv) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(3);
    }
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        execvp(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
    }
    const auto stop = std::chrono::steady_clock::now();
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {std::chrono::duration<double, std::milli>(stop - start).count(), usage.ru_maxrss, code};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ROUNDS CMD ARGS... [';' CMD ARGS...]\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    std::vector<std::vector<char*>> commands(1);
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == ";") {
            commands.emplace_back();
            continue;
        }
        commands.back().push_back(argv[i]);
    }
    for (auto& c : commands) {
        if (c.empty()) {
            std::fprintf(stderr, "%s: empty command\n", argv[0]);
            return 2;
        }
        c.push_back(nullptr);
    }

    std::vector<Outcome> best(commands.size(), Outcome{1e300, 0, 0});
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < commands.size(); ++k) {
            const Outcome o = RunOnce(commands[k]);
            best[k].ms = std::min(best[k].ms, o.ms);
            best[k].rssKb = std::max(best[k].rssKb, o.rssKb);
            if (o.code > best[k].code) best[k].code = o.code;
        }
    }
    int status = 0;
    for (const Outcome& o : best) {
        std::printf("%.3f %ld %d\n", o.ms, o.rssKb, o.code);
        if (o.code > 1) status = 1;
    }
    return status;
}
