// Owner-drawn buttons: the frames, pushed and disabled looks and the focus rectangle drawn into memory
// DCs; styles and clicks; the bitmap button's layout, sizing and bitmap changes; the menu button's
// arrows and its menu, whose commands reach the dialog and whose closing click is swallowed.
#include "harness/Harness.h"

#include "ButtonTestDialog.h"
#include "buttons/VXBitmapButton.h"
#include "buttons/VXMenuButton.h"
#include "buttons/VXOwnerDrawButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Colours set apart from each other, so that a mix-up shows.
const COLORREF kFace = RGB(200, 200, 200);
// The two edge colours of every frame: the released new look puts kHighlight on the top-left edge
// and kFrame on the right and bottom.
const COLORREF kHighlight = RGB(250, 250, 250);
const COLORREF kShadow = RGB(100, 100, 100);
const COLORREF kFrame = RGB(10, 10, 10);
// Ink of the probe's contents line; the disabled test expects exactly such dark pixels to come out
// as kShadow.
const COLORREF kInk = RGB(0, 0, 0);

// Sets the shared button colours (after the buttons are made: each constructor reloads them) and
// reloads the system's at the end of the test.
class ButtonColours {
public:
    void Apply()
    {
        VXOwnerDrawButton::m_clrFace = kFace;
        VXOwnerDrawButton::m_clrHighlight = kHighlight;
        VXOwnerDrawButton::m_clrShadow = kShadow;
        VXOwnerDrawButton::m_clrFrame = kFrame;
    }
    // Restores the system colours even when an assertion ends the test early, so a later test
    // starts from the system's values.
    ~ButtonColours() { VXOwnerDrawButton::ReloadButtonColors(); }
};

// A button whose contents are a short black vertical line, and which records what the chain hands it.
class ProbeButton : public VXOwnerDrawButton {
public:
    // The look flag picks between the two frames the tests compare; the default, the new look, is
    // what the tests without a case table draw.
    explicit ProbeButton(bool bNewLook = true) { m_bNewLook = bNewLook; }
    void SetNewLook(bool bNewLook) { m_bNewLook = bNewLook; }
    // Every rectangle DrawContents received, in call order; its size counts full redraws in the
    // focus test.
    std::vector<CRect> m_contentRects;
    std::vector<CRect> m_focusRects;
    // When set, the focus hook inverts with the GDI focus rectangle, so drawing it a second time
    // puts back the pixels it changed.
    bool m_bInvertFocus = false;
    // Counts OnClicked calls; the click test checks which key and mouse sequences reach it.
    int m_nClicks = 0;
    void OnClicked() override { ++m_nClicks; }

protected:
    void DrawContents(CDC* pDC, LPDRAWITEMSTRUCT, LPRECT lpRect) override
    {
        m_contentRects.push_back(*lpRect);
        // A column one pixel wide from (8,3) to (8,8), in canvas coordinates rather than relative
        // to lpRect, so the pixel checks find it at the same spot in every look.
        pDC->FillSolidRect(8, 3, 1, 6, kInk);
    }
    void DrawFocusRect(CDC* pDC, LPRECT lpRect) override
    {
        // Recorded whether or not it draws, so the tests can check the rectangle and that the hook
        // ran at all.
        m_focusRects.push_back(*lpRect);
        if (m_bInvertFocus)
            pDC->DrawFocusRect(lpRect);
    }
};

// Builds what the parent would pass for a cx by cy button at the origin drawing into dc; the other
// fields stay zero, so hwndItem and the control ID are 0.
DRAWITEMSTRUCT DrawItemFor(CDC& dc, int cx, int cy, UINT action, UINT state)
{
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.itemAction = action;
    dis.itemState = state;
    dis.hDC = dc.m_hDC;
    dis.rcItem = CRect(0, 0, cx, cy);
    return dis;
}

struct PixelCase {
    int x, y;
    COLORREF expected;
};

// Each point is its own expectation, so one failure reports its coordinates and case name and the
// other points are still checked.
void ExpectPixels(const harness::MemoryCanvas& canvas, const std::vector<PixelCase>& cases, const char* what)
{
    for (const PixelCase& c : cases)
        EXPECT_EQ(canvas.Pixel(c.x, c.y), c.expected) << what << " at (" << c.x << ", " << c.y << ")";
}

