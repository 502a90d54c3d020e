/*
 * Implements the driver that tests use to work the real program from inside its own process.
 * Documents are found through the application's first document template. A command's enabled state
 * comes from a CCmdUI probe or from the menu and toolbar update paths. Commands are posted to the
 * main frame and the queue is pumped until idle, so any modal dialog they open runs inside that
 * pump. For this reason, a dialog's answer must be registered through harness::WhenModal before
 * the command that opens it is posted. The scope classes record state in their constructors and
 * undo it in their destructors.
 */
#include "ProgramDriver.h"

#include "MainFrameIds.h"
#include "ProgressBarDlg_win.h"
#include "ReportSpecs.h"
#include "RunOptionsDialogIds.h"
#include "SimRunDlg_win.h"
#include "SimTest.h"
#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "harness/Harness.h"
#include "toolbars/VXToolBar.h"
#include "toolbars/VXToolBarLayout.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace program {

namespace {

// The first template of the application's document manager, or null when there is none;
// DocumentCount and Document use it unchecked, so both need the program to have registered one.
CDocTemplate* Template()
{
    POSITION pos = AfxGetApp()->m_pDocManager->GetFirstDocTemplatePosition();
    return pos ? AfxGetApp()->m_pDocManager->GetNextDocTemplate(pos) : nullptr;
}

// Records what a command's update handlers say, as a menu item or a toolbar button would show it.
class CProbeCmdUI : public CCmdUI {
public:
    // Has only the command ID, with no menu item or toolbar button behind it, so the check, radio
    // and text updates below are swallowed.
    explicit CProbeCmdUI(UINT nID)
    {
        m_nID = nID;
        m_nIndexMax = 1;
    }
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    // Stays TRUE unless a handler calls Enable; with DoUpdate's disable-if-no-handler flag, a
    // command with no handler at all gets Enable(FALSE).
    BOOL m_bEnabled = TRUE;
};

// Stops the enumeration at the first window of the thread whose permanent MFC object is a progress
// or run dialog; windows without such an object give null, which both casts reject.
BOOL CALLBACK FindRunDialog(HWND hWnd, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (dynamic_cast<CProgressBarDlg*>(pWnd) || dynamic_cast<CSimRunDlg*>(pWnd)) {
        *reinterpret_cast<bool*>(lParam) = true;
        return FALSE;
    }
    return TRUE;
}

bool IsRunDialogOpen()
{
    bool open = false;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindRunDialog, reinterpret_cast<LPARAM>(&open));
    return open;
}

}  // namespace

void AnswerFileDialog(HWND hDlg, const std::string& path)
{
    HWND hName = ::GetDlgItem(hDlg, 1148);  // the explorer dialog's file-name box
    if (!hName)
        hName = ::GetDlgItem(hDlg, 1152);  // the classic dialog's
    ::SetWindowTextA(hName, path.c_str());
    harness::ClickButton(hDlg, IDOK);
}

CMainFrame* MainFrame()
{
    // Null when there is no main window or it is not a CMainFrame.
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

CChildFrame* ActiveChild()
{
    CMainFrame* pFrame = MainFrame();
    return pFrame ? dynamic_cast<CChildFrame*>(pFrame->MDIGetActive()) : nullptr;
}

CCorvaneDoc* ActiveDocument()
{
    CChildFrame* pChild = ActiveChild();
    return pChild ? dynamic_cast<CCorvaneDoc*>(pChild->GetActiveDocument()) : nullptr;
}

CChildFrame* FrameOf(CDocument* pDoc)
{
    // Only the first view is looked at; its parent frame is cast, so a document shown in another
    // kind of frame gives null.
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pos ? pDoc->GetNextView(pos) : nullptr;
    return pView ? dynamic_cast<CChildFrame*>(pView->GetParentFrame()) : nullptr;
}

int DocumentCount()
{
    int count = 0;
    CDocTemplate* pTemplate = Template();
    for (POSITION pos = pTemplate->GetFirstDocPosition(); pos; pTemplate->GetNextDoc(pos))
        ++count;
    return count;
}

CCorvaneDoc* Document(int index)
{
    CDocTemplate* pTemplate = Template();
    POSITION pos = pTemplate->GetFirstDocPosition();
    // Walks the template's list in order: with two documents, index 2 or a negative index finds no
    // match and gives null.
    for (int i = 0; pos; ++i) {
        CDocument* pDoc = pTemplate->GetNextDoc(pos);
        if (i == index)
            return dynamic_cast<CCorvaneDoc*>(pDoc);
    }
    return nullptr;
}

bool IsCommandEnabled(UINT nID)
{
    CProbeCmdUI probe(nID);
    // Routed from the main frame as a menu's update is; the TRUE flag greys a command that nothing
    // handles, as the menus do.
    probe.DoUpdate(MainFrame(), TRUE);
    return probe.m_bEnabled != FALSE;
}

void PostCommand(UINT nID)
{
    // Posted rather than sent, so the command runs from the queue as a menu's does; it has
    // finished once the pump is idle.
    MainFrame()->PostMessage(WM_COMMAND, nID, 0);
    harness::PumpUntilIdle();
}

void PostEnabledCommand(UINT nID)
{
    // A non-fatal expectation: the command is still posted, so the test goes on to see what
    // happens.
    EXPECT_TRUE(IsCommandEnabled(nID)) << "command " << nID << " is disabled";
    PostCommand(nID);
}

bool DispatchUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    return harness::DispatchUntil(condition, timeoutMs);
}

