// CWnd: handle map, creation through the CBT hook, the window procedure and message-map dispatch,
// reflection of control notifications, layout of bars, modal loops.
#include "classlib/win/Wnd.h"

#include "classlib/win/DataExchange.h"
#include "classlib/win/Dialog.h"
#include "classlib/win/WinApp.h"
#include "classlib/win/Gdi.h"
#include "classlib/win/Menu.h"
#include "classlib/win/ThreadState.h"
#include "classlib/win/WinThread.h"

#include <set>
#include <string>

// The low and high words are sign-extended so coordinates left of or above the origin stay
// negative. For example, a low word of 0xFFFF gives x = -1, not 65535.
#define AFX_GET_X(lp) ((int)(short)LOWORD(lp))
#define AFX_GET_Y(lp) ((int)(short)HIWORD(lp))

// ---- thread state and handle maps ----

namespace {
// A plain pointer: the state must outlive static objects (the application object, windows) that still
// reach it while the program ends, which a thread_local object with a destructor would not.
thread_local AfxThreadState* t_pThreadState = nullptr;
}  // namespace

// The state is created on first use in each thread, so any thread calling into the library gets
// its own maps and hook data. AfxFreeThreadState ends it.
AfxThreadState* AfxGetThreadState()
{
    if (!t_pThreadState)
        t_pThreadState = new AfxThreadState;
    return t_pThreadState;
}

void AfxFreeThreadState()
{
    delete t_pThreadState;
    // A later AfxGetThreadState call on the same thread then builds a fresh, empty state.
    t_pThreadState = nullptr;
}

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace {
// The four placement constants carry the special handles in their m_hWnd.
struct PlacementHandles {
    // The constants are defined earlier in this file, so they are constructed before this object
    // and destroyed after it. The const_cast is needed because they are const objects.
    PlacementHandles()
    {
        const_cast<CWnd&>(CWnd::wndTop).m_hWnd = HWND_TOP;
        const_cast<CWnd&>(CWnd::wndBottom).m_hWnd = HWND_BOTTOM;
        const_cast<CWnd&>(CWnd::wndTopMost).m_hWnd = HWND_TOPMOST;
        const_cast<CWnd&>(CWnd::wndNoTopMost).m_hWnd = HWND_NOTOPMOST;
    }
    ~PlacementHandles()
    {
        // The handles are cleared before the constants are destroyed, so their destructors find a
        // null m_hWnd and do nothing.
        for (const CWnd* p : {&CWnd::wndTop, &CWnd::wndBottom, &CWnd::wndTopMost, &CWnd::wndNoTopMost})
            const_cast<CWnd*>(p)->m_hWnd = NULL;
    }
} g_placementHandles;
}  // namespace

// m_nModalResult starts at -1. RunModalLoop returns this value if EndModalLoop is never called.
CWnd::CWnd()
    : m_hWnd(NULL), m_pfnSuper(nullptr), m_nFlags(0), m_hWndOwner(NULL), m_nModalResult(-1)
{
}

CWnd::~CWnd()
{
    // The four placement constants hold special handle values and never own a window.
    if (m_hWnd && this != &wndTop && this != &wndBottom && this != &wndTopMost && this != &wndNoTopMost) {
        // Only the permanent owner destroys the window; an object that merely holds the handle
        // just forgets it. A derived class's part is already destroyed when this runs, hence the
        // trace.
        if (FromHandlePermanent(m_hWnd) == this) {
            TRACE("Warning: calling DestroyWindow in CWnd::~CWnd; OnDestroy or PostNcDestroy in derived class "
                  "will not be called.\n");
            DestroyWindow();
        } else {
            m_hWnd = NULL;
        }
    }
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    // Looks only in the calling thread's map, so a window created on another thread is not found
    // here.
    return AfxGetThreadState()->wnds.LookupPermanent(hWnd);
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    // A non-null handle always yields an object. When none exists, a temporary one is made and
    // kept until idle time or AfxDeleteTempMaps, so callers must not keep the pointer beyond the
    // current message.
    if (!hWnd)
        return nullptr;
    AfxThreadState* st = AfxGetThreadState();
    if (CWnd* p = st->wnds.LookupPermanent(hWnd))
        return p;
    if (CWnd* p = st->wnds.LookupTemporary(hWnd))
        return p;
    auto* p = new CWnd;
    p->m_hWnd = hWnd;
    st->wnds.temporary[hWnd] = p;
    return p;
}

void PASCAL CWnd::DeleteTempMap()
{
    AfxThreadState* st = AfxGetThreadState();
    for (auto& kv : st->wnds.temporary) {
        // The handle is cleared before deletion so ~CWnd does not destroy the real window.
        kv.second->m_hWnd = NULL;
        delete kv.second;
    }
    st->wnds.temporary.clear();
}

void CWnd::AttachPermanent(HWND hWnd)
{
    AfxThreadState* st = AfxGetThreadState();
    // A temporary object for the same handle would shadow nothing now, but its pointer may be held: keep
    // it alive until idle time, only the lookup moves to the permanent object.
    st->wnds.temporary.erase(hWnd);
    // From here on, FromHandle and AfxWndProc find this object for the handle.
    st->wnds.permanent[hWnd] = this;
    m_hWnd = hWnd;
}

BOOL CWnd::Attach(HWND hWndNew)
{
    // Precondition: this object holds no handle, and the handle has no permanent object yet. A
    // null handle is refused with FALSE.
    ASSERT(m_hWnd == NULL);
    if (!hWndNew)
        return FALSE;
    ASSERT(FromHandlePermanent(hWndNew) == nullptr);
    AttachPermanent(hWndNew);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd) {
        AfxThreadState* st = AfxGetThreadState();
        auto it = st->wnds.permanent.find(hWnd);
        // The map entry is removed only if it points to this object, so detaching a stale holder
        // leaves another object's mapping intact. The window itself is not touched.
        if (it != st->wnds.permanent.end() && it->second == this)
            st->wnds.permanent.erase(it);
        m_hWnd = NULL;
    }
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // Attach comes first so that, once the procedure is swapped, AfxWndProc finds the object for
    // the very next message.
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    auto old = reinterpret_cast<AFX_WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC));
    // A window already running AfxWndProc keeps m_pfnSuper null. Otherwise DefWindowProc would
    // forward to AfxWndProc and re-enter the object for the same message.
    if (old != AfxWndProc) {
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc));
        m_pfnSuper = old;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    ASSERT(pParent && pParent->m_hWnd);
    HWND hWndControl = ::GetDlgItem(pParent->m_hWnd, (int)nID);
    // Returns FALSE when the parent has no child with that id.
    if (!hWndControl)
        return FALSE;
    return SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    ASSERT(m_hWnd != NULL);
    // The earlier procedure is restored before detaching, so the window keeps working without the
    // object. The handle is returned to the caller.
    if (m_pfnSuper) {
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        m_pfnSuper = nullptr;
    }
    return Detach();
}

// ---- window classes ----

BOOL AfxRegisterClass(WNDCLASS* lpWndClass)
{
    WNDCLASS existing;
    // A class already registered for this instance counts as success, so callers may register the
    // same class any number of times.
    if (::GetClassInfo(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing))
        return TRUE;
    if (!::RegisterClass(lpWndClass)) {
        TRACE("ERROR: can't register window class named %s\n", lpWndClass->lpszClassName);
        return FALSE;
    }
    return TRUE;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::set<std::string> names;  // the returned pointers stay valid for the program's life
    HINSTANCE hInst = AfxGetInstanceHandle();
    char name[96];
    // The name is built from every attribute. Two calls with equal arguments share one class,
    // while a different cursor, brush or icon gives a distinct class.
    if (!hCursor && !hbrBackground && !hIcon)
        wsprintf(name, "Afx:%p:%x", (void*)hInst, nClassStyle);
    else
        wsprintf(name, "Afx:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle, (void*)hCursor, (void*)hbrBackground,
                 (void*)hIcon);
    // insert returns the existing element for a repeated name, so the same pointer comes back each
    // time and stays valid for lpszClassName.
    const std::string& stored = *names.insert(name).first;
    WNDCLASS wc = {};
    wc.style = nClassStyle;
    // The class procedure is ::DefWindowProc. Library windows are switched to AfxWndProc by the
    // creation hook through SubclassWindow.
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = hInst;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = stored.c_str();
    if (!AfxRegisterClass(&wc))
        return nullptr;
    return stored.c_str();
}

