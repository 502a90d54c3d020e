// Helpers for Windows test programs: the application object of the test main, message pumping,
// driving modal dialogs and message boxes, finding child windows, keeping the pointer's place, reading
// pixels back, paths and screenshots.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace harness {

// How long a test waits for a state (a window, a message, a thread's result) before it reports a failure: a
// passing test never waits it out, so it is set for a machine many times slower than an idle one.
constexpr DWORD kWaitMs = 60000;

// Dispatches every queued message (with the application's pre-translation), then runs the idle
// steps (command-UI updates, freeing temporary objects). A WM_QUIT found on the way is counted and dropped.
// Each window's paint and each timer is handled once: when one comes again and nothing else waits, the
// pump is done, also while a window repaints from a timer more slowly than the timer runs (the live run
// dialog on a loaded machine) or another thread keeps invalidating it.
void PumpUntilIdle();
// Pumps for at least the given time (for timers and other threads' posts).
void PumpFor(DWORD milliseconds);
// Pumps until the condition holds or the time is up; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = kWaitMs);
// Dispatches messages (with the application's pre-translation) until the condition holds or the time is
// up, checking it after every message and without the idle steps: a replay or a live run keeps the queue
// busy, so waiting for idle would not return while it goes on.
bool DispatchUntil(const std::function<bool()>& condition, DWORD timeoutMs = kWaitMs);
int QuitMessagesSeen();

// Runs call from a message posted to this thread, inside whichever message loop takes it (a modal dialog's,
// a menu's, a test's pump): once the messages queued before it have been handled and, while other messages
// keep coming, a few rounds of those after it; what waits to be painted is painted first. Unlike a timer's
// message, which the system makes only when the queue is empty, it takes its turn however busy the program
// keeps the queue (a run posting its progress).
void PostCall(std::function<void()> call);

// Runs action(window) on the next modal window of this thread (a dialog, a message box, a common dialog or
// property sheet: an enabled, visible "#32770" window), from inside that window's own message loop.
// captionPart, when given, must occur in the window's caption. The window is looked for through PostCall
// when the action is queued, when the action before it has run, and whenever a dialog of the thread shows,
// is enabled or changes its caption, so that the action runs while the window's loop is kept busy.
// Actions queue up and run in order, never one inside another; an action that finds no window within
// timeoutMs of becoming the next to run (the one before it has run) is reported as a test failure and
// dropped. Actions still queued when a test ends fail that test and are dropped, so that none of them acts
// on a later test's window.
void WhenModal(std::function<void(HWND)> action, const char* captionPart = nullptr, DWORD timeoutMs = kWaitMs);
// Clicks a button of a dialog (by id) the way the user would: through BM_CLICK.
void ClickButton(HWND hDlg, int nID);
// True when no queued modal action is left.
bool ModalActionsDone();
// Drops the queued modal actions and returns their captions (an action without one as "any window").
std::vector<std::string> DropModalActions();

// The descendant with the given id, or the first descendant of the class (and text, when given).
HWND FindChild(HWND hParent, int nID);
HWND FindChild(HWND hParent, const char* className, const char* text = nullptr);

// Keeps the pointer's place for the test that moves it: puts it back where it was when the scope ends.
// The pointer stays where a program leaves it for the next program of the same Wine session, and the
// system sends a window that takes the capture a mouse move at that place.
class PointerScope {
public:
    PointerScope() { ::GetCursorPos(&m_ptSaved); }
    // Moves the pointer to a screen point at once.
    explicit PointerScope(CPoint pt) : PointerScope() { ::SetCursorPos(pt.x, pt.y); }
    ~PointerScope() { ::SetCursorPos(m_ptSaved.x, m_ptSaved.y); }
    PointerScope(const PointerScope&) = delete;
    PointerScope& operator=(const PointerScope&) = delete;

private:
    POINT m_ptSaved = {0, 0};
};

// A bitmap in a memory DC, for drawing tests and for reading back what a window painted.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~MemoryCanvas();
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    CDC& dc() { return m_dc; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_dc.m_hDC, x, y); }
    // Writes a 24-bit BMP file.
    bool SaveBmp(const std::string& path) const;

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap;
    int m_width;
    int m_height;
};

// Copies what a visible window painted (client area, or the whole window with nonClient) into a new
// canvas; a hidden window is asked to print itself (WM_PRINT) instead.
std::unique_ptr<MemoryCanvas> CaptureWindow(HWND hWnd, bool nonClient = false);
// What a visible window shows on the screen at this moment, read without painting anything first: a part
// it has yet to repaint shows as it was left.
std::unique_ptr<MemoryCanvas> CaptureShown(HWND hWnd, bool nonClient = false);
COLORREF WindowPixel(HWND hWnd, int x, int y);

// "/a/b" -> "Z:\a\b"; other paths only get backslashes.
std::string WindowsPath(const std::string& unixPath);
// A file of the source tree (CORVANE_SOURCE_DIR) or the build tree (CORVANE_BINARY_DIR), as a Windows path;
// without those variables, the trees the program was built from.
std::string SourcePath(const std::string& relative);
std::string BinaryPath(const std::string& relative);

// Screenshots are saved only when the program runs with --screenshots=DIR or CORVANE_SCREENSHOT_DIR set
// (tests/harness/run-with-display runs a test program under Xvfb that way).
bool ScreenshotsEnabled();
bool SaveScreenshot(HWND hWnd, const std::string& name);

}  // namespace harness