std::string WaitForRunSamples(CCorvaneDoc* pDoc)
{
    // Whichever comes first: samples in the document or no run dialog left.
    harness::PumpUntil([pDoc] { return pDoc->GetSampleCount() > 0 || !IsRunDialogOpen(); });
    if (pDoc->GetSampleCount() > 0)
        return "";
    std::ostringstream why;
    why << "the run left no samples: " << GetRunStatusText(g_RunStatus);
    // The failure reason is added only for a failed run, after the status text.
    if (g_RunStatus == STATUS_RUN_FAILED)
        why << " (" << GetRunFailureText(g_RunFailure) << ")";
    if (IsRunDialogOpen())
        why << ", and its dialog is still open";
    return why.str();
}

CCorvaneDoc* OpenThroughDialog(const std::string& path)
{
    // Counted first, so a failed open gives null rather than whatever document was already active.
    const int before = DocumentCount();
    harness::WhenModal([path](HWND hDlg) { AnswerFileDialog(hDlg, path); }, "Open");
    PostCommand(ID_FILE_OPEN);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no Open dialog";
    return DocumentCount() == before + 1 ? ActiveDocument() : nullptr;
}

bool SaveAsThroughDialog(const std::string& path)
{
    CCorvaneDoc* pDoc = ActiveDocument();
    harness::WhenModal([path](HWND hDlg) { AnswerFileDialog(hDlg, path); }, "Save As");
    PostCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no Save As dialog";
    // Case-insensitive comparison of the document's new path, taken from the document that was
    // active before the command.
    return pDoc && lstrcmpiA(pDoc->GetPathName(), path.c_str()) == 0;
}

void CloseAllDocuments()
{
    // Bounded by the starting count, so a document that will not close cannot loop forever; stops
    // early when no document's frame is active.
    for (int left = DocumentCount(); left > 0; --left) {
        CCorvaneDoc* pDoc = ActiveDocument();
        if (!pDoc)
            break;
        // File Close asks to save a modified document; the registered answer is No.
        if (pDoc->IsModified())
            harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDNO); });
        PostCommand(ID_FILE_CLOSE);
    }
}

void CloseDocument(CCorvaneDoc* pDoc)
{
    pDoc->SetModifiedFlag(FALSE);
    // Closes directly without File Close; the document may be deleted here, so pDoc must not be
    // used after this call.
    pDoc->OnCloseDocument();
    harness::PumpUntilIdle();
}

NewDocumentsScope::NewDocumentsScope()
{
    // Records the documents open now, by pointer.
    for (int i = 0; i < DocumentCount(); ++i)
        m_Before.push_back(Document(i));
}

NewDocumentsScope::~NewDocumentsScope()
{
    // Walks from the end, because closing a document takes it out of the template's list and
    // shifts the later indices.
    for (int i = DocumentCount() - 1; i >= 0; --i) {
        CCorvaneDoc* pDoc = Document(i);
        if (std::find(m_Before.begin(), m_Before.end(), pDoc) == m_Before.end())
            CloseDocument(pDoc);
    }
}

// Keeps the old folder so the destructor can put it back.
BuiltInTracksScope::BuiltInTracksScope() : m_Old(CCorvaneDoc::GetStartupDirectory())
{
    CCorvaneDoc::SetStartupDirectory(harness::BinaryPath("app").c_str());
}

BuiltInTracksScope::~BuiltInTracksScope() { CCorvaneDoc::SetStartupDirectory(m_Old); }

ReportFolderScope::ReportFolderScope(ReportShellFunction shell)
{
    // Runs after the member m_Startup has already pointed the start-up folder at the build's,
    // because members are constructed before the body.
    GetReportFolder(m_Folder);
    SetReportShell(shell);
}

// The default shell comes back first; m_Startup's destructor then restores the start-up folder.
ReportFolderScope::~ReportFolderScope() { SetReportShell(nullptr); }