BOOL AfxEndDeferRegisterClass(LONG fToRegister)
{
    // Bits of the classes registered so far, kept across calls so each class is registered once.
    static LONG registered = 0;
    BOOL ok = TRUE;
    HINSTANCE hInst = AfxGetInstanceHandle();
    auto reg = [&](LONG flag, LPCTSTR name, UINT style, HBRUSH brush, HICON icon) {
        // Classes not asked for, and classes already registered, are skipped.
        if (!(fToRegister & flag) || (registered & flag))
            return;
        WNDCLASS wc = {};
        wc.style = style;
        wc.lpfnWndProc = ::DefWindowProc;
        wc.hInstance = hInst;
        wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = brush;
        wc.hIcon = icon;
        wc.lpszClassName = name;
        if (AfxRegisterClass(&wc))
            registered |= flag;
        else
            ok = FALSE;
    };
    // Each class gets the arrow cursor set in reg. A brush given as a system colour index plus one
    // is the form WNDCLASS accepts for colours.
    reg(AFX_WND_REG, AFX_WND, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, NULL, NULL);
    reg(AFX_WNDCONTROLBAR_REG, AFX_WNDCONTROLBAR, CS_DBLCLKS, (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    reg(AFX_WNDMDIFRAME_REG, AFX_WNDMDIFRAME, CS_DBLCLKS, NULL, ::LoadIcon(NULL, IDI_APPLICATION));
    reg(AFX_WNDFRAMEORVIEW_REG, AFX_WNDFRAMEORVIEW, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
        (HBRUSH)(COLOR_WINDOW + 1), ::LoadIcon(NULL, IDI_APPLICATION));
    // Either flag initialises the common controls, and success is recorded under the
    // common-controls bit only.
    if ((fToRegister & (AFX_WNDCOMMCTLS_REG | AFX_WNDOLECONTROL_REG)) && !(registered & AFX_WNDCOMMCTLS_REG)) {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_COOL_CLASSES};
        if (::InitCommonControlsEx(&icc))
            registered |= AFX_WNDCOMMCTLS_REG;
        else
            ok = FALSE;
    }
    // FALSE if any requested step failed. The steps that succeeded are still recorded and not
    // repeated.
    return ok;
}

// ---- creation ----

static LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    AfxThreadState* st = AfxGetThreadState();
    // HCBT_CREATEWND arrives before the new window gets its first messages, so subclassing here
    // lets the object handle WM_NCCREATE and WM_CREATE.
    if (code == HCBT_CREATEWND && st->pWndInit) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        CWnd* pWndInit = st->pWndInit;
        // Cleared before subclassing, so windows created while the first one is being set up are
        // not claimed by the same object.
        st->pWndInit = nullptr;
        pWndInit->SubclassWindow(hWnd);
    }
    // Every event is passed on, including those this hook acted on.
    return ::CallNextHookEx(st->hHookCbt, code, wParam, lParam);
}

BOOL AfxHookWindowCreate(CWnd* pWnd)
{
    AfxThreadState* st = AfxGetThreadState();
    // Arming again for the same object is harmless. The hook is installed once per thread and
    // stays until AfxUnhookWindowCreate.
    if (st->pWndInit == pWnd)
        return TRUE;
    if (!st->hHookCbt) {
        st->hHookCbt = ::SetWindowsHookEx(WH_CBT, AfxCbtFilterHook, NULL, ::GetCurrentThreadId());
        if (!st->hHookCbt)
            return FALSE;
    }
    // Only one pending window per thread can be waiting for the hook.
    ASSERT(st->pWndInit == nullptr);
    st->pWndInit = pWnd;
    return TRUE;
}

BOOL AfxUnhookWindowCreate()
{
    // The hook is removed whether or not it fired. A pWndInit still set means it never claimed the
    // window.
    AfxThreadState* st = AfxGetThreadState();
    if (st->hHookCbt) {
        ::UnhookWindowsHookEx(st->hHookCbt);
        st->hHookCbt = nullptr;
    }
    if (st->pWndInit) {
        st->pWndInit = nullptr;
        return FALSE;  // the window was never created
    }
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // A null class means the library's default class, which is registered on first use.
    if (cs.lpszClass == nullptr) {
        VERIFY(AfxEndDeferRegisterClass(AFX_WND_REG));
        cs.lpszClass = AFX_WND;
    }
    return TRUE;
}

void CWnd::PreSubclassWindow()
{
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // Order of steps: PreCreateWindow may edit cs, the hook is armed, CreateWindowEx runs, and the
    // hook is removed. At every failure before the window is attached, PostNcDestroy runs, so a
    // self-deleting object is gone once FALSE returns.
    ASSERT(m_hWnd == NULL);
    CREATESTRUCT cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    if (!AfxHookWindowCreate(this)) {
        PostNcDestroy();
        return FALSE;
    }
    HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                 cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    if (!AfxUnhookWindowCreate()) {
        // The hook never saw the window: nothing was attached, let an auto-deleting object go.
        TRACE("Warning: Window creation failed: GetLastError returns 0x%8.8lX\n", ::GetLastError());
        PostNcDestroy();
        return FALSE;
    }
    if (!hWnd)
        return FALSE;  // creation was refused after attaching; WM_NCDESTROY has already cleaned up
    // The hook attached the new handle to this object during CreateWindowEx.
    ASSERT(hWnd == m_hWnd);
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // For example, the rectangle (10,20)-(110,70) becomes x 10, y 20, width 100 and height 50. A
    // null parent gives a null handle through GetSafeHwnd, and the id travels in the menu
    // parameter.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    ASSERT(pParentWnd != nullptr);  // only child windows: popups use CreateEx
    ASSERT(!(dwStyle & WS_POPUP));
    // The create context reaches the window as lpCreateParams of its CREATESTRUCT.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), static_cast<LPVOID>(pContext));
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    HWND hWnd = m_hWnd;
    CWnd* self = this;
    // Ownership is recorded before destroying, because WM_NCDESTROY normally detaches the object
    // during ::DestroyWindow.
    bool permanent = FromHandlePermanent(hWnd) == self;
    BOOL result = ::DestroyWindow(hWnd);
    if (!permanent) {
        if (m_hWnd == hWnd)
            m_hWnd = NULL;  // a temporary or unmapped object just forgets the handle
    } else if (FromHandlePermanent(hWnd) == self) {
        // Attached without subclassing: WM_NCDESTROY never reached the object.
        Detach();
    }
    return result;
}

void CWnd::PostNcDestroy()
{
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    // Converts a client rectangle into the window rectangle for the current styles. adjustBorder
    // leaves the client edge out, and no menu bar is counted.
    DWORD dwExStyle = GetExStyle();
    if (nAdjustType == adjustBorder)
        dwExStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
}

// ---- the window procedure ----

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Answered before the object lookup, so even windows without an object report that they use
    // this procedure.
    if (nMsg == WM_QUERYAFXWNDPROC)
        return 1;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // Messages that arrive before the hook attaches an object, or after Detach, get the system's
    // default processing.
    if (!pWnd)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    AfxThreadState* st = AfxGetThreadState();
    // lastSentMsg is saved and restored around the call, so Default and GetCurrentMessage inside
    // nested sends still see their own message.
    MSG oldState = st->lastSentMsg;
    st->lastSentMsg.hwnd = hWnd;
    st->lastSentMsg.message = nMsg;
    st->lastSentMsg.wParam = wParam;
    st->lastSentMsg.lParam = lParam;

    LRESULT lResult = 0;
    try {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    } catch (CException* e) {
        // An exception must not unwind through the system's message dispatch. A window whose creation
        // failed half-way is not kept.
        lResult = nMsg == WM_CREATE ? -1 : 0;
        TRACE("Warning: uncaught exception in WindowProc (returning %ld).\n", (long)lResult);
        e->Delete();
    } catch (...) {
        lResult = nMsg == WM_CREATE ? -1 : 0;
        TRACE("Warning: uncaught exception in WindowProc.\n");
    }

    // Runs only if the object is still mapped to this handle after WM_NCDESTROY. When
    // CWnd::OnNcDestroy has run, the object is already detached and this block is skipped.
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd && pWnd->m_hWnd == hWnd) {
        // A derived OnNcDestroy did not call the base: finish the detach here.
        if (pWnd->m_pfnSuper &&
            reinterpret_cast<AFX_WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC)) == AfxWndProc)
            ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pWnd->m_pfnSuper));
        pWnd->m_pfnSuper = nullptr;
        pWnd->Detach();
        // PostNcDestroy comes last because it may delete the object.
        pWnd->PostNcDestroy();
    }
    st->lastSentMsg = oldState;
    return lResult;
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    AfxThreadState* st = AfxGetThreadState();
    // The time and cursor position are read from the thread's queue when asked for. The other
    // fields are those of the send being handled.
    st->lastSentMsg.time = ::GetMessageTime();
    DWORD pos = ::GetMessagePos();
    st->lastSentMsg.pt.x = AFX_GET_X(pos);
    st->lastSentMsg.pt.y = AFX_GET_Y(pos);
    return &st->lastSentMsg;
}

