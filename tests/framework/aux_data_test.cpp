// The shared drawing data: the look decided by the system version, the colours and cursors read from
// the system and refreshed after a colour change (and the flat tab strip's buttons painted with them),
// and the window trace with its parent chain.
#include "TabTestParent.h"
#include "docking/VXAuxData.h"
#include "docking/VXTraceWindow.h"
#include "harness/Harness.h"
#include "tabs/VXTabControl.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(AuxData, TheLookFollowsTheMajorVersionInTheLowByte)
{
    struct Case {
        DWORD dwVersion;
        BOOL bWin95;
        int nBorder;
    } cases[] = {
        {0x00000003, FALSE, 1},  // 3.0
        {0x00005F03, FALSE, 1},  // 3.95: the minor version does not count
        {0x80000003, FALSE, 1},  // high bits (build, platform) do not count
        {0x00000004, TRUE, 2},   // 4.0
        {0x00000A05, TRUE, 2},   // 5.10
        {0x23F0000A, TRUE, 2},   // 10.0 with a build number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.dwVersion);
        EXPECT_EQ(VXIsWin95Version(c.dwVersion), c.bWin95);
        VXAuxData data(c.dwVersion);
        EXPECT_EQ(data.bWin95, c.bWin95);
        EXPECT_EQ(data.cxBorder2, c.nBorder);
        EXPECT_EQ(data.cyBorder2, c.nBorder);
    }
}

