// Commands sent the way a user sends them, with a document open and the pane active that offers them: Help's
// About box and User Manual and File's Print Setup from the menu bar, "Scale..." from the track view's context
// menu and "&Properties..." from the left chart's, each menu opened by a right click and answered with the
// keys; and the clutch chosen after a torque converter from the coupling's edit strip, whose preset menu
// opens only while a document is active, and which leaves the coupling shown on the screen when its warning
// is cancelled.
#include "ProgramDriver.h"
#include "PopupMenuScript.h"

#include "Chart2dPropSheet_win.h"
#include "ChartCommandIds.h"
#include "CorvaneApp_win.h"
#include "MainFrameIds.h"
#include "Presets.h"
#include "SimSpecEditDlg_win.h"
#include "SpecEditIds.h"
#include "SpecSheet.h"
#include "SpecsFormView_win.h"
#include "TrackDialogIds.h"
#include "TrackViewIds.h"
#include "dialogs/DialogDriving.h"
#include "harness/Harness.h"
#include "shell/MessageBoxRecorder.h"
#include "shell/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace program;

namespace {

// A right click in the middle of the window, as the mouse sends it; the window's default handling of the
// release asks it for its context menu.
void RightClick(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetClientRect(&rect);
    const CPoint at = rect.CenterPoint();
    pWnd->PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    pWnd->PostMessage(WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

// What a popup menu showed and who was told it opened.
struct MenuSeen {
    std::vector<std::string> texts;
    HWND owner = nullptr;
    bool found = false;
};

// Right-clicks the window and chooses the command from the context menu that opens.
MenuSeen ChooseFromContextMenu(CWnd* pWnd, UINT command)
{
    PopupMenuScript menu(PopupMenuScript::Command{command});
    RightClick(pWnd);
    harness::PumpUntilIdle();
    return {menu.Texts(), menu.Owner(), menu.Found()};
}

std::string WindowText(HWND hWnd)
{
    char text[128] = "";
    ::GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

int SheetEditorOf(CCorvaneDoc* doc, const CSimSpec& parameter)
{
    for (int i = 0; i < kSheetEditorCount; ++i) {
        if (&g_SheetEditors[i].parameter(*doc) == &parameter)
            return i;
    }
    return -1;
}

// Opens the value's edit strip as a user does (a click gives the value the focus, a second opens the strip),
// clicks its menu button and chooses the command from the menu. `queueMore` queues the answers to what the
// command then shows.
MenuSeen ChooseFromEditStrip(CCorvaneDoc* doc, int editor, UINT command, HWND* strip,
                             const std::function<void()>& queueMore = nullptr)
{
    CSimSpecEditCtrl& value = doc->m_pSpecsView->Editor(editor);
    PopupMenuScript menu(PopupMenuScript::Command{command});
    value.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    harness::PumpUntilIdle();
    harness::WhenModal([strip](HWND dlg) {
        *strip = dlg;
        HWND button = ::GetDlgItem(dlg, IDC_SPECEDIT_MENU);
        RECT rect;
        ::GetClientRect(button, &rect);
        const LPARAM at = MAKELPARAM(rect.right / 2, rect.bottom / 2);
        ::PostMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessage(button, WM_LBUTTONUP, 0, at);
    });
    if (queueMore)
        queueMore();
    value.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    harness::PumpUntilIdle();
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_FALSE(CSimSpecEditDlg::IsDialogOpen()) << "the preset closes the strip";
    return {menu.Texts(), menu.Owner(), menu.Found()};
}

// The pixels of the value that the screen shows in the value's text colour, read as they are, without
// having it paint first.
int TextPixelsShown(CSimSpecEditCtrl& value)
{
    const auto shown = harness::CaptureShown(value.m_hWnd);
    const COLORREF text = value.GetTextColor();
    int count = 0;
    for (int y = 0; y < shown->height(); ++y)
        for (int x = 0; x < shown->width(); ++x)
            count += shown->Pixel(x, y) == text;
    return count;
}

// The message map of the edit strip.
struct EditStripMap : CSimSpecEditDlg {
    static const AFX_MSGMAP* Get() { return GetThisMessageMap(); }
};

bool MapHandles(const AFX_MSGMAP* pMap, UINT message)
{
    for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->nSig != AfxSig_end; ++e) {
        if (e->nMessage == message)
            return true;
    }
    return false;
}

class CommandRoutes : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = OpenThroughDialog(FixturePath("formula1_monaco.cvn"));
        ASSERT_NE(nullptr, doc);
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    }

    NewDocumentsScope scope;
    CCorvaneDoc* doc = nullptr;
};

TEST_F(CommandRoutes, HelpAboutShowsTheAboutBoxModallyOverTheMainWindow)
{
    bool mainEnabled = true;
    HWND owner = nullptr;
    harness::WhenModal(
        [&](HWND dlg) {
            mainEnabled = MainFrame()->IsWindowEnabled() != FALSE;
            owner = ::GetWindow(dlg, GW_OWNER);
            harness::ClickButton(dlg, IDOK);
        },
        "About Quillane");
    PostEnabledCommand(ID_APP_ABOUT);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no About box";
    EXPECT_FALSE(mainEnabled) << "the main window takes no input while the box is up";
    EXPECT_EQ(MainFrame()->m_hWnd, owner);
    EXPECT_TRUE(MainFrame()->IsWindowEnabled());
}

TEST_F(CommandRoutes, HelpUserManualWithoutTheManualInstalledShowsError100)
{
    CString folder;
    static_cast<CCorvaneApp*>(AfxGetApp())->GetStartupDirectory(folder);
    const std::string manual = std::string(folder) + "\\Manuals & Videos\\Quillane-UsersManual.pdf";
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(manual.c_str())) << manual << " is installed";
    MessageBoxContent expected;
    ASSERT_TRUE(BuildErrorMessage(100, false, nullptr, &expected));
    MessageBoxRecorder recorder;
    PostEnabledCommand(ID_HELP_USER_MANUAL);
    const std::vector<RecordedMessageBox> boxes = recorder.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(expected.caption, boxes[0].caption);
    EXPECT_EQ(expected.text, boxes[0].text);
}