LRESULT CWnd::Default()
{
    // Replays the message being handled, so a handler can ask for default processing without its
    // arguments.
    const MSG& msg = AfxGetThreadState()->lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Forwards to the procedure replaced by subclassing when there is one, otherwise to the system
    // default.
    if (m_pfnSuper)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // A message with no handler in the map goes to default processing.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

namespace {
const AFX_MSGMAP_ENTRY* FindWindowMessageEntry(const AFX_MSGMAP* map, UINT message)
{
    // Maps are walked from the most derived to the base, so a derived handler hides the base one.
    // Entries with a notification code or id belong to command routing and are skipped, and only
    // signatures from AfxSig_lwl on count as window handlers.
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            if (e->nMessage == AFX_REGISTERED_MESSAGE_MARKER) {
                // For registered messages, nSig holds a pointer to the UINT with the number.
                // Registered numbers lie from 0xC000 up, so a smaller message never matches, even
                // while the stored number is still 0.
                if (*reinterpret_cast<const UINT*>(e->nSig) == message && message >= 0xC000)
                    return e;
            } else if (e->nMessage == message && e->nCode == 0 && e->nID == 0 && e->nSig >= AfxSig_lwl) {
                return e;
            }
        }
    }
    return nullptr;
}

template <class F>
F WndFn(AFX_PMSG pfn)
{
    // Casts the stored handler back to the CWnd member type that the entry's signature names. That
    // signature must match the handler as it is declared.
    return reinterpret_cast<F>(static_cast<AFX_PMSGW>(pfn));
}
}  // namespace

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Returns TRUE when a handler took the message, with its result in *pResult. FALSE sends the
    // caller on to DefWindowProc.
    LRESULT lResult = 0;

    if (message == WM_COMMAND) {
        // Commands go through command routing rather than the map lookup below. A handled command
        // reports a result of 1.
        if (OnCommand(wParam, lParam)) {
            if (pResult)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        // A notification with no sender window is left to default processing.
        if (pNMHDR && pNMHDR->hwndFrom && OnNotify(wParam, lParam, &lResult)) {
            if (pResult)
                *pResult = lResult;
            return TRUE;
        }
        return FALSE;
    }

    UINT lookup = message;
    UINT nCtlColor = 0;
    // All seven WM_CTLCOLORxxx messages share the one WM_CTLCOLOR handler, and their offset
    // becomes the CTLCOLOR_ code. For example, WM_CTLCOLORSTATIC gives 6.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        lookup = WM_CTLCOLOR;
        nCtlColor = message - WM_CTLCOLORMSGBOX;
    }
    const AFX_MSGMAP_ENTRY* e = FindWindowMessageEntry(GetMessageMap(), lookup);
    if (!e)
        return FALSE;

    AFX_PMSG pfn = e->pfn;
    // Handlers for registered messages always take (WPARAM, LPARAM) and return LRESULT, because
    // their nSig field holds the number pointer.
    UINT_PTR sig = e->nMessage == AFX_REGISTERED_MESSAGE_MARKER ? (UINT_PTR)AfxSig_lwl : e->nSig;
    // Unpacked for every message but used only by the signatures that take a point.
    CPoint pt(AFX_GET_X(lParam), AFX_GET_Y(lParam));
    switch (sig) {
    case AfxSig_lwl:
        lResult = (this->*WndFn<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    case AfxSig_vv:
        (this->*WndFn<void (CWnd::*)()>(pfn))();
        break;
    case AfxSig_bv:
        lResult = (this->*WndFn<BOOL (CWnd::*)()>(pfn))();
        break;
    case AfxSig_wv:
        lResult = (this->*WndFn<UINT (CWnd::*)()>(pfn))();
        break;
    case AfxSig_is:
        lResult = (this->*WndFn<int (CWnd::*)(LPCREATESTRUCT)>(pfn))(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_bs:
        lResult = (this->*WndFn<BOOL (CWnd::*)(LPCREATESTRUCT)>(pfn))(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_vwii:
        (this->*WndFn<void (CWnd::*)(UINT, int, int)>(pfn))((UINT)wParam, AFX_GET_X(lParam), AFX_GET_Y(lParam));
        break;
    case AfxSig_vii:
        (this->*WndFn<void (CWnd::*)(int, int)>(pfn))(AFX_GET_X(lParam), AFX_GET_Y(lParam));
        break;
    case AfxSig_vwp:
        (this->*WndFn<void (CWnd::*)(UINT, CPoint)>(pfn))((UINT)wParam, pt);
        break;
    case AfxSig_bwsp:
        lResult = (this->*WndFn<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(LOWORD(wParam), (short)HIWORD(wParam), pt);
        break;
    case AfxSig_lp:
        lResult = (this->*WndFn<LRESULT (CWnd::*)(CPoint)>(pfn))(pt);
        break;
    case AfxSig_bb:
        lResult = (this->*WndFn<BOOL (CWnd::*)(BOOL)>(pfn))((BOOL)wParam);
        break;
    case AfxSig_vb:
        (this->*WndFn<void (CWnd::*)(BOOL)>(pfn))((BOOL)wParam);
        break;
    case AfxSig_bD:
        lResult = (this->*WndFn<BOOL (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
        break;
    case AfxSig_vwww:
        (this->*WndFn<void (CWnd::*)(UINT, UINT, UINT)>(pfn))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vbw:
        (this->*WndFn<void (CWnd::*)(BOOL, UINT)>(pfn))((BOOL)wParam, (UINT)lParam);
        break;
    case AfxSig_bWww:
        lResult = (this->*WndFn<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
            FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_iWww:
        lResult = (this->*WndFn<int (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
            FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vWp:
        (this->*WndFn<void (CWnd::*)(CWnd*, CPoint)>(pfn))(FromHandle(reinterpret_cast<HWND>(wParam)), pt);
        break;
    // WM_CAPTURECHANGED carries the window in lParam. The other messages with this signature carry
    // it in wParam.
    case AfxSig_vW:
        (this->*WndFn<void (CWnd::*)(CWnd*)>(pfn))(
            FromHandle(reinterpret_cast<HWND>(message == WM_CAPTURECHANGED ? (WPARAM)lParam : wParam)));
        break;
    case AfxSig_vwwW:
        (this->*WndFn<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(
            LOWORD(wParam), HIWORD(wParam),
            reinterpret_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam))));
        break;
    case AfxSig_vwl:
        (this->*WndFn<void (CWnd::*)(UINT, LPARAM)>(pfn))((UINT)wParam, lParam);
        break;
    // lParam is the window being activated and wParam the one being deactivated, so the flag is
    // TRUE when this window gains activation.
    case AfxSig_vbWW:
        (this->*WndFn<void (CWnd::*)(BOOL, CWnd*, CWnd*)>(pfn))(
            m_hWnd == reinterpret_cast<HWND>(lParam), FromHandle(reinterpret_cast<HWND>(lParam)),
            FromHandle(reinterpret_cast<HWND>(wParam)));
        break;
    case AfxSig_vwW:
        (this->*WndFn<void (CWnd::*)(UINT, CWnd*)>(pfn))((UINT)wParam, FromHandle(reinterpret_cast<HWND>(lParam)));
        break;
    case AfxSig_vPOS:
        (this->*WndFn<void (CWnd::*)(WINDOWPOS*)>(pfn))(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case AfxSig_vt:
        (this->*WndFn<void (CWnd::*)(UINT_PTR)>(pfn))((UINT_PTR)wParam);
        break;
    case AfxSig_vws:
        (this->*WndFn<void (CWnd::*)(UINT, LPCTSTR)>(pfn))((UINT)wParam, reinterpret_cast<LPCTSTR>(lParam));
        break;
    case AfxSig_vCALC:
        (this->*WndFn<void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*)>(pfn))((BOOL)wParam,
                                                                      reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        break;
    case AfxSig_vMwb:
        (this->*WndFn<void (CWnd::*)(CMenu*, UINT, BOOL)>(pfn))(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)),
                                                                LOWORD(lParam), (BOOL)HIWORD(lParam));
        break;
    case AfxSig_vwWb:
        (this->*WndFn<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(LOWORD(wParam),
                                                               FromHandle(reinterpret_cast<HWND>(lParam)),
                                                               (BOOL)HIWORD(wParam));
        break;
    case AfxSig_vOWNER:
        (this->*WndFn<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))((int)wParam,
                                                                   reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        // Owner-draw handlers return nothing, and TRUE tells the system the item was drawn. The
        // measure and delete cases below do the same.
        lResult = TRUE;
        break;
    case AfxSig_vMEASURE:
        (this->*WndFn<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))((int)wParam,
                                                                      reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_hDWw: {
        // The CWnd* argument is the control being coloured, taken from lParam. nCtlColor comes
        // from the message mapping above.
        HBRUSH hbr = (this->*WndFn<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(
            CDC::FromHandle(reinterpret_cast<HDC>(wParam)), FromHandle(reinterpret_cast<HWND>(lParam)), nCtlColor);
        lResult = reinterpret_cast<LRESULT>(hbr);
        break;
    }
    case AfxSig_hDw: {
        HBRUSH hbr = (this->*WndFn<HBRUSH (CWnd::*)(CDC*, UINT)>(pfn))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                                      nCtlColor);
        if (!hbr)
            return FALSE;  // the parent then colours the control
        lResult = reinterpret_cast<LRESULT>(hbr);
        break;
    }
    case AfxSig_vbd:
        (this->*WndFn<void (CWnd::*)(BOOL, DWORD)>(pfn))((BOOL)wParam, (DWORD)lParam);
        break;
    case AfxSig_vMMI:
        (this->*WndFn<void (CWnd::*)(MINMAXINFO*)>(pfn))(reinterpret_cast<MINMAXINFO*>(lParam));
        break;
    case AfxSig_vwwh:
        (this->*WndFn<void (CWnd::*)(UINT, UINT, HMENU)>(pfn))(LOWORD(wParam), HIWORD(wParam),
                                                               reinterpret_cast<HMENU>(lParam));
        break;
    case AfxSig_vh:
        (this->*WndFn<void (CWnd::*)(HANDLE)>(pfn))(reinterpret_cast<HANDLE>(wParam));
        break;
    case AfxSig_vwr:
        (this->*WndFn<void (CWnd::*)(UINT, LPRECT)>(pfn))((UINT)wParam, reinterpret_cast<LPRECT>(lParam));
        // Returns TRUE after the handler may have changed the rectangle, which tells the system to
        // use it.
        lResult = TRUE;
        break;
    case AfxSig_bHELPINFO:
        lResult = (this->*WndFn<BOOL (CWnd::*)(HELPINFO*)>(pfn))(reinterpret_cast<HELPINFO*>(lParam));
        break;
    case AfxSig_iCOMPARE:
        lResult = (this->*WndFn<int (CWnd::*)(int, LPCOMPAREITEMSTRUCT)>(pfn))(
            (int)wParam, reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    case AfxSig_vDELETE:
        (this->*WndFn<void (CWnd::*)(int, LPDELETEITEMSTRUCT)>(pfn))((int)wParam,
                                                                     reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vM:
        (this->*WndFn<void (CWnd::*)(CMenu*)>(pfn))(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)));
        break;
    case AfxSig_hv:
        lResult = reinterpret_cast<LRESULT>((this->*WndFn<HCURSOR (CWnd::*)()>(pfn))());
        break;
    case AfxSig_viSS:
        (this->*WndFn<void (CWnd::*)(int, LPSTYLESTRUCT)>(pfn))((int)wParam, reinterpret_cast<LPSTYLESTRUCT>(lParam));
        break;
    case AfxSig_vwwx:
        (this->*WndFn<void (CWnd::*)(UINT, UINT)>(pfn))(LOWORD(wParam), HIWORD(wParam));
        break;
    case AfxSig_lwwM:
        lResult = (this->*WndFn<LRESULT (CWnd::*)(UINT, UINT, CMenu*)>(pfn))(
            LOWORD(wParam), HIWORD(wParam), CMenu::FromHandle(reinterpret_cast<HMENU>(lParam)));
        break;
    default:
        // An entry whose signature has no case here counts as not handled.
        TRACE("ERROR: message handler with an unknown signature for message 0x%04X\n", message);
        return FALSE;
    }
    if (pResult)
        *pResult = lResult;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Splits WM_COMMAND into id, notification code and control handle. Menu and accelerator
    // commands are checked against their update handlers before they run.
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);

    if (hWndCtrl == NULL) {
        // A menu item or accelerator: a command whose update handler disables it is not carried out.
        if (nID == 0)
            return FALSE;
        CCmdUI state;
        state.m_nID = nID;
        // A probe that records only the enable state, so running the update handlers changes no
        // menu or control.
        struct TestCmdUI : CCmdUI {
            BOOL enabled = TRUE;
            void Enable(BOOL bOn) override { enabled = bOn; m_bEnableChanged = TRUE; }
            void SetCheck(int) override {}
            void SetRadio(BOOL) override {}
            void SetText(LPCTSTR) override {}
        } test;
        test.m_nID = nID;
        // The update query is routed through the normal command targets. A command with no update
        // handler stays enabled.
        OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &test, nullptr);
        if (!test.enabled) {
            TRACE("Warning: not executing disabled command %u\n", nID);
            // TRUE marks the command as handled, so a disabled command does not fall through to
            // DefWindowProc either.
            return TRUE;
        }
        // Menu and accelerator commands differ only in the code word, and both run as CN_COMMAND.
        nCode = CN_COMMAND;
    } else {
        // A control notification: the control may handle it itself first.
        LRESULT lResult = 0;
        // Reflection comes first: a control object may consume its own notification before the
        // parent's map sees it.
        if (SendChildNotify(hWndCtrl, WM_COMMAND, wParam, lParam, &lResult))
            return TRUE;
        // Control notifications with id 0 are not routed.
        if (nID == 0)
            return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    HWND hWndCtrl = pNMHDR->hwndFrom;
    UINT nID = (UINT)pNMHDR->idFrom;
    int nCode = (int)pNMHDR->code;
    // The control's reflected handler gets the first chance. Otherwise the parent's map is
    // searched with the control id and the code combined with WM_NOTIFY, for example the id 100
    // with MAKELONG(code, WM_NOTIFY).
    if (SendChildNotify(hWndCtrl, WM_NOTIFY, (WPARAM)nID, lParam, pResult))
        return TRUE;
    AFX_NOTIFY notify = {pResult, pNMHDR};
    return OnCmdMsg(nID, MAKELONG(nCode, WM_NOTIFY), &notify, nullptr);
}

BOOL PASCAL CWnd::SendChildNotify(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only controls with a permanent object can take part in reflection. A plain system control
    // returns FALSE here.
    CWnd* pChild = FromHandlePermanent(hWndChild);
    if (!pChild)
        return FALSE;
    return pChild->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The notification is looked up in this control's own map under WM_REFLECT_BASE plus the
    // message, with id 0 because the control reflects to itself.
    switch (message) {
    case WM_COMMAND: {
        int nCode = HIWORD(wParam);
        // CCmdTarget's version is called directly, which skips any derived OnCmdMsg routing and
        // keeps the lookup in this object's own map.
        if (CCmdTarget::OnCmdMsg(0, MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr)) {
            if (pResult)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify = {pResult, pNMHDR};
        return CCmdTarget::OnCmdMsg(0, MAKELONG((int)pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, nullptr);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
        // These go through window-message dispatch, and their handlers are entered in the map
        // under WM_REFLECT_BASE + message.
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            // The reflected colour handler takes only (CDC*, UINT). A null brush leaves colouring
            // to the parent.
            const AFX_MSGMAP_ENTRY* e = FindWindowMessageEntry(GetMessageMap(), WM_REFLECT_BASE + WM_CTLCOLOR);
            if (!e)
                return FALSE;
            HBRUSH hbr = (this->*WndFn<HBRUSH (CWnd::*)(CDC*, UINT)>(e->pfn))(
                CDC::FromHandle(reinterpret_cast<HDC>(wParam)), message - WM_CTLCOLORMSGBOX);
            if (!hbr)
                return FALSE;
            if (pResult)
                *pResult = reinterpret_cast<LRESULT>(hbr);
            return TRUE;
        }
        return FALSE;
    }
}

// ---- message map of CWnd: default handlers that reflect notifications to controls ----

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_COMPAREITEM, OnReflectedItemMessage)
    ON_MESSAGE(WM_DELETEITEM, OnReflectedItemMessage)
    ON_MESSAGE(WM_CHARTOITEM, OnReflectedItemMessage)
    ON_MESSAGE(WM_VKEYTOITEM, OnReflectedItemMessage)
END_MESSAGE_MAP()

void CWnd::OnNcDestroy()
{
    CWinThread* pThread = AfxGetThread();
    // The application's main window always ends the loop. A thread object's main window ends it
    // only when the object runs its own thread (m_hThread set).
    if (pThread && pThread->m_pMainWnd == this) {
        // Closing the main window ends the thread's message loop.
        if (pThread == AfxGetApp() || pThread->m_hThread)
            ::PostQuitMessage(0);
        // Cleared so AfxGetMainWnd, GetMainWnd and OnIdle stop using the destroyed window.
        pThread->m_pMainWnd = nullptr;
    }
    AfxThreadState* st = AfxGetThreadState();
    // Tool-tip state that refers to this window is dropped so it is not used after destruction.
    if (st->hWndToolOwner == m_hWnd || st->hWndLastHit == m_hWnd)
        CancelToolTips(FALSE);
    if (st->hWndLastHit == m_hWnd) {
        st->hWndLastHit = NULL;
        st->nLastHit = -1;
    }

    // Default processing runs before the procedure is restored and the object detached, so the
    // earlier procedure also sees WM_NCDESTROY.
    Default();
    // As in AfxCallWndProc, the earlier procedure is restored only while this window still runs
    // AfxWndProc.
    if (m_pfnSuper && reinterpret_cast<AFX_WNDPROC>(::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC)) == AfxWndProc)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    Detach();
    // The last step. A derived PostNcDestroy may delete the object, so no member is touched after
    // it.
    PostNcDestroy();
}

static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    // Sends the message being handled, with its original wParam and lParam, to the child's object
    // for reflection.
    const MSG& msg = AfxGetThreadState()->lastSentMsg;
    return CWnd::SendChildNotify(hWndChild, msg.message, msg.wParam, msg.lParam, pResult);
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDIS)
{
    // For menus, hwndItem holds the menu handle, and only menus with a permanent CMenu object draw
    // themselves.
    if (lpDIS->CtlType == ODT_MENU) {
        CMenu* pMenu = CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(lpDIS->hwndItem));
        if (pMenu) {
            pMenu->DrawItem(lpDIS);
            return;
        }
    } else if (ReflectLastMsg(lpDIS->hwndItem, nullptr)) {
        return;
    }
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMIS)
{
    // Menu items have no child window. For controls the child is found by id, because this message
    // carries no window handle.
    if (lpMIS->CtlType != ODT_MENU) {
        HWND hWndChild = ::GetDlgItem(m_hWnd, nIDCtl);
        if (hWndChild && ReflectLastMsg(hWndChild, nullptr))
            return;
    }
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT lResult = 0;
    // A reflected colour handler's brush is returned as it is. Otherwise the default colouring
    // applies.
    if (pWnd && pWnd->m_hWnd && ReflectLastMsg(pWnd->m_hWnd, &lResult))
        return reinterpret_cast<HBRUSH>(lResult);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // Only scroll bars that are child controls are reflected. A window's own scroll bars arrive
    // with a null pointer.
    if (pScrollBar && ReflectLastMsg(pScrollBar->GetSafeHwnd(), nullptr))
        return;
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    if (pScrollBar && ReflectLastMsg(pScrollBar->GetSafeHwnd(), nullptr))
        return;
    Default();
}

LRESULT CWnd::OnReflectedItemMessage(WPARAM wParam, LPARAM lParam)
{
    const MSG& msg = AfxGetThreadState()->lastSentMsg;
    HWND hWndChild = NULL;
    // For WM_CHARTOITEM and WM_VKEYTOITEM, lParam is the list box. The compare and delete messages
    // carry the control id in wParam.
    if (msg.message == WM_CHARTOITEM || msg.message == WM_VKEYTOITEM)
        hWndChild = reinterpret_cast<HWND>(lParam);
    else
        hWndChild = ::GetDlgItem(m_hWnd, (int)wParam);
    LRESULT lResult = 0;
    if (hWndChild && ReflectLastMsg(hWndChild, &lResult))
        return lResult;
    return Default();
}

// Default handlers: the window's own procedure does the work.
int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return (BOOL)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnChildActivate() { Default(); }
BOOL CWnd::OnQueryNewPalette() { return (BOOL)Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return (BOOL)Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
void CWnd::OnEnterIdle(UINT, CWnd*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnMoving(UINT, LPRECT) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return (BOOL)Default(); }
// Both use the shared reflection of item messages. The handler arguments are ignored and the saved
// message is used instead.
int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT) { return (int)OnReflectedItemMessage(AfxGetThreadState()->lastSentMsg.wParam, AfxGetThreadState()->lastSentMsg.lParam); }
void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT) { OnReflectedItemMessage(AfxGetThreadState()->lastSentMsg.wParam, AfxGetThreadState()->lastSentMsg.lParam); }
void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }
void CWnd::OnEnterMenuLoop(BOOL) { Default(); }
void CWnd::OnExitMenuLoop(BOOL) { Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
LRESULT CWnd::OnMenuChar(UINT, UINT, CMenu*) { return Default(); }
void CWnd::OnStyleChanging(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnStyleChanged(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnEnterSizeMove() { Default(); }
void CWnd::OnExitSizeMove() { Default(); }

// ---- message pre-translation ----

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    // Tool tips only watch the message, and FALSE lets it go on to translation and dispatch.
    if (m_nFlags & WF_TOOLTIPS)
        FilterToolTipMessage(pMsg);
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // The walk runs from the target window up its parents and stops after hWndStop, or at the top
    // when hWndStop is NULL or not an ancestor. The first window whose PreTranslateMessage returns
    // TRUE consumes the message.
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

// ---- modal loops ----

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // The loop may be blocked in GetMessage. A posted WM_NULL wakes it so it sees the cleared
        // flag.
        PostMessage(WM_NULL);  // wake the loop
    }
}

int CWnd::RunModalLoop(DWORD dwFlags)
{
    // A nested message loop for this window. Idle work is as in CWinThread::Run but done through
    // WM_ENTERIDLE to the parent and WM_KICKIDLE to this window. The loop ends when EndModalLoop
    // clears WF_CONTINUEMODAL or the window is gone.
    ASSERT(::IsWindow(m_hWnd));
    ASSERT(!(m_nFlags & WF_MODALLOOP));
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    // Show-on-idle applies only to a window that is still hidden. It is shown the first time the
    // queue empties, after its first messages have been processed.
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    m_nFlags |= (WF_MODALLOOP | WF_CONTINUEMODAL);
    CWinThread* pThread = AfxGetThread();
    MSG msg;
    HWND hWnd = m_hWnd;

    for (;;) {
        if (!ContinueModal())
            goto ExitModal;
        while (bIdle && !::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            // The parent gets WM_ENTERIDLE only once per idle period, at count 0.
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent && lIdleCount == 0)
                ::SendMessage(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, (LPARAM)m_hWnd);
            if (bShowIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!ContinueModal())
                goto ExitModal;
            // WM_KICKIDLE's return tells whether more idle work remains. Zero, or MLF_NOKICKIDLE,
            // ends idle work until an idle-restarting message arrives.
            if ((dwFlags & MLF_NOKICKIDLE) || !::SendMessage(m_hWnd, WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++)) {
                bIdle = FALSE;
            }
        }
        do {
            // With a thread object, the thread's pump does the pre-translation. Without one, this
            // loop pumps itself and pre-translates up to this window.
            BOOL ok = pThread ? pThread->PumpMessage() : FALSE;
            if (!pThread) {
                if (::GetMessage(&msg, NULL, 0, 0) > 0) {
                    if (!WalkPreTranslateTree(hWnd, &msg)) {
                        ::TranslateMessage(&msg);
                        ::DispatchMessage(&msg);
                    }
                    ok = TRUE;
                } else {
                    ok = FALSE;
                }
            }
            // Only WM_QUIT (or a GetMessage failure in the loop's own pump) lands here. The quit
            // has been taken from the queue, and -1 is returned as the result.
            if (!ok) {
                ::PostQuitMessage(0);  // keep the quit for the outer loop
                return -1;
            }
            // While the window is still hidden, a system timer or system key message shows it at
            // once, without waiting for an empty queue.
            if (bShowIdle && pThread && (pThread->m_msgCur.message == 0x118 /* WM_SYSTIMER */ ||
                                         pThread->m_msgCur.message == WM_SYSKEYDOWN)) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            // The message just dispatched may have destroyed the window. hWnd is a local copy, so
            // this check does not rely on the object.
            if (!::IsWindow(hWnd) || !ContinueModal())
                goto ExitModal;
            if (pThread && pThread->IsIdleMessage(&pThread->m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE));
    }
ExitModal:
    // The flags are cleared so a new loop can start. The result is the value last stored by
    // EndModalLoop, or -1 if none has been stored since construction.
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

// ---- command routing helpers ----

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    CWnd wndTemp;  // bound to each child in turn without entering the handle map
    // Only direct children are visited, in z-order.
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        wndTemp.m_hWnd = hWndChild;
        state.m_nID = (UINT)::GetDlgCtrlID(hWndChild);
        state.m_pOther = &wndTemp;
        // A control may update itself through its own object first.
        CWnd* pChild = FromHandlePermanent(hWndChild);
        // A control's own reflected update handler, found in its own map, takes precedence over
        // pTarget.
        if (pChild && pChild->CCmdTarget::OnCmdMsg(0, MAKELONG(0xFFFF, WM_COMMAND + WM_REFLECT_BASE), &state, nullptr))
            continue;
        BOOL bDisableTemp = bDisableIfNoHndler;
        if (bDisableIfNoHndler && (::SendMessage(hWndChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) {
            // Check boxes and radio buttons that toggle themselves have nothing to run.
            DWORD nStyle = (DWORD)::GetWindowLongPtr(hWndChild, GWL_STYLE) & 0x0F;
            if (nStyle == (DWORD)BS_AUTOCHECKBOX || nStyle == (DWORD)BS_AUTO3STATE || nStyle == (DWORD)BS_GROUPBOX ||
                nStyle == (DWORD)BS_AUTORADIOBUTTON)
                bDisableTemp = FALSE;
        }
        // DoUpdate receives this control's own disable choice, computed above.
        state.DoUpdate(pTarget, bDisableTemp);
    }
    // Detached by hand, since wndTemp never entered the handle map.
    wndTemp.m_hWnd = NULL;
}

static void SendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    // The walk is depth-first: each child gets the message before its own children. With
    // bOnlyPerm, only windows with a permanent object get it, through AfxCallWndProc. Otherwise
    // every child gets a real SendMessage.
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        if (bOnlyPerm) {
            CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild);
            if (pWnd)
                AfxCallWndProc(pWnd, pWnd->m_hWnd, message, wParam, lParam);
        } else {
            ::SendMessage(hWndChild, message, wParam, lParam);
        }
        // IsWindow is checked again because the handler may have destroyed the child.
        if (bDeep && ::IsWindow(hWndChild) && ::GetTopWindow(hWndChild))
            SendToDescendants(hWndChild, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    // Direct children first, then their children.
    HWND hWndChild = ::GetDlgItem(m_hWnd, nID);
    if (hWndChild) {
        if (::GetTopWindow(hWndChild)) {
            // FromHandle may create a temporary object here only to recurse into the child's
            // subtree.
            CWnd* pWnd = FromHandle(hWndChild)->GetDescendantWindow(nID, bOnlyPerm);
            if (pWnd)
                return pWnd;
        }
        CWnd* pWnd = bOnlyPerm ? FromHandlePermanent(hWndChild) : FromHandle(hWndChild);
        if (pWnd)
            return pWnd;
    }
    // Then every child's subtree is searched, depth first, and the first match is returned.
    for (hWndChild = ::GetTopWindow(m_hWnd); hWndChild; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        if (::GetTopWindow(hWndChild)) {
            CWnd* pWnd = FromHandle(hWndChild)->GetDescendantWindow(nID, bOnlyPerm);
            if (pWnd)
                return pWnd;
        }
    }
    return nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    if (!m_hWnd)
        return nullptr;
    // Returns the nearest ancestor that is a frame. The cast relies on IsFrameWnd.
    for (CWnd* pParent = GetParent(); pParent; pParent = pParent->GetParent()) {
        if (pParent->IsFrameWnd())
            return reinterpret_cast<CFrameWnd*>(pParent);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (!m_hWnd)
        return nullptr;
    const CWnd* pFrame = this;
    // Starts from this window if it is a frame and climbs frame by frame until no outer frame
    // remains. For example, a view in a child frame inside a main frame yields the main frame.
    if (!IsFrameWnd())
        pFrame = reinterpret_cast<const CWnd*>(GetParentFrame());
    if (pFrame) {
        const CWnd* pTemp;
        while ((pTemp = reinterpret_cast<const CWnd*>(pFrame->GetParentFrame())) != nullptr)
            pFrame = pTemp;
    }
    return reinterpret_cast<CFrameWnd*>(const_cast<CWnd*>(pFrame));
}

CWnd* CWnd::GetTopLevelParent() const
{
    if (!m_hWnd)
        return nullptr;
    HWND hWnd = m_hWnd;
    HWND hParent;
    // Follows parents only while the window has WS_CHILD, so an owned popup stops at itself.
    while ((::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) && (hParent = ::GetParent(hWnd)) != NULL)
        hWnd = hParent;
    return FromHandle(hWnd);
}

// The first window up the parent chain that is not a child: the same walk as GetTopLevelParent.
CWnd* CWnd::GetParentOwner() const { return GetTopLevelParent(); }

CWnd* CWnd::GetTopLevelOwner() const
{
    if (!m_hWnd)
        return nullptr;
    HWND hWnd = m_hWnd;
    HWND hOwner;
    // At each step the owner is preferred and the parent is the fallback, climbing until neither
    // exists.
    while ((hOwner = ::GetWindow(hWnd, GW_OWNER)) != NULL || ((hOwner = ::GetParent(hWnd)) != NULL))
        hWnd = hOwner;
    return FromHandle(hWnd);
}

CWnd* CWnd::GetOwner() const
{
    // An explicit owner handle wins over the parent.
    return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent();
}

CWnd* PASCAL CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    // Without pParent, the main window is used, and child windows are climbed to their top-level
    // window. When pWndTop is given, that top-level window is disabled and returned in it if it is
    // enabled and is not the returned owner, so the caller can enable it again.
    HWND hWnd = pParent ? pParent->m_hWnd : NULL;
    if (!hWnd) {
        CWnd* pMain = AfxGetMainWnd();
        hWnd = pMain ? pMain->m_hWnd : NULL;
    }
    while (hWnd && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    HWND hWndTop = hWnd;
    if (pWndTop)
        *pWndTop = NULL;
    // A popup of the main window that was active last (a dialog that opens another) owns the new window;
    // a floating tool window does not: it would be the only window the modal window disables, and the
    // main window would go on taking commands under it.
    if (hWnd && !pParent) {
        HWND hPopup = ::GetLastActivePopup(hWnd);
        if (!(::GetWindowLongPtr(hPopup, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
            hWnd = hPopup;
    }
    if (pWndTop && hWndTop && ::IsWindowEnabled(hWndTop) && hWndTop != hWnd) {
        *pWndTop = hWndTop;
        ::EnableWindow(hWndTop, FALSE);
    }
    return FromHandle(hWnd);
}

// ---- layout of bars ----

void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect)
{
    ASSERT(hWnd != NULL && lpRect != nullptr);
    // The old rectangle is mapped to the parent's client coordinates, the ones lpRect uses, so the
    // two can be compared.
    HWND hWndParent = ::GetParent(hWnd);
    RECT rectOld;
    ::GetWindowRect(hWnd, &rectOld);
    ::MapWindowPoints(NULL, hWndParent, reinterpret_cast<LPPOINT>(&rectOld), 2);
    if (::EqualRect(&rectOld, lpRect))
        return;  // already in place: moving it again would only cause a repaint
    // In a deferred layout the move joins the batch, and DeferWindowPos returns the handle to keep
    // using.
    if (lpLayout && lpLayout->hDWP)
        lpLayout->hDWP = ::DeferWindowPos(lpLayout->hDWP, hWnd, NULL, lpRect->left, lpRect->top,
                                          lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                                          SWP_NOACTIVATE | SWP_NOZORDER);
    else
        ::SetWindowPos(hWnd, NULL, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                       lpRect->bottom - lpRect->top, SWP_NOACTIVATE | SWP_NOZORDER);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    // Each child whose id lies in [nIDFirst, nIDLast] gets WM_SIZEPARENT and takes its slice of
    // layout.rect. The nIDLeftOver child then fills what remains. reposQuery measures without
    // moving anything.
    ASSERT(nIDFirst <= nIDLast);
    AFX_SIZEPARENTPARAMS layout = {};
    layout.bStretch = bStretch;
    layout.sizeTotal.cx = layout.sizeTotal.cy = 0;
    if (lpRectClient)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);

    int nChildren = 0;
    for (HWND h = ::GetTopWindow(m_hWnd); h; h = ::GetWindow(h, GW_HWNDNEXT))
        ++nChildren;
    // The number of children sizes the deferred batch, with at least 1.
    layout.hDWP = (nFlag & reposQuery) ? NULL : ::BeginDeferWindowPos(nChildren > 0 ? nChildren : 1);

    HWND hWndLeftOver = NULL;
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        UINT nIDC = (UINT)::GetDlgCtrlID(hWndChild);
        // The left-over id is tested first, so that child is never asked to size itself even when
        // its id lies in the range.
        if (nIDC == nIDLeftOver)
            hWndLeftOver = hWndChild;
        else if (nIDC >= nIDFirst && nIDC <= nIDLast)
            ::SendMessage(hWndChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }

    if (nFlag & reposQuery) {
        ASSERT(lpRectParam != nullptr);
        // bStretch TRUE reports the remaining rectangle. FALSE reports the bars' total size as a
        // rectangle from the origin.
        if (bStretch) {
            *lpRectParam = layout.rect;
        } else {
            lpRectParam->left = lpRectParam->top = 0;
            lpRectParam->right = layout.sizeTotal.cx;
            lpRectParam->bottom = layout.sizeTotal.cy;
        }
        return;
    }

    if (nIDLeftOver != 0 && hWndLeftOver) {
        if ((nFlag & reposExtra) && lpRectParam) {
            // The caller reserves extra borders inside the left-over area.
            layout.rect.left += lpRectParam->left;
            layout.rect.top += lpRectParam->top;
            layout.rect.right -= lpRectParam->right;
            layout.rect.bottom -= lpRectParam->bottom;
        }
        CWnd* pLeftOver = FromHandle(hWndLeftOver);
        // Turns the remaining client area into the pane's window rectangle, so the pane's borders
        // lie outside that area.
        pLeftOver->CalcWindowRect(&layout.rect);
        AfxRepositionWindow(&layout, hWndLeftOver, &layout.rect);
    }

    // EndDeferWindowPos applies all moves at once. A NULL handle here means BeginDeferWindowPos or
    // a DeferWindowPos call failed.
    if (layout.hDWP == NULL || !::EndDeferWindowPos(layout.hDWP))
        TRACE("Warning: DeferWindowPos failed - low system resources.\n");
}

// ---- dialog helpers on a window ----

BOOL CWnd::ExecuteDlgInit(LPCTSTR lpszResourceName)
{
    // A null name, or a missing resource, means there is nothing to initialise, so TRUE is
    // returned.
    if (!lpszResourceName)
        return TRUE;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInst, lpszResourceName, MAKEINTRESOURCE(240));
    if (!hResource)
        return TRUE;  // no initialisation data is not an error
    HGLOBAL hData = ::LoadResource(hInst, hResource);
    if (!hData)
        return FALSE;
    return ExecuteDlgInit(::LockResource(hData));
}

BOOL CWnd::ExecuteDlgInit(LPVOID lpResource)
{
    if (!lpResource)
        return TRUE;
    // Records: WORD control id, WORD message, DWORD length, data; a zero id ends the list.
    auto* p = static_cast<const BYTE*>(lpResource);
    for (;;) {
        WORD nIDC, nMsg;
        DWORD dwLen;
        // The fields are read with memcpy because the bytes need not be aligned.
        memcpy(&nIDC, p, 2);
        if (nIDC == 0)
            break;
        memcpy(&nMsg, p + 2, 2);
        memcpy(&dwLen, p + 4, 4);
        // For example, a record with length 6 moves p 8 bytes to its data and then 6 more to the
        // next record.
        p += 8;
        // The stored message numbers are those of the 16-bit list and combo box.
        UINT msg = nMsg;
        if (nMsg == 0x0401)
            msg = LB_ADDSTRING;
        else if (nMsg == 0x0403)
            msg = CB_ADDSTRING;
        // Only add-string records are acted on. Others are skipped by their length.
        if (msg == LB_ADDSTRING || msg == CB_ADDSTRING) {
            LRESULT r = ::SendDlgItemMessage(m_hWnd, nIDC, msg, 0, reinterpret_cast<LPARAM>(p));
            // The list-box error codes have the same values as the combo-box ones, so one test
            // covers both.
            if (r == LB_ERR || r == LB_ERRSPACE)
                return FALSE;
        }
        p += dwLen;
    }
    return TRUE;
}

BOOL CWnd::CreateDlg(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInst, lpszTemplateName, RT_DIALOG);
    // The dialog template is loaded from the resource module and a modeless dialog is created from
    // it.
    if (!hResource)
        return FALSE;
    HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    if (!hTemplate)
        return FALSE;
    return CreateDlgIndirect(static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)), pParentWnd, hInst);
}

