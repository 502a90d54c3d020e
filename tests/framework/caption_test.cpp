// The drawn frame caption under Wine: gradient and caption pixels in a memory DC, and a frame that hands its
// messages to the caption (enabling, activation, title changes, the customisation lock).
#include "frames/CaptionGradient.h"
#include "Colours.h"
#include "frames/CaptionLayout.h"
#include "frames/VXFrameCaption.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Background fill that the tests expect no caption drawing to use, so untouched pixels stand out.
const COLORREF kMagenta = RGB(255, 0, 255);

// A frame that draws its own caption, wired the way the framework's frames do it.
class CaptionFrame : public CFrameWnd {
public:
    // The caption is built with a pointer to this frame before Create, so it sees the messages
    // Create sends.
    CaptionFrame() : m_caption(this, VXFrameCaption::redrawSend) {}
    // The caption sees each message first; when it handles one it returns TRUE, and the frame's
    // own message map is skipped.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (m_caption.OnWndMsg(message, wParam, lParam, pResult))
            return TRUE;
        return CFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
    // CFrameWnd's default would delete this object, which lives in the fixture or on the stack.
    void PostNcDestroy() override {}  // owned by the test
    VXFrameCaption m_caption;
};

class CaptionFrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A title with a hyphen, so the caption splits it into an application part and a document
        // part.
        ASSERT_TRUE(m_frame.Create(NULL, "Corvane - Vehicle1", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200)));
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        // A test may already have destroyed the window.
        if (m_frame.GetSafeHwnd())
            m_frame.DestroyWindow();
    }
    CaptionFrame m_frame;
};

// Counts the pixels of one colour in columns [x0, x1) of a canvas.
int CountColour(const harness::MemoryCanvas& canvas, int x0, int x1, COLORREF colour)
{
    int count = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = 0; y < canvas.height(); ++y)
            count += canvas.Pixel(x, y) == colour ? 1 : 0;
    return count;
}

// Measures text in the system caption font, italic or upright; the tests use italic for the
// application part and upright for the document part.
int CaptionTextWidth(const CString& text, BOOL bItalic)
{
    NONCLIENTMETRICS ncm = {};
    ncm.cbSize = sizeof(ncm);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
    ncm.lfCaptionFont.lfItalic = (BYTE)bItalic;
    HFONT hFont = ::CreateFontIndirect(&ncm.lfCaptionFont);
    HDC hDC = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(hDC, text, text.GetLength(), &size);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    ::DeleteObject(hFont);
    return size.cx;
}

}  // namespace

