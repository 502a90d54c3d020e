// Threads: CWinThread with its message pump and idle processing, worker threads through
// AfxBeginThread, and the two synchronisation objects the program uses.
#pragma once

#include "classlib/win/Wnd.h"

typedef UINT (*AFX_THREADPROC)(LPVOID);

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread();
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override;

    CWnd* m_pMainWnd;        // the thread's main window: closing it ends the thread's loop
    CWnd* m_pActiveWnd;
    BOOL m_bAutoDelete;      // the object deletes itself when its thread ends
    HANDLE m_hThread;
    DWORD m_nThreadID;
    MSG m_msgCur;            // message being pumped
    AFX_THREADPROC m_pfnThreadProc;
    LPVOID m_pThreadParams;

    operator HANDLE() const { return this == nullptr ? NULL : m_hThread; }

    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
    int GetThreadPriority() const { return ::GetThreadPriority(m_hThread); }
    BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
    DWORD SuspendThread() { return ::SuspendThread(m_hThread); }
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
    { return ::PostThreadMessage(m_nThreadID, message, wParam, lParam); }
    virtual CWnd* GetMainWnd();

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: idle processing while the queue is empty, then pumping until WM_QUIT.
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    // lCount 0: command-UI updates of the main window and its descendants (frames carry out delayed
    // layouts there); 1: temporary objects are freed. Returns TRUE while more idle work remains.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual void Delete();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct();
    friend UINT __stdcall AfxThreadEntry(void* pParam);
    POINT m_ptCursorLast;
    UINT m_nMsgLast;
};

// Starts a worker thread running pfnThreadProc(pParam). With CREATE_SUSPENDED the caller may clear
// m_bAutoDelete before calling ResumeThread; otherwise the object is deleted when the thread ends.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
// Ends the calling worker thread (its object is deleted when auto-deleting).
void AfxEndThread(UINT nExitCode, BOOL bDelete = TRUE);
CWinThread* AfxGetThread();

class CSyncObject : public CObject {
public:
    explicit CSyncObject(LPCTSTR) : m_hObject(NULL) {}
    ~CSyncObject() override
    {
        if (m_hObject)
            ::CloseHandle(m_hObject);
    }
    HANDLE m_hObject;
    operator HANDLE() const { return m_hObject; }
    virtual BOOL Lock(DWORD dwTimeout = INFINITE) { return ::WaitForSingleObject(m_hObject, dwTimeout) == WAIT_OBJECT_0; }
    virtual BOOL Unlock() = 0;
};

class CEvent : public CSyncObject {
public:
    explicit CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE, LPCTSTR lpszName = NULL,
                    LPSECURITY_ATTRIBUTES lpsaAttribute = NULL);
    BOOL SetEvent() { return ::SetEvent(m_hObject); }
    BOOL PulseEvent() { return ::PulseEvent(m_hObject); }
    BOOL ResetEvent() { return ::ResetEvent(m_hObject); }
    BOOL Unlock() override { return TRUE; }
};

class CCriticalSection : public CSyncObject {
public:
    CCriticalSection() : CSyncObject(NULL) { ::InitializeCriticalSection(&m_sect); }
    ~CCriticalSection() override { ::DeleteCriticalSection(&m_sect); }
    operator CRITICAL_SECTION*() { return &m_sect; }
    BOOL Lock(DWORD = INFINITE) override { ::EnterCriticalSection(&m_sect); return TRUE; }
    BOOL Unlock() override { ::LeaveCriticalSection(&m_sect); return TRUE; }
    CRITICAL_SECTION m_sect;
};

class CSingleLock {
public:
    explicit CSingleLock(CSyncObject* pObject, BOOL bInitialLock = FALSE) : m_pObject(pObject), m_bAcquired(FALSE)
    {
        if (bInitialLock)
            Lock();
    }
    ~CSingleLock() { Unlock(); }
    BOOL Lock(DWORD dwTimeOut = INFINITE) { m_bAcquired = m_pObject->Lock(dwTimeOut); return m_bAcquired; }
    BOOL Unlock()
    {
        if (m_bAcquired)
            m_bAcquired = !m_pObject->Unlock();
        return !m_bAcquired;
    }
    BOOL IsLocked() const { return m_bAcquired; }

private:
    CSyncObject* m_pObject;
    BOOL m_bAcquired;
};