BOOL CWnd::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    if (!hInst)
        hInst = AfxGetResourceHandle();
    AfxEndDeferRegisterClass(AFX_WNDCOMMCTLS_REG);
    // Same hook pattern as CreateEx, so this object is attached before AfxDlgProc sees the
    // dialog's first messages. A null parent gives an unowned dialog.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
    if (!AfxUnhookWindowCreate()) {
        PostNcDestroy();
        return FALSE;
    }
    // A null handle after the hook claimed the window means it was created and then destroyed
    // during initialisation, so WM_NCDESTROY has already detached the object.
    if (!hWnd)
        return FALSE;
    return TRUE;
}

BOOL CWnd::SetOccDialogInfo(AFX_OCC_DIALOG_INFO*)
{
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*)
{
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    ASSERT(::IsWindow(m_hWnd));
    // The direction travels inside CDataExchange. A CUserException from DoDataExchange becomes
    // FALSE, and any other exception passes through.
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        // A validation failure has already told the user and put the focus on the field.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// ---- thin wrappers with some logic ----

BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = (DWORD)::GetWindowLongPtr(hWnd, GWL_STYLE);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    // When the style would not change, FALSE is returned and nothing is sent. A nonzero nFlags
    // adds a SetWindowPos, such as SWP_FRAMECHANGED, so the system applies the new frame styles.
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongPtr(hWnd, GWL_STYLE, dwNewStyle);
    if (nFlags)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    // Same rule as ModifyStyle, applied to the extended style.
    DWORD dwStyle = (DWORD)::GetWindowLongPtr(hWnd, GWL_EXSTYLE);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongPtr(hWnd, GWL_EXSTYLE, dwNewStyle);
    if (nFlags)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

void CWnd::GetWindowText(CString& rString) const
{
    // The buffer is sized to the current length, plus 1 for the terminator. ReleaseBuffer trims
    // the string to what was actually copied.
    int nLen = ::GetWindowTextLength(m_hWnd);
    ::GetWindowText(m_hWnd, rString.GetBufferSetLength(nLen), nLen + 1);
    rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // A missing control gives an empty string and 0.
    rString = "";
    HWND hWnd = ::GetDlgItem(m_hWnd, nID);
    if (hWnd) {
        int nLen = ::GetWindowTextLength(hWnd);
        ::GetWindowText(hWnd, rString.GetBufferSetLength(nLen), nLen + 1);
        rString.ReleaseBuffer();
    }
    return rString.GetLength();
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : NULL), bRedraw);
}