TEST_F(CommandRoutes, FilePrintSetupOpensItsDialogOverTheMainWindowAndCancelChangesNothing)
{
    bool mainEnabled = true;
    std::string caption;
    HWND owner = nullptr;
    harness::WhenModal([&](HWND dlg) {
        mainEnabled = MainFrame()->IsWindowEnabled() != FALSE;
        // Without a printer the dialog tells so in a box of its own over it, which ends it.
        HWND setup = dlg;
        if (WindowText(setup) != "Print Setup")
            setup = ::GetWindow(dlg, GW_OWNER);
        caption = WindowText(setup);
        owner = ::GetWindow(setup, GW_OWNER);
        harness::ClickButton(dlg, IDCANCEL);
    });
    PostEnabledCommand(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no print setup dialog";
    EXPECT_FALSE(mainEnabled);
    EXPECT_EQ("Print Setup", caption);
    EXPECT_EQ(MainFrame()->m_hWnd, owner);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(CommandRoutes, TheTrackViewsContextMenuScaleSetsTheDocumentsGGScale)
{
    CView* view = ActivatePane(Pane::Track);
    ASSERT_NE(nullptr, view);
    ASSERT_NE(5.0f, doc->m_GGScale);
    harness::WhenModal(
        [](HWND dlg) {
            dialogs_test::TypeInto(dlg, IDC_GG_SCALE, "5");
            dialogs_test::LeaveField(dlg, IDC_GG_SLIDER);
            dialogs_test::Click(dlg, IDOK);
        },
        "G-G Diagram Scale");
    const MenuSeen menu = ChooseFromContextMenu(view, ID_GG_SCALE);
    EXPECT_EQ((std::vector<std::string>{"Track Diagram", "G-G Diagram"}), menu.texts);
    EXPECT_EQ(view->m_hWnd, menu.owner) << "the view owns its context menu";
    ASSERT_TRUE(menu.found);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no G-G scale dialog";
    EXPECT_FLOAT_EQ(5.0f, doc->m_GGScale);
}

TEST_F(CommandRoutes, TheLeftChartsContextMenuPropertiesOpensThePropertiesSheetOnThatChart)
{
    CView* view = ActivatePane(Pane::LeftChart);
    ASSERT_NE(nullptr, view);
    CView* sheetView = nullptr;
    harness::WhenModal(
        [&](HWND sheet) {
            if (CChart2dPropSheet* pSheet = CChart2dPropSheet::GetCurrent())
                sheetView = pSheet->m_pView;
            harness::ClickButton(sheet, IDCANCEL);
        },
        "2D Chart Properties");
    const MenuSeen menu = ChooseFromContextMenu(view, ID_CHART_MENU_PROPERTIES);
    EXPECT_EQ(view->m_hWnd, menu.owner) << "the view owns its context menu";
    ASSERT_TRUE(menu.found);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no properties sheet";
    EXPECT_EQ(view, sheetView) << "the sheet is the chart's that was clicked";
    EXPECT_EQ(nullptr, CChart2dPropSheet::GetCurrent());
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(CommandRoutes, TheClutchChosenAfterATorqueConverterAsksFirstAndCancelKeepsTheConverter)
{
    EXPECT_TRUE(MapHandles(EditStripMap::Get(), WM_INITMENUPOPUP))
        << "the strip checks the active document when its menu opens";
    const int coupling = SheetEditorOf(doc, doc->m_CouplingType);
    ASSERT_GE(coupling, 0);
    HWND strip = nullptr;

    // A torque converter in place of the fixture's clutch: nothing to ask.
    const UINT converter = PRESET_COUPLING_FIRST + 2;
    MenuSeen menu = ChooseFromEditStrip(doc, coupling, converter, &strip);
    ASSERT_TRUE(menu.found);
    EXPECT_EQ(strip, menu.owner) << "the strip is told its menu opens";
    ASSERT_STREQ("Torque Converter", doc->m_CouplingType.GetText());
    const float stall = doc->m_Transmission.m_StallSpeed.GetValue();
    ASSERT_FLOAT_EQ(1800.0f, stall);

    // The clutch: warning 207, and Cancel keeps the converter and its values.
    std::string warning;
    menu = ChooseFromEditStrip(doc, coupling, PRESET_COUPLING_CLUTCH, &strip, [&] {
        harness::WhenModal(
            [&](HWND box) {
                warning = dialogs_test::ItemText(box, 0xFFFF);
                harness::ClickButton(box, IDCANCEL);
            },
            "Warning!");
    });
    ASSERT_TRUE(menu.found);
    EXPECT_EQ(0u, warning.find("You Are Selecting A Clutch")) << warning;
    EXPECT_STREQ("Torque Converter", doc->m_CouplingType.GetText());
    EXPECT_TRUE(doc->m_Transmission.m_StallSpeed.IsValid());
    EXPECT_FLOAT_EQ(stall, doc->m_Transmission.m_StallSpeed.GetValue());
    // The strip has gone from over the value, which shows its text again by itself.
    CSimSpecEditCtrl& value = doc->m_pSpecsView->Editor(coupling);
    ASSERT_FALSE(value.HasFocus()) << "the sheet moved on to the next value";
    const int shownText = TextPixelsShown(value);
    value.RedrawWindow();
    EXPECT_GT(shownText, 0) << "the coupling is blank on the screen";
    EXPECT_EQ(TextPixelsShown(value), shownText) << "the coupling is shown otherwise than it paints itself";

    // OK lets the clutch in, without the converter's values.
    menu = ChooseFromEditStrip(doc, coupling, PRESET_COUPLING_CLUTCH, &strip,
                               [] { harness::WhenModal([](HWND box) { harness::ClickButton(box, IDOK); }, "Warning!"); });
    EXPECT_STREQ("Clutch", doc->m_CouplingType.GetText());
    EXPECT_FALSE(doc->m_Transmission.m_StallSpeed.IsValid());
}

}  // namespace
