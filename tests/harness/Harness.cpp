// Helpers of the Windows test harness.
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

namespace harness {

namespace {
int g_quitSeen = 0;

void DispatchOne(MSG& msg)
{
    CWinThread* pThread = AfxGetThread();
    if (pThread) {
        pThread->m_msgCur = msg;
        if (pThread->PreTranslateMessage(&pThread->m_msgCur))
            return;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
}

// ---- calls posted to this thread ----

// A posted message takes its turn after the messages posted before it, however many more the program posts
// meanwhile; a timer's message is made only when the queue is empty, and a run that posts its progress
// can keep it from coming until the run is over.
const UINT kCallMessage = WM_APP + 0x4A1;
// How many times a call goes to the back of the queue while other messages wait there: enough for what
// a window posts itself as it opens, few enough that a queue kept busy delays the call only a little.
const WPARAM kSettleRounds = 8;
// A window whose paint never validates it would be painted again and again.
const int kMostPaints = 100;

bool OtherMessagesWait() { return HIWORD(::GetQueueStatus(QS_POSTMESSAGE | QS_INPUT)) != 0; }

// Paints what waits to be painted, as a loop that has emptied its queue has done.
void PaintWhatWaits()
{
    MSG msg;
    for (int i = 0; i < kMostPaints && ::PeekMessage(&msg, NULL, WM_PAINT, WM_PAINT, PM_REMOVE); ++i)
        ::DispatchMessage(&msg);
}

LRESULT CALLBACK CallProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kCallMessage)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    if (wParam < kSettleRounds && OtherMessagesWait() && ::PostMessage(hWnd, kCallMessage, wParam + 1, lParam))
        return 0;
    std::unique_ptr<std::function<void()>> call(reinterpret_cast<std::function<void()>*>(lParam));
    PaintWhatWaits();
    (*call)();
    return 0;
}

// A message-only window: no list of the thread's windows that a test reads includes it.
HWND CallWindow()
{
    static HWND hWnd = [] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = CallProc;
        wc.hInstance = ::GetModuleHandle(NULL);
        wc.lpszClassName = "CorvaneHarnessCalls";
        ::RegisterClassA(&wc);
        return ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, wc.hInstance, NULL);
    }();
    return hWnd;
}

// ---- modal actions ----

struct ModalAction {
    std::function<void(HWND)> action;
    std::string captionPart;
    DWORD timeoutMs;
    // The wait starts when the action becomes the next to run, not when it is queued: a test that queues a
    // long sequence up front would otherwise need the whole sequence done within one action's limit.
    bool waiting;
    DWORD waitStart;
};
std::deque<ModalAction> g_actions;
bool g_running = false;
// One look at a time waits in the queue: while it does, the timer makes no message either.
bool g_lookQueued = false;
// The timer looks too whenever the queue is quiet, so that the wait of an action whose window never comes
// ends; the posted looks find the windows.
UINT_PTR g_timer = 0;
HHOOK g_watch = NULL;

struct FindModal {
    const std::string* captionPart;
    HWND found;
};

bool IsDialogWindow(HWND hWnd)
{
    char className[32] = {};
    ::GetClassName(hWnd, className, sizeof className);
    return strcmp(className, "#32770") == 0 && !(::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD);
}

BOOL CALLBACK FindModalProc(HWND hWnd, LPARAM lParam)
{
    auto* find = reinterpret_cast<FindModal*>(lParam);
    if (!IsDialogWindow(hWnd) || !::IsWindowVisible(hWnd) || !::IsWindowEnabled(hWnd))
        return TRUE;
    if (!find->captionPart->empty()) {
        char caption[256] = {};
        ::GetWindowText(hWnd, caption, sizeof caption);
        if (!strstr(caption, find->captionPart->c_str()))
            return TRUE;
    }
    find->found = hWnd;
    return FALSE;
}

void PostLook();

// Runs the next action when its window is there; reports and drops it when its time is up.
void LookForModal()
{
    if (g_running || g_actions.empty())
        return;
    ModalAction& next = g_actions.front();
    if (!next.waiting) {
        next.waiting = true;
        next.waitStart = ::GetTickCount();
    }
    FindModal find = {&next.captionPart, NULL};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindModalProc, reinterpret_cast<LPARAM>(&find));
    if (find.found) {
        auto action = std::move(next.action);
        g_actions.pop_front();
        // No action runs inside another, so the timer rests meanwhile: its messages would keep every
        // pump in the action from ever finding the queue idle.
        ::KillTimer(NULL, g_timer);
        g_timer = 0;
        g_running = true;
        action(find.found);
        g_running = false;
    } else if (::GetTickCount() - next.waitStart > next.timeoutMs) {
        ADD_FAILURE() << "no modal window" << (next.captionPart.empty() ? "" : " captioned ... ") << next.captionPart
                      << " appeared";
        g_actions.pop_front();
    } else {
        return;
    }
    // The next action's window may be there already (the same dialog, or one the last action opened).
    PostLook();
}

