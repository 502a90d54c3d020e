// VXFloatingFrameOrder: the order of the floating frames among the thread's windows.
//
// Wine's X11 desktop, the desktop the program is used on, upsets the order in three ways. It restacks a
// window on the X server only when the window becomes the first shown window of the z-order, so a window
// placed after another keeps its old place there, and a window that owns a shown window never gets there
// (raising it takes the owned window up first). It raises the X window of the window that takes the focus
// over everything, with no change of the z-order. And a pointer event copies the X server's stacking into
// the z-order for the window under the pointer, which can put a frame below its owner or over a dialog.
// So after any change of the order, and after every move of the focus, the windows that lie out of place
// (or above the window the focus moved into) are raised to the top in turn, lowest first: the z-order ends
// as it must be, and the X server stacks them the same.
#include "docking/VXFloatingFrameOrder.h"

#include "classlib/win/MiniFrame.h"
#include "docking/DockFloatingOrder.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<HWND> g_frames;
HHOOK g_hMessageHook = nullptr;
HHOOK g_hCallRetHook = nullptr;
// Set while the order is being put right, so that its own moves count as no change.
bool g_bPuttingRight = false;
// Something may have upset the order since it was last put right.
bool g_bUpset = false;
// The top-level window that the focus last moved into, until the order is put right; and until the thread
// next goes idle: the desktop can raise it on the X server after the order was put right as a message was
// taken in the middle of the work that moved the focus, so it is put right once more before the thread waits.
HWND g_hFocusTop = nullptr;
HWND g_hFocusTopUntilIdle = nullptr;

bool IsFloatingFrame(HWND hWnd)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd));
}

bool IsOwnedFloatingFrame(HWND hWnd, HWND hOwner)
{
    return ::GetWindow(hWnd, GW_OWNER) == hOwner && IsFloatingFrame(hWnd);
}

