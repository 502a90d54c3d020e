// A program that ends through AssertFailed, for the tests that watch from outside: its box, its exit
// code, its exit handlers. Writes what it observes to stdout.
//   assert_child box PATH LINE    real message box; a watcher thread reads it and presses OK
//   assert_child race             two threads fail; a recording sink counts the boxes
//   assert_child unknown-code     ShowError of a code the catalogue does not know
//   assert_child colors-second    reports the colour scheme found at start, then builds a second
//                                 colour-scheme object
//   assert_child colors-index     asks for colour 31
//   assert_child colors-no-dc     draws a gradient without a device context
//   assert_child no-dialog        a dialog field function without a dialog
//   assert_child missing-item     a dialog field function for an id the dialog does not have
#include "AppColors.h"
#include "shell/Assert.h"
#include "DialogFields_win.h"
#include "classlib/win/ClassLibWin.h"
#include "shell/MessageBoxSeam.h"
#include "shell/MessageCatalogue.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

HWND g_mainWindow = nullptr;

void Say(const char* text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void SayExitHandlersRan() { Say("exit handlers ran"); }

BOOL CALLBACK CollectStaticText(HWND child, LPARAM param)
{
    char className[32] = {};
    GetClassNameA(child, className, sizeof(className));
    if (lstrcmpiA(className, "Static") == 0) {
        char text[1024] = {};
        GetWindowTextA(child, text, sizeof(text));
        if (text[0])
            *reinterpret_cast<std::string*>(param) += text;
    }
    return TRUE;
}

// Waits for the assertion box, reports what it shows, and presses OK.
void WatchForTheBox()
{
    // As long as the test waits for this process: a loaded machine can take many seconds to show a box.
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 180000) {
        HWND box = FindWindowA(nullptr, "ASSERTION FAILURE");
        if (box && IsWindowVisible(box)) {
            std::string text;
            EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&text));
            std::printf("box text: %s\n", text.c_str());
            std::printf("box owner: %s\n", GetWindow(box, GW_OWNER) ? "window" : "none");
            std::printf("main window enabled while the box shows: %s\n", IsWindowEnabled(g_mainWindow) ? "yes" : "no");
            std::fflush(stdout);
            // Press OK until the box is gone (a press that arrives too early is lost).
            while (IsWindow(box)) {
                PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                Sleep(100);
            }
            return;
        }
        Sleep(20);
    }
    Say("no box appeared");
    std::_Exit(2);
}

std::atomic<int> g_boxes{0};
// Set by the sink while the worker's box shows; the main thread fails only then.
HANDLE g_workerBoxShown = nullptr;
// Set by the main thread just before it fails; the worker's box stays until then.
std::atomic<bool> g_mainFailing{false};
int CountingSink(const MessageBoxRequest& request)
{
    int box = ++g_boxes;
    std::printf("box %d: %s\n%s\n", box, request.caption, request.text);
    std::fflush(stdout);
    if (box == 1) {
        SetEvent(g_workerBoxShown);
        while (!g_mainFailing)
            std::this_thread::yield();
    }
    return IDOK;
}

int PrintingSink(const MessageBoxRequest& request)
{
    std::printf("box: %s\n%s\n", request.caption, request.text);
    std::fflush(stdout);
    return IDOK;
}

}  // namespace

int main(int argc, char** argv)
{
    std::atexit(SayExitHandlersRan);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "box") == 0 && argc > 3) {
        // A window of this thread, which the task-modal box disables while it shows.
        g_mainWindow = CreateWindowExA(0, "STATIC", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                       nullptr, GetModuleHandleA(nullptr), nullptr);
        std::thread(WatchForTheBox).detach();
        AssertFailed(argv[2], std::atoi(argv[3]));
    }
    if (std::strcmp(mode, "race") == 0) {
        SetMessageBoxSink(CountingSink);
        g_workerBoxShown = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        std::thread worker([] { AssertFailed("Worker.cpp", 1); });
        // However busy the machine, the worker's box comes first: the main thread waits for it.
        WaitForSingleObject(g_workerBoxShown, INFINITE);
        g_mainFailing = true;
        AssertFailed("Main.cpp", 2);
    }
    if (std::strcmp(mode, "unknown-code") == 0) {
        SetMessageBoxSink(PrintingSink);
        ShowError(12);
        Say("ShowError returned");
        return 0;
    }
    if (std::strncmp(mode, "colors-", 7) == 0) {
        SetMessageBoxSink(PrintingSink);
        if (std::strcmp(mode, "colors-second") == 0) {
            std::printf("at start: scheme %d, high colour %s, low-colour display %s, gradient %s\n",
                        CAppColors::GetScheme(), CAppColors::IsHighColor() ? "yes" : "no",
                        CAppColors::IsLowColorDisplay() ? "yes" : "no", CAppColors::HasGradientFill() ? "yes" : "no");
            std::fflush(stdout);
            CAppColors second;
        } else if (std::strcmp(mode, "colors-index") == 0) {
            CAppColors::GetColor(31);
        } else if (std::strcmp(mode, "colors-no-dc") == 0) {
            CAppColors::FillGradientHorz(nullptr, CRect(0, 0, 10, 10), RGB(0, 0, 0), RGB(255, 255, 255));
        }
        Say("returned");
        return 0;
    }
    if (std::strcmp(mode, "no-dialog") == 0 || std::strcmp(mode, "missing-item") == 0) {
        SetMessageBoxSink(PrintingSink);
        HWND dialog = CreateWindowExA(0, "STATIC", "dialog", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        CreateWindowExA(0, "EDIT", " 5 ", WS_CHILD, 0, 0, 50, 20, dialog, reinterpret_cast<HMENU>(1001),
                        GetModuleHandleA(nullptr), nullptr);
        CWnd* wnd = std::strcmp(mode, "no-dialog") == 0 ? nullptr : CWnd::FromHandle(dialog);
        CString text;
        std::printf("field 1001: %d\n", GetTrimmedItemText(CWnd::FromHandle(dialog), 1001, text) ? 1 : 0);
        std::fflush(stdout);
        GetTrimmedItemText(wnd, 1002, text);
        Say("GetTrimmedItemText returned");
        return 0;
    }
    Say("usage: assert_child box PATH LINE | race | unknown-code | colors-second | colors-index | colors-no-dc |\n"
        "    no-dialog | missing-item");
    return 1;
}