void CALLBACK ModalTimerProc(HWND, UINT, UINT_PTR, DWORD) { LookForModal(); }

// A dialog that shows, is enabled again (its message box has gone) or takes another caption may be the
// window the next action waits for.
bool MayHaveBecomeModal(const CWPRETSTRUCT& sent)
{
    switch (sent.message) {
    case WM_SHOWWINDOW:
    case WM_ENABLE:
        if (!sent.wParam)
            return false;
        break;
    case WM_WINDOWPOSCHANGED:
        if (!(reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags & SWP_SHOWWINDOW))
            return false;
        break;
    case WM_SETTEXT:
        break;
    default:
        return false;
    }
    return IsDialogWindow(sent.hwnd);
}

LRESULT CALLBACK WatchModalWindows(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && !g_running && !g_lookQueued && !g_actions.empty() &&
        MayHaveBecomeModal(*reinterpret_cast<const CWPRETSTRUCT*>(lParam)))
        PostLook();
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

void StopWatching()
{
    if (g_timer)
        ::KillTimer(NULL, g_timer);
    g_timer = 0;
    if (g_watch)
        ::UnhookWindowsHookEx(g_watch);
    g_watch = NULL;
}

// Looks for the next action's window from a posted message, inside whichever loop takes it.
void PostLook()
{
    if (g_actions.empty()) {
        StopWatching();
        return;
    }
    if (!g_watch)
        g_watch = ::SetWindowsHookEx(WH_CALLWNDPROCRET, WatchModalWindows, NULL, ::GetCurrentThreadId());
    if (!g_timer)
        g_timer = ::SetTimer(NULL, 0, 20, ModalTimerProc);
    if (g_lookQueued)
        return;
    g_lookQueued = true;
    PostCall([] {
        g_lookQueued = false;
        LookForModal();
    });
}
}  // namespace

void PostCall(std::function<void()> call)
{
    auto* posted = new std::function<void()>(std::move(call));
    if (!::PostMessage(CallWindow(), kCallMessage, 0, reinterpret_cast<LPARAM>(posted)))
        delete posted;
}

namespace {

// A timer's or a paint's message: the system makes it only when nothing posted or input waits.
bool MadeWhenQuiet(const MSG& msg)
{
    const UINT kSystemTimer = 0x0118;  // the caret's blink
    return msg.message == WM_TIMER || msg.message == kSystemTimer || msg.message == WM_PAINT;
}

// A timer's or a paint's message for one window (and timer id).
struct QuietMessage {
    UINT message;
    HWND hWnd;
    WPARAM id;
    bool operator==(const QuietMessage& other) const
    {
        return message == other.message && hWnd == other.hWnd && id == other.id;
    }
};

BOOL CALLBACK PaintWaitingTree(HWND hWnd, LPARAM)
{
    if (::IsWindowVisible(hWnd))
        ::RedrawWindow(hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}

}  // namespace

void PumpUntilIdle()
{
    // A window that repaints from its timer, or that another thread keeps invalidating, is never idle on a
    // machine where a paint lasts longer than the timer's period: the next timer message is due before the
    // paint ends, and its paint after it. Each timer and paint is handled once here, and when one comes
    // again the queue holds no work but what they make.
    std::vector<QuietMessage> handled;
    MSG msg;
    for (int round = 0; round < 100; ++round) {
        bool work = false, cameAgain = false;
        while (!cameAgain && ::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ++g_quitSeen;
                work = true;
                continue;
            }
            DispatchOne(msg);
            if (!MadeWhenQuiet(msg)) {
                work = true;
                continue;
            }
            const QuietMessage quiet = {msg.message, msg.hwnd, msg.message == WM_PAINT ? 0 : msg.wParam};
            if (std::find(handled.begin(), handled.end(), quiet) != handled.end())
                cameAgain = true;
            else
                handled.push_back(quiet);
        }
        CWinThread* pThread = AfxGetThread();
        if (pThread) {
            for (LONG count = 0; pThread->OnIdle(count); ++count) {
            }
        }
        if (cameAgain) {
            // The window painted again may come before others that wait for their paint: those are painted
            // now, each once.
            ::EnumThreadWindows(::GetCurrentThreadId(), PaintWaitingTree, 0);
            if (!OtherMessagesWait())
                break;
        } else if (!work && !::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            break;
        }
    }
}

