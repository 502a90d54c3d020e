// The status bar: indicator panes from string resources, the stretching message pane, texts sent at
// once or at the next paint, disabled panes, idle command updates, and the window-text messages.
#include "bars_test_ids.h"
#include "harness/Harness.h"
#include "toolbars/VXStatusBar.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// A frame whose command updates drive the CAP pane: its text and whether it is enabled.
class IndicatorFrame : public CFrameWnd {
public:
    // Fields read by OnUpdateCap, so a test can change the CAP pane's text and enabled state
    // through idle command updates.
    CString m_strCap = "CAP";
    BOOL m_bCapOn = TRUE;
    afx_msg void OnUpdateCap(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(m_bCapOn);
        pCmdUI->SetText(m_strCap);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(IndicatorFrame, CFrameWnd)
    ON_UPDATE_COMMAND_UI(IDS_TEST_INDICATOR_CAP, OnUpdateCap)
END_MESSAGE_MAP()

const UINT kIndicators[] = {0, IDS_TEST_INDICATOR_CAP, IDS_TEST_INDICATOR_NUM, IDS_TEST_INDICATOR_SCRL};

// The frame is heap-allocated and destroyed in TearDown. The bar is a child of the frame, so its
// window goes with the frame's.
struct StatusBarFixture : ::testing::Test {
    IndicatorFrame* frame = nullptr;
    VXStatusBar bar;

    void SetUp() override
    {
        frame = new IndicatorFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Status", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 300)));
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR));
        // The id 0 at index 0 becomes the message pane; the other three panes take their text from
        // string resources.
        ASSERT_TRUE(bar.SetIndicators(kIndicators, 4));
        frame->ShowWindow(SW_SHOWNORMAL);
        frame->RecalcLayout();
        // Layout and the first paint finish before any test reads the panes.
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
    // What the control itself shows in a pane.
    std::string Shown(int nIndex)
    {
        char buffer[256] = "";
        // DefWindowProc goes straight to the common control, so this returns what the control
        // shows, not the bar's stored pane text.
        bar.DefWindowProc(SB_GETTEXT, nIndex, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    int TextWidth(const char* text)
    {
        CClientDC dc(&bar);
        // Measures with the bar's own font, so widths match the pane widths; the old object is
        // selected back before the DC is released.
        HGDIOBJ old = ::SelectObject(dc.m_hDC, reinterpret_cast<HFONT>(bar.SendMessage(WM_GETFONT)));
        SIZE size;
        ::GetTextExtentPoint32(dc.m_hDC, text, static_cast<int>(strlen(text)), &size);
        ::SelectObject(dc.m_hDC, old);
        return size.cx;
    }
};

TEST_F(StatusBarFixture, IndicatorsTakeTheirStringsAndTheMessagePaneStretches)
{
    EXPECT_EQ(4, bar.GetCount());
    EXPECT_EQ(static_cast<UINT>(SBPS_STRETCH | SBPS_NOBORDERS), bar.GetPaneStyle(0));
    // The stretching pane's cxText is a quarter of the screen width: a screen 1024 pixels wide
    // gives 256.
    EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN) / 4, bar.GetPane(0).cxText);
    const char* texts[] = {"CAP", "NUM", "SCRL"};
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(texts[i - 1], std::string(bar.GetPaneText(i)));
        EXPECT_EQ(TextWidth(texts[i - 1]), bar.GetPane(i).cxText);
        EXPECT_EQ(texts[i - 1], Shown(i));
    }
    // The message pane takes every spare pixel: the last pane ends at the inside's right edge.
    int edges[4] = {};
    ASSERT_EQ(4, bar.DefWindowProc(SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges)));
    CRect inside;
    bar.GetWindowRect(&inside);
    inside.OffsetRect(-inside.left, -inside.top);
    bar.CalcInsideRect(inside, TRUE);
    int borders[3] = {};
    bar.DefWindowProc(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    // The last edge is the inside width plus the horizontal border. The edge before it is smaller
    // by the gap border, the last pane's text width and 6 more: inside 590, border 0, gap 2 and
    // text 30 give 590 and 552.
    EXPECT_EQ(inside.Width() + borders[0], edges[3]);
    EXPECT_EQ(edges[3] - borders[2] - bar.GetPane(3).cxText - 6, edges[2]);
    EXPECT_EQ(2, bar.CommandToIndex(IDS_TEST_INDICATOR_NUM));
    EXPECT_EQ(-1, bar.CommandToIndex(12345));
}

TEST_F(StatusBarFixture, MissingIndicatorStringGivesTwoSpaces)
{
    const UINT ids[] = {ID_TEST_INDICATOR_NOSTRING};
    ASSERT_TRUE(bar.SetIndicators(ids, 1));
    // An indicator id with no string resource gets two spaces as its text and their width as its
    // pane width.
    EXPECT_EQ("  ", std::string(bar.GetPaneText(0)));
    EXPECT_EQ(TextWidth("  "), bar.GetPane(0).cxText);
}