TEST(AuxData, TheSharedObjectHoldsTheSystemColoursAndTheArrowCursor)
{
    EXPECT_TRUE(g_AuxData.bWin95);  // every system the program runs on is past version 3
    EXPECT_EQ(g_AuxData.cxBorder2, 2);
    EXPECT_EQ(g_AuxData.clrBtnFace, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(g_AuxData.clrBtnShadow, ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(g_AuxData.clrBtnHilite, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(g_AuxData.clrWindowFrame, ::GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(g_AuxData.hcurArrow, ::LoadCursor(NULL, IDC_ARROW));
    EXPECT_TRUE(g_AuxData.hcurArrow != NULL);
    EXPECT_TRUE(g_AuxData.hcurHSplitBar == NULL);
    EXPECT_TRUE(g_AuxData.hcurVSplitBar == NULL);
}

// Changes four system colours for the test's lifetime and puts them back afterwards.
class SysColorChange {
public:
    SysColorChange(COLORREF face, COLORREF shadow, COLORREF hilite, COLORREF frame)
    {
        COLORREF values[4] = {face, shadow, hilite, frame};
        for (int i = 0; i < 4; ++i)
            m_old[i] = ::GetSysColor(m_index[i]);
        m_bChanged = ::SetSysColors(4, m_index, values);
    }
    ~SysColorChange()
    {
        if (m_bChanged)
            ::SetSysColors(4, m_index, m_old);
        g_AuxData.UpdateSysColors();
    }
    BOOL m_bChanged;

private:
    INT m_index[4] = {COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_WINDOWFRAME};
    COLORREF m_old[4];
};

TEST(AuxData, AfterAColourChangeNewlyPaintedButtonsUseTheNewColours)
{
    TabTestParent parent;
    ASSERT_TRUE(parent.CreateParent(400, 60));
    VXTabControl strip;
    int nHeight = ::GetSystemMetrics(SM_CYHSCROLL) + 1;
    ASSERT_TRUE(strip.Create(WS_VISIBLE | VXTCS_ALLBUTTONS, CRect(0, 0, 300, nHeight), &parent, 100));
    CRect rc;
    strip.GetButtonRect(VXTAB_BUTTON_FIRST, rc);
    // The frame line along the top, the highlight down the left side and the face inside, clear of the arrow.
    CPoint face(rc.left + 3, rc.top + 3), frame(rc.left + 3, rc.top), hilite(rc.left, rc.top + 3);

    const COLORREF newFace = RGB(10, 200, 30), newShadow = RGB(90, 20, 120), newHilite = RGB(250, 240, 10),
                   newFrame = RGB(0, 0, 170);
    SysColorChange change(newFace, newShadow, newHilite, newFrame);
    ASSERT_TRUE(change.m_bChanged);
    ASSERT_EQ(::GetSysColor(COLOR_BTNFACE), newFace);
    // Until the frames pass on the change, the shared data keeps the old colours.
    EXPECT_NE(g_AuxData.clrBtnFace, newFace);

    g_AuxData.UpdateSysColors();
    EXPECT_EQ(g_AuxData.clrBtnFace, newFace);
    EXPECT_EQ(g_AuxData.clrBtnShadow, newShadow);
    EXPECT_EQ(g_AuxData.clrBtnHilite, newHilite);
    EXPECT_EQ(g_AuxData.clrWindowFrame, newFrame);

    auto canvas = harness::CaptureWindow(strip.m_hWnd);
    EXPECT_EQ(canvas->Pixel(face.x, face.y), newFace);
    EXPECT_EQ(canvas->Pixel(frame.x, frame.y), newFrame);
    EXPECT_EQ(canvas->Pixel(hilite.x, hilite.y), newHilite);
    // All tabs fit (there are none), so the arrows are greyed in the shadow colour.
    VXTabArrow arrow = VXTabArrowOf(VXTAB_BUTTON_LEFT, [&] {
        CRect r;
        strip.GetButtonRect(VXTAB_BUTTON_LEFT, r);
        return r;
    }());
    EXPECT_EQ(canvas->Pixel(arrow.tri[0].x + 2, arrow.tri[0].y), newShadow);
}

// A window of no framework object, a frame-less CWnd child inside it and a tab strip inside that.
class TraceWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_hWndRaw = ::CreateWindowExA(0, "STATIC", "outer window", WS_POPUP, 0, 0, 200, 100, NULL, NULL,
                                      ::GetModuleHandle(NULL), NULL);
        ASSERT_TRUE(m_hWndRaw != NULL);
        ASSERT_TRUE(m_middle.CreateEx(0, AfxRegisterWndClass(0), "middle", WS_CHILD, CRect(0, 0, 100, 50),
                                      CWnd::FromHandle(m_hWndRaw), 1));
        ASSERT_TRUE(m_strip.Create(0, CRect(0, 0, 80, 20), &m_middle, 2));
    }
    void TearDown() override
    {
        if (m_strip.m_hWnd)
            m_strip.DestroyWindow();
        if (m_middle.m_hWnd)
            m_middle.DestroyWindow();
        ::DestroyWindow(m_hWndRaw);
    }
    HWND m_hWndRaw = NULL;
    CWnd m_middle;
    VXTabControl m_strip;
};

TEST_F(TraceWindowTest, NamesTheWindowItsCaptionAndTheClassesOfItsParents)
{
    CString expected;
    expected.Format("[<hwnd=0x%lx, caption='middle', winchain='CWnd:?" "?" "?'>]",
                    (unsigned long)(ULONG_PTR)m_middle.m_hWnd);
    EXPECT_STREQ(VXFormatWindowTrace("[", m_middle.m_hWnd, "]"), expected);
    EXPECT_STREQ(VXWindowChain(m_strip.m_hWnd), "VXTabControl:CWnd:???");
    EXPECT_STREQ(VXWindowChain(m_hWndRaw), "???");
}

TEST_F(TraceWindowTest, NoWindowAndMissingTextsArePrintedPlainly)
{
    EXPECT_STREQ(VXFormatWindowTrace("a ", NULL, " b"), "a null b");
    EXPECT_STREQ(VXFormatWindowTrace(NULL, NULL, NULL), "null");
    std::ostringstream out;
    TraceWindow(&out, NULL, (const CWnd*)NULL, "\n");
    EXPECT_EQ(out.str(), "null\n");
    std::string line = (LPCTSTR)VXFormatWindowTrace(NULL, m_hWndRaw, NULL);
    EXPECT_EQ(line.substr(0, 7), "<hwnd=0");
    EXPECT_EQ(line.substr(line.size() - 1), ">");
}

TEST_F(TraceWindowTest, GoesToTheStreamWhenGivenElseToTheTrace)
{
    CString expected = VXFormatWindowTrace("x", m_strip.m_hWnd, "y");
    {
        CTraceCapture trace;
        std::ostringstream out;
        TraceWindow(&out, "x", &m_strip, "y");
        EXPECT_EQ(out.str(), (LPCTSTR)expected);
        EXPECT_EQ(trace.Text(), "");
    }
    CTraceCapture trace;
    TraceWindow(NULL, "x", m_strip.m_hWnd, "y");
    EXPECT_EQ(trace.Text(), (LPCTSTR)expected);
}

TEST_F(TraceWindowTest, LongCaptionsAndLongChainsAreCut)
{
    std::string caption(400, 'c');
    ::SetWindowTextA(m_middle.m_hWnd, caption.c_str());
    std::string line = (LPCTSTR)VXFormatWindowTrace(NULL, m_middle.m_hWnd, NULL);
    EXPECT_NE(line.find("caption='" + std::string(255, 'c') + "'"), std::string::npos);
    EXPECT_EQ(line.find(std::string(256, 'c')), std::string::npos);

    // "VXTabControl" (12) + ":CWnd" (5) = 17 fits in 20; ":???" would not.
    EXPECT_STREQ(VXWindowChain(m_strip.m_hWnd, 20), "VXTabControl:CWnd...");
    EXPECT_STREQ(VXWindowChain(m_strip.m_hWnd, 21), "VXTabControl:CWnd:???");
    EXPECT_STREQ(VXWindowChain(m_strip.m_hWnd, 5), "...");
}

}  // namespace
