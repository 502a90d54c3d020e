// CWinThread: thread start, the message pump, pre-translation along the window tree, idle processing.
#include "classlib/win/WinThread.h"

#include "classlib/win/Controls.h"
#include "classlib/win/Gdi.h"
#include "classlib/win/Menu.h"
#include "classlib/win/ThreadState.h"
#include "classlib/win/WinApp.h"

#include <process.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

void CWinThread::CommonConstruct()
{
    // Both constructors share this start-up state. The thread handle and id stay empty until
    // CreateThread fills them, and auto-deletion is on by default.
    m_pMainWnd = nullptr;
    m_pActiveWnd = nullptr;
    m_bAutoDelete = TRUE;
    m_hThread = NULL;
    m_nThreadID = 0;
    m_msgCur = MSG();
    // The position (-1,-1) together with m_nMsgLast 0 means no mouse move has been seen yet. The
    // first WM_MOUSEMOVE therefore always counts as a message that restarts idle work, because 0
    // never equals WM_MOUSEMOVE.
    m_ptCursorLast.x = m_ptCursorLast.y = -1;
    m_nMsgLast = 0;
}

// A null m_pfnThreadProc marks the message-loop form, so AfxThreadEntry runs InitInstance and Run
// instead of calling a function.
CWinThread::CWinThread() : m_pfnThreadProc(nullptr), m_pThreadParams(nullptr)
{
    CommonConstruct();
}

// The worker form: AfxThreadEntry calls pfnThreadProc(pParam), and InitInstance and Run are never
// reached.
CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam)
{
    CommonConstruct();
}

CWinThread::~CWinThread()
{
    // The handle came from _beginthreadex in CreateThread and is owned by this object. Closing it
    // does not stop the thread.
    if (m_hThread)
        ::CloseHandle(m_hThread);
    // The calling thread's back pointer is cleared only when it names this object, so AfxGetThread
    // cannot hand out a deleted object.
    AfxThreadState* st = AfxGetThreadState();
    if (st->pThread == this)
        st->pThread = nullptr;
}

// Frees the calling thread's wrapper objects that FromHandle made for handles with no permanent
// object. Any pointer returned by those FromHandle calls is invalid afterwards.
void AfxDeleteTempMaps()
{
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CMenu::DeleteTempMap();
    CImageList::DeleteTempMap();
}

void AfxLockTempMaps()
{
    // Locks nest. Temporaries survive until the matching outermost AfxUnlockTempMaps brings the
    // count back to zero.
    ++AfxGetThreadState()->nTempMapLock;
}

BOOL AfxUnlockTempMaps(BOOL bDeleteTemps)
{
    AfxThreadState* st = AfxGetThreadState();
    // Returns TRUE when this call took the count to zero, or when it was already zero. With a
    // count of 0 nothing changes and TRUE comes back. With a count of 2 the count drops to 1 and
    // FALSE comes back.
    if (st->nTempMapLock > 0 && --st->nTempMapLock == 0) {
        if (bDeleteTemps)
            AfxDeleteTempMaps();
        return TRUE;
    }
    return st->nTempMapLock == 0;
}

CWinThread* AfxGetThread()
{
    AfxThreadState* st = AfxGetThreadState();
    if (st->pThread)
        return st->pThread;
    // No object is registered for this thread. The application object answers only when its
    // m_nThreadID is the calling thread's id.
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_nThreadID == ::GetCurrentThreadId())
        return pApp;
    return nullptr;
}

