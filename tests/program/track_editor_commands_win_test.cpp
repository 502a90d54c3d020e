// The track editor's toolbar as a user meets it in the program, the editor opened by the document's Edit
// Track command: a point added and deleted comes back with Undo, Delete keeps the three points a track
// needs and says why, Save, Save As and OK keep no track of two points and the editor open, Open and Save As
// start in the track folder of the program's start-up directory, Track Setup shows its view check boxes'
// texts whole, and a button under the mouse shows its command as the tip (asked for as wide text under Wine).
#include "ProgramDriver.h"
#include "UserMouse.h"

#include "CorvaneApp_win.h"
#include "MainFrameIds.h"
#include "TrackDialogIds.h"
#include "TrackEditDlg_win.h"
#include "TrackEditorIds.h"
#include "classlib/win/ThreadState.h"
#include "harness/DialogLayout.h"
#include "harness/Harness.h"
#include "shell/MessageBoxRecorder.h"

#include <commctrl.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace program;

namespace {

CTrackEdit* Editor(HWND dlg) { return dynamic_cast<CTrackEdit*>(CWnd::FromHandlePermanent(dlg)); }

int PointCount(const CTrackEdit& editor) { return editor.m_pDoc->m_Track.m_NumPoints; }

CPoint ButtonCentre(CTrackEdit& editor, UINT command)
{
    CRect rect;
    editor.m_ToolBar.GetItemRect(editor.m_ToolBar.CommandToIndex(command), &rect);
    return rect.CenterPoint();
}

// A click on the toolbar button of the command: pressed and released over it.
void ClickButton(CTrackEdit& editor, UINT command)
{
    const CPoint at = ButtonCentre(editor, command);
    const LPARAM where = MAKELPARAM(at.x, at.y);
    HWND bar = editor.m_ToolBar.m_hWnd;
    ::PostMessage(bar, WM_MOUSEMOVE, 0, where);
    ::PostMessage(bar, WM_LBUTTONDOWN, MK_LBUTTON, where);
    ::PostMessage(bar, WM_LBUTTONUP, 0, where);
    harness::PumpUntilIdle();
}

// A click into the drawing area, `dx` and `dy` pixels from its centre.
void ClickArea(CTrackEdit& editor, int dx, int dy)
{
    const CPoint at = editor.m_DrawRect.CenterPoint() + CPoint(dx, dy);
    const LPARAM where = MAKELPARAM(at.x, at.y);
    ::PostMessage(editor.m_hWnd, WM_MOUSEMOVE, 0, where);
    ::PostMessage(editor.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, where);
    ::PostMessage(editor.m_hWnd, WM_LBUTTONUP, 0, where);
    harness::PumpUntilIdle();
}

void ExpectTrackErrors(const std::vector<RecordedMessageBox>& boxes, size_t count)
{
    ASSERT_EQ(count, boxes.size());
    for (const RecordedMessageBox& box : boxes) {
        EXPECT_EQ("Track Error", box.caption);
        EXPECT_EQ("Error in track data.\n", box.text);
    }
}

// Notes the tooltip control telling the bar that it puts a tip on the screen (TTN_SHOW): on a busy machine the
// tip may have gone again by the time the test looks.
class TipShownWatch {
public:
    explicit TipShownWatch(HWND bar)
    {
        Bar() = bar;
        Shown_() = false;
        m_hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~TipShownWatch() { ::UnhookWindowsHookEx(m_hHook); }
    TipShownWatch(const TipShownWatch&) = delete;
    TipShownWatch& operator=(const TipShownWatch&) = delete;
    bool Shown() const { return Shown_(); }

private:
    static HWND& Bar()
    {
        static HWND bar = nullptr;
        return bar;
    }
    static bool& Shown_()
    {
        static bool shown = false;
        return shown;
    }
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code >= 0 && msg->hwnd == Bar() && msg->message == WM_NOTIFY &&
            reinterpret_cast<const NMHDR*>(msg->lParam)->code == TTN_SHOW)
            Shown_() = true;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_hHook;
};

class TrackEditorCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = OpenThroughDialog(FixturePath("formula1_monaco.cvn"));
        ASSERT_NE(nullptr, doc);
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        before = doc->m_Track.m_NumPoints;
        ASSERT_GT(before, 3);
    }

    // Opens the editor through the document's command, runs the steps in it, and cancels it.
    void InEditor(const std::function<void(CTrackEdit&)>& steps)
    {
        bool opened = false;
        harness::WhenModal(
            [&](HWND dlg) {
                if (CTrackEdit* editor = Editor(dlg)) {
                    opened = true;
                    steps(*editor);
                }
                harness::ClickButton(dlg, IDCANCEL);
            },
            "Track Editor");
        PostEnabledCommand(ID_EDIT_TRACK);
        EXPECT_TRUE(harness::ModalActionsDone());
        EXPECT_TRUE(opened) << "no track editor";
        EXPECT_EQ(before, doc->m_Track.m_NumPoints) << "Cancel puts the document's track back";
    }

    NewDocumentsScope scope;
    CCorvaneDoc* doc = nullptr;
    int before = 0;
};