TEST(OwnerDrawButton, FramesOfBothLooksReleasedAndPushed)
{
    ButtonColours colours;
    struct Case {
        bool bNewLook;
        bool bPushed;
        const char* what;
        std::vector<PixelCase> pixels;
        // The rectangle DrawContents receives: inside the frame, one pixel further right and down
        // when pushed, e.g. the new look's (1,1,18,10) becomes (2,2,19,11).
        CRect contents;
    } cases[] = {
        {true, false, "new look released",
         {{0, 0, kHighlight}, {18, 0, kHighlight}, {19, 0, kFrame}, {0, 11, kFrame}, {19, 11, kFrame},
          {1, 1, kFace}, {18, 1, kShadow}, {1, 10, kShadow}, {18, 10, kShadow}, {5, 5, kFace}},
         CRect(1, 1, 18, 10)},
        {true, true, "new look pushed",
         {{0, 0, kFrame}, {19, 0, kHighlight}, {19, 11, kHighlight}, {1, 1, kShadow}, {18, 10, kFace},
          {5, 5, kFace}},
         CRect(2, 2, 19, 11)},
        {false, false, "old look released",
         {{0, 0, kFace}, {1, 0, kFrame}, {0, 1, kFrame}, {19, 11, kFace}, {18, 11, kFrame}, {19, 10, kFrame},
          {1, 1, kHighlight}, {18, 10, kShadow}, {2, 2, kHighlight}, {17, 9, kShadow}, {5, 5, kFace}},
         CRect(2, 2, 17, 9)},
        {false, true, "old look pushed",
         {{0, 0, kFace}, {1, 0, kFrame}, {1, 1, kShadow}, {18, 10, kHighlight}, {2, 2, kShadow},
          {17, 9, kHighlight}, {5, 5, kFace}},
         CRect(3, 3, 18, 10)},
    };
    for (const Case& c : cases) {
        // Filled with magenta, which no frame colour uses, so a pixel the frame left out would
        // fail its check.
        harness::MemoryCanvas canvas(20, 12, RGB(255, 0, 255));
        ProbeButton button(c.bNewLook);
        colours.Apply();
        // Pushed sets ODS_SELECTED alone; with no ODS_FOCUS the focus hook must not run, which the
        // last check in the loop confirms.
        DRAWITEMSTRUCT dis = DrawItemFor(canvas.dc(), 20, 12, ODA_DRAWENTIRE, c.bPushed ? ODS_SELECTED : 0);
        button.DrawItem(&dis);
        ExpectPixels(canvas, c.pixels, c.what);
        ASSERT_EQ(button.m_contentRects.size(), 1u) << c.what;
        EXPECT_EQ(button.m_contentRects[0], c.contents) << c.what;
        EXPECT_EQ(canvas.Pixel(8, 5), kInk) << c.what;  // the contents are drawn over the frame's face
        EXPECT_TRUE(button.m_focusRects.empty()) << c.what;
    }
}

TEST(OwnerDrawButton, DisabledFaceIsEngravedAndTheFrameKept)
{
    ButtonColours colours;
    harness::MemoryCanvas canvas(20, 12);
    ProbeButton button;
    colours.Apply();
    // ODS_DISABLED alone: the frame is the released new look, and the contents are drawn engraved
    // rather than in their own ink.
    DRAWITEMSTRUCT dis = DrawItemFor(canvas.dc(), 20, 12, ODA_DRAWENTIRE, ODS_DISABLED);
    button.DrawItem(&dis);
    ExpectPixels(canvas,
                 {
                     {8, 3, kShadow}, {8, 5, kShadow}, {8, 8, kShadow},  // the dark line becomes shadow
                     {9, 4, kHighlight}, {9, 9, kHighlight},             // with highlight below and right
                     {9, 3, kFace}, {7, 5, kFace}, {12, 5, kFace},       // the rest of the face stays
                     {0, 0, kHighlight}, {19, 11, kFrame}, {18, 5, kShadow}, {1, 5, kFace},  // the frame
                 },
                 "disabled");
}