unsigned __stdcall AfxThreadEntry(void* pParam)
{
    auto* pThread = static_cast<CWinThread*>(pParam);
    // Registered first so that code run from the thread procedure or InitInstance finds this
    // object through AfxGetThread.
    AfxGetThreadState()->pThread = pThread;
    UINT nResult;
    if (pThread->m_pfnThreadProc) {
        nResult = pThread->m_pfnThreadProc(pThread->m_pThreadParams);
    } else if (!pThread->InitInstance()) {
        // When InitInstance fails, Run is skipped and ExitInstance supplies the exit code.
        nResult = (UINT)pThread->ExitInstance();
    } else {
        nResult = (UINT)pThread->Run();
    }
    // Cleanup order matters. Temporaries go first, then the back pointer is cleared before the
    // object may delete itself. The thread state is freed last, because Delete and the destructor
    // still read it.
    AfxDeleteTempMaps();
    AfxGetThreadState()->pThread = nullptr;
    if (pThread->m_bAutoDelete)
        pThread->Delete();
    AfxFreeThreadState();
    return nResult;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    ASSERT(m_hThread == NULL);
    unsigned threadId = 0;
    // Always start suspended so that the handle and id are set before the thread can run (and end).
    uintptr_t h = _beginthreadex(lpSecurityAttrs, nStackSize, AfxThreadEntry, this,
                                 dwCreateFlags | CREATE_SUSPENDED, &threadId);
    // _beginthreadex returns 0 on failure. The object is then left as it was, and the caller
    // decides whether to delete it.
    if (h == 0)
        return FALSE;
    m_hThread = reinterpret_cast<HANDLE>(h);
    m_nThreadID = threadId;
    // The forced suspension is undone here unless the caller itself asked for a suspended start.
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ::ResumeThread(m_hThread);
    return TRUE;
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    ASSERT(pfnThreadProc != nullptr);
    auto* pThread = new CWinThread(pfnThreadProc, pParam);
    // Started suspended whatever the caller asked, so the priority is set before the thread runs
    // any code.
    if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        // Delete frees the object only while m_bAutoDelete is TRUE, which the constructor sets.
        pThread->Delete();
        return nullptr;
    }
    pThread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        pThread->ResumeThread();
    return pThread;
}

// Same cleanup as the end of AfxThreadEntry, for a thread that leaves early. _endthreadex does not
// return, and bDelete FALSE keeps the object for its owner.
void AfxEndThread(UINT nExitCode, BOOL bDelete)
{
    CWinThread* pThread = AfxGetThreadState()->pThread;
    AfxDeleteTempMaps();
    AfxGetThreadState()->pThread = nullptr;
    if (pThread && bDelete && pThread->m_bAutoDelete)
        pThread->Delete();
    AfxFreeThreadState();
    _endthreadex(nExitCode);
}

void CWinThread::Delete()
{
    // An object with m_bAutoDelete FALSE stays alive. Its owner deletes it, and the destructor
    // then closes the handle.
    if (m_bAutoDelete)
        delete this;
}

CWnd* CWinThread::GetMainWnd()
{
    // A non-null m_pActiveWnd takes precedence over m_pMainWnd, so pre-translation walks in
    // PreTranslateMessage stop at it instead.
    if (m_pActiveWnd)
        return m_pActiveWnd;
    return m_pMainWnd;
}

BOOL CWinThread::InitInstance()
{
    return FALSE;  // a worker thread has no instance to set up
}

int CWinThread::ExitInstance()
{
    // The exit code is the wParam of the last pumped message. For WM_QUIT that is the code given
    // to PostQuitMessage, which is 0 from OnNcDestroy.
    return (int)m_msgCur.wParam;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    // Mouse moves that do not move and the blink timer do not restart idle processing.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        // A move to the same spot as the last one, of the same kind, returns FALSE, so a stream of
        // identical moves does not keep restarting idle work.
        if (m_ptCursorLast.x == pMsg->pt.x && m_ptCursorLast.y == pMsg->pt.y && pMsg->message == m_nMsgLast)
            return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    // Paint and the system timer arrive on their own while the program is idle. If they reset the
    // idle count, idle updates would rerun after every repaint.
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118 /* WM_SYSTIMER */;
}