CFont* CWnd::GetFont() const
{
    HFONT hFont = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
    // The font object is a temporary wrapper from FromHandle. It is null when the window uses the
    // system font.
    return hFont ? CFont::FromHandle(hFont) : nullptr;
}

CMenu* CWnd::GetMenu() const
{
    // The menu object is a temporary wrapper unless the menu has a permanent object.
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : NULL);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
    // Both corners are converted. In a right-to-left window they come out mirrored, so left and
    // right are swapped to keep left no greater than right.
    if (GetExStyle() & WS_EX_LAYOUTRTL)
        std::swap(lpRect->left, lpRect->right);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
    if (GetExStyle() & WS_EX_LAYOUTRTL)
        std::swap(lpRect->left, lpRect->right);
}

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

CDC* CWnd::GetDCEx(CRgn* prgnClip, DWORD flags)
{
    return CDC::FromHandle(::GetDCEx(m_hWnd, static_cast<HRGN>(prgnClip ? prgnClip->GetSafeHandle() : NULL), flags));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0;
}

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase)
{
    ::InvalidateRgn(m_hWnd, static_cast<HRGN>(pRgn ? pRgn->GetSafeHandle() : NULL), bErase);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, static_cast<HRGN>(prgnUpdate ? prgnUpdate->GetSafeHandle() : NULL),
                          flags);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    // Returns the first checked button in the id range, trying ids in order, or 0 if none is
    // checked.
    for (int nID = nIDFirstButton; nID <= nIDLastButton; nID++) {
        if (IsDlgButtonChecked(nID))
            return nID;
    }
    return 0;
}