TEST(OwnerDrawButton, FocusRectangleInsetPerLookAndTakenOffWhenTheFocusGoes)
{
    // The expected focus rectangle equals the contents rectangle of the same look and push state
    // in the frame test, e.g. old look pushed (3,3,18,10).
    struct Case {
        bool bNewLook;
        UINT state;
        CRect expected;
    } cases[] = {
        {true, ODS_FOCUS, CRect(1, 1, 18, 10)},
        {true, ODS_FOCUS | ODS_SELECTED, CRect(2, 2, 19, 11)},
        {false, ODS_FOCUS, CRect(2, 2, 17, 9)},
        {false, ODS_FOCUS | ODS_SELECTED, CRect(3, 3, 18, 10)},
    };
    for (const Case& c : cases) {
        harness::MemoryCanvas canvas(20, 12);
        ProbeButton button(c.bNewLook);
        DRAWITEMSTRUCT dis = DrawItemFor(canvas.dc(), 20, 12, ODA_DRAWENTIRE, c.state);
        button.DrawItem(&dis);
        ASSERT_EQ(button.m_focusRects.size(), 1u);
        EXPECT_EQ(button.m_focusRects[0], c.expected) << c.bNewLook << " " << c.state;
    }

    // A focus change alone touches only the focus rectangle, drawn inverting: drawing it again when the
    // focus leaves restores the face.
    harness::MemoryCanvas canvas(20, 12);
    ProbeButton button;
    button.m_bInvertFocus = true;
    DRAWITEMSTRUCT dis = DrawItemFor(canvas.dc(), 20, 12, ODA_DRAWENTIRE, 0);
    button.DrawItem(&dis);
    // A pixel on the left side of the new look's focus rectangle (1,1,18,10), which the test
    // expects the inverting rectangle to change.
    const COLORREF before = canvas.Pixel(1, 3);
    dis = DrawItemFor(canvas.dc(), 20, 12, ODA_FOCUS, ODS_FOCUS);
    button.DrawItem(&dis);
    EXPECT_NE(canvas.Pixel(1, 3), before);
    EXPECT_EQ(button.m_contentRects.size(), 1u);  // no full redraw
    dis = DrawItemFor(canvas.dc(), 20, 12, ODA_FOCUS, 0);
    button.DrawItem(&dis);
    EXPECT_EQ(canvas.Pixel(1, 3), before);
    EXPECT_EQ(button.m_contentRects.size(), 1u);
}

TEST(OwnerDrawButton, NothingIsDrawnForActionsOtherThanDrawSelectAndFocus)
{
    // An unusual fill colour, so painting of any kind would show at (5,5).
    harness::MemoryCanvas canvas(20, 12, RGB(1, 2, 3));
    ProbeButton button;
    // 0, 3 and 8 equal none of ODA_DRAWENTIRE, ODA_SELECT and ODA_FOCUS (1, 2, 4); 3 combines the
    // first two, and the test still expects nothing drawn for it.
    for (UINT action : {0u, 3u, 8u}) {
        DRAWITEMSTRUCT dis = DrawItemFor(canvas.dc(), 20, 12, action, ODS_FOCUS);
        button.DrawItem(&dis);
    }
    EXPECT_TRUE(button.m_contentRects.empty());
    EXPECT_TRUE(button.m_focusRects.empty());
    EXPECT_EQ(canvas.Pixel(5, 5), RGB(1, 2, 3));
}

// A top-level window to hold buttons made by code.
class HostWindow {
public:
    HostWindow()
    {
        // A visible popup with no parent and a window class registered with no class styles, large
        // enough to hold each button these tests create.
        m_wnd.CreateEx(0, AfxRegisterWndClass(0), "Host", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, NULL, NULL);
    }
    ~HostWindow() { m_wnd.DestroyWindow(); }
    CWnd* operator->() { return &m_wnd; }
    CWnd* get() { return &m_wnd; }

private:
    CWnd m_wnd;
};

TEST(OwnerDrawButton, SetStyleOnlyAddsBitsAndRepaintsOnlyOnChange)
{
    HostWindow host;
    ProbeButton button;
    ASSERT_TRUE(button.Create("Probe", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 40), host.get(), 100));
    // The style passed to Create has no button type, yet the low four bits, the type mask, read
    // BS_OWNERDRAW afterwards.
    EXPECT_EQ(button.GetStyle() & 0x0F, (DWORD)BS_OWNERDRAW);
    // Lets the first paint finish, so the ValidateRect below leaves an empty update region that
    // only a new invalidation can fill.
    harness::PumpUntilIdle();

    // The default-button style the dialog manager sets leaves the owner-draw type (1 | 0xB = 0xB).
    button.ValidateRect(NULL);
    // The redraw flag is TRUE, but OR-ing BS_DEFPUSHBUTTON into the type leaves the style word
    // unchanged, so the test expects no invalidation.
    button.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(button.GetStyle() & 0x0F, (DWORD)BS_OWNERDRAW);
    CRect update;
    EXPECT_FALSE(button.GetUpdateRect(&update));  // the style word did not change

    button.SendMessage(BM_SETSTYLE, BS_NOTIFY, MAKELPARAM(0, 1));  // only the low word counts
    EXPECT_NE(button.GetStyle() & BS_NOTIFY, 0u);
    // BS_NOTIFY did change the style, but the redraw flag in the low word of lParam is 0, so
    // nothing is invalidated.
    EXPECT_FALSE(button.GetUpdateRect(&update));

    button.SendMessage(BM_SETSTYLE, BS_FLAT, TRUE);
    EXPECT_NE(button.GetStyle() & BS_FLAT, 0u);
    EXPECT_EQ(button.GetStyle() & 0x0F, (DWORD)BS_OWNERDRAW);
    // BS_FLAT changes the style and the redraw flag is set, so this time the button is
    // invalidated, with the type bits still owner-draw.
    EXPECT_TRUE(button.GetUpdateRect(&update));
    // The test expects exactly DLGC_BUTTON, with no other dialog-code bits.
    EXPECT_EQ(button.SendMessage(WM_GETDLGCODE), (LRESULT)DLGC_BUTTON);
}

