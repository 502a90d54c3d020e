/*
 * Runs the application. InitInstance records the start-up directory, shows the splash, sets the
 * registry key and the recent-file list, installs a document manager rooted in the vehicle files
 * folder and the one document template, and creates the main frame. It then loads the colour
 * preferences, applies them and opens a first document. The three colour preferences are held in
 * members that Preferences and TakePreferences copy to and from a CAppPreferences value, so that
 * DecideStartupColors and RecordExitColors work on that value. ExitInstance stores the scheme in
 * force and writes the preferences back to the profile. Every document and help command first
 * stops the main frame's active replay.
 */
#include "CorvaneApp_win.h"

#include "AppColors.h"
#include "AppDialogIds.h"
#include "AppDialogs_win.h"
#include "shell/Assert.h"
#include "ChildFrm_win.h"
#include "CorvaneDoc.h"
#include "DocManagerExt_win.h"
#include "DocumentCommands_win.h"
#include "MainFrameIds.h"
#include "MainFrm_win.h"
#include "shell/MessageCatalogue.h"
#include "SpecsFormView_win.h"
#include "classlib/win/DocTemplate.h"
#include "image/VXSplashWnd.h"

#include <shellapi.h>

#include <cstring>

namespace {

// The profile section and value names; stored values are read back under the same names, so
// renaming one loses the saved setting.
const char kPreferences[] = "Preferences";
const char kSuppressLowColor[] = "SuppressLowClrInfoMsg";
const char kHighColorLastUsed[] = "HighColorModeLastUsed";
const char kSchemeLastUsed[] = "ColorSchemeNumLastUsed";
// kSplashDisplayMs goes to the splash window; kSplashMinimumMs is how long start-up waits, counted
// from just after the splash is created.
const UINT kSplashDisplayMs = 2500;
const unsigned kSplashMinimumMs = 2000;

}  // namespace

// Sixteen recent-file ids (FILE1 through FILE1+15) go to OnOpenRecentFile; the _EX form lets the
// handler report whether it handled the command.
BEGIN_MESSAGE_MAP(CCorvaneApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 15, OnOpenRecentFile)
    ON_COMMAND(ID_HELP_USER_MANUAL, OnUserManual)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CCorvaneApp::CCorvaneApp(const CResultViews& views, CDocumentCommands* pDocumentCommands)
    : m_SuppressLowColorMsg(0),
      m_HighColorModeLastUsed(0),
      m_ColorSchemeLastUsed(0),
      m_StartupDir(),
      m_ResultViews(views),
      m_pDocumentCommands(pDocumentCommands)
{
}

void CCorvaneApp::AddDocumentTemplate()
{
    // The result views and dialog commands are installed before the template exists, so the first
    // document's child frame finds them.
    SetResultViews(m_ResultViews);
    CDocumentCommands::SetCurrent(m_pDocumentCommands);
    AddDocTemplate(new CMultiDocTemplate(IDR_CORVANETYPE, RUNTIME_CLASS(CCorvaneDoc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CCorvaneSpecsFormView)));
}

BOOL CCorvaneApp::InitInstance()
{
    // A start-up directory longer than the buffer is not recorded.
    char dir[sizeof(m_StartupDir)] = "";
    // GetCurrentDirectoryA returns 0 on failure and the required size when the buffer is too
    // small, so only lengths from 1 to 255 are copied; otherwise m_StartupDir stays empty.
    const DWORD length = ::GetCurrentDirectoryA(sizeof(dir), dir);
    if (length > 0 && length < sizeof(dir))
        std::strcpy(m_StartupDir, dir);
    // The document builds its files' places (run options, track presets, reports, the track folder) from it.
    CCorvaneDoc::SetStartupDirectory(m_StartupDir);

    VXSplashWnd* pSplash = new VXSplashWnd(IDB_SPLASH, kSplashDisplayMs);
    // If the splash cannot be created, it is deleted and start-up continues without it, which also
    // skips the wait below.
    if (!pSplash->Create(NULL, WS_POPUP | WS_VISIBLE)) {
        delete pSplash;
        pSplash = NULL;
    }
    // The start time is taken right after the splash, so the minimum wait includes the
    // initialisation that follows.
    unsigned splashStart = ::GetTickCount();

    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Orlendsoft");
    LoadStdProfileSettings(4);

    // The replacement manager must be in place before AddDocumentTemplate, because AddDocTemplate
    // registers the template with m_pDocManager.
    delete m_pDocManager;
    m_pDocManager = new CDocManagerExt(CString(m_StartupDir) + "\\VehicleFiles (.CVN)");
    AddDocumentTemplate();

    CMainFrame* pMainFrame = new CMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME_MENU, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    m_pMainWnd = pMainFrame;

    // File names on the command line are ignored.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // The shell command is forced to FileNothing after parsing, so no file is opened and no
    // document is made here; OnFileNew below makes the first one.
    cmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    if (pSplash) {
        // The wait polls in 10 ms steps, with SplashTimeElapsed comparing the two tick counts
        // against the minimum.
        while (!SplashTimeElapsed(splashStart, ::GetTickCount(), kSplashMinimumMs))
            ::Sleep(10);
    }
    pMainFrame->MaximizeActiveChild();
    pMainFrame->SetWorkbookMode(TRUE);
    // The window check covers a splash that is already gone, so WM_CLOSE goes only to a live
    // window.
    if (pSplash && ::IsWindow(pSplash->GetSafeHwnd()))
        pSplash->SendMessage(WM_CLOSE);

    // The preferences must be loaded before ApplyStartupColors, which decides the scheme from
    // them.
    LoadPreferences();
    ApplyStartupColors();

    // The application's own OnFileNew is used, so the replay is stopped and the child is maximised
    // in the workbook look.
    OnFileNew();
    pMainFrame->ShowWindow(SW_SHOWMAXIMIZED);
    pMainFrame->UpdateWindow();
    return TRUE;
}