// For example, folder C:\R and name a.htm give C:\R\a.htm.
std::string ReportFolderScope::InFolder(const char* name) const { return std::string(m_Folder) + "\\" + name; }

CCorvaneDoc* OpenFromRecentFiles(const std::string& path)
{
    // A file added to the list goes to its top, so the first recent-file command opens it.
    AfxGetApp()->AddToRecentFileList(path.c_str());
    const int before = DocumentCount();
    PostCommand(ID_FILE_MRU_FILE1);
    return DocumentCount() == before + 1 ? ActiveDocument() : nullptr;
}

const Pane kPanes[6] = {Pane::Sheet, Pane::LeftChart, Pane::LeftTable, Pane::RightChart, Pane::Track, Pane::RightTable};

const char* PaneName(Pane pane)
{
    switch (pane) {
    case Pane::Sheet:
        return "sheet";
    case Pane::LeftChart:
        return "left chart";
    case Pane::LeftTable:
        return "left table";
    case Pane::RightChart:
        return "right chart";
    case Pane::Track:
        return "track view";
    case Pane::RightTable:
        return "right table";
    }
    return "?";
}

CView* ActivatePane(Pane pane)
{
    CChildFrame* child = ActiveChild();
    if (!child)
        return nullptr;
    // The left pane's tabs: sheet, chart, table; the right pane's: the chart over the track view, table.
    const bool left = pane == Pane::Sheet || pane == Pane::LeftChart || pane == Pane::LeftTable;
    CSplitterPaneTabWnd* tabs = left ? child->GetLeftTabs() : child->GetRightTabs();
    // Tab per pane: LeftChart and RightTable use 1, LeftTable uses 2, and Sheet, RightChart and
    // Track use 0; on the right, tab 0 holds a splitter whose rows 0 and 1 are the chart and the
    // track view.
    const int tab = pane == Pane::LeftChart || pane == Pane::RightTable ? 1 : pane == Pane::LeftTable ? 2 : 0;
    tabs->ActivateTab(tab);
    harness::PumpUntilIdle();
    CWnd* shown = nullptr;
    if (pane == Pane::RightChart || pane == Pane::Track)
        shown = child->GetRightSplitter().GetPane(pane == Pane::RightChart ? 0 : 1, 0);
    else
        tabs->GetActiveTab(shown);
    CView* view = dynamic_cast<CView*>(shown);
    if (!view)
        return nullptr;
    // What the system sends a window that is clicked into, before the click itself.
    view->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(MainFrame()->m_hWnd),
                      MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    harness::PumpUntilIdle();
    return view;
}

namespace {

// The popup of the menu that holds the command, and its position there; null when none does.
HMENU FindMenuItem(HMENU hMenu, UINT nID, int& position)
{
    // Depth-first: the first popup found that holds the command wins, and position is written only
    // on a match.
    for (int i = 0, count = ::GetMenuItemCount(hMenu); i < count; ++i) {
        if (HMENU hSub = ::GetSubMenu(hMenu, i)) {
            if (HMENU found = FindMenuItem(hSub, nID, position))
                return found;
        } else if (::GetMenuItemID(hMenu, i) == nID) {
            position = i;
            return hMenu;
        }
    }
    return nullptr;
}

// Opens every popup of the menu on the way to the command, as a user does, so that its update handlers run.
bool OpenPopupsTo(HMENU hMenu, UINT nID)
{
    // Only the top-level popup on the command's path is opened here, then the one inside it, outer
    // before inner as a user does.
    for (int i = 0, count = ::GetMenuItemCount(hMenu); i < count; ++i) {
        HMENU hSub = ::GetSubMenu(hMenu, i);
        int position = 0;
        if (!hSub || !FindMenuItem(hSub, nID, position))
            continue;
        // WM_INITMENUPOPUP to the frame runs the update handlers of that popup's items; the FALSE
        // marks it as no window menu.
        MainFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hSub), MAKELPARAM(i, FALSE));
        OpenPopupsTo(hSub, nID);
        return true;
    }
    return false;
}

void CollectMenuCommands(HMENU hMenu, std::vector<UINT>& commands)
{
    for (int i = 0, count = ::GetMenuItemCount(hMenu); i < count; ++i) {
        if (HMENU hSub = ::GetSubMenu(hMenu, i)) {
            CollectMenuCommands(hSub, commands);
            continue;
        }
        const UINT nID = ::GetMenuItemID(hMenu, i);
        // Separators, the logo at the end of the menu bar and the system's own commands (the maximised
        // child's window menu) are no commands of ours.
        if (nID != 0 && nID != ID_LOGO_ITEM && nID < 0xF000 &&
            std::find(commands.begin(), commands.end(), nID) == commands.end())
            commands.push_back(nID);
    }
}