BOOL CWinThread::PumpMessage()
{
    // GetMessage returns 0 for WM_QUIT, -1 on error, and nonzero otherwise.
    BOOL ret = ::GetMessage(&m_msgCur, NULL, 0, 0);
    if (ret == 0)
        return FALSE;  // WM_QUIT
    // An error is not treated as quit, so the loop goes on.
    if (ret == -1)
        return TRUE;
    // A WM_KICKIDLE taken from the queue is dropped without pre-translation or dispatch. Only
    // modal loops use it, and they send it directly.
    if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == NULL) {
        // A thread message: its handler comes from the thread's message map.
        for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
            for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
                // Only thread-signature entries match. Maps are searched from the most derived to
                // the base, so the first match in a derived map wins.
                if (e->nSig == AfxSigThread_vwl && e->nMessage == pMsg->message) {
                    (this->*reinterpret_cast<void (CCmdTarget::*)(WPARAM, LPARAM)>(e->pfn))(pMsg->wParam, pMsg->lParam);
                    return TRUE;
                }
            }
        }
        return FALSE;
    }
    CWnd* pMainWnd = GetMainWnd();
    HWND hWndMain = pMainWnd ? pMainWnd->m_hWnd : NULL;
    // The walk goes from the target window up its parents and stops at the main window (or the
    // active window, through GetMainWnd).
    if (CWnd::WalkPreTranslateTree(hWndMain, pMsg))
        return TRUE;
    // Windows outside the main window (floating tool windows) still get the main window's accelerators.
    if (pMainWnd && hWndMain) {
        // Climbs parents while the window has WS_CHILD, to reach the target's top-level window.
        HWND hWndTop = pMsg->hwnd;
        while ((::GetWindowLongPtr(hWndTop, GWL_STYLE) & WS_CHILD) && ::GetParent(hWndTop))
            hWndTop = ::GetParent(hWndTop);
        if (hWndTop != hWndMain)
            return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

namespace {
struct IdleUpdateContext {
    HWND hWndMain;
    DWORD threadId;
};

BOOL CALLBACK IdleUpdateTopLevel(HWND hWnd, LPARAM lParam)
{
    // Runs for each top-level window of the thread. The main window is skipped because OnIdle has
    // already updated it.
    auto* ctx = reinterpret_cast<IdleUpdateContext*>(lParam);
    if (hWnd == ctx->hWndMain)
        return TRUE;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // A hidden frame takes part only to carry out a show it was asked for at idle time.
    auto* pFrame = dynamic_cast<CFrameWnd*>(pWnd);
    if (!::IsWindowVisible(hWnd) && !(pFrame && pFrame->m_nShowDelay >= 0))
        return TRUE;
    // Floating tool windows of the main window update their bars too.
    if (pWnd && ::GetWindow(hWnd, GW_OWNER) == ctx->hWndMain) {
        // Calls the object's WindowProc directly rather than posting. pWnd is known to be non-null
        // here.
        AfxCallWndProc(pWnd, hWnd, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
        pWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
    }
    return TRUE;
}
}  // namespace

BOOL CWinThread::OnIdle(LONG lCount)
{
    // A count of 0 (or any negative count) runs the command-UI updates. Only a visible main window
    // is updated.
    if (lCount <= 0) {
        CWnd* pMainWnd = m_pMainWnd;
        if (pMainWnd && pMainWnd->m_hWnd && ::IsWindowVisible(pMainWnd->m_hWnd)) {
            AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
            pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
            // The thread's other top-level windows, floating tool windows among them, are handled
            // by IdleUpdateTopLevel.
            IdleUpdateContext ctx = {pMainWnd->m_hWnd, ::GetCurrentThreadId()};
            ::EnumThreadWindows(ctx.threadId, IdleUpdateTopLevel, reinterpret_cast<LPARAM>(&ctx));
        }
    } else {
        // Locking and then unlocking at once frees temporaries only when no other lock is held.
        // For example, with no lock the count goes 0 to 1 to 0 and the temporaries are deleted;
        // inside an outer lock it goes 1 to 2 to 1 and they are kept.
        AfxLockTempMaps();
        AfxUnlockTempMaps(TRUE);
    }
    // Run calls this with 0 and gets TRUE, then calls it with 1 and gets FALSE. Idle work then
    // stops until an idle-restarting message resets the count.
    return lCount < 1;
}

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        // PM_NOREMOVE only looks at the queue. Idle work runs while the queue is empty and OnIdle
        // still asks for more.
        while (bIdle && !::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do {
            // PumpMessage returns FALSE only for WM_QUIT, and ExitInstance then returns that
            // message's wParam.
            if (!PumpMessage())
                return ExitInstance();
            // Only messages that count as input restart idle work, so the next empty queue begins
            // again at OnIdle(0).
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE));
    }
}

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset, LPCTSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute)
    : CSyncObject(lpszName)
{
    // bInitiallyOwn is passed as the event's initial signalled state. Creation failure throws, so
    // the constructor never completes without a handle.
    m_hObject = ::CreateEvent(lpsaAttribute, bManualReset, bInitiallyOwn, lpszName);
    if (!m_hObject)
        AfxThrowResourceException();
}