TEST_F(TrackEditorCommands, APointAddedThenDeletedComesBackWithUndo)
{
    // The point counts after Add, Delete, Undo and Undo again; no press in edit mode comes in between.
    std::vector<int> counts;
    InEditor([&](CTrackEdit& editor) {
        ClickButton(editor, ID_TE_MODE_ADD);
        ClickArea(editor, 40, 30);
        counts.push_back(PointCount(editor));
        ClickButton(editor, ID_TE_DELETE_POINT);
        counts.push_back(PointCount(editor));
        ClickButton(editor, ID_TE_UNDO_CHANGE);
        counts.push_back(PointCount(editor));
        ClickButton(editor, ID_TE_UNDO_CHANGE);
        counts.push_back(PointCount(editor));
    });
    EXPECT_EQ((std::vector<int>{before + 1, before, before + 1, before}), counts);
}

TEST_F(TrackEditorCommands, DeleteKeepsTheThreePointsATrackNeedsAndSaysWhy)
{
    MessageBoxRecorder recorder;
    int built = 0, selected = 0, afterDelete = 0, afterUndo = 0;
    InEditor([&](CTrackEdit& editor) {
        // File > New, then three points in add mode; the last one added is selected.
        ::PostMessage(editor.m_hWnd, WM_COMMAND, ID_TE_FILE_NEW, 0);
        harness::PumpUntilIdle();
        ClickButton(editor, ID_TE_MODE_ADD);
        ClickArea(editor, -60, 40);
        ClickArea(editor, 60, 40);
        ClickArea(editor, 0, -60);
        built = PointCount(editor);
        selected = editor.m_pDoc->m_Track.m_NumSelected;
        ClickButton(editor, ID_TE_DELETE_POINT);
        afterDelete = PointCount(editor);
        // Nothing was recorded for the refused Delete: Undo takes back the third point.
        ClickButton(editor, ID_TE_UNDO_CHANGE);
        afterUndo = PointCount(editor);
    });
    ASSERT_EQ(3, built);
    ASSERT_EQ(1, selected);
    EXPECT_EQ(3, afterDelete);
    EXPECT_EQ(2, afterUndo);
    const std::vector<RecordedMessageBox> boxes = recorder.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Track Error", boxes[0].caption);
    EXPECT_EQ("Error in track data.\n", boxes[0].text);
}