std::vector<VXToolBar*> Toolbars()
{
    CMainFrame* pFrame = MainFrame();
    return {&pFrame->MainToolBar(), &pFrame->ChartToolBar(), &pFrame->TrackToolBar(), &pFrame->GGToolBar()};
}

// The toolbar with a button of the command, its update run as at idle time; null when none has it.
VXToolBar* UpdatedToolbarWith(UINT nID)
{
    for (VXToolBar* bar : Toolbars()) {
        // A negative index means the bar has no button for the command.
        if (bar->CommandToIndex(nID) < 0)
            continue;
        // The same idle update the frame sends; TRUE greys buttons whose command has no handler.
        bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        return bar;
    }
    return nullptr;
}

}  // namespace

MenuItem MenuItemState(UINT nID)
{
    HMENU hBar = ::GetMenu(MainFrame()->m_hWnd);
    // The popups are opened first, so the state read below is the one the update handlers left.
    if (!hBar || !OpenPopupsTo(hBar, nID))
        return MenuItem::Absent;
    int position = 0;
    HMENU hMenu = FindMenuItem(hBar, nID, position);
    if (!hMenu)
        return MenuItem::Absent;
    const UINT state = ::GetMenuState(hMenu, position, MF_BYPOSITION);
    return (state & (MF_GRAYED | MF_DISABLED)) ? MenuItem::Grey : MenuItem::Enabled;
}

bool IsToolbarButtonEnabled(UINT nID)
{
    VXToolBar* bar = UpdatedToolbarWith(nID);
    return bar && (bar->GetButtonStyle(bar->CommandToIndex(nID)) & VXTB_DISABLED) == 0;
}

bool IsToolbarButtonChecked(UINT nID)
{
    VXToolBar* bar = UpdatedToolbarWith(nID);
    return bar && (bar->GetButtonStyle(bar->CommandToIndex(nID)) & VXTB_CHECKED) != 0;
}

bool DialogThroughCommand(Pane pane, UINT nID, const char* caption, std::function<void(HWND)> action)
{
    // Registered before the pane is activated and the command posted, because the dialog runs
    // inside PostEnabledCommand's pump.
    harness::WhenModal(std::move(action), caption);
    if (!ActivatePane(pane)) {
        ADD_FAILURE() << "no " << PaneName(pane) << " pane to give the command from";
        return false;
    }
    PostEnabledCommand(nID);
    return harness::ModalActionsDone();
}

bool SwitchQuickRepaintInResultsSetup()
{
    return DialogThroughCommand(Pane::Sheet, ID_SIM_RESULTS_SETUP, "Simulation Results Setup", [](HWND dlg) {
        // A click toggles the box, so each call flips the setting.
        harness::ClickButton(dlg, IDC_RESULTS_FAST_GRAPH);
        harness::ClickButton(dlg, IDOK);
    });
}

std::string ToolTipText(CToolTipCtrl& tip, HWND owner, UINT nID)
{
    char text[80] = "";
    TOOLINFOA ti = {};
    // The tool is named by owner window and ID; the tooltip asks the owner for text that is not
    // stored.
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.hwnd = owner;
    ti.uId = nID;
    ti.lpszText = text;
    tip.SendMessage(TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&ti));
    return text;
}

std::vector<UINT> MenuAndToolbarCommands()
{
    std::vector<UINT> commands;
    CollectMenuCommands(::GetMenu(MainFrame()->m_hWnd), commands);
    for (VXToolBar* bar : Toolbars()) {
        // Separators have ID 0 and are left out; a command already found in the menu is not added
        // twice.
        for (int i = 0, count = static_cast<int>(bar->SendMessage(TB_BUTTONCOUNT)); i < count; ++i) {
            const UINT nID = bar->GetItemID(i);
            if (nID != 0 && std::find(commands.begin(), commands.end(), nID) == commands.end())
                commands.push_back(nID);
        }
    }
    return commands;
}

std::string FixturePath(const char* name)
{
    // Relative to the source tree, not to the build.
    return harness::SourcePath(std::string("tests/fixtures/") + name);
}

std::string TempPath(const char* name)
{
    char dir[MAX_PATH] = {};
    ::GetTempPathA(sizeof dir, dir);
    return std::string(dir) + name;
}

bool IsFirstTestOfTheRun()
{
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    for (int i = 0; i < run.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *run.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            // The first test, in run order, that the filters leave to run is compared with the
            // current one; when no test is to run, the result is false.
            if (suite.GetTestInfo(j)->should_run())
                return suite.GetTestInfo(j) == run.current_test_info();
        }
    }
    return false;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that does not open leaves nothing to copy, and the result is "".
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    // On failure this returns from WriteBytes only; the calling test keeps running.
    ASSERT_NE(nullptr, f) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace program