bool IsTopmost(HWND hWnd) { return (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Whether the shown frame lies above its owner. A frame lies just above its owner, so the walk is short.
bool LiesAboveOwner(HWND hFrame)
{
    const HWND hOwner = ::GetWindow(hFrame, GW_OWNER);
    for (HWND h = ::GetWindow(hFrame, GW_HWNDNEXT); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (h == hOwner)
            return true;
    }
    return hOwner == nullptr;
}

bool IsUpset()
{
    return g_bUpset || std::any_of(g_frames.begin(), g_frames.end(), [](HWND hFrame) {
               return ::IsWindowVisible(hFrame) && !LiesAboveOwner(hFrame);
           });
}

// The owner's shown frames below it, the owner, and the shown windows above it (topmost ones, a menu or a
// tooltip, aside), lowest first. False when a window of another thread lies among those above it.
bool ListFromOwnerUp(HWND hOwner, std::vector<HWND>* lying)
{
    for (HWND h = ::GetWindow(hOwner, GW_HWNDNEXT); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (::IsWindowVisible(h) && IsOwnedFloatingFrame(h, hOwner))
            lying->insert(lying->begin(), h);
    }
    lying->push_back(hOwner);
    bool bAllOwn = true;
    for (HWND h = ::GetWindow(hOwner, GW_HWNDPREV); h; h = ::GetWindow(h, GW_HWNDPREV)) {
        if (!::IsWindowVisible(h) || IsTopmost(h))
            continue;
        lying->push_back(h);
        bAllOwn = bAllOwn && ::GetWindowThreadProcessId(h, nullptr) == ::GetCurrentThreadId();
    }
    return bAllOwn;
}

void Raise(HWND hWnd, HWND hAfter)
{
    ::SetWindowPos(hWnd, hAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void PutRight(HWND hOwner)
{
    if (!::IsWindowVisible(hOwner))
        return;
    std::vector<HWND> lying;
    if (!ListFromOwnerUp(hOwner, &lying)) {
        // Another program's window lies over the owner: it is not pushed under, nor moved (a program that
        // does not answer would hold this thread), the frames that fell below the owner only go right above it.
        const auto owner = std::find(lying.begin(), lying.end(), hOwner);
        HWND hAfter = owner + 1 != lying.end() ? owner[1] : HWND_TOP;
        for (auto it = owner; it != lying.begin();) {
            --it;
            Raise(*it, hAfter);
            hAfter = *it;
        }
        return;
    }
    std::vector<VXStackKind> kinds;
    for (HWND h : lying)
        kinds.push_back(h == hOwner ? VXStackKind::Owner
                        : IsOwnedFloatingFrame(h, hOwner) ? VXStackKind::Frame : VXStackKind::Other);
    const auto focus = std::find(lying.begin(), lying.end(), g_hFocusTop);
    const VXStackPlan plan =
        PlanFloatingFrameOrder(kinds, focus == lying.end() ? -1 : static_cast<int>(focus - lying.begin()));
    for (size_t i = plan.raiseFrom; i < plan.order.size(); ++i)
        Raise(lying[plan.order[i]], HWND_TOP);
}

void PutRightNow()
{
    g_bPuttingRight = true;
    std::vector<HWND> owners;
    for (HWND hFrame : g_frames) {
        const HWND hOwner = ::GetWindow(hFrame, GW_OWNER);
        if (hOwner && std::find(owners.begin(), owners.end(), hOwner) == owners.end())
            owners.push_back(hOwner);
    }
    for (HWND hOwner : owners)
        PutRight(hOwner);
    g_bUpset = false;
    g_hFocusTop = nullptr;
    g_bPuttingRight = false;
}

// Called whenever the thread takes a message from its queue (or looks at one), mouse input included: the
// events read while it waited can have upset the order. It is put right before the message is handled.
LRESULT CALLBACK AfterMessageFetched(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode >= 0)
        VXFloatingFrameOrder::PutRightIfUpset();
    return ::CallNextHookEx(g_hMessageHook, nCode, wParam, lParam);
}

// Called after each message that a window of the thread was sent: notes every change of the order of the
// shown top-level windows (a window moved in the z-order, shown or hidden) and every move of the focus.
LRESULT CALLBACK AfterMessageSent(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode >= 0 && !g_bPuttingRight) {
        const auto* pSent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (pSent->message == WM_SETFOCUS) {
            g_hFocusTop = g_hFocusTopUntilIdle = ::GetAncestor(pSent->hwnd, GA_ROOT);
            g_bUpset = true;
        } else if (pSent->message == WM_WINDOWPOSCHANGED && !(::GetWindowLong(pSent->hwnd, GWL_STYLE) & WS_CHILD)) {
            const auto* pPos = reinterpret_cast<const WINDOWPOS*>(pSent->lParam);
            if (!(pPos->flags & SWP_NOZORDER) || (pPos->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)))
                g_bUpset = true;
        }
    }
    return ::CallNextHookEx(g_hCallRetHook, nCode, wParam, lParam);
}

}  // namespace

void VXFloatingFrameOrder::AddFrame(HWND hFrame)
{
    g_frames.push_back(hFrame);
    if (g_hMessageHook == nullptr) {
        g_hMessageHook = ::SetWindowsHookEx(WH_GETMESSAGE, AfterMessageFetched, nullptr, ::GetCurrentThreadId());
        g_hCallRetHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, AfterMessageSent, nullptr, ::GetCurrentThreadId());
    }
    g_bUpset = true;
}

void VXFloatingFrameOrder::RemoveFrame(HWND hFrame)
{
    g_frames.erase(std::remove(g_frames.begin(), g_frames.end(), hFrame), g_frames.end());
    if (g_frames.empty() && g_hMessageHook != nullptr) {
        ::UnhookWindowsHookEx(g_hMessageHook);
        ::UnhookWindowsHookEx(g_hCallRetHook);
        g_hMessageHook = g_hCallRetHook = nullptr;
    }
}

void VXFloatingFrameOrder::PutRightIfUpset()
{
    if (!g_bPuttingRight && !g_frames.empty() && IsUpset())
        PutRightNow();
}

void VXFloatingFrameOrder::PutRightBeforeWaiting()
{
    if (g_hFocusTopUntilIdle && !g_bPuttingRight) {
        g_hFocusTop = g_hFocusTopUntilIdle;
        g_bUpset = true;
    }
    g_hFocusTopUntilIdle = nullptr;
    PutRightIfUpset();
}