TEST_F(StatusBarFixture, DeferredTextAppearsAtTheNextPaint)
{
    // FALSE defers the update: the stored text changes at once, but the control keeps the old text
    // until a paint, which UpdateWindow forces synchronously.
    ASSERT_TRUE(bar.SetPaneText(2, "LATER", FALSE));
    EXPECT_EQ("NUM", Shown(2));
    EXPECT_EQ("LATER", std::string(bar.GetPaneText(2)));
    bar.Invalidate();
    bar.UpdateWindow();
    EXPECT_EQ("LATER", Shown(2));
    EXPECT_EQ(0u, bar.GetPane(2).nStateFlags & VXStatusBar::sbTextPending);
}

TEST_F(StatusBarFixture, ADisabledPaneKeepsItsTextButShowsNone)
{
    // A disabled pane keeps its stored text while the control shows none; clearing the style shows
    // the text again.
    bar.SetPaneStyle(1, bar.GetPaneStyle(1) | SBPS_DISABLED);
    EXPECT_EQ("", Shown(1));
    EXPECT_EQ("CAP", std::string(bar.GetPaneText(1)));
    bar.SetPaneStyle(1, bar.GetPaneStyle(1) & ~SBPS_DISABLED);
    EXPECT_EQ("CAP", Shown(1));
}

TEST_F(StatusBarFixture, IdleCommandUpdatesSetTextAndEnable)
{
    frame->m_strCap = "caps";
    harness::PumpUntilIdle();
    // Sending WM_IDLEUPDATECMDUI runs the command updates at a known moment instead of waiting for
    // idle processing.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ("caps", Shown(1));
    frame->m_bCapOn = FALSE;
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(bar.GetPaneStyle(1) & SBPS_DISABLED);
    EXPECT_EQ("", Shown(1));
    // Panes without a handler are left alone, not disabled.
    EXPECT_FALSE(bar.GetPaneStyle(2) & SBPS_DISABLED);
}

TEST_F(StatusBarFixture, WindowTextGoesThroughTheMessagePane)
{
    EXPECT_EQ(TRUE, bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Hello")));
    EXPECT_EQ("Hello", Shown(0));
    EXPECT_EQ(5, bar.SendMessage(WM_GETTEXTLENGTH));
    // With a buffer of max characters, at most max - 1 are copied plus a terminator, and the
    // result counts only the copied characters.
    struct Case {
        int max;
        const char* copied;
        LRESULT result;
    } cases[] = {
        {5, "Hell", 4},  // the characters copied, without the terminator
        {6, "Hello", 5},
        {64, "Hello", 5},
        {1, "", 0},
    };
    for (const Case& c : cases) {
        char buffer[64];
        memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(c.result, bar.SendMessage(WM_GETTEXT, c.max, reinterpret_cast<LPARAM>(buffer))) << c.max;
        EXPECT_EQ(c.copied, std::string(buffer)) << c.max;
    }
    char buffer[8] = "keep";
    // A size of 0 writes nothing, so the buffer keeps its old contents.
    EXPECT_EQ(0, bar.SendMessage(WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_EQ("keep", std::string(buffer));

    // The frame's message string arrives the same way.
    frame->SetMessageText("Ready");
    EXPECT_EQ("Ready", Shown(0));
}

TEST_F(StatusBarFixture, WithoutAMessagePaneTheWindowTextIsRefused)
{
    const UINT ids[] = {IDS_TEST_INDICATOR_CAP};
    // With only the CAP pane there is no message pane, so the text is refused, reads back empty
    // and has length 0.
    ASSERT_TRUE(bar.SetIndicators(ids, 1));
    EXPECT_EQ(FALSE, bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Hello")));
    char buffer[8] = "x";
    EXPECT_EQ(0, bar.SendMessage(WM_GETTEXT, 8, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_EQ("", std::string(buffer));
    EXPECT_EQ(0, bar.SendMessage(WM_GETTEXTLENGTH));
}

TEST_F(StatusBarFixture, HeightNeverBelowTheControlsMinimum)
{
    // Only the horizontal call with stretching gives a size: its height is the natural height and
    // its width is 32767. Once SB_SETMINHEIGHT raises m_nMinHeight, the height follows it.
    const int natural = bar.CalcFixedLayout(FALSE, TRUE).cy;
    EXPECT_GT(natural, 0);
    EXPECT_EQ(32767, bar.CalcFixedLayout(FALSE, TRUE).cx);
    EXPECT_EQ(CSize(0, 0), bar.CalcFixedLayout(FALSE, FALSE));
    bar.SendMessage(SB_SETMINHEIGHT, natural + 15);
    EXPECT_EQ(natural + 15, bar.m_nMinHeight);
    EXPECT_EQ(natural + 15, bar.CalcFixedLayout(FALSE, TRUE).cy);
}

}  // namespace