TEST(OwnerDrawButton, ClicksBySpaceAndByARealReleaseOnly)
{
    HostWindow host;
    ProbeButton button;
    ASSERT_TRUE(button.Create("Probe", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 40), host.get(), 100));
    button.SetFocus();

    // The lParam of a real key release: repeat count 1 with the previous-state and transition bits
    // set.
    button.SendMessage(WM_KEYUP, VK_SPACE, 0xC0000001);
    EXPECT_EQ(button.m_nClicks, 1);
    // Return on the button itself is not a click; only the space bar is.
    button.SendMessage(WM_KEYUP, VK_RETURN, 0xC0000001);
    EXPECT_EQ(button.m_nClicks, 1);

    // Released while not pushed, or without the capture: nothing.
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(button.m_nClicks, 1);
    // Pressed, then released outside.
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The press takes the mouse capture; the release that follows decides whether it was a click.
    EXPECT_EQ(::GetCapture(), button.m_hWnd);
    // The button is 80 by 30, so x = 200 is outside it: the capture ends without a click.
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(200, 5));
    EXPECT_EQ(button.m_nClicks, 1);
    // Pressed and released inside.
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(6, 6));
    EXPECT_EQ(button.m_nClicks, 2);
    // The capture is released after the click as well.
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
}

TEST(OwnerDrawButton, AttachTakesOverADialogButtonAndFailsWithATraceForAMissingOne)
{
    ButtonTestDialog dlg;
    ASSERT_TRUE(dlg.Open());
    ProbeButton button;
    // Subclasses the dialog's existing control, so the permanent handle map returns this C++
    // object for the dialog's window.
    ASSERT_TRUE(button.AttachButton(IDC_TEST_BITMAPBUTTON, &dlg));
    EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(dlg.m_hWnd, IDC_TEST_BITMAPBUTTON)), &button);
    // The dialog manager's change of the default button keeps it owner-drawn.
    dlg.SetDefID(IDC_TEST_BITMAPBUTTON);
    EXPECT_EQ(button.GetStyle() & 0x0F, (DWORD)BS_OWNERDRAW);

    ProbeButton missing;
    CTraceCapture trace;
    // The empty handler lets any assertion the failed attach raises pass without stopping the
    // test, while the trace capture keeps its message.
    CAssertHookScope hook([](LPCSTR, int, LPCSTR) {});
    EXPECT_FALSE(missing.AttachButton(4321, &dlg));
    EXPECT_NE(trace.Text().find("VXOwnerDrawButton could not attach to button 4321\n"), std::string::npos);
    // A failed attach leaves the object without a window.
    EXPECT_EQ(missing.m_hWnd, (HWND)NULL);
}

// ---- bitmap button ----

COLORREF BitmapPixel(CBitmap& bitmap, int x, int y)
{
    // Selects the bitmap into a memory DC compatible with the screen to read one pixel, then
    // selects the old one back, since a bitmap can be selected into only one DC at a time.
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    COLORREF clr = dc.GetPixel(x, y);
    dc.SelectObject(pOld);
    return clr;
}

