// A program run with its output and exit status collected, on Linux and Windows.
#include "subprocess.h"

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <thread>
#include <windows.h>

namespace tarnholt::test {
namespace {

std::wstring Wide(const std::string& utf8) {
    // MultiByteToWideChar treats a length of zero as an error, so empty text never reaches it.
    if (utf8.empty()) return {};
    // The first call only measures. With the length given explicitly, no terminating zero is
    // counted or written.
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

// Quoted so that the child's CommandLineToArgvW gives back exactly `arg`.
void AppendArgument(std::wstring& line, const std::wstring& arg) {
    line += L' ';
    // An empty argument must still be quoted, or it would vanish from the child's argument list.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    for (auto it = arg.begin();; ++it) {
        // Backslashes are special only in front of a quote, so each run of them is counted first
        // and written once the character after it is known.
        std::size_t backslashes = 0;
        for (; it != arg.end() && *it == L'\\'; ++it) ++backslashes;
        if (it == arg.end()) {
            line.append(backslashes * 2, L'\\');  // so that the closing quote stays a quote
            break;
        }
        if (*it == L'"') {
            // Doubled backslashes read back as themselves and the extra one escapes the quote: one
            // backslash before a quote becomes three, then the quote.
            line.append(backslashes * 2 + 1, L'\\');
        } else {
            line.append(backslashes, L'\\');
        }
        line += *it;
    }
    line += L'"';
}

// Blocks until ReadFile fails, which it does once the pipe is empty and its last write end is
// closed. A write end left open in this process would keep it waiting forever.
void Drain(HANDLE pipe, std::string& sink) {
    char buf[4096];
    DWORD n = 0;
    while (::ReadFile(pipe, buf, sizeof buf, &n, nullptr) && n > 0) sink.append(buf, n);
}

// Owns one handle. Close resets it to null, so closing early and again in the destructor is
// harmless; copying is barred because two owners would close the same handle.
struct Handle {
    HANDLE h = nullptr;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }
    void Close() {
        if (h && h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
        h = nullptr;
    }
};

}  // namespace

// The pipes' child ends are inheritable only while CreateProcessW runs, but
// two threads starting programs at once could still hand each other's pipes
// on; the tests start one at a time.
ProcessOutcome RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& cwd) {
    std::wstring line = L"\"" + program.wstring() + L"\"";
    for (const std::string& arg : args) AppendArgument(line, Wide(arg));

    Handle outRead, outWrite, errRead, errWrite, input;
    // Null attributes make all four ends non-inheritable. Only the write ends are switched over
    // below, so the child never gets the read ends.
    if (!::CreatePipe(&outRead.h, &outWrite.h, nullptr, 0) || !::CreatePipe(&errRead.h, &errWrite.h, nullptr, 0))
        return {};
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // A child that reads its input meets the end of file at once instead of waiting on a console.
    input.h =
        ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    if (input.h == INVALID_HANDLE_VALUE) return {};
    ::SetHandleInformation(outWrite.h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    ::SetHandleInformation(errWrite.h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.h;
    startup.hStdOutput = outWrite.h;
    startup.hStdError = errWrite.h;
    PROCESS_INFORMATION child{};
    // A bare name is searched for as the shell would; a path is taken as it is.
    const std::wstring application = program.has_parent_path() ? program.wstring() : std::wstring();
    const std::wstring dir = cwd.wstring();
    const bool started =
        ::CreateProcessW(application.empty() ? nullptr : application.c_str(), line.data(), nullptr, nullptr, TRUE,
                         CREATE_NO_WINDOW, nullptr, dir.empty() ? nullptr : dir.c_str(), &startup, &child);
    // Only the child may hold the write ends now, so its exit ends the reads.
    outWrite.Close();
    errWrite.Close();
    input.Close();
    if (!started) return {};
    Handle process, thread;
    process.h = child.hProcess;
    thread.h = child.hThread;

    ProcessOutcome outcome;
    // Both pipes are drained at the same time. Were they read in turn, a child filling the second
    // would block while this side still waited on the first.
    std::thread errors([&] { Drain(errRead.h, outcome.err); });
    Drain(outRead.h, outcome.out);
    // The thread writes into `outcome`, so it must finish before that is returned. Waiting for the
    // process also comes after the draining, since a child stuck on a full pipe would not exit.
    errors.join();
    DWORD code = 0;
    if (::WaitForSingleObject(process.h, INFINITE) == WAIT_OBJECT_0 && ::GetExitCodeProcess(process.h, &code))
        outcome.status = static_cast<int>(code);
    return outcome;
}

}  // namespace tarnholt::test

#else

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tarnholt::test {
namespace {

// Owns one descriptor, with -1 for none because 0 is a valid descriptor.
struct Fd {
    int fd = -1;
    Fd() = default;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

// O_CLOEXEC closes these ends in the child at exec. The copies that adddup2 places on 1 and 2 do
// not carry the flag, so they are all the child keeps of the pipes.
bool MakePipe(Fd& read, Fd& write) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    read.fd = ends[0];
    write.fd = ends[1];
    return true;
}

}  // namespace

ProcessOutcome RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& cwd) {
    // The pointers borrow from `program` and `args`, which outlive the spawn; the casts only
    // satisfy the C signature.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    Fd outRead, outWrite, errRead, errWrite;
    if (!MakePipe(outRead, outWrite) || !MakePipe(errRead, errWrite)) return {};

    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0) return {};
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, outWrite.fd, 1);
    ::posix_spawn_file_actions_adddup2(&actions, errWrite.fd, 2);
    // The actions run in the child before exec, so a relative program path containing a slash is
    // resolved from `cwd`.
    if (!cwd.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    pid_t pid = -1;
    // A name without a slash is searched for in PATH. Failure comes back as the return value, not
    // through errno.
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    // Only the child may hold the write ends now, so its exit ends the reads.
    outWrite.Close();
    errWrite.Close();
    if (spawned != 0) return {};

    ProcessOutcome outcome;
    // One poll watches both pipes, so a child that fills either one is not left blocked while the
    // other is quiet.
    std::array<pollfd, 2> fds{pollfd{outRead.fd, POLLIN, 0}, pollfd{errRead.fd, POLLIN, 0}};
    std::array<std::string*, 2> sinks{&outcome.out, &outcome.err};
    for (int open = 2; open > 0;) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // poll ignores negative descriptors and gives them zero revents, which is how a
            // finished stream drops out. Any other event, a hang-up included, leads to a read that
            // yields the remaining bytes or the end.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buf[4096];
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // Reached at end of file or on a real error; an interrupted read is simply tried
                // again in the next round.
                fds[i].fd = -1;  // closed with its Fd
                --open;
            }
        }
    }
    int status = 0;
    pid_t waited;
    // Waiting also reaps the child, and a signal arriving meanwhile must not cut it short.
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // A child ended by a signal has no exit code, so `status` then keeps its initial value.
    if (waited == pid && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
}

}  // namespace tarnholt::test

#endif