void CCorvaneApp::ApplyStartupColors()
{
    // The decision works on a copy of the members; TakePreferences writes the copy back, including
    // the suppress flag when the user ticked "don't show again".
    CAppPreferences prefs = Preferences();
    const CStartupColors colors = DecideStartupColors(prefs, CAppColors::IsLowColorDisplay());
    CAppColors::SetScheme(colors.m_Scheme);
    if (colors.m_ShowLowColorNotice) {
        CLowColorDlg notice;
        notice.DoModal();
        if (notice.GetDontShowAgain())
            prefs.m_SuppressLowColorMsg = 1;
    }
    TakePreferences(prefs);
}

int CCorvaneApp::ExitInstance()
{
    // The scheme in force at exit is stored first; SavePreferences then passes it, with the
    // display's colour depth, to RecordExitColors.
    m_ColorSchemeLastUsed = CAppColors::GetScheme();
    SavePreferences();
    return CWinApp::ExitInstance();
}

CAppPreferences CCorvaneApp::Preferences() const
{
    CAppPreferences prefs;
    prefs.m_SuppressLowColorMsg = m_SuppressLowColorMsg;
    prefs.m_HighColorModeLastUsed = m_HighColorModeLastUsed;
    prefs.m_ColorSchemeLastUsed = m_ColorSchemeLastUsed;
    return prefs;
}

void CCorvaneApp::TakePreferences(const CAppPreferences& prefs)
{
    m_SuppressLowColorMsg = prefs.m_SuppressLowColorMsg;
    m_HighColorModeLastUsed = prefs.m_HighColorModeLastUsed;
    m_ColorSchemeLastUsed = prefs.m_ColorSchemeLastUsed;
}

void CCorvaneApp::LoadPreferences()
{
    const CAppPreferences defaults;
    // Each value falls back to the CAppPreferences default when the profile has no entry for it.
    m_SuppressLowColorMsg = GetProfileInt(kPreferences, kSuppressLowColor, defaults.m_SuppressLowColorMsg);
    m_HighColorModeLastUsed = GetProfileInt(kPreferences, kHighColorLastUsed, defaults.m_HighColorModeLastUsed);
    m_ColorSchemeLastUsed = GetProfileInt(kPreferences, kSchemeLastUsed, defaults.m_ColorSchemeLastUsed);
}

void CCorvaneApp::SavePreferences()
{
    CAppPreferences prefs = Preferences();
    RecordExitColors(prefs, CAppColors::GetScheme(), CAppColors::IsLowColorDisplay());
    TakePreferences(prefs);
    WriteProfileInt(kPreferences, kSuppressLowColor, m_SuppressLowColorMsg);
    WriteProfileInt(kPreferences, kHighColorLastUsed, m_HighColorModeLastUsed);
    WriteProfileInt(kPreferences, kSchemeLastUsed, m_ColorSchemeLastUsed);
}

CMainFrame* CCorvaneApp::MainFrame()
{
    // Every command handler goes through here, so a main window of another class stops the program
    // instead of being cast.
    FAIL_IF(!m_pMainWnd || !m_pMainWnd->IsKindOf(RUNTIME_CLASS(CMainFrame)));
    return static_cast<CMainFrame*>(m_pMainWnd);
}

void CCorvaneApp::MaximizeNewChild(CMainFrame* pFrame)
{
    // Outside the workbook look, a new child keeps the size it was created with.
    if (pFrame->IsWorkbookMode())
        pFrame->MaximizeActiveChild();
}

void CCorvaneApp::OnFileNew()
{
    CMainFrame* pFrame = MainFrame();
    // The replay is stopped before the base class makes a document, and the new child is maximised
    // afterwards; Open and the recent files follow the same order.
    pFrame->StopActiveReplay();
    CWinApp::OnFileNew();
    MaximizeNewChild(pFrame);
}

void CCorvaneApp::OnFileOpen()
{
    CMainFrame* pFrame = MainFrame();
    pFrame->StopActiveReplay();
    CWinApp::OnFileOpen();
    MaximizeNewChild(pFrame);
}

BOOL CCorvaneApp::OnOpenRecentFile(UINT nID)
{
    CMainFrame* pFrame = MainFrame();
    pFrame->StopActiveReplay();
    // The base class's result is returned after maximising, so the command routing still learns
    // whether the id was handled.
    const BOOL bHandled = CWinApp::OnOpenRecentFile(nID);
    MaximizeNewChild(pFrame);
    return bHandled;
}

void CCorvaneApp::OnAppAbout()
{
    MainFrame()->StopActiveReplay();
    CAboutDlg about;
    about.DoModal();
}

void CCorvaneApp::OnUserManual()
{
    MainFrame()->StopActiveReplay();
    const CString folder = CString(m_StartupDir) + "\\Manuals & Videos\\";
    // The manual is opened with the program associated with it, and the Manuals & Videos folder
    // under the start-up directory is passed as the directory.
    const HINSTANCE result = ::ShellExecuteA(NULL, "Open", "Quillane-UsersManual.pdf", NULL, folder, SW_SHOWNORMAL);
    // ShellExecute reports failure as a value of 32 or less, and every such failure shows error
    // 100.
    if (reinterpret_cast<INT_PTR>(result) <= 32)
        ShowError(100);
}
