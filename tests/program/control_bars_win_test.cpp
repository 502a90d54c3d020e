// The program's bars as a user meets them, through the messages the mouse and keyboard send: a toolbar
// button's tooltip and its prompt in the status bar while the mouse is over it, the bar menu of a right
// click, a toolbar dragged to another side of the frame, and the File menu's keys.
#include "ProgramDriver.h"
#include "PopupMenuScript.h"
#include "ToolbarPoints.h"
#include "UserMouse.h"

#include "MainFrameIds.h"
#include "classlib/win/ThreadState.h"
#include "docking/VXControlBarRes.h"
#include "harness/Harness.h"
#include "toolbars/VXStatusBar.h"
#include "toolbars/VXToolBar.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace program;

namespace {

// Index of the "Open" button of the main toolbar and of the separator after "Print".
const int kOpenButton = 1;
const int kSeparatorAfterPrint = 4;

std::string StatusText()
{
    char text[256] = "";
    ::SendMessageA(MainFrame()->StatusBar().m_hWnd, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    return text;
}

CPoint ItemCentre(VXToolBar& bar, int index)
{
    CRect rect;
    bar.GetItemRect(index, &rect);
    return rect.CenterPoint();
}

// The mouse moved to a point of the bar (client coordinates), as a user moves it.
void MoveMouseTo(CWnd& bar, CPoint point)
{
    bar.ClientToScreen(&point);
    MoveMouse(point);
}

// Holds Ctrl down in this thread's keyboard state while it lives.
class CtrlDown {
public:
    CtrlDown()
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        ::memcpy(state, m_saved, sizeof state);
        state[VK_CONTROL] = 0x80;
        ::SetKeyboardState(state);
    }
    ~CtrlDown() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

}  // namespace

TEST(ProgramBars, HoveringAToolbarButtonShowsItsTooltipAndItsPromptInTheStatusBar)
{
    harness::PointerScope pointer;
    VXToolBar& bar = MainFrame()->MainToolBar();
    MoveMouseTo(bar, ItemCentre(bar, kOpenButton));
    EXPECT_EQ("Open an existing setup", StatusText());

    // The thread's tooltip control holds the button as its tool, and asks the program for its text.
    CToolTipCtrl* pTip = AfxGetThreadState()->pToolTip;
    ASSERT_NE(nullptr, pTip);
    EXPECT_EQ(1, static_cast<int>(pTip->SendMessage(TTM_GETTOOLCOUNT)));
    EXPECT_EQ("Open", ToolTipText(*pTip, bar.m_hWnd, ID_FILE_OPEN));
    // It shows after its delay, over the button.
    EXPECT_TRUE(harness::PumpUntil([pTip] { return pTip->IsWindowVisible() != FALSE; }));

    // Over the separator there is no tool: the idle prompt comes back.
    MoveMouseTo(bar, ItemCentre(bar, kSeparatorAfterPrint));
    EXPECT_EQ("Ready", StatusText());
    // Leaving the bar from a button does the same.
    MoveMouseTo(bar, ItemCentre(bar, kOpenButton));
    EXPECT_EQ("Open an existing setup", StatusText());
    ::PostMessage(bar.m_hWnd, WM_MOUSELEAVE, 0, 0);
    harness::PumpUntilIdle();
    EXPECT_EQ("Ready", StatusText());
}

TEST(ProgramBars, ARightClickOnAToolbarOpensTheBarMenuWhoseHideHidesIt)
{
    VXToolBar& bar = MainFrame()->ChartToolBar();
    ASSERT_TRUE(bar.IsWindowVisible());
    CRect rect;
    bar.GetWindowRect(&rect);
    {
        // Down to the second item, "Hide", and Enter.
        PopupMenuScript menu({VK_DOWN, VK_DOWN, VK_RETURN});
        ::PostMessage(bar.m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(bar.m_hWnd),
                      MAKELPARAM(rect.left + 5, rect.top + 5));
        harness::PumpUntilIdle();
        EXPECT_EQ((std::vector<std::string>{"Allow Docking", "Hide"}), menu.Texts());
    }
    harness::PumpUntilIdle();
    EXPECT_FALSE(bar.IsWindowVisible());
    // The View menu brings it back.
    PostCommand(ID_VIEW_CHART_TOOLBAR);
    EXPECT_TRUE(bar.IsWindowVisible());
}

TEST(ProgramBars, DraggingAToolbarDocksItOnTheSideWhereItIsReleased)
{
    VXToolBar& bar = MainFrame()->TrackToolBar();
    ASSERT_NE(nullptr, bar.m_pDockBar);
    EXPECT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_RIGHT), static_cast<UINT>(bar.m_pDockBar->GetDlgCtrlID()));
    // Pressed on the bar away from its buttons; released near the bottom of the frame.
    const CPoint start = PointOnNoButton(bar);
    ASSERT_NE(CPoint(-1, -1), start) << "the bar has no place without a button";
    CRect client;
    MainFrame()->GetClientRect(&client);
    MainFrame()->ClientToScreen(&client);
    const CPoint drop(client.left + 300, client.bottom - 30);
    {
        harness::PointerScope pointer;
        Drag(start, drop);
    }
    ASSERT_NE(nullptr, bar.m_pDockBar);
    EXPECT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_BOTTOM), static_cast<UINT>(bar.m_pDockBar->GetDlgCtrlID()));
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(nullptr, ::GetCapture());

    // Back beside the chart toolbar, as the program starts.
    CRect chart;
    MainFrame()->ChartToolBar().GetWindowRect(&chart);
    MainFrame()->DockControlBar(&bar, AFX_IDW_DOCKBAR_RIGHT, &chart);
    MainFrame()->RecalcLayout();
    EXPECT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_RIGHT), static_cast<UINT>(bar.m_pDockBar->GetDlgCtrlID()));
}

TEST(ProgramBars, CtrlOOpensAVehicleThroughTheOpenDialog)
{
    NewDocumentsScope scope;
    const int before = DocumentCount();
    const std::string path = FixturePath("formula1_monaco.cvn");
    harness::WhenModal([path](HWND hDlg) { AnswerFileDialog(hDlg, path); }, "Open");
    {
        CtrlDown ctrl;
        MainFrame()->PostMessage(WM_KEYDOWN, 'O', 0x00180001);
        harness::PumpUntilIdle();
    }
    EXPECT_TRUE(harness::ModalActionsDone()) << "Ctrl+O opened no Open dialog";
    ASSERT_EQ(before + 1, DocumentCount());
    ASSERT_NE(nullptr, ActiveDocument());
    EXPECT_STREQ("Formula 1", ActiveDocument()->m_VehicleType.GetText());
}