// Two points, as New and two clicks in add mode or an Undo of the third leave them, make a track that no
// file may hold and no run can use. Save keeps the file saved before, Save As asks for no file name, OK
// leaves the editor open; each says why with the track error.
TEST_F(TrackEditorCommands, SaveSaveAsAndOkKeepNoTrackOfTwoPointsAndTheEditorOpen)
{
    const std::string saved = TempPath("editor_saved.tk");
    std::remove(saved.c_str());
    MessageBoxRecorder recorder;
    std::string savedBytes;
    int built = 0;
    bool askedForName = false, openAfterOk = false;
    std::vector<RecordedMessageBox> afterSave, afterSaveAs;

    // File > New, three points in add mode and Save As: a track file of three points.
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit* editor = Editor(dlg);
            ASSERT_NE(nullptr, editor);
            ::PostMessage(dlg, WM_COMMAND, ID_TE_FILE_NEW, 0);
            harness::PumpUntilIdle();
            ClickButton(*editor, ID_TE_MODE_ADD);
            ClickArea(*editor, -60, 40);
            ClickArea(*editor, 60, 40);
            ClickArea(*editor, 0, -60);
            ::PostMessage(dlg, WM_COMMAND, ID_TE_FILE_SAVE_AS, 0);
        },
        "Track Editor");
    harness::WhenModal([&](HWND files) { AnswerFileDialog(files, saved); }, "Save As");
    // Undo takes back the third point; Save would write the two left over the file.
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit* editor = Editor(dlg);
            ASSERT_NE(nullptr, editor);
            savedBytes = ReadBytes(saved);
            ClickButton(*editor, ID_TE_UNDO_CHANGE);
            built = PointCount(*editor);
            recorder.Clear();
            ::PostMessage(dlg, WM_COMMAND, ID_TE_FILE_SAVE, 0);
            harness::PumpUntilIdle();
            afterSave = recorder.Boxes();
            // Left for the editor's own loop: a file dialog that Save As opens is the next modal window.
            ::PostMessage(dlg, WM_COMMAND, ID_TE_FILE_SAVE_AS, 0);
        },
        "Track Editor");
    auto okThenCancel = [&](HWND dlg) {
        afterSaveAs = recorder.Boxes();
        harness::ClickButton(dlg, IDOK);
        harness::PumpUntilIdle();
        openAfterOk = ::IsWindowVisible(dlg) != FALSE;
        harness::ClickButton(dlg, IDCANCEL);
    };
    harness::WhenModal([&](HWND next) {
        if (Editor(next)) {
            okThenCancel(next);
            return;
        }
        askedForName = true;
        harness::ClickButton(next, IDCANCEL);
        harness::WhenModal(okThenCancel, "Track Editor");
    });
    PostEnabledCommand(ID_EDIT_TRACK);
    EXPECT_TRUE(harness::ModalActionsDone());

    ASSERT_NE("", savedBytes) << "the track of three points was not saved";
    ASSERT_EQ(2, built);
    ExpectTrackErrors(afterSave, 1);
    EXPECT_TRUE(ReadBytes(saved) == savedBytes) << "Save wrote two points over the file";
    EXPECT_FALSE(askedForName) << "Save As asked where to write a track it cannot keep";
    ExpectTrackErrors(afterSaveAs, 2);
    EXPECT_TRUE(openAfterOk) << "OK closed the editor";
    ExpectTrackErrors(recorder.Boxes(), 3);
    // The editor ended with Cancel: the sheet keeps its track.
    EXPECT_EQ(before, doc->m_Track.m_NumPoints);
    EXPECT_FALSE(doc->IsModified());
    std::remove(saved.c_str());
}

