// CWinApp: start-up, the main loop, resources, message boxes and help.
#include "classlib/win/WinApp.h"

#include "classlib/win/DocTemplate.h"
#include "classlib/win/Gdi.h"
#include "classlib/win/Menu.h"

#include <commdlg.h>
#include <shellapi.h>
#include "classlib/win/ThreadState.h"

namespace {
// The single application object, set by its constructor and cleared by its destructor.
CWinApp* g_pApp = nullptr;
}  // namespace

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    // This is the main window of the calling thread, which need not be the application's.
    CWinThread* pThread = AfxGetThread();
    return pThread ? pThread->GetMainWnd() : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    // Before AfxWinInit sets m_hInstance, the handle of the program's own module is used.
    if (g_pApp && g_pApp->m_hInstance)
        return g_pApp->m_hInstance;
    return ::GetModuleHandle(NULL);
}

HINSTANCE AfxFindResourceHandle(LPCTSTR, LPCTSTR)
{
    // Both arguments are ignored, so every resource comes from the one resource handle.
    return AfxGetResourceHandle();
}

LPCTSTR AfxGetAppName()
{
    // An empty string rather than null, so callers can always use the result as text.
    return g_pApp ? g_pApp->m_pszAppName : "";
}

// Only the first recent-file ID gets an update handler, while all 16 are routed to
// OnOpenRecentFile.
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 15, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_hInstance(NULL), m_hPrevInstance(NULL), m_lpCmdLine(nullptr), m_nCmdShow(SW_SHOWNORMAL),
      m_pszAppName(nullptr), m_pszRegistryKey(nullptr), m_pszProfileName(nullptr), m_pszHelpFilePath(nullptr),
      m_pszExeName(nullptr), m_pRecentFileList(nullptr), m_pDocManager(nullptr), m_nNumPreviewPages(0),
      m_hDevMode(NULL), m_hDevNames(NULL)
{
    // A second application object fails the assertion; without assertions it would replace the
    // first.
    ASSERT(g_pApp == nullptr);  // only one application object
    g_pApp = this;
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        // m_pszAppName points into m_strAppName, so the two must change together.
        m_pszAppName = m_strAppName;
    }
    m_nThreadID = ::GetCurrentThreadId();
    // Exception reports of the portable library go through the application's message box.
    AfxSetMessageBoxProc([](LPCSTR lpszText, UINT nType, UINT nIDHelp) { return AfxMessageBox(lpszText, nType, nIDHelp); });
    // The thread code must not delete the application object.
    m_bAutoDelete = FALSE;
    // The application registers itself as the thread object of the thread that constructs it.
    AfxGetThreadState()->pThread = this;
}

CWinApp::~CWinApp()
{
    if (m_hDevMode)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames)
        ::GlobalFree(m_hDevNames);
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    delete m_pDocManager;
    m_pDocManager = nullptr;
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
    // For C:\Apps\Paint.exe, nSlash is 7, strName is Paint.exe, nDot is 5 and the title is Paint.
    // With no backslash, Mid(0) keeps the whole path.
    int nSlash = strPath.ReverseFind('\\');
    CString strName = strPath.Mid(nSlash + 1);
    int nDot = strName.ReverseFind('.');
    CString strTitle = nDot >= 0 ? strName.Left(nDot) : strName;
    pApp->m_strExeName = strTitle;
    pApp->m_pszExeName = pApp->m_strExeName;
    if (!pApp->m_pszAppName) {
        // The title string resource names the application; the program's file name otherwise.
        char title[256] = {};
        // LoadString returns the number of characters copied, so 0 means there is no title string.
        if (::LoadString(pApp->m_hInstance, AFX_IDS_APP_TITLE, title, sizeof title) > 0)
            strTitle = title;
        pApp->m_strAppName = strTitle;
        pApp->m_pszAppName = pApp->m_strAppName;
    }
    // The profile name is built from the program's name, not from the application title.
    strTitle = pApp->m_strExeName;
    if (!pApp->m_pszHelpFilePath) {
        // Left(7 + 1 + 5) gives C:\Apps\Paint, hence C:\Apps\Paint.HLP. A name without a dot gets
        // .HLP appended to the whole path.
        pApp->m_strHelpFilePath = (nDot >= 0 ? strPath.Left(nSlash + 1 + nDot) : strPath) + ".HLP";
        pApp->m_pszHelpFilePath = pApp->m_strHelpFilePath;
    }
    if (!pApp->m_pszProfileName) {
        // Paint.INI, with no directory in front of it.
        pApp->m_strProfileName = strTitle + ".INI";
        pApp->m_pszProfileName = pApp->m_strProfileName;
    }
    return TRUE;
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    int nReturnCode = -1;
    // The code is -1 when there is no application object or its first initialisation fails.
    if (!AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) || !pApp->InitApplication())
        return nReturnCode;
    // When InitInstance fails, any main window it left is destroyed, and ExitInstance supplies the
    // exit code.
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
    // The recent-file list is saved only if LoadStdProfileSettings created one.
    if (m_pRecentFileList)
        SaveStdProfileSettings();
    return (int)m_msgCur.wParam;
}