TEST(BitmapButton, LayoutFollowsTheClientSizeForEachAlignment)
{
    // For a 100 by 30 client the usable area is 97 by 27, three pixels short for the frame, and
    // the image sits 5 in: left gives image 5..21 and text from 22 to 97; bottom puts the image
    // top at 27 - 5 - 16 = 6; top and centre put its left at (97 - 16) / 2 = 40.
    struct Case {
        int alignment;
        CRect image, text;
    } cases[] = {
        {VXAlignLeft, CRect(5, 5, 21, 21), CRect(22, 0, 97, 27)},
        {VXAlignRight, CRect(76, 5, 92, 21), CRect(0, 0, 75, 27)},
        {VXAlignTop, CRect(40, 5, 56, 21), CRect(0, 22, 97, 27)},
        {VXAlignBottom, CRect(40, 6, 56, 22), CRect(0, 0, 97, 5)},
        {VXAlignCenter, CRect(40, 5, 56, 21), CRect(0, 0, 0, 0)},
    };
    HostWindow host;
    for (const Case& c : cases) {
        VXBitmapButton button;
        ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE, c.alignment, IDB_TEST_BUTTON16, CRect(0, 0, 60, 20),
                                  host.get(), 101));
        button.MoveWindow(10, 10, 100, 30);  // WM_SIZE lays the button out again
        EXPECT_EQ(button.GetImageRect(), c.image) << c.alignment;
        EXPECT_EQ(button.GetTextRect(), c.text) << c.alignment;
        // Each case destroys its button before the next object is created with the same control
        // ID.
        button.DestroyWindow();
    }
}

TEST(BitmapButton, FaceShowsTheBitmapAtItsPlaceAndPushedOnePixelFurther)
{
    HostWindow host;
    VXBitmapButton button;
    ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE, VXAlignLeft, IDB_TEST_BUTTON16, CRect(10, 10, 110, 40),
                              host.get(), 101));
    CBitmap* pBitmap = button.GetBitmap();
    // The loaded bitmap's corner pixel and a blue one, read back after loading, so the comparisons
    // below use what loading produced.
    const COLORREF border = BitmapPixel(*pBitmap, 0, 0);
    const COLORREF blue = BitmapPixel(*pBitmap, 3, 5);
    EXPECT_EQ(border, ::GetSysColor(COLOR_BTNTEXT));  // black maps to the button text colour
    EXPECT_EQ(blue, RGB(0, 0, 255));
    for (bool bPushed : {false, true}) {
        harness::MemoryCanvas canvas(100, 30);
        DRAWITEMSTRUCT dis = DrawItemFor(canvas.dc(), 100, 30, ODA_DRAWENTIRE, bPushed ? ODS_SELECTED : 0);
        button.DrawItem(&dis);
        // Image at (5, 5) of the face, which starts at (1, 1), or (2, 2) when pushed.
        const int origin = (bPushed ? 2 : 1) + 5;
        EXPECT_EQ(canvas.Pixel(origin, origin), border) << bPushed;
        EXPECT_EQ(canvas.Pixel(origin + 3, origin + 5), blue) << bPushed;
        // Just past the 16-pixel-wide image, where the face colour shows instead.
        EXPECT_EQ(canvas.Pixel(origin + 16, origin + 5), ::GetSysColor(COLOR_BTNFACE)) << bPushed;
    }
}

