// The toolbar: buttons and sizes from toolbar resources, button records and styles, the size per docking
// mode computed once and remembered, idle command updates, tooltips, and a frame with a status bar.
#include "bars_test_ids.h"
#include "harness/Harness.h"
#include "toolbars/VXStatusBar.h"
#include "toolbars/VXToolBar.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A frame that enables New, disables Open and checks the option; the last button has no handler at all.
class ToolFrame : public CFrameWnd {
public:
    afx_msg void OnNew() {}
    afx_msg void OnUpdateOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    afx_msg void OnUpdateCheck(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ToolFrame, CFrameWnd)
    ON_COMMAND(ID_TEST_TOOL_NEW, OnNew)
    ON_UPDATE_COMMAND_UI(ID_TEST_TOOL_OPEN, OnUpdateOpen)
    ON_UPDATE_COMMAND_UI(ID_TEST_TOOL_CHECK, OnUpdateCheck)
END_MESSAGE_MAP()

const UINT kStatusIds[] = {0, IDS_TEST_INDICATOR_CAP};

struct ToolBarFixture : ::testing::Test {
    ToolFrame* frame = nullptr;
    VXToolBar bar;
    VXStatusBar status;

    void SetUp() override
    {
        frame = new ToolFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Tools", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM, AFX_IDW_TOOLBAR));
        ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR16));
        ASSERT_TRUE(status.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR));
        ASSERT_TRUE(status.SetIndicators(kStatusIds, 2));
        frame->ShowWindow(SW_SHOWNORMAL);
        frame->RecalcLayout();
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
    bool Enabled(UINT id) { return bar.DefWindowProc(TB_ISBUTTONENABLED, id, 0) != 0; }
    bool Checked(UINT id) { return bar.DefWindowProc(TB_ISBUTTONCHECKED, id, 0) != 0; }
};

TEST_F(ToolBarFixture, ButtonsAndSizesComeFromTheResource)
{
    EXPECT_EQ(5, bar.GetCount());
    EXPECT_EQ(CSize(23, 22), bar.m_sizeButton);
    EXPECT_EQ(CSize(16, 15), bar.m_sizeImage);
    const UINT ids[] = {ID_TEST_TOOL_NEW, ID_TEST_TOOL_OPEN, 0, ID_TEST_TOOL_CHECK, ID_TEST_TOOL_NOHANDLER};
    const int images[] = {0, 1, 8, 2, 3};  // a separator's image field is its width
    for (int i = 0; i < 5; ++i) {
        UINT id, style;
        int image;
        bar.GetButtonInfo(i, id, style, image);
        EXPECT_EQ(ids[i], id) << i;
        EXPECT_EQ(images[i], image) << i;
        EXPECT_EQ(i == 2 ? static_cast<UINT>(VXTB_SEPARATOR) : 0u, style & ~(VXTB_DISABLED | VXTB_CHECKED)) << i;
    }
    EXPECT_EQ(3, bar.CommandToIndex(ID_TEST_TOOL_CHECK));
    EXPECT_EQ(-1, bar.CommandToIndex(9999));
    EXPECT_TRUE(bar.m_hbmImageWell != nullptr);
    EXPECT_EQ(CBRS_EX_ONEAXISSIZE, bar.GetExBarStyle());
    EXPECT_TRUE(bar.m_dwStyle & CBRS_HIDE_INPLACE);

    VXToolBar large;
    ASSERT_TRUE(large.Create(frame, WS_CHILD | CBRS_TOP, AFX_IDW_TOOLBAR));  // the same id is accepted
    ASSERT_TRUE(large.LoadToolBar(IDR_TEST_TOOLBAR20));
    EXPECT_EQ(CSize(27, 27), large.m_sizeButton);
    EXPECT_EQ(CSize(20, 20), large.m_sizeImage);
}

TEST_F(ToolBarFixture, MissingOrTruncatedResourcesAreRefused)
{
    VXToolBar other;
    ASSERT_TRUE(other.Create(frame, WS_CHILD | CBRS_TOP, AFX_IDW_TOOLBAR));
    EXPECT_FALSE(other.LoadToolBar(9876));
    EXPECT_FALSE(other.LoadToolBar(IDR_TEST_TOOLBAR_SHORT));
    EXPECT_EQ(0, other.GetCount());
}