CScrollBar* CWnd::GetScrollBarCtrl(int) const
{
    // Every scroll-bar call below asks this first. A derived class that returns a sibling control
    // redirects them to it with SB_CTL.
    return nullptr;  // windows use their own scroll bars unless a derived class shares one
}

int CWnd::GetScrollPos(int nBar) const
{
    CScrollBar* pBar = GetScrollBarCtrl(nBar);
    if (pBar)
        return ::GetScrollPos(pBar->GetSafeHwnd(), SB_CTL);
    return ::GetScrollPos(m_hWnd, nBar);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    CScrollBar* pBar = GetScrollBarCtrl(nBar);
    if (pBar)
        ::GetScrollRange(pBar->GetSafeHwnd(), SB_CTL, lpMinPos, lpMaxPos);
    else
        ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    CScrollBar* pBar = GetScrollBarCtrl(nBar);
    if (pBar)
        return ::SetScrollPos(pBar->GetSafeHwnd(), SB_CTL, nPos, bRedraw);
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    CScrollBar* pBar = GetScrollBarCtrl(nBar);
    if (pBar)
        ::SetScrollRange(pBar->GetSafeHwnd(), SB_CTL, nMinPos, nMaxPos, bRedraw);
    else
        ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    CScrollBar* pBar = GetScrollBarCtrl(nBar);
    if (pBar)
        return ::SetScrollInfo(pBar->GetSafeHwnd(), SB_CTL, lpScrollInfo, bRedraw) != 0 || TRUE;
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    CScrollBar* pBar = GetScrollBarCtrl(nBar);
    if (pBar)
        return ::GetScrollInfo(pBar->GetSafeHwnd(), SB_CTL, lpScrollInfo);
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info = {};
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    // The highest position the thumb can reach: nMax minus (page - 1), but not below nMin. For
    // example, a range of 0..99 with a page of 10 gives 90, and a page of 0 or 1 gives 99.
    int nLimit = info.nMax;
    if (info.nPage > 1)
        nLimit -= (int)info.nPage - 1;
    return nLimit < info.nMin ? info.nMin : nLimit;
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    ::ShowScrollBar(m_hWnd, (int)nBar, bShow);
}