TEST(BitmapButton, SizeToContentFitsBitmapCaptionIndentsAndFrame)
{
    HostWindow host;
    VXBitmapButton centred;
    ASSERT_TRUE(centred.Create("", WS_CHILD | WS_VISIBLE, VXAlignCenter, IDB_TEST_BUTTON16, CRect(0, 0, 80, 50),
                               host.get(), 101));
    centred.SizeToContent();
    CRect rect;
    centred.GetWindowRect(&rect);
    // Centre alignment with no caption: 16 + 2 * 5 + 3 = 29 wide and 16 + 5 + 2 * 5 + 3 = 34 high.
    EXPECT_EQ(rect.Size(), CSize(16 + 2 * 5 + 3, 16 + 5 + 2 * 5 + 3));

    VXBitmapButton left;
    ASSERT_TRUE(left.Create("Caption", WS_CHILD | WS_VISIBLE, VXAlignLeft, IDB_TEST_BUTTON16, CRect(0, 0, 300, 90),
                            host.get(), 102));
    // The two indents are read back exactly as set, horizontal first.
    left.SetIndents(7, 2);
    EXPECT_EQ(left.GetIndents(), CSize(7, 2));
    left.SizeToContent();
    CClientDC dc(&left);
    // Measures the caption with the stock GUI font, the font the expected width assumes the button
    // uses.
    CFont* pOld = dc.SelectObject(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
    CRect text(0, 0, 0, 0);
    dc.DrawText("Caption", -1, &text, DT_CALCRECT | DT_SINGLELINE);
    dc.SelectObject(pOld);
    left.GetWindowRect(&rect);
    // Width is text plus 16 plus 5 plus two horizontal indents of 7 plus 3; height the taller of
    // image and text plus two vertical indents of 2 plus 3.
    EXPECT_EQ(rect.Size(), CSize(text.Width() + 16 + 5 + 2 * 7 + 3, std::max(16L, (LONG)text.Height()) + 2 * 2 + 3));
}

TEST(BitmapButton, MissingBitmapsFailWithTracesAndSetBitmapKeepsThePreviousOne)
{
    HostWindow host;
    CTraceCapture trace;
    VXBitmapButton button;
    // A bitmap ID that does not load makes Create fail with a trace and leaves no window.
    EXPECT_FALSE(button.Create("Go", WS_CHILD, VXAlignLeft, 2199, CRect(0, 0, 60, 20), host.get(), 101));
    EXPECT_NE(trace.Text().find("VXBitmapButton failed to load bitmap\n"), std::string::npos);
    EXPECT_EQ(button.m_hWnd, (HWND)NULL);

    // The same object can be created after the failed Create.
    ASSERT_TRUE(button.Create("Go", WS_CHILD, VXAlignLeft, IDB_TEST_BUTTON16, CRect(0, 0, 60, 20), host.get(), 101));
    EXPECT_FALSE(button.SetBitmap(2199));
    BITMAP bm = {};
    ASSERT_NE(button.GetBitmap()->m_hObject, nullptr);
    button.GetBitmap()->GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 16);
    // Any bitmap resource is accepted, here the menu button's 7 by 4 down arrow.
    EXPECT_TRUE(button.SetBitmap(IDB_VXMENUBUTTON_DOWN));
    button.GetBitmap()->GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 7);
    EXPECT_EQ(bm.bmHeight, 4);

    ButtonTestDialog dlg;
    ASSERT_TRUE(dlg.Open());
    VXBitmapButton attached;
    // Cleared so the search below can only match the attach's own message.
    trace.Clear();
    EXPECT_FALSE(attached.AttachButton(IDC_TEST_BITMAPBUTTON, VXAlignLeft, 2199, &dlg));
    EXPECT_NE(trace.Text().find("VXBitmapButton failed to load bitmap\n"), std::string::npos);
    // An object whose attach failed can attach again, this time with another alignment.
    EXPECT_TRUE(attached.AttachButton(IDC_TEST_BITMAPBUTTON, VXAlignTop, IDB_TEST_BUTTON16, &dlg));
    EXPECT_EQ(attached.GetAlignment(), (int)VXAlignTop);
}

TEST(BitmapButton, ALayoutAlignmentOutsideTheFiveIsAnAssertion)
{
    CAssertHookScope hook;
    // 5 lies outside the five accepted alignments; the hook turns the failed assertion into a
    // CAssertionFailure that EXPECT_THROW catches.
    EXPECT_THROW(VXLayoutBitmapButton(CSize(100, 30), CSize(16, 16), CSize(5, 5), 5), CAssertionFailure);
}

// ---- menu button ----

TEST(MenuButton, ArrowBitmapsAreTrianglesInTheButtonColours)
{
    HostWindow host;
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_BUTTONMENU));
    VXMenuButton button;
    // The button shows the first submenu and starts with the down arrow, whose bitmap the checks
    // below read.
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), host.get(), 101,
                              menu.GetSubMenu(0)->m_hMenu, VXMenuDown));
    const COLORREF ink = ::GetSysColor(COLOR_BTNTEXT);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // Down: rows of 7, 5, 3 and 1 black pixels, centred.
    const char* down[] = {"#######", ".#####.", "..###..", "...#..."};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(BitmapPixel(*button.GetBitmap(), x, y), down[y][x] == '#' ? ink : face) << x << "," << y;
    // Changing the direction rebuilds the bitmap, turned to 4 wide by 7 high.
    button.SetDirection(VXMenuRight);
    EXPECT_EQ(button.GetDirection(), (int)VXMenuRight);
    BITMAP bm = {};
    button.GetBitmap()->GetBitmap(&bm);
    ASSERT_EQ(bm.bmWidth, 4);
    ASSERT_EQ(bm.bmHeight, 7);
    // Ink pixels per column from left to right: the down arrow on its side, with the single tip at
    // (3,3), the middle row.
    const int column[] = {7, 5, 3, 1};
    for (int x = 0; x < 4; ++x) {
        int n = 0;
        for (int y = 0; y < 7; ++y)
            n += BitmapPixel(*button.GetBitmap(), x, y) == ink;
        EXPECT_EQ(n, column[x]) << x;
    }
    EXPECT_EQ(BitmapPixel(*button.GetBitmap(), 3, 3), ink);
    EXPECT_EQ(BitmapPixel(*button.GetBitmap(), 3, 2), face);
    // Destroying the window lets go of the menu handle; the CMenu still owns the menu itself.
    button.DestroyWindow();
    EXPECT_EQ(button.GetMenuHandle(), (HMENU)NULL);  // detached, not destroyed
}