int CWinApp::Run()
{
    // Without a main window, the loop ends at its first message.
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
    // TRUE only for a count of 0 or less, which asks for one more idle pass.
    return lCount < 1;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return CWinThread::PreTranslateMessage(pMsg);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND hWndTop = NULL;
    // The window returned in hWndTop is enabled again once the box closes. The caption is the
    // application name, or empty.
    CWnd* pOwner = CWnd::GetSafeOwner(nullptr, &hWndTop);
    int nResult = ::MessageBox(pOwner->GetSafeHwnd(), lpszPrompt, m_pszAppName ? m_pszAppName : "", nType);
    if (hWndTop)
        ::EnableWindow(hWndTop, TRUE);
    return nResult;
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    // Without a help path or a main window, help is skipped without a word.
    if (!m_pszHelpFilePath || !pMainWnd)
        return;
    if (!::WinHelp(pMainWnd->m_hWnd, m_pszHelpFilePath, nCmd, dwData))
        TRACE("Warning: WinHelp failed for %s\n", m_pszHelpFilePath);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnAppExit()
{
    // Closing goes through WM_CLOSE, so the main window handles it as if the user closed it.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return FALSE;
    // ID_FILE_MRU_FILE1 + 2 gives index 2. FALSE for an empty or out-of-range entry leaves the
    // command to other handlers.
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
    // The cap of 16 matches the 16 recent-file command IDs. A value of 0 keeps the current list.
    if (nMaxMRU > 16)
        nMaxMRU = 16;
    if (nMaxMRU != 0) {
        delete m_pRecentFileList;
        m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", (int)nMaxMRU);
        m_pRecentFileList->ReadList();
    }
    // The value is 0 when nothing is stored.
    m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    // A count of 0 is never written, so an earlier stored value stays.
    if (m_nNumPreviewPages != 0)
        WriteProfileInt("Settings", "PreviewPages", (int)m_nNumPreviewPages);
}

// ---- command line ----

CCommandLineInfo::CCommandLineInfo()
    : m_nShellCommand(FileNew), m_bShowSplash(TRUE), m_bRunEmbedded(FALSE), m_bRunAutomated(FALSE)
{
}

void CCommandLineInfo::ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL)
{
    if (bFlag) {
        if (lstrcmpi(lpszParam, "pt") == 0)
            m_nShellCommand = FilePrintTo;
        else if (lstrcmpi(lpszParam, "p") == 0)
            m_nShellCommand = FilePrint;
        else if (lstrcmpi(lpszParam, "Unregister") == 0 || lstrcmpi(lpszParam, "Unregserver") == 0)
            m_nShellCommand = AppUnregister;
        else if (lstrcmpi(lpszParam, "dde") == 0)
            m_nShellCommand = FileDDE;
        else if (lstrcmpi(lpszParam, "Embedding") == 0) {
            m_bRunEmbedded = TRUE;
            m_bShowSplash = FALSE;
        } else if (lstrcmpi(lpszParam, "Automation") == 0) {
            m_bRunAutomated = TRUE;
            m_bShowSplash = FALSE;
        }
        return;
    }
    if (m_strFileName.IsEmpty()) {
        m_strFileName = lpszParam;
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    } else if (m_nShellCommand == FilePrintTo) {
        if (m_strPrinterName.IsEmpty())
            m_strPrinterName = lpszParam;
        else if (m_strDriverName.IsEmpty())
            m_strDriverName = lpszParam;
        else if (m_strPortName.IsEmpty())
            m_strPortName = lpszParam;
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    int argc = 0;
    // The command line is split by the shell's rules; argv[0] is the program itself and is
    // skipped.
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv)
        return;
    for (int i = 1; i < argc; ++i) {
        // Each argument is converted to the ANSI code page, cut to the size of the buffer.
        char param[MAX_PATH * 2] = {};
        ::WideCharToMultiByte(CP_ACP, 0, argv[i], -1, param, sizeof param, NULL, NULL);
        // A leading - or / marks a flag and is stripped before parsing.
        BOOL bFlag = param[0] == '-' || param[0] == '/';
        rCmdInfo.ParseParam(bFlag ? param + 1 : param, bFlag, i == argc - 1);
    }
    ::LocalFree(argv);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // A new document goes through command routing, as if chosen from the menu. TRUE is
        // returned whatever happens.
        OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
        return TRUE;
    case CCommandLineInfo::FileOpen:
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // The print commands only open the document here.
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    default:
        return TRUE;
    }
}