TEST(CaptionPixels, GradientFillsItsBandsAndLeavesTheBottomRowAndTheRightAlone)
{
    harness::MemoryCanvas canvas(130, 10, kMagenta);
    // 120 pixels in 60 steps gives 2-pixel bands, the blue rising by 1088 / 256 per band.
    VXFrameCaption::DrawGradient(&canvas.dc(), CRect(0, 0, 120, 8), 60, RGB(0, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(canvas.Pixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(canvas.Pixel(1, 6), RGB(0, 0, 0));
    EXPECT_EQ(canvas.Pixel(2, 0), RGB(0, 0, 4));
    EXPECT_EQ(canvas.Pixel(3, 3), RGB(0, 0, 4));
    // Band 59, at 118 and 119: 59 * 1088 / 256 = 250.
    EXPECT_EQ(canvas.Pixel(118, 0), RGB(0, 0, 250));
    EXPECT_EQ(canvas.Pixel(119, 6), RGB(0, 0, 250));
    EXPECT_EQ(canvas.Pixel(120, 0), kMagenta);  // right edge is exclusive
    EXPECT_EQ(canvas.Pixel(60, 7), kMagenta);   // bottom row stays (null pen)
    // The row below the rectangle is untouched too.
    EXPECT_EQ(canvas.Pixel(60, 8), kMagenta);
}

TEST(CaptionPixels, GradientBandsMatchTheArithmeticPixelByPixel)
{
    harness::MemoryCanvas canvas(50, 4, kMagenta);
    const CRect rect(5, 0, 45, 4);
    // 40 pixels with 60 steps: one band per pixel.
    VXFrameCaption::DrawGradient(&canvas.dc(), rect, 60, RGB(0, 0, 0), RGB(200, 100, 50));
    for (const VXGradientBand& band : VXGradientBands(rect.left, rect.right, 60, RGB(0, 0, 0), RGB(200, 100, 50)))
        for (int x = band.left; x < band.right; ++x)
            EXPECT_EQ(canvas.Pixel(x, 1), band.color) << "x " << x;
    // The pixels just left and right of the rectangle keep the fill.
    EXPECT_EQ(canvas.Pixel(4, 1), kMagenta);
    EXPECT_EQ(canvas.Pixel(45, 1), kMagenta);
}

TEST(CaptionPixels, GradientWithoutWidthOrStepsDrawsNothing)
{
    struct Case {
        CRect rect;
        int steps;
    } cases[] = {{CRect(0, 0, 20, 8), 0}, {CRect(0, 0, 20, 8), -5}, {CRect(10, 0, 10, 8), 60},
                 {CRect(15, 0, 5, 8), 60}};
    for (const Case& c : cases) {
        harness::MemoryCanvas canvas(20, 8, kMagenta);
        VXFrameCaption::DrawGradient(&canvas.dc(), c.rect, c.steps, RGB(0, 0, 0), RGB(0, 0, 255));
        EXPECT_EQ(CountColour(canvas, 0, 20, kMagenta), 20 * 8) << "steps " << c.steps << " left " << c.rect.left;
    }
}

TEST(CaptionPixels, ActiveCaptionIsWhiteTextOnTheGradient)
{
    CFrameWnd frame;  // no window: no icon cell
    VXFrameCaption caption(&frame, VXFrameCaption::redrawSend);
    // Set directly, since this frame has no window to send WM_NCACTIVATE to.
    caption.m_bCaptionActive = TRUE;
    harness::MemoryCanvas canvas(300, 20, kMagenta);
    caption.PaintCaption(&canvas.dc(), CSize(300, 20), "Corvane - Vehicle1");

    // The last band's colour for a 300-pixel width, which should reach the rightmost column.
    const COLORREF last = VXGradientBands(0, 300, 60, RGB(0, 0, 0), ::GetSysColor(COLOR_ACTIVECAPTION)).back().color;
    EXPECT_EQ(canvas.Pixel(0, 19), RGB(0, 0, 0));  // the gradient is one pixel taller: the last row is filled
    EXPECT_EQ(canvas.Pixel(299, 19), last);
    // Every pixel is painted, so no magenta remains.
    EXPECT_EQ(CountColour(canvas, 0, 300, kMagenta), 0);
    // The application part is drawn in italic and starts 3 pixels in.
    const int appWidth = CaptionTextWidth("Corvane ", TRUE);
    EXPECT_GT(CountColour(canvas, 3, 3 + appWidth, kWhite), 0);
    EXPECT_GT(CountColour(canvas, 3 + appWidth, 300, kWhite), 0);  // the document part is white too
    EXPECT_EQ(CountColour(canvas, 0, 3, kWhite), 0);                // the text starts 3 pixels in
}

TEST(CaptionPixels, InactiveCaptionKeepsTheApplicationNameWhite)
{
    const COLORREF inactiveText = ::GetSysColor(COLOR_INACTIVECAPTIONTEXT);
    const COLORREF inactive = ::GetSysColor(COLOR_INACTIVECAPTION);
    // With white inactive text the checks below could not tell the two parts apart.
    ASSERT_NE(inactiveText, kWhite);
    CFrameWnd frame;
    VXFrameCaption caption(&frame, VXFrameCaption::redrawSend);
    harness::MemoryCanvas canvas(300, 20, kMagenta);
    caption.PaintCaption(&canvas.dc(), CSize(300, 20), "Corvane - Vehicle1");

    // Inactive, the caption is one flat colour: the right column's top and bottom pixels are
    // already the inactive caption colour.
    EXPECT_EQ(canvas.Pixel(299, 0), inactive);
    EXPECT_EQ(canvas.Pixel(299, 19), inactive);
    const int appEnd = 3 + CaptionTextWidth("Corvane ", TRUE);
    EXPECT_GT(CountColour(canvas, 3, appEnd, kWhite), 0);
    // White stops where the application part ends; the document part uses the inactive text
    // colour.
    EXPECT_EQ(CountColour(canvas, appEnd, 300, kWhite), 0);
    EXPECT_EQ(CountColour(canvas, 0, appEnd, inactiveText), 0);
    EXPECT_GT(CountColour(canvas, appEnd, 300, inactiveText), 0);
}

TEST(CaptionPixels, TitleWithoutHyphenIsAllApplicationName)
{
    CFrameWnd frame;
    VXFrameCaption caption(&frame, VXFrameCaption::redrawSend);
    harness::MemoryCanvas canvas(300, 20, kMagenta);
    // Without a hyphen the whole title is the application part, drawn white, and the inactive text
    // colour does not appear.
    caption.PaintCaption(&canvas.dc(), CSize(300, 20), "Corvane Vehicle1");
    EXPECT_GT(CountColour(canvas, 0, 300, kWhite), 0);
    EXPECT_EQ(CountColour(canvas, 0, 300, ::GetSysColor(COLOR_INACTIVECAPTIONTEXT)), 0);
}

TEST(CaptionPixels, RightAlignedTextEndsAtTheRightEdge)
{
    CFrameWnd frame;
    VXFrameCaption caption(&frame, VXFrameCaption::redrawSend);
    caption.m_bCaptionActive = TRUE;
    // Alignment 2 is right-aligned, as the text start cases show.
    caption.m_nCaptionAlign = 2;
    harness::MemoryCanvas canvas(300, 20, kMagenta);
    caption.PaintCaption(&canvas.dc(), CSize(300, 20), "Corvane - Vehicle1");
    // Both parts together, the application part italic and the document part upright.
    const int width = CaptionTextWidth("Corvane ", TRUE) + CaptionTextWidth("- Vehicle1", FALSE);
    EXPECT_EQ(CountColour(canvas, 0, 300 - width, kWhite), 0);
    EXPECT_GT(CountColour(canvas, 300 - width, 300, kWhite), 0);
}

TEST_F(CaptionFrameFixture, CustomCaptionIsOffUntilEnabledAndGivesBackThePreviousState)
{
    VXFrameCaption& caption = m_frame.m_caption;
    EXPECT_FALSE(caption.IsCustomCaption());
    // EnableCustomCaption returns the previous state, FALSE the first time.
    EXPECT_FALSE(caption.EnableCustomCaption(TRUE, TRUE));
    EXPECT_TRUE(caption.IsCustomCaption());
    EXPECT_TRUE(caption.EnableCustomCaption(FALSE, FALSE));
    EXPECT_FALSE(caption.IsCustomCaption());
}

TEST_F(CaptionFrameFixture, WithoutTheWindows4LookEnablingDoesNothing)
{
    VXFrameCaption& caption = m_frame.m_caption;
    // Clearing the Windows 4 flag makes enabling a no-op that still reports the previous state.
    caption.m_bWin4 = FALSE;
    EXPECT_FALSE(caption.EnableCustomCaption(TRUE, TRUE));
    EXPECT_FALSE(caption.IsCustomCaption());

    CTraceCapture trace;
    // The hook turns the failed assertion into an exception, and the trace capture keeps its
    // message.
    CAssertHookScope hook;
    CRect rect;
    EXPECT_THROW(caption.CalculateCaptionTextRect(rect), CAssertionFailure);
    EXPECT_NE(trace.Text().find("CalculateCaptionTextRect requires Windows95 look"), std::string::npos);
}

TEST_F(CaptionFrameFixture, TextRectangleFollowsTheWindowAndTheCloseItem)
{
    CRect rcWindow;
    m_frame.GetWindowRect(&rcWindow);
    // The same system metrics the caption uses, fed to the pure layout function for comparison.
    const VXCaptionMetrics m = VXCaptionMetrics::FromSystem();
    CRect rect;
    m_frame.m_caption.CalculateCaptionTextRect(rect);
    EXPECT_EQ(rect, VXCaptionTextRect(m, m_frame.GetStyle(), rcWindow.Width(), TRUE));
    const CRect withClose = rect;

    ::EnableMenuItem(::GetSystemMenu(m_frame.m_hWnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    m_frame.m_caption.CalculateCaptionTextRect(rect);
    // Greying the close item frees one caption button width, cxSize, on the right.
    EXPECT_EQ(rect.right, withClose.right + m.cxSize);
}

TEST_F(CaptionFrameFixture, ActivationFollowsTheMessageTheStayActiveFlagAndTheEnabledState)
{
    VXFrameCaption& caption = m_frame.m_caption;
    caption.EnableCustomCaption(TRUE, FALSE);
    harness::PumpUntilIdle();  // the posted WM_NCACTIVATE (FALSE)
    EXPECT_FALSE(caption.m_bCaptionActive);

    m_frame.SendMessage(WM_NCACTIVATE, TRUE);
    EXPECT_TRUE(caption.m_bCaptionActive);
    m_frame.SendMessage(WM_NCACTIVATE, FALSE);
    EXPECT_FALSE(caption.m_bCaptionActive);

    // WF_STAYACTIVE keeps the caption drawn active even when the frame is told to deactivate.
    m_frame.m_nFlags |= WF_STAYACTIVE;
    m_frame.SendMessage(WM_NCACTIVATE, FALSE);
    EXPECT_TRUE(caption.m_bCaptionActive);
    m_frame.m_nFlags &= ~WF_STAYACTIVE;

    // A disabled frame stays inactive even when told to activate; it is re-enabled afterwards for
    // the teardown.
    m_frame.EnableWindow(FALSE);
    m_frame.SendMessage(WM_NCACTIVATE, TRUE);
    EXPECT_FALSE(caption.m_bCaptionActive);
    m_frame.EnableWindow(TRUE);
}

TEST_F(CaptionFrameFixture, WithoutTheCustomCaptionActivationIsLeftToTheFrame)
{
    m_frame.SendMessage(WM_NCACTIVATE, TRUE);
    // The custom caption is off, so its active flag is never set.
    EXPECT_FALSE(m_frame.m_caption.m_bCaptionActive);
}

TEST_F(CaptionFrameFixture, TitleChangeWithTheCustomCaptionSetsTheTextAndKeepsTheFrameVisible)
{
    // SW_SHOWNA shows the frame without activating it.
    m_frame.ShowWindow(SW_SHOWNA);
    m_frame.m_caption.EnableCustomCaption(TRUE, TRUE);
    harness::PumpUntilIdle();
    EXPECT_EQ(m_frame.SendMessage(WM_SETTEXT, 0, (LPARAM) "Corvane - Vehicle2"), TRUE);
    CString title;
    m_frame.GetWindowText(title);
    EXPECT_STREQ((LPCTSTR)title, "Corvane - Vehicle2");
    // The frame is still visible after the title change.
    EXPECT_TRUE(m_frame.GetStyle() & WS_VISIBLE);
    m_frame.SendMessage(WM_NCPAINT, 1, 0);  // whole window: the default painting and ours
    EXPECT_TRUE(m_frame.m_caption.IsCustomCaption());
}

TEST_F(CaptionFrameFixture, WhileToolbarsAreCustomisedTheFrameCannotBeMovedAndDoesNotStayActive)
{
    BOOL configuring = FALSE;
    // The caption asks this function whether toolbars are being customised; the lambda reads the
    // local through a reference, so flipping it changes the answer immediately.
    m_frame.m_caption.m_fnConfigMode = [&configuring] { return configuring; };
    CRect rcCaption;
    m_frame.m_caption.CalculateCaptionTextRect(rcCaption);
    CRect rcWindow;
    m_frame.GetWindowRect(&rcWindow);
    // The caption text rectangle is relative to the window, so it is moved to screen coordinates
    // as WM_NCHITTEST expects.
    const LPARAM onCaption = MAKELPARAM(rcWindow.left + rcCaption.CenterPoint().x, rcWindow.top + rcCaption.CenterPoint().y);
    // The bottom-right pixel of the window, on the sizing border.
    const LPARAM onBorder = MAKELPARAM(rcWindow.right - 1, rcWindow.bottom - 1);

    EXPECT_NE(m_frame.SendMessage(WM_NCHITTEST, 0, onCaption), HTERROR);
    m_frame.m_nFlags |= WF_STAYACTIVE;
    // Outside configuration mode, WM_ENABLE leaves the stay-active flag set.
    m_frame.SendMessage(WM_ENABLE, TRUE);
    EXPECT_TRUE(m_frame.m_nFlags & WF_STAYACTIVE);

    configuring = TRUE;
    EXPECT_EQ(m_frame.SendMessage(WM_NCHITTEST, 0, onCaption), HTERROR);
    EXPECT_EQ(m_frame.SendMessage(WM_NCHITTEST, 0, onBorder), HTERROR);
    // In configuration mode, WM_ENABLE and WM_NCACTIVATE both clear the stay-active flag.
    m_frame.SendMessage(WM_ENABLE, TRUE);
    EXPECT_FALSE(m_frame.m_nFlags & WF_STAYACTIVE);
    m_frame.m_nFlags |= WF_STAYACTIVE;
    m_frame.SendMessage(WM_NCACTIVATE, TRUE);
    EXPECT_FALSE(m_frame.m_nFlags & WF_STAYACTIVE);
}

TEST_F(CaptionFrameFixture, ActiveAndInactiveCaptionsAreDrawnIntoTheWindow)
{
    m_frame.ShowWindow(SW_SHOWNA);
    m_frame.UpdateWindow();
    VXFrameCaption& caption = m_frame.m_caption;
    CRect rect;
    caption.CalculateCaptionTextRect(rect);
    const int cxSize = ::GetSystemMetrics(SM_CXSIZE);
    const CRect rcText(rect.left + cxSize, rect.top, rect.right, rect.bottom);  // after the icon cell
    // Wine's X11 driver leaves a top-level frame's non-client area to the display: nothing to read back there.
    if (harness::CaptureWindow(m_frame.m_hWnd, true)->Pixel(rcText.left, rcText.bottom - 1) == kWhite)
        GTEST_SKIP() << "this display gives back no non-client pixels";
    // Enabling with the second argument FALSE leads to a posted WM_NCACTIVATE (FALSE), which the
    // pump delivers.
    caption.EnableCustomCaption(TRUE, FALSE);
    harness::PumpUntilIdle();
    // The gradient runs over the text area alone, so its last band is computed for that width.
    const COLORREF last =
        VXGradientBands(0, rcText.Width(), 60, RGB(0, 0, 0), ::GetSysColor(COLOR_ACTIVECAPTION)).back().color;

    m_frame.SendMessage(WM_NCACTIVATE, TRUE);
    auto active = harness::CaptureWindow(m_frame.m_hWnd, true);
    EXPECT_EQ(active->Pixel(rect.left, rect.top), RGB(0, 0, 0));  // icon cell
    EXPECT_EQ(active->Pixel(rcText.left, rcText.bottom - 1), RGB(0, 0, 0));
    EXPECT_EQ(active->Pixel(rcText.right - 1, rcText.bottom - 1), last);

    m_frame.SendMessage(WM_NCACTIVATE, FALSE);
    auto inactive = harness::CaptureWindow(m_frame.m_hWnd, true);
    // Inactive, the icon cell and both ends of the text area are the flat inactive caption colour.
    EXPECT_EQ(inactive->Pixel(rect.left, rect.top), ::GetSysColor(COLOR_INACTIVECAPTION));
    EXPECT_EQ(inactive->Pixel(rcText.left, rcText.bottom - 1), ::GetSysColor(COLOR_INACTIVECAPTION));
    EXPECT_EQ(inactive->Pixel(rcText.right - 1, rcText.bottom - 1), ::GetSysColor(COLOR_INACTIVECAPTION));
}

namespace {

// Counts each DrawCaption call before doing the normal drawing, so a test can tell whether
// WM_NCPAINT reached the caption.
class CountingCaption : public VXFrameCaption {
public:
    explicit CountingCaption(CFrameWnd* pFrame) : VXFrameCaption(pFrame, redrawSend) {}
    void DrawCaption() override
    {
        ++m_nDrawn;
        VXFrameCaption::DrawCaption();
    }
    int m_nDrawn = 0;
};

class CountingFrame : public CFrameWnd {
public:
    CountingFrame() : m_caption(this) {}
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (m_caption.OnWndMsg(message, wParam, lParam, pResult))
            return TRUE;
        return CFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
    void PostNcDestroy() override {}
    CountingCaption m_caption;
};

}  // namespace

TEST(CaptionNcPaint, CaptionIsDrawnOnlyWhenTheUpdateRegionReachesIt)
{
    CountingFrame frame;
    ASSERT_TRUE(frame.Create(NULL, "Corvane - Vehicle1", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200)));
    frame.m_caption.EnableCustomCaption(TRUE, FALSE);
    harness::PumpUntilIdle();
    CRect rcWindow, rcCaption;
    frame.GetWindowRect(&rcWindow);
    frame.m_caption.CalculateCaptionTextRect(rcCaption);
    // Moved to screen coordinates, as the regions passed with WM_NCPAINT are.
    rcCaption.OffsetRect(rcWindow.TopLeft());

    struct Case {
        const char* name;
        CRect region;  // empty: wParam 1, the whole window
        int drawn;
    } cases[] = {
        {"whole window", CRect(), 1},
        {"bottom border only", CRect(rcWindow.left, rcWindow.bottom - 3, rcWindow.right, rcWindow.bottom), 0},
        {"across the caption", CRect(rcCaption.left + 5, rcWindow.top, rcCaption.left + 10, rcWindow.bottom), 1},
    };
    for (const Case& c : cases) {
        frame.m_caption.m_nDrawn = 0;
        // An empty case rectangle stands for the whole window, which WM_NCPAINT takes as wParam 1
        // instead of a region.
        HRGN hRgn = c.region.IsRectEmpty() ? NULL : ::CreateRectRgnIndirect(&c.region);
        frame.SendMessage(WM_NCPAINT, hRgn ? (WPARAM)hRgn : 1, 0);
        EXPECT_EQ(frame.m_caption.m_nDrawn, c.drawn) << c.name;
        if (hRgn)
            ::DeleteObject(hRgn);
    }

    // With the custom caption off, WM_NCPAINT no longer reaches DrawCaption.
    frame.m_caption.EnableCustomCaption(FALSE, FALSE);
    harness::PumpUntilIdle();
    frame.m_caption.m_nDrawn = 0;
    frame.SendMessage(WM_NCPAINT, 1, 0);
    EXPECT_EQ(frame.m_caption.m_nDrawn, 0);  // the system's caption again
    frame.DestroyWindow();
}