void PumpFor(DWORD milliseconds)
{
    DWORD start = ::GetTickCount();
    do {
        PumpUntilIdle();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (::GetTickCount() - start < milliseconds);
    PumpUntilIdle();
}

bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    DWORD start = ::GetTickCount();
    for (;;) {
        PumpUntilIdle();
        if (condition())
            return true;
        if (::GetTickCount() - start > timeoutMs)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool DispatchUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    MSG msg;
    for (;;) {
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                ++g_quitSeen;
            else
                DispatchOne(msg);
            if (condition())
                return true;
        }
        if (condition())
            return true;
        if (::GetTickCount() - start > timeoutMs)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

int QuitMessagesSeen() { return g_quitSeen; }

void WhenModal(std::function<void(HWND)> action, const char* captionPart, DWORD timeoutMs)
{
    g_actions.push_back({std::move(action), captionPart ? captionPart : "", timeoutMs, false, 0});
    // Queued by a running action, it is looked for once that action has returned.
    if (!g_running)
        PostLook();
}

bool ModalActionsDone() { return g_actions.empty(); }

std::vector<std::string> DropModalActions()
{
    std::vector<std::string> captions;
    for (const ModalAction& left : g_actions)
        captions.push_back(left.captionPart.empty() ? "any window" : left.captionPart);
    g_actions.clear();
    StopWatching();
    return captions;
}

void ClickButton(HWND hDlg, int nID)
{
    HWND hButton = ::GetDlgItem(hDlg, nID);
    if (hButton)
        ::PostMessage(hButton, BM_CLICK, 0, 0);
    else
        ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
}

namespace {
struct FindChildData {
    int id;
    const char* className;
    const char* text;
    HWND found;
};

BOOL CALLBACK FindChildProc(HWND hWnd, LPARAM lParam)
{
    auto* data = reinterpret_cast<FindChildData*>(lParam);
    if (data->className) {
        char className[128] = {};
        ::GetClassName(hWnd, className, sizeof className);
        if (lstrcmpi(className, data->className) != 0)
            return TRUE;
        if (data->text) {
            char text[256] = {};
            ::GetWindowText(hWnd, text, sizeof text);
            if (strcmp(text, data->text) != 0)
                return TRUE;
        }
    } else if (::GetDlgCtrlID(hWnd) != data->id) {
        return TRUE;
    }
    data->found = hWnd;
    return FALSE;
}
}  // namespace

HWND FindChild(HWND hParent, int nID)
{
    FindChildData data = {nID, nullptr, nullptr, NULL};
    ::EnumChildWindows(hParent, FindChildProc, reinterpret_cast<LPARAM>(&data));
    return data.found;
}

HWND FindChild(HWND hParent, const char* className, const char* text)
{
    FindChildData data = {0, className, text, NULL};
    ::EnumChildWindows(hParent, FindChildProc, reinterpret_cast<LPARAM>(&data));
    return data.found;
}

// ---- canvases ----

MemoryCanvas::MemoryCanvas(int width, int height, COLORREF fill)
    : m_pOldBitmap(nullptr),
      m_width(width),
      m_height(height)
{
    // A 32-bit DIB section, so that colours read back exactly whatever the screen depth.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = width;
    bmi.bmiHeader.biHeight = -height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_dc.CreateCompatibleDC(nullptr);
    m_bitmap.Attach(::CreateDIBSection(m_dc.m_hDC, &bmi, DIB_RGB_COLORS, &bits, NULL, 0));
    m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
    m_dc.FillSolidRect(0, 0, width, height, fill);
}

MemoryCanvas::~MemoryCanvas()
{
    if (m_pOldBitmap)
        m_dc.SelectObject(m_pOldBitmap);
}

bool MemoryCanvas::SaveBmp(const std::string& path) const
{
    int rowBytes = ((m_width * 3 + 3) / 4) * 4;
    std::vector<unsigned char> pixels((size_t)rowBytes * m_height);
    for (int y = 0; y < m_height; ++y) {
        unsigned char* row = &pixels[(size_t)(m_height - 1 - y) * rowBytes];
        for (int x = 0; x < m_width; ++x) {
            COLORREF c = Pixel(x, y);
            row[x * 3 + 0] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
    BITMAPFILEHEADER bfh = {};
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof bih;
    bih.biWidth = m_width;
    bih.biHeight = m_height;
    bih.biPlanes = 1;
    bih.biBitCount = 24;
    bih.biCompression = BI_RGB;
    bih.biSizeImage = (DWORD)pixels.size();
    bfh.bfType = 0x4D42;
    bfh.bfOffBits = sizeof bfh + sizeof bih;
    bfh.bfSize = bfh.bfOffBits + bih.biSizeImage;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(&bfh, sizeof bfh, 1, f) == 1 && fwrite(&bih, sizeof bih, 1, f) == 1 &&
              fwrite(pixels.data(), 1, pixels.size(), f) == pixels.size();
    return fclose(f) == 0 && ok;
}

namespace {

void CopyShown(HWND hWnd, bool nonClient, MemoryCanvas& canvas)
{
    HDC hDC = nonClient ? ::GetWindowDC(hWnd) : ::GetDC(hWnd);
    ::BitBlt(canvas.dc().m_hDC, 0, 0, canvas.width(), canvas.height(), hDC, 0, 0, SRCCOPY);
    ::ReleaseDC(hWnd, hDC);
}

std::unique_ptr<MemoryCanvas> CanvasFor(HWND hWnd, bool nonClient)
{
    RECT rc;
    if (nonClient) {
        ::GetWindowRect(hWnd, &rc);
        ::OffsetRect(&rc, -rc.left, -rc.top);
    } else {
        ::GetClientRect(hWnd, &rc);
    }
    return std::make_unique<MemoryCanvas>(rc.right > 0 ? rc.right : 1, rc.bottom > 0 ? rc.bottom : 1);
}

}  // namespace

std::unique_ptr<MemoryCanvas> CaptureShown(HWND hWnd, bool nonClient)
{
    auto canvas = CanvasFor(hWnd, nonClient);
    CopyShown(hWnd, nonClient, *canvas);
    return canvas;
}

std::unique_ptr<MemoryCanvas> CaptureWindow(HWND hWnd, bool nonClient)
{
    auto canvas = CanvasFor(hWnd, nonClient);
    if (::IsWindowVisible(hWnd)) {
        // What the window painted on its surface.
        ::UpdateWindow(hWnd);
        CopyShown(hWnd, nonClient, *canvas);
    } else {
        // A hidden window has no surface: ask it to print itself.
        DWORD flags = PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND | (nonClient ? PRF_NONCLIENT : 0);
        ::SendMessage(hWnd, WM_PRINT, reinterpret_cast<WPARAM>(canvas->dc().m_hDC), flags);
    }
    return canvas;
}

COLORREF WindowPixel(HWND hWnd, int x, int y) { return CaptureWindow(hWnd)->Pixel(x, y); }

// ---- paths ----

std::string WindowsPath(const std::string& unixPath)
{
    std::string p = unixPath;
    if (!p.empty() && p[0] == '/')
        p = "Z:" + p;
    for (char& c : p)
        if (c == '/')
            c = '\\';
    return p;
}

std::string SourcePath(const std::string& relative)
{
    const char* dir = std::getenv("CORVANE_SOURCE_DIR");
    return WindowsPath(std::string(dir ? dir : CORVANE_DEFAULT_SOURCE_DIR) + "/" + relative);
}

std::string BinaryPath(const std::string& relative)
{
    const char* dir = std::getenv("CORVANE_BINARY_DIR");
    return WindowsPath(std::string(dir ? dir : CORVANE_DEFAULT_BINARY_DIR) + "/" + relative);
}

// ---- screenshots ----

std::string& ScreenshotDir()
{
    static std::string dir = [] {
        const char* env = std::getenv("CORVANE_SCREENSHOT_DIR");
        return std::string(env ? env : "");
    }();
    return dir;
}

bool ScreenshotsEnabled() { return !ScreenshotDir().empty(); }

bool SaveScreenshot(HWND hWnd, const std::string& name)
{
    if (!ScreenshotsEnabled())
        return false;
    auto canvas = CaptureWindow(hWnd, true);
    std::string path = WindowsPath(ScreenshotDir()) + "\\" + name + ".bmp";
    ::CreateDirectory(WindowsPath(ScreenshotDir()).c_str(), nullptr);
    return canvas->SaveBmp(path);
}

}  // namespace harness