void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    // A shared scroll-bar control is enabled or disabled. A window's own bar is shown or hidden
    // instead.
    CScrollBar* pBar = GetScrollBarCtrl(nBar);
    if (pBar)
        ::EnableWindow(pBar->GetSafeHwnd(), bEnable);
    else
        ::ShowScrollBar(m_hWnd, nBar, bEnable);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    // The default caption is the application name, or empty when there is no application object.
    if (!lpszCaption) {
        CWinApp* pApp = AfxGetApp();
        lpszCaption = pApp && pApp->m_pszAppName ? pApp->m_pszAppName : "";
    }
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    ModifyStyleEx(bAccept ? 0 : WS_EX_ACCEPTFILES, bAccept ? WS_EX_ACCEPTFILES : 0);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    RECT rcDlg;
    GetWindowRect(&rcDlg);
    RECT rcArea;
    // The window is centred over its owner, or pAlternateOwner, when that window is visible and
    // not minimised, otherwise over the work area. A child window centres in its parent's client
    // area.
    HWND hWndCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    if (GetStyle() & WS_CHILD)
        hWndCenter = ::GetParent(m_hWnd);
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcArea, 0);
    RECT rcCenter = rcArea;
    if (hWndCenter && ::IsWindowVisible(hWndCenter) && !::IsIconic(hWndCenter))
        ::GetWindowRect(hWndCenter, &rcCenter);
    if (GetStyle() & WS_CHILD) {
        ::GetClientRect(hWndCenter, &rcArea);
        ::GetClientRect(hWndCenter, &rcCenter);
        ::MapWindowPoints(hWndCenter, NULL, reinterpret_cast<LPPOINT>(&rcCenter), 2);
        ::MapWindowPoints(NULL, hWndCenter, reinterpret_cast<LPPOINT>(&rcCenter), 2);
    }
    int w = rcDlg.right - rcDlg.left, h = rcDlg.bottom - rcDlg.top;
    int x = (rcCenter.left + rcCenter.right) / 2 - w / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - h / 2;
    // The position is clamped so the window stays inside the area. For example, a 400-wide window
    // centred on x 100 in an area starting at 0 gets x 0.
    if (x + w > rcArea.right)
        x = rcArea.right - w;
    if (x < rcArea.left)
        x = rcArea.left;
    if (y + h > rcArea.bottom)
        y = rcArea.bottom - h;
    if (y < rcArea.top)
        y = rcArea.top;
    ::SetWindowPos(m_hWnd, NULL, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::Print(CDC* pDC, DWORD dwFlags) const
{
    const_cast<CWnd*>(this)->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), dwFlags);
}