// The folder a file dialog shows, then the dialog cancelled.
std::string FolderShownThenCancel(HWND files)
{
    char folder[MAX_PATH] = "";
    ::SendMessageA(files, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    harness::ClickButton(files, IDCANCEL);
    return folder;
}

// The track folder under the start-up directory the program recorded, made for the test when it is missing
// (a dialog cannot start in a folder that is not there) and removed again when it was.
class StartupTrackFolder {
public:
    StartupTrackFolder()
    {
        CString startup;
        static_cast<CCorvaneApp*>(AfxGetApp())->GetStartupDirectory(startup);
        m_Path = std::string(startup) + "\\TrackFiles (.TK)";
        m_Made = ::CreateDirectoryA(m_Path.c_str(), nullptr) != FALSE;
    }
    ~StartupTrackFolder()
    {
        if (m_Made)
            ::RemoveDirectoryA(m_Path.c_str());
    }
    StartupTrackFolder(const StartupTrackFolder&) = delete;
    StartupTrackFolder& operator=(const StartupTrackFolder&) = delete;
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
    bool m_Made;
};

TEST_F(TrackEditorCommands, OpenAndSaveAsStartInTheTrackFolderOfTheStartupDirectory)
{
    StartupTrackFolder folder;
    MessageBoxRecorder recorder;  // the start/finish line's notice, should Save As place one
    std::string openShown, saveAsShown;
    harness::WhenModal([](HWND dlg) { ::PostMessage(dlg, WM_COMMAND, ID_TE_FILE_OPEN, 0); }, "Track Editor");
    harness::WhenModal([&](HWND files) { openShown = FolderShownThenCancel(files); }, "Open");
    harness::WhenModal([](HWND dlg) { ::PostMessage(dlg, WM_COMMAND, ID_TE_FILE_SAVE_AS, 0); }, "Track Editor");
    harness::WhenModal([&](HWND files) { saveAsShown = FolderShownThenCancel(files); }, "Save As");
    harness::WhenModal([](HWND dlg) { harness::ClickButton(dlg, IDCANCEL); }, "Track Editor");
    PostEnabledCommand(ID_EDIT_TRACK);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(0, lstrcmpiA(folder.Path().c_str(), openShown.c_str())) << "Open started in " << openShown;
    EXPECT_EQ(0, lstrcmpiA(folder.Path().c_str(), saveAsShown.c_str())) << "Save As started in " << saveAsShown;
    EXPECT_EQ(before, doc->m_Track.m_NumPoints);
}

// The view's check boxes of Track Setup, opened from the editor's Edit menu: each text is shown whole.
TEST_F(TrackEditorCommands, TrackSetupShowsTheWholeTextOfEachViewCheckBox)
{
    const int boxes[] = {IDC_TRACK_DRAW_GRID, IDC_TRACK_SNAP_TO_GRID, IDC_TRACK_SHOW_SEGMENTS, IDC_TRACK_FILL,
                         IDC_TRACK_POINT_NUMBERS, IDC_TRACK_SET_ALL_POINTS};
    std::vector<std::string> clipped;
    bool opened = false;
    harness::WhenModal([](HWND dlg) { ::PostMessage(dlg, WM_COMMAND, ID_TE_TRACK_SETUP, 0); }, "Track Editor");
    harness::WhenModal(
        [&](HWND setup) {
            opened = true;
            for (int id : boxes) {
                HWND box = ::GetDlgItem(setup, id);
                char text[64] = "";
                ::GetWindowTextA(box, text, sizeof text);
                if (!box || !harness::TextFits(box))
                    clipped.push_back(text);
            }
            harness::SaveScreenshot(setup, "track_setup");
            harness::ClickButton(setup, IDCANCEL);
        },
        "Track Setup");
    harness::WhenModal([](HWND dlg) { harness::ClickButton(dlg, IDCANCEL); }, "Track Editor");
    PostEnabledCommand(ID_EDIT_TRACK);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_TRUE(opened);
    EXPECT_EQ(std::vector<std::string>(), clipped);
}

TEST_F(TrackEditorCommands, AButtonUnderTheMouseShowsItsCommandAsTheTip)
{
    harness::PointerScope pointer;  // the pointer goes over the button; later tests find it where it was
    std::string asked, shown;
    bool showed = false;
    InEditor([&](CTrackEdit& editor) {
        CDlgToolBar& bar = editor.m_ToolBar;
        TipShownWatch shownWatch(bar.m_hWnd);
        CPoint screen = ButtonCentre(editor, ID_TE_DELETE_POINT);
        bar.ClientToScreen(&screen);
        MoveMouse(screen);
        CToolTipCtrl* tip = AfxGetThreadState()->pToolTip;
        if (!tip)
            return;
        // The control holds the button as its tool and asks the editor for its text.
        asked = ToolTipText(*tip, bar.m_hWnd, ID_TE_DELETE_POINT);
        // It shows after its delay, over the button, with that text (the control's window text is the text it
        // last showed).
        showed = harness::PumpUntil([&shownWatch] { return shownWatch.Shown(); });
        char text[80] = "";
        ::GetWindowTextA(tip->m_hWnd, text, sizeof text);
        shown = text;
        if (tip->IsWindowVisible())
            harness::SaveScreenshot(::GetDesktopWindow(), "editor_tooltip");
    });
    EXPECT_EQ("Delete a Control Point", asked);
    EXPECT_TRUE(showed) << "the tip never came up";
    EXPECT_EQ("Delete a Control Point", shown);
}

}  // namespace