// Sets the button-face colour of the system for a test and puts the old one back.
class FaceColourChange {
public:
    // Reads the current face colour before setting the new one, so the destructor can put it back
    // even if the test fails early.
    explicit FaceColourChange(COLORREF clr) : m_old(::GetSysColor(COLOR_BTNFACE)) { Set(clr); }
    ~FaceColourChange() { Set(m_old); }

private:
    // SetSysColors changes the colour for the whole session, not only for this process's windows.
    static void Set(COLORREF clr)
    {
        const INT element = COLOR_BTNFACE;
        ::SetSysColors(1, &element, &clr);
    }
    COLORREF m_old;
};

TEST(MenuButton, AfterASystemColourChangeTheArrowBackgroundFollowsTheFace)
{
    HostWindow host;
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_BUTTONMENU));
    VXMenuButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), host.get(), 101,
                              menu.GetSubMenu(0)->m_hMenu, VXMenuDown));
    const COLORREF newFace = RGB(30, 160, 90);
    {
        FaceColourChange change(newFace);
        ASSERT_EQ(::GetSysColor(COLOR_BTNFACE), newFace);
        // The button rebuilds its arrow and the shared static colours on this message, which is
        // sent straight to the child button here.
        button.SendMessage(WM_SYSCOLORCHANGE);
        // (0,3) is background in the down arrow's last row and (3,3) its tip.
        EXPECT_EQ(BitmapPixel(*button.GetBitmap(), 0, 3), newFace);
        EXPECT_EQ(BitmapPixel(*button.GetBitmap(), 3, 3), ::GetSysColor(COLOR_BTNTEXT));
        EXPECT_EQ(VXOwnerDrawButton::m_clrFace, newFace);
    }
    // After the scope has restored the old face colour, the same message reloads the shared colour
    // to match.
    button.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(VXOwnerDrawButton::m_clrFace, ::GetSysColor(COLOR_BTNFACE));
}

// Opens the test dialog and attaches a menu button pointing down, with the first submenu of a menu
// this fixture owns; members are destroyed in reverse order, the button before the menu and the
// dialog.
class MenuDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.Open());
        ASSERT_TRUE(m_menu.LoadMenu(IDR_TEST_BUTTONMENU));
        ASSERT_TRUE(m_button.AttachButton(IDC_TEST_MENUBUTTON, &m_dlg, m_menu.GetSubMenu(0)->m_hMenu, VXMenuDown));
    }
    ButtonTestDialog m_dlg;
    CMenu m_menu;
    VXMenuButton m_button;
};

TEST_F(MenuDialogTest, CaptionPutsTheArrowRightAndNoCaptionCentresIt)
{
    // The dialog's control has a caption, so the arrow goes to the right.
    EXPECT_EQ(m_button.GetAlignment(), (int)VXAlignRight);
    CRect client;
    m_button.GetClientRect(&client);
    // The arrow's right edge is the client width less 3 for the frame and the 5-pixel indent.
    EXPECT_EQ(m_button.GetImageRect().right, client.Width() - 3 - 5);
    EXPECT_LT(m_button.GetTextRect().right, m_button.GetImageRect().left);

    VXMenuButton arrowOnly;
    // A control with no caption centres its arrow; the right arrow is 4 by 7.
    ASSERT_TRUE(arrowOnly.AttachButton(IDC_TEST_ARROWBUTTON, &m_dlg, m_menu.GetSubMenu(0)->m_hMenu, VXMenuRight));
    EXPECT_EQ(arrowOnly.GetAlignment(), (int)VXAlignCenter);
    EXPECT_EQ(arrowOnly.GetImageRect().Size(), CSize(4, 7));
    // Both buttons use the same menu handle; neither owns it.
    arrowOnly.DestroyWindow();
    EXPECT_TRUE(::IsMenu(m_menu.GetSubMenu(0)->m_hMenu));
}