void CWnd::PrintClient(CDC* pDC, DWORD dwFlags) const
{
    const_cast<CWnd*>(this)->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), dwFlags);
}

void CWnd::CreateCaret(CBitmap* pBitmap)
{
    ::CreateCaret(m_hWnd, static_cast<HBITMAP>(pBitmap->GetSafeHandle()), 0, 0);
}

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // Delegates to the application. Without an application object nothing happens.
    CWinApp* pApp = AfxGetApp();
    if (pApp)
        pApp->WinHelp(dwData, nCmd);
}

BOOL PASCAL CWnd::GrayCtlColor(HDC hDC, HWND, UINT nCtlColor, HBRUSH hbrGray, COLORREF clrText)
{
    if (!hDC)
        return FALSE;
    // Edit, list-box and message-box colouring is left alone with FALSE. Other controls get a
    // transparent background and clrText.
    if (nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_LISTBOX || nCtlColor == CTLCOLOR_MSGBOX)
        return FALSE;
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, clrText);
    (void)hbrGray;
    return TRUE;
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    CWinApp* pApp = AfxGetApp();
    // Goes through the application's DoMessageBox when there is one, so the application can shape
    // every message box.
    if (pApp)
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBox(NULL, lpszText, "", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    char text[1024] = {};
    ::LoadString(AfxGetResourceHandle(), nIDPrompt, text, sizeof text);
    // An nIDHelp of -1 means the prompt's own id is used as the help context. A missing string
    // gives empty text, because the buffer starts zeroed.
    if (nIDHelp == (UINT)-1)
        nIDHelp = nIDPrompt;
    return AfxMessageBox(text, nType, nIDHelp);
}
