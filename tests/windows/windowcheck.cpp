// Starts a program, waits for its top-level window, reads out what its
// widgets show through UI Automation, prints it and closes the program again.
//   windowcheck PROGRAM [ARGUMENT...]
// Prints "title: TEXT", then one "ID: NAME" line for each widget, each
// widget's automation id and its UI Automation name (a label's text).
// Qt-free, so that it loads none of the DLLs the program is checked to bring.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <algorithm>
#include <cstdio>
#include <map>
#include <oleauto.h>
#include <string>
#include <vector>

namespace {

// UI Automation's own flat client calls, as uiautomationcore.dll exports them;
// the mingw-w64 headers declare none of them.
using UiaNode = HANDLE;
using NodeFromHandleCall = HRESULT(WINAPI*)(HWND, UiaNode*);
using PropertyValueCall = HRESULT(WINAPI*)(UiaNode, int, VARIANT*);
using NodeReleaseCall = BOOL(WINAPI*)(UiaNode);
constexpr int kNameProperty = 30005;
constexpr int kAutomationIdProperty = 30011;

template <typename Call>
Call Exported(HMODULE module, const char* name) {
    return reinterpret_cast<Call>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

struct Automation {
    NodeFromHandleCall nodeFromHandle = nullptr;
    PropertyValueCall propertyValue = nullptr;
    NodeReleaseCall nodeRelease = nullptr;
};

std::string Utf8(const wchar_t* text) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string utf8(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), n, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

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

BOOL CALLBACK CollectChild(HWND window, LPARAM data) {
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
}

// One widget's automation id and name. On its own thread, because wine's
// UI Automation can hang for good on some of Qt's widgets (the scroll areas);
// such a widget is left unread.
struct Reading {
    const Automation* automation;
    HWND window;
    std::string id, name;
};

DWORD WINAPI ReadWidget(void* data) {
    auto* reading = static_cast<Reading*>(data);
    ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    UiaNode node = nullptr;
    if (SUCCEEDED(reading->automation->nodeFromHandle(reading->window, &node)) && node) {
        for (auto [property, text] :
             {std::pair{kAutomationIdProperty, &reading->id}, {kNameProperty, &reading->name}}) {
            VARIANT value;
            ::VariantInit(&value);
            if (SUCCEEDED(reading->automation->propertyValue(node, property, &value)) && value.vt == VT_BSTR)
                *text = Utf8(value.bstrVal);
            ::VariantClear(&value);
        }
        reading->automation->nodeRelease(node);
    }
    return 0;
}

// False when the widget did not answer in time.
bool Read(const Automation& automation, HWND window, std::string& id, std::string& name) {
    auto* reading = new Reading{&automation, window, {}, {}};
    HANDLE thread = ::CreateThread(nullptr, 0, ReadWidget, reading, 0, nullptr);
    if (!thread) return false;
    const bool done = ::WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0;
    ::CloseHandle(thread);
    if (!done) return false;  // the reading stays with its hung thread
    id = reading->id;
    name = reading->name;
    delete reading;
    return true;
}

bool Known(const std::map<std::string, std::string>& shown, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        const auto at = shown.find(id);
        if (at == shown.end() || at->second.empty() || at->second.ends_with("unknown")) return false;
    }
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: windowcheck PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Automation automation;
    if (HMODULE core = ::LoadLibraryW(L"uiautomationcore.dll")) {
        automation.nodeFromHandle = Exported<NodeFromHandleCall>(core, "UiaNodeFromHandle");
        automation.propertyValue = Exported<PropertyValueCall>(core, "UiaGetPropertyValue");
        automation.nodeRelease = Exported<NodeReleaseCall>(core, "UiaNodeRelease");
    }
    if (!automation.nodeFromHandle || !automation.propertyValue || !automation.nodeRelease) {
        std::fprintf(stderr, "windowcheck: no UI Automation client in uiautomationcore.dll\n");
        return 1;
    }

    std::wstring command;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) command += L' ';
        command += L'"';
        command += argv[i];
        command += L'"';
    }
    // Each widget its own native window, so that each is reached from its
    // window handle: wine 8's UI Automation hangs when it walks from a Qt
    // window down into its widgets.
    ::SetEnvironmentVariableW(L"QT_USE_NATIVE_WINDOWS", L"1");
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
    if (!search.window) {
        DWORD code = 0;
        ::GetExitCodeProcess(started.hProcess, &code);
        std::fprintf(stderr, "windowcheck: the program showed no window (exit code %lu)\n", code);
        ::TerminateProcess(started.hProcess, 1);
        std::fflush(stderr);
        ::ExitProcess(1);
    }

    wchar_t title[1024] = {};
    ::GetWindowTextW(search.window, title, 1024);
    std::printf("title: %s\n", Utf8(title).c_str());

    // The window reads the save after it is shown: the widgets are read again
    // until the player's position is on them, or for two minutes.
    const std::vector<std::string> position{"mainWindow.coordinates.playerEastWest",
                                            "mainWindow.coordinates.playerUpDown",
                                            "mainWindow.coordinates.playerNorthSouth"};
    std::map<std::string, std::string> shown;
    std::map<HWND, std::string> idOf;
    for (int round = 0; round < 120 && !Known(shown, position); ++round) {
        ::Sleep(1000);
        std::vector<HWND> children;
        ::EnumChildWindows(search.window, CollectChild, reinterpret_cast<LPARAM>(&children));
        for (HWND child : children) {
            const auto known = idOf.find(child);
            // Each widget is read once, bar those meant to show the position.
            const bool showsPosition =
                known != idOf.end() && std::find(position.begin(), position.end(), known->second) != position.end();
            if (known != idOf.end() && !showsPosition) continue;
            std::string id, name;
            if (!Read(automation, child, id, name)) {
                idOf[child] = "";  // hung: never asked again
                continue;
            }
            idOf[child] = id;
            if (!id.empty()) shown[id] = name;
            if (Known(shown, position)) break;
        }
    }
    for (const auto& [id, name] : shown) std::printf("%s: %s\n", id.c_str(), name.c_str());
    const int status = Known(shown, position) ? 0 : 1;
    if (status != 0) std::fprintf(stderr, "windowcheck: the window never showed the player's position\n");

    ::PostMessageW(search.window, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(started.hProcess, 20000) != WAIT_OBJECT_0) ::TerminateProcess(started.hProcess, 1);
    std::fflush(stdout);
    std::fflush(stderr);
    // Not a return: a reading left hung on its thread must not keep the checker alive.
    ::ExitProcess(static_cast<UINT>(status));
}