TEST_F(ToolBarFixture, EachModesSizeIsComputedOnceThenRemembered)
{
    VXToolBar fresh;
    ASSERT_TRUE(fresh.Create(frame, WS_CHILD | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM, AFX_IDW_TOOLBAR));
    EXPECT_EQ(CSize(0, 0), fresh.m_szMRUHorzDock);
    ASSERT_TRUE(fresh.LoadToolBar(IDR_TEST_TOOLBAR16));
    // One row: 4 buttons and a separator, plus the side borders 6 + 6; 22 high plus 3 + 3 and the line.
    const CSize horz = fresh.CalcDynamicLayout(0, LM_HORZDOCK | LM_HORZ);
    EXPECT_EQ(CSize(4 * 23 + 8 + 12, 22 + 6 + 2), horz);
    EXPECT_FALSE(fresh.m_bHorzDockSizeStale);
    EXPECT_TRUE(fresh.m_bVertDockSizeStale);
    EXPECT_EQ(horz, fresh.CalcDynamicLayout(500, LM_HORZDOCK | LM_HORZ));  // no commit: no measuring
    // Docked left or right: one button a row, the separator's gap two thirds of its width.
    const CSize vert = fresh.CalcDynamicLayout(0, LM_VERTDOCK);
    EXPECT_EQ(CSize(23 + 6, 4 * 22 + 5 + 14), vert);
    EXPECT_EQ(vert, fresh.m_szMRUVertDock);
}

// Where the bar shows its buttons: the top-left corner of each that is not a separator.
std::vector<CPoint> ButtonCorners(VXToolBar& bar)
{
    std::vector<CPoint> corners;
    for (int i = 0; i < bar.GetCount(); ++i) {
        if (bar.GetButtonStyle(i) & VXTB_SEPARATOR)
            continue;
        CRect rect;
        bar.GetItemRect(i, &rect);
        corners.push_back(rect.TopLeft());
    }
    return corners;
}

// How many rows and columns the buttons stand in.
CSize Grid(const std::vector<CPoint>& corners)
{
    std::set<int> xs, ys;
    for (const CPoint& corner : corners) {
        xs.insert(corner.x);
        ys.insert(corner.y);
    }
    return CSize(static_cast<int>(xs.size()), static_cast<int>(ys.size()));
}

TEST_F(ToolBarFixture, TheButtonsStandAsThePlaceTheBarIsInLaysThemOut)
{
    bar.SetBarStyle(bar.m_dwStyle | CBRS_SIZE_DYNAMIC);
    // A drag measures every place a bar may go: docked at the top, on a side, and floating (here in a
    // frame narrower than the row). The buttons stay in the row of the top.
    bar.CalcDynamicLayout(0, LM_HORZ | LM_HORZDOCK);
    bar.CalcDynamicLayout(0, LM_VERTDOCK);
    bar.CalcDynamicLayout(60, LM_HORZ | LM_COMMIT);
    EXPECT_EQ(CSize(4, 1), Grid(ButtonCorners(bar))) << "docked at the top";
    const DWORD dwOther = bar.m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING);
    const struct {
        DWORD dwStyle;
        const char* place;
        CSize grid;  // columns, rows
    } places[] = {
        {dwOther | CBRS_ALIGN_LEFT, "on the left", CSize(1, 4)},
        {dwOther | CBRS_ALIGN_TOP | CBRS_FLOATING, "floating", CSize(2, 2)},
        {dwOther | CBRS_ALIGN_RIGHT, "on the right", CSize(1, 4)},
        {dwOther | CBRS_ALIGN_BOTTOM, "at the bottom", CSize(4, 1)},
    };
    for (const auto& place : places) {
        bar.SetBarStyle(place.dwStyle);
        EXPECT_EQ(place.grid, Grid(ButtonCorners(bar))) << place.place;
    }
}

TEST_F(ToolBarFixture, IdleCommandUpdatesEnableAndCheckButtons)
{
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(Enabled(ID_TEST_TOOL_NEW));
    EXPECT_FALSE(Enabled(ID_TEST_TOOL_OPEN));
    EXPECT_TRUE(Enabled(ID_TEST_TOOL_CHECK));
    EXPECT_TRUE(Checked(ID_TEST_TOOL_CHECK));
    EXPECT_TRUE(bar.GetButtonStyle(3) & VXTB_CHECKBOX);
    EXPECT_FALSE(Enabled(ID_TEST_TOOL_NOHANDLER));
    EXPECT_TRUE(bar.GetButtonStyle(4) & VXTB_DISABLED);
}

TEST_F(ToolBarFixture, DisablingAPressedButtonReleasesIt)
{
    bar.SetButtonStyle(1, bar.GetButtonStyle(1) | VXTB_PRESSED);
    EXPECT_TRUE(bar.DefWindowProc(TB_ISBUTTONPRESSED, ID_TEST_TOOL_OPEN, 0));
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(bar.DefWindowProc(TB_ISBUTTONPRESSED, ID_TEST_TOOL_OPEN, 0));
    EXPECT_FALSE(Enabled(ID_TEST_TOOL_OPEN));
}

