// Starts a program, waits for its top-level window, prints that window's
// title and closes the program again.
//   windowcheck PROGRAM [ARGUMENT...]
// Qt-free, so that it loads none of the DLLs the program is checked to bring.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    DWORD process;
    HWND window;
};

BOOL CALLBACK FindWindowOf(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == search->process && ::IsWindowVisible(window) && ::GetWindow(window, GW_OWNER) == nullptr) {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}

void PrintUtf8(const wchar_t* text) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), n, nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: windowcheck PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    std::wstring command;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) command += L' ';
        command += L'"';
        command += argv[i];
        command += L'"';
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        std::fprintf(stderr, "windowcheck: cannot start the program (error %lu)\n", ::GetLastError());
        return 1;
    }
    Search search{started.dwProcessId, nullptr};
    // A hang stops here rather than in the caller: two minutes, on a busy machine.
    for (int tries = 0; tries < 1200 && !search.window; ++tries) {
        if (::WaitForSingleObject(started.hProcess, 100) == WAIT_OBJECT_0) break;
        ::EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&search));
    }
    int status = 0;
    if (!search.window) {
        DWORD code = 0;
        ::GetExitCodeProcess(started.hProcess, &code);
        std::fprintf(stderr, "windowcheck: the program showed no window (exit code %lu)\n", code);
        ::TerminateProcess(started.hProcess, 1);
        status = 1;
    } else {
        ::Sleep(2000);  // the window reads the save after it is shown
        wchar_t title[1024] = {};
        ::GetWindowTextW(search.window, title, 1024);
        std::printf("title: ");
        PrintUtf8(title);
        ::PostMessageW(search.window, WM_CLOSE, 0, 0);
        if (::WaitForSingleObject(started.hProcess, 20000) != WAIT_OBJECT_0) ::TerminateProcess(started.hProcess, 1);
    }
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    std::fflush(stdout);
    return status;
}
