// Drives the real program in a test process whose application object is the program's (ProgramApp.cpp):
// the main frame, the active child frame and document, commands posted as the menus and toolbars post
// them, the Open and Save As dialogs answered with a file name, and documents closed without saving.
// Other test programs that start the program the same way can include it ("program/ProgramDriver.h").
#pragma once

#include "ChildFrm_win.h"
#include "CorvaneDoc.h"
#include "MainFrm_win.h"
#include "ReportShell_win.h"
#include "harness/Harness.h"

#include <functional>
#include <string>
#include <vector>

namespace program {

CMainFrame* MainFrame();
// The active child frame (null when none is open or it is not a document's frame).
CChildFrame* ActiveChild();
CCorvaneDoc* ActiveDocument();
// The child frame that shows the document (null when it has none).
CChildFrame* FrameOf(CDocument* pDoc);
// The open documents, in the order they were opened.
int DocumentCount();
CCorvaneDoc* Document(int index);

// Types the path into a file dialog's name box and presses OK.
void AnswerFileDialog(HWND hDlg, const std::string& path);

// Posts the command to the main frame as a menu item or toolbar button does, and dispatches until the
// program is idle again (a modal dialog that it opens runs inside).
void PostCommand(UINT nID);
// Whether the command's menu item or toolbar button is enabled for the active window, as its update
// handlers say.
bool IsCommandEnabled(UINT nID);
// Posts the command as PostCommand does once its update handlers say it is enabled (a test failure when not).
void PostEnabledCommand(UINT nID);
// Dispatches messages until the condition holds or the time is up, checking it after every message and
// without waiting for idle (a replay or a live run keeps the queue busy).
bool DispatchUntil(const std::function<bool()>& condition, DWORD timeoutMs = harness::kWaitMs);
// Waits for the end of the run that a Run command started (no run dialog is open any more: the command runs
// its dialog inside, so this does not wait at all once it has returned) and says what a failing test should
// report when the run left the document no samples: how the run ended and why. "" when it left samples.
std::string WaitForRunSamples(CCorvaneDoc* pDoc);
// File Open through its dialog, which gets the path typed in and OK. The opened document, or null.
CCorvaneDoc* OpenThroughDialog(const std::string& path);
// Save As on the active document through its dialog. TRUE when the document now has that path.
bool SaveAsThroughDialog(const std::string& path);
// Closes every open document through File Close; a modified one is closed without saving.
void CloseAllDocuments();
// Closes one document without saving.
void CloseDocument(CCorvaneDoc* pDoc);

// Closes, when it goes, every document opened while it lived, so that the program keeps the documents
// it had (the one it started with, say).
class NewDocumentsScope {
public:
    NewDocumentsScope();
    ~NewDocumentsScope();
    NewDocumentsScope(const NewDocumentsScope&) = delete;
    NewDocumentsScope& operator=(const NewDocumentsScope&) = delete;

private:
    std::vector<CCorvaneDoc*> m_Before;
};

// Points the program's start-up folder at the build's, which holds the built-in track files, while it lives.
class BuiltInTracksScope {
public:
    BuiltInTracksScope();
    ~BuiltInTracksScope();
    BuiltInTracksScope(const BuiltInTracksScope&) = delete;
    BuiltInTracksScope& operator=(const BuiltInTracksScope&) = delete;

private:
    CString m_Old;
};

// Points the program's start-up folder at the build's, as BuiltInTracksScope does (the report template is
// installed there), and hands finished reports to `shell` in place of the system's while it lives.
class ReportFolderScope {
public:
    explicit ReportFolderScope(ReportShellFunction shell);
    ~ReportFolderScope();
    ReportFolderScope(const ReportFolderScope&) = delete;
    ReportFolderScope& operator=(const ReportFolderScope&) = delete;

    // The program's report folder, and a file in it.
    const CString& Folder() const { return m_Folder; }
    std::string InFolder(const char* name) const;

private:
    BuiltInTracksScope m_Startup;
    CString m_Folder;
};

// Opens the file as a user reopens one: it is put on the File menu's recent-file list (as an earlier open
// put it there) and its first entry is chosen. The opened document, or null.
CCorvaneDoc* OpenFromRecentFiles(const std::string& path);

// The panes of a document's child frame that a user can click into.
enum class Pane { Sheet, LeftChart, LeftTable, RightChart, Track, RightTable };
extern const Pane kPanes[6];
const char* PaneName(Pane pane);
// Makes the pane of the active child frame the active view as a user does: its tab is chosen, then the
// view is clicked into. The view, or null.
CView* ActivatePane(Pane pane);
// The command given from the pane of the active child frame, as a user gives it there once it is enabled,
// with `action` run on the dialog it opens (the first whose caption holds `caption`). True when the action
// ran; false, with a test failure, when the pane could not be made active.
bool DialogThroughCommand(Pane pane, UINT nID, const char* caption, std::function<void(HWND)> action);
// Simulation > Results Setup given from the sheet of the active document: the quick chart repaint switched,
// and OK. True when the dialog came.
bool SwitchQuickRepaintInResultsSetup();

// How the main frame's menu bar shows a command after its popup was opened (its update handlers ran).
enum class MenuItem { Absent, Enabled, Grey };
MenuItem MenuItemState(UINT nID);
// Whether a toolbar button of the command shows enabled after the bars' idle update; false when no toolbar
// has the command.
bool IsToolbarButtonEnabled(UINT nID);
// Whether a toolbar button of the command shows checked after the bars' idle update.
bool IsToolbarButtonChecked(UINT nID);
// The text the tooltip control gets for the tool of the window with the command (asked for as it asks when it
// shows: the window answers).
std::string ToolTipText(CToolTipCtrl& tip, HWND owner, UINT nID);
// Every command of the menu bar (its popups, nested ones included) and of the four toolbars, once each.
std::vector<UINT> MenuAndToolbarCommands();

// True when the running test is the first of this run: it sees the program as it started. The start-up
// checks run alone, each suite in a run of its own (CMakeLists.txt).
bool IsFirstTestOfTheRun();

// A fixture file of tests/fixtures, as a Windows path.
std::string FixturePath(const char* name);
// A path in the temporary folder.
std::string TempPath(const char* name);
// The file's bytes ("" when it cannot be read).
std::string ReadBytes(const std::string& path);
// Writes the bytes as the whole file.
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace program