TEST_F(MenuDialogTest, DumpsNameAlignmentIndentsMenuAndDirection)
{
    CTraceCapture trace;
    // Dump writes through afxDump to the trace output, where the capture collects it.
    m_button.Dump(afxDump);
    const std::string& text = trace.Text();
    for (const char* part : {"Bitmap handle = ", "Alignment = Right", "Indents.cx = 5, Indents.cy = 5",
                             "Menu handle = ", "Direction = Down"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    ASSERT_VALID(&m_button);
}

TEST_F(MenuDialogTest, ChosenCommandReachesTheDialog)
{
    // The menu's loop reads these from the queue: select the first item and carry it out.
    m_button.PostMessage(WM_KEYDOWN, VK_DOWN, 1);
    m_button.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    // TrackMenu runs the menu's modal loop and returns once the menu has closed.
    m_button.TrackMenu();
    // Delivers whatever the chosen item left in the queue before the dialog's command list is
    // read.
    harness::PumpUntilIdle();
    ASSERT_EQ(m_dlg.m_commands.size(), 1u);
    EXPECT_EQ(m_dlg.m_commands[0], (UINT)ID_TEST_MENU_FIRST);
    // Redraw is allowed again once the menu has closed.
    EXPECT_TRUE(m_button.IsRedrawAllowed());
}

// The timer callback has no context pointer, so it reaches the button and its results through
// these globals; -1 means it has not run.
VXMenuButton* g_pTrackedButton = nullptr;
int g_nRedrawWhileOpen = -1;
int g_nPushedWhileOpen = -1;

// Notes the button's state while its menu is open, then closes the menu.
void CALLBACK CloseMenuTimer(HWND, UINT, UINT_PTR nID, DWORD)
{
    ::KillTimer(NULL, nID);
    // Recorded while the menu is still open, before EndMenu closes it.
    g_nRedrawWhileOpen = g_pTrackedButton->IsRedrawAllowed();
    g_nPushedWhileOpen = (g_pTrackedButton->GetState() & BST_PUSHED) != 0;
    ::EndMenu();
}

TEST_F(MenuDialogTest, FaceIsFrozenWhileTheMenuIsOpen)
{
    g_pTrackedButton = &m_button;
    g_nRedrawWhileOpen = -1;
    ::SetTimer(NULL, 0, 50, CloseMenuTimer);
    // Returns only after the 50 ms timer has recorded the state and closed the menu.
    m_button.TrackMenu();
    EXPECT_EQ(g_nRedrawWhileOpen, FALSE);
    EXPECT_TRUE(m_button.IsRedrawAllowed());
    // Closed without a choice, so no command reaches the dialog.
    EXPECT_TRUE(m_dlg.m_commands.empty());
}

TEST_F(MenuDialogTest, ClickThatClosesTheMenuOnTheButtonDoesNotOpenItAgain)
{
    // A safety net: the menu closes after a while whatever happens. It is killed at the end, so that it
    // neither fires on a later test's menu or popup nor reads this test's button after it is gone.
    g_pTrackedButton = &m_button;
    // harness::kWaitMs is the longest wait, so the menu still closes if the click below fails to
    // do it.
    const UINT_PTR safetyNet = ::SetTimer(NULL, 0, harness::kWaitMs, CloseMenuTimer);
    CRect rect;
    m_button.GetWindowRect(&rect);
    // The mouse goes back where it was: left on the button, it would hover over a later test's popup.
    harness::PointerScope pointer(rect.TopLeft() + CSize(3, 3));
    // Posted before the menu opens, so the menu loop reads it as a click outside the menu, which
    // closes the menu.
    m_button.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    m_button.TrackMenu();
    MSG msg;
    // The closing click is swallowed: no WM_LBUTTONDOWN for the button is left in the queue to
    // open the menu again.
    EXPECT_FALSE(::PeekMessage(&msg, m_button.m_hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));
    EXPECT_TRUE(m_dlg.m_commands.empty());
    ::KillTimer(NULL, safetyNet);
}

TEST_F(MenuDialogTest, ReleaseOnTheButtonDropsTheMenuAfterTheButtonIsUp)
{
    g_pTrackedButton = &m_button;
    g_nRedrawWhileOpen = -1;
    ::SetTimer(NULL, 0, 50, CloseMenuTimer);
    // The press alone pushes the button but does not open the menu.
    m_button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_NE(m_button.GetState() & BST_PUSHED, 0u);
    // The release opens the menu within this SendMessage, which returns once the timer has closed
    // it.
    m_button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(g_nRedrawWhileOpen, FALSE);  // the menu was open
    EXPECT_EQ(g_nPushedWhileOpen, FALSE);  // and the button already up
}

}  // namespace