// ---- the application's printer ----

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld)
{
    // Old handles are freed unless they are the very ones being selected. The first defaults pass
    // FALSE.
    if (bFreeOld) {
        if (m_hDevNames && m_hDevNames != hDevNames)
            ::GlobalFree(m_hDevNames);
        if (m_hDevMode && m_hDevMode != hDevMode)
            ::GlobalFree(m_hDevMode);
    }
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg)
{
    // The first call asks for the defaults without showing a dialog; later calls return the stored
    // handles.
    if (!m_hDevNames) {
        // The default printer, asked for once.
        PRINTDLG pd = {};
        pd.lStructSize = sizeof pd;
        pd.Flags = PD_RETURNDEFAULT;
        if (!::PrintDlg(&pd))
            return FALSE;
        SelectPrinter(pd.hDevNames, pd.hDevMode, FALSE);
    }
    // The handles still belong to the application, and the caller must not free them.
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return TRUE;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc)
{
    PRINTDLG pd = {};
    pd.lStructSize = sizeof pd;
    if (!GetPrinterDeviceDefaults(&pd) || !pd.hDevNames)
        return FALSE;
    // DEVNAMES holds character offsets, from its own start, to the driver, device and output
    // names.
    auto* pNames = static_cast<LPDEVNAMES>(::GlobalLock(pd.hDevNames));
    auto* pMode = pd.hDevMode ? static_cast<LPDEVMODE>(::GlobalLock(pd.hDevMode)) : nullptr;
    LPCTSTR base = reinterpret_cast<LPCTSTR>(pNames);
    BOOL bResult = dc.Attach(::CreateDC(base + pNames->wDriverOffset, base + pNames->wDeviceOffset,
                                        base + pNames->wOutputOffset, pMode));
    ::GlobalUnlock(pd.hDevNames);
    if (pMode)
        ::GlobalUnlock(pd.hDevMode);
    return bResult;
}

void CWinApp::OnFilePrintSetup()
{
    PRINTDLG pd = {};
    pd.lStructSize = sizeof pd;
    // The current printer is preset in the dialog. If the defaults fail, the dialog starts from
    // its own.
    GetPrinterDeviceDefaults(&pd);
    pd.Flags = PD_PRINTSETUP;
    pd.hwndOwner = m_pMainWnd ? m_pMainWnd->m_hWnd : NULL;
    // On OK, the dialog's handles become the application's and unused old ones are freed. On
    // cancel, the old ones stay.
    if (::PrintDlg(&pd))
        SelectPrinter(pd.hDevNames, pd.hDevMode);
}
