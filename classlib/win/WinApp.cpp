// CWinApp: start-up, the main loop, resources, message boxes and help.
#include "classlib/win/WinApp.h"

#include "classlib/win/Menu.h"
#include "classlib/win/ThreadState.h"

namespace {
CWinApp* g_pApp = nullptr;
}  // namespace

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread ? pThread->GetMainWnd() : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    if (g_pApp && g_pApp->m_hInstance)
        return g_pApp->m_hInstance;
    return ::GetModuleHandle(NULL);
}

HINSTANCE AfxFindResourceHandle(LPCTSTR, LPCTSTR)
{
    return AfxGetResourceHandle();
}

LPCTSTR AfxGetAppName()
{
    return g_pApp ? g_pApp->m_pszAppName : "";
}

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 15, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_hInstance(NULL), m_hPrevInstance(NULL), m_lpCmdLine(nullptr), m_nCmdShow(SW_SHOWNORMAL),
      m_pszAppName(nullptr), m_pszRegistryKey(nullptr), m_pszProfileName(nullptr), m_pszHelpFilePath(nullptr),
      m_pszExeName(nullptr), m_pRecentFileList(nullptr), m_pDocManager(nullptr), m_nNumPreviewPages(0)
{
    ASSERT(g_pApp == nullptr);  // only one application object
    g_pApp = this;
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName;
    }
    m_nThreadID = ::GetCurrentThreadId();
    // Exception reports of the portable library go through the application's message box.
    AfxSetMessageBoxProc([](LPCSTR lpszText, UINT nType, UINT nIDHelp) { return AfxMessageBox(lpszText, nType, nIDHelp); });
    m_bAutoDelete = FALSE;
    AfxGetThreadState()->pThread = this;
}

CWinApp::~CWinApp()
{
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (g_pApp == this)
        g_pApp = nullptr;
    m_hThread = NULL;  // never owned: the main thread's handle is not closed
}

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return FALSE;
    pApp->m_hInstance = hInstance ? hInstance : ::GetModuleHandle(NULL);
    pApp->m_hPrevInstance = hPrevInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;

    char path[MAX_PATH] = {};
    ::GetModuleFileName(pApp->m_hInstance, path, MAX_PATH);
    CString strPath(path);
    int nSlash = strPath.ReverseFind('\\');
    CString strName = strPath.Mid(nSlash + 1);
    int nDot = strName.ReverseFind('.');
    CString strTitle = nDot >= 0 ? strName.Left(nDot) : strName;
    pApp->m_strExeName = strTitle;
    pApp->m_pszExeName = pApp->m_strExeName;
    if (!pApp->m_pszAppName) {
        pApp->m_strAppName = strTitle;
        pApp->m_pszAppName = pApp->m_strAppName;
    }
    if (!pApp->m_pszHelpFilePath) {
        pApp->m_strHelpFilePath = (nDot >= 0 ? strPath.Left(nSlash + 1 + nDot) : strPath) + ".HLP";
        pApp->m_pszHelpFilePath = pApp->m_strHelpFilePath;
    }
    if (!pApp->m_pszProfileName) {
        pApp->m_strProfileName = strTitle + ".INI";
        pApp->m_pszProfileName = pApp->m_strProfileName;
    }
    return TRUE;
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    int nReturnCode = -1;
    if (!AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) || !pApp->InitApplication())
        return nReturnCode;
    if (!pApp->InitInstance()) {
        if (pApp->m_pMainWnd) {
            TRACE("Warning: Destroying non-NULL m_pMainWnd\n");
            pApp->m_pMainWnd->DestroyWindow();
        }
        return pApp->ExitInstance();
    }
    return pApp->Run();
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList)
        SaveStdProfileSettings();
    return (int)m_msgCur.wParam;
}

int CWinApp::Run()
{
    if (!m_pMainWnd) {
        TRACE("Warning: m_pMainWnd is NULL in CWinApp::Run - quitting application.\n");
        ::PostQuitMessage(0);
    }
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        CWinThread::OnIdle(lCount);
    } else if (lCount == 1) {
        CWinThread::OnIdle(lCount);
    }
    return lCount < 1;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return CWinThread::PreTranslateMessage(pMsg);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND hWndTop = NULL;
    CWnd* pOwner = CWnd::GetSafeOwner(nullptr, &hWndTop);
    int nResult = ::MessageBox(pOwner->GetSafeHwnd(), lpszPrompt, m_pszAppName ? m_pszAppName : "", nType);
    if (hWndTop)
        ::EnableWindow(hWndTop, TRUE);
    return nResult;
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!m_pszHelpFilePath || !pMainWnd)
        return;
    if (!::WinHelp(pMainWnd->m_hWnd, m_pszHelpFilePath, nCmd, dwData))
        TRACE("Warning: WinHelp failed for %s\n", m_pszHelpFilePath);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR)
{
    return nullptr;  // the document layer overrides this
}

BOOL CWinApp::SaveAllModified()
{
    return TRUE;
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return FALSE;
    int nIndex = (int)(nID - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[nIndex].IsEmpty())
        return FALSE;
    CString strPath = (*m_pRecentFileList)[nIndex];
    if (OpenDocumentFile(strPath) == nullptr)
        m_pRecentFileList->Remove(nIndex);  // a file that cannot be opened leaves the list
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (!m_pRecentFileList)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    if (nMaxMRU > 16)
        nMaxMRU = 16;
    if (nMaxMRU != 0) {
        delete m_pRecentFileList;
        m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", (int)nMaxMRU);
        m_pRecentFileList->ReadList();
    }
    m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    if (m_nNumPreviewPages != 0)
        WriteProfileInt("Settings", "PreviewPages", (int)m_nNumPreviewPages);
}