TEST_F(ToolBarFixture, AnUnchangedStyleLeavesTheButtonsAlone)
{
    bar.m_bDelayedButtonLayout = FALSE;
    bar.SetButtonStyle(0, bar.GetButtonStyle(0));
    EXPECT_FALSE(bar.m_bDelayedButtonLayout);
    bar.SetButtonStyle(0, bar.GetButtonStyle(0) | VXTB_CHECKED);
    EXPECT_TRUE(bar.m_bDelayedButtonLayout);
    EXPECT_TRUE(Checked(ID_TEST_TOOL_NEW));
}

TEST_F(ToolBarFixture, ButtonTextsAreAddedOnceAndFoundByIndex)
{
    EXPECT_EQ("", std::string(bar.GetButtonText(0)));
    ASSERT_TRUE(bar.SetButtonText(0, "New"));
    ASSERT_TRUE(bar.SetButtonText(1, "Open"));
    ASSERT_TRUE(bar.SetButtonText(3, "New"));
    EXPECT_EQ("New", std::string(bar.GetButtonText(0)));
    EXPECT_EQ("Open", std::string(bar.GetButtonText(1)));
    EXPECT_EQ("New", std::string(bar.GetButtonText(3)));
    EXPECT_EQ("", std::string(bar.GetButtonText(4)));
    EXPECT_EQ(2u, bar.m_pStringMap->size());
}

TEST_F(ToolBarFixture, HeightSpreadsAroundTheButtonsAndAShortfallGoesToTheBottom)
{
    // The bottom border line takes 2 pixels of the height.
    bar.SetHeight(22 + 2 + 7);
    EXPECT_EQ(4, bar.m_cyTopBorder);
    EXPECT_EQ(3, bar.m_cyBottomBorder);
    CTraceCapture trace;
    bar.SetHeight(20);
    EXPECT_EQ(0, bar.m_cyTopBorder);
    EXPECT_EQ(-4, bar.m_cyBottomBorder);
    EXPECT_EQ("Warning: VXToolBar::SetHeight(20) is smaller than button.\n", trace.Text());
}

TEST_F(ToolBarFixture, TooltipsTakeThePromptAfterTheLineBreak)
{
    CRect rect;
    bar.GetItemRect(1, &rect);
    TOOLINFO ti = {};
    ti.cbSize = sizeof(TOOLINFO);
    EXPECT_EQ(static_cast<int>(ID_TEST_TOOL_OPEN), bar.OnToolHitTest(rect.CenterPoint(), &ti));
    EXPECT_EQ(bar.m_hWnd, ti.hwnd);
    EXPECT_EQ(static_cast<UINT_PTR>(ID_TEST_TOOL_OPEN), ti.uId);
    EXPECT_EQ(LPSTR_TEXTCALLBACK, ti.lpszText);
    CRect sep;
    bar.GetItemRect(2, &sep);
    EXPECT_EQ(-1, bar.OnToolHitTest(CPoint(sep.left + 2, sep.top + 2), nullptr));

    TOOLTIPTEXTA ttt = {};
    ttt.hdr.hwndFrom = bar.m_hWnd;
    ttt.hdr.idFrom = ti.uId;
    ttt.hdr.code = TTN_NEEDTEXTA;
    frame->SendMessage(WM_NOTIFY, ti.uId, reinterpret_cast<LPARAM>(&ttt));
    ASSERT_TRUE(ttt.lpszText != nullptr);
    EXPECT_EQ("Open", std::string(ttt.lpszText));
}

TEST_F(ToolBarFixture, FrameLaysOutBothBarsAndTheStatusPaneShowsMessages)
{
    CRect rcBar, rcStatus, rcClient;
    bar.GetWindowRect(&rcBar);
    status.GetWindowRect(&rcStatus);
    frame->ScreenToClient(&rcBar);
    frame->ScreenToClient(&rcStatus);
    frame->GetClientRect(&rcClient);
    // The frame's stretched layout gives the toolbar the whole width at the top, one row high.
    EXPECT_EQ(CRect(0, 0, rcClient.Width(), 22 + 6 + 2), rcBar);
    EXPECT_EQ(rcClient.bottom, rcStatus.bottom);
    EXPECT_EQ(rcClient.Width(), rcStatus.Width());
    EXPECT_EQ(status.CalcFixedLayout(TRUE, TRUE).cy, rcStatus.Height());
    frame->SetMessageText("Working");
    char text[32] = "";
    status.DefWindowProc(SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ("Working", std::string(text));
}

TEST_F(ToolBarFixture, BorderLinesTakeTheFaceColourUnlessThreeDimensional)
{
    // The bottom border's line is the window's last row.
    CRect rcWindow;
    bar.GetWindowRect(&rcWindow);
    const int y = rcWindow.Height() - 1;
    auto pixel = [&]() {
        bar.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        return harness::CaptureWindow(bar.m_hWnd, true)->Pixel(40, y);
    };
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), pixel());
    bar.ModifyExBarStyle(0, CBRS_EX_3DBORDERS, FALSE);
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), pixel());
}

}  // namespace
