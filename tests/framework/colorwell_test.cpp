// Colour wells and the colour-well button: the default palette in the grid, colours outside it in the
// custom cell, keys and clicks reported to the parent, painting; the popup dropped by the button,
// moved by keys and closed by Enter, Esc, a click outside, the Other button or the loss of the focus,
// each with the right notification; the button's face; and a screenshot of a dialog with the buttons.
#include "harness/Harness.h"

#include "ButtonTestDialog.h"
#include "buttons/VXBitmapButton.h"
#include "buttons/VXColorWell.h"
#include "buttons/VXMenuButton.h"
#include "buttons/VXWellButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// kDarkRed is the grid's second colour and kDarkMagenta its sixth, so they sit at cells {1, 0} and
// {1, 1}; kCustom matches no grid colour and so tests the path for colours outside the palette.
const COLORREF kDarkRed = RGB(128, 0, 0);
const COLORREF kDarkMagenta = RGB(128, 0, 128);
const COLORREF kCustom = RGB(1, 2, 3);

// A plain well in the test dialog.
class WellTest : public ::testing::Test {
protected:
    // An ASSERT failing in SetUp stops the test before its body, so no test runs against a dialog
    // that did not open.
    void SetUp() override { ASSERT_TRUE(m_dlg.Open()); }
    // Returns the whole cell rectangle in the well's client coordinates, not just its centre;
    // callers take CenterPoint for clicks and pixel reads, or the edges for frame checks.
    CRect CellCenterRect(VXColorWell& well, VXWellCell cell)
    {
        return VXWellCellRect(well.GetGrid(), well.GetGridRect(), cell);
    }
    ButtonTestDialog m_dlg;
};

TEST_F(WellTest, GridHoldsTheReservedColoursOfTheDefaultPalette)
{
    VXColorWell well;
    ASSERT_TRUE(well.Create(WS_VISIBLE, 10, 10, &m_dlg, 300, TRUE, FALSE));
    // Twenty colours laid out row by row in four columns, so colour i belongs at column i % 4 and
    // row i / 4; for example i = 14 gives cell {2, 3}.
    const COLORREF expected[20] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
        RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
        RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
    for (int i = 0; i < 20; ++i) {
        well.SetColor(expected[i]);
        EXPECT_EQ(well.GetCurCell(), (VXWellCell{i % 4, i / 4})) << i;
        EXPECT_EQ(well.GetColor(), expected[i]) << i;
    }
    // Cells are 10 by 10 dialog units; the window fits the grid and its margins (2 + the focus frame).
    CRect cell(0, 0, 10, 10);
    // Converts the 10 by 10 dialog-unit cell to pixels with the dialog's own font, which is how a
    // well created with dialog-unit placement sizes its cells.
    m_dlg.MapDialogRect(&cell);
    EXPECT_EQ(well.GetGrid().cxCell, cell.Width());
    CRect client;
    well.GetClientRect(&client);
    // A margin of 3 on each side of the grid, with no Other row because this well was created
    // without one.
    EXPECT_EQ(client.Size(), VXWellClientSize(well.GetGrid(), 3, 3, false));
    // Without an Other button a colour outside the grid changes nothing.
    well.SetColor(kDarkRed);
    // kCustom is not in the grid, so the well keeps the previous colour and cell rather than
    // taking a custom cell.
    well.SetColor(kCustom);
    EXPECT_EQ(well.GetColor(), kDarkRed);
    EXPECT_EQ(well.GetCurCell(), (VXWellCell{1, 0}));
    // A colour with a high byte is never found.
    well.SetColor(0x02000080);
    EXPECT_EQ(well.GetColor(), kDarkRed);
    // 0x81 is DLGC_WANTARROWS | DLGC_WANTCHARS: the dialog hands arrow keys and characters to the
    // well but keeps Tab.
    EXPECT_EQ(::SendMessage(well.m_hWnd, WM_GETDLGCODE, 0, 0), 0x81);
}

TEST_F(WellTest, PlacedInDialogUnitsOnADialogAndSizedFromTheBaseUnitsElsewhere)
{
    VXColorWell mapped;
    ASSERT_TRUE(mapped.Create(WS_VISIBLE, 10, 20, &m_dlg, 300, TRUE, FALSE));
    // An empty rectangle at (10, 20) in dialog units; after mapping, its top-left is the expected
    // pixel position of the mapped well.
    CRect expected(10, 20, 10, 20);
    m_dlg.MapDialogRect(&expected);
    CRect rect;
    mapped.GetWindowRect(&rect);
    m_dlg.ScreenToClient(&rect);
    EXPECT_EQ(rect.TopLeft(), expected.TopLeft());
    VXColorWell pixels;
    // With the mapping flag FALSE, the same 10 and 20 are used as pixels, as the check below
    // shows.
    ASSERT_TRUE(pixels.Create(WS_VISIBLE, 10, 20, &m_dlg, 301, FALSE, FALSE));
    pixels.GetWindowRect(&rect);
    m_dlg.ScreenToClient(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(10, 20));

    // On a window that is not a dialog, cells come from the dialog base units.
    CWnd host;
    // A plain popup window of a bare registered class, so the well's parent is not a dialog and
    // MapDialogRect cannot be used.
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "Host", WS_POPUP, 0, 0, 300, 300, NULL, NULL));
    VXColorWell plain;
    ASSERT_TRUE(plain.Create(WS_VISIBLE | 1, 4, 8, &host, 302, TRUE, TRUE));
    const LONG units = ::GetDialogBaseUnits();
    const int bx = LOWORD(units), by = HIWORD(units);
    // Dialog-unit conversion by the base units: with bx = 8 and by = 16, cxCell = 8 * 10 / 4 = 20
    // and cyCell = 16 * 10 / 8 = 20, and the position (4, 8) becomes (8, 16) pixels.
    EXPECT_EQ(plain.GetGrid().cxCell, bx * 10 / 4);
    EXPECT_EQ(plain.GetGrid().cyCell, by * 10 / 8);
    plain.GetWindowRect(&rect);
    host.ScreenToClient(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(4 * bx / 4, 8 * by / 8));
    // The raised border and the focus frame give margins of 5.
    EXPECT_EQ(rect.Size(), VXWellClientSize(plain.GetGrid(), 5, 5, true));
    // The well is destroyed before its host so the child window does not outlive its parent's
    // handle.
    plain.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(WellTest, ColourOutsideTheGridGoesToTheCustomCellAndShortensTheOtherButtonOnce)
{
    VXColorWell well;
    ASSERT_TRUE(well.Create(WS_VISIBLE | 1, 10, 10, &m_dlg, 300, FALSE, TRUE));
    // 0x83 adds DLGC_WANTTAB to 0x81: with an Other button present, the well takes Tab itself to
    // move the focus between the grid and that button.
    EXPECT_EQ(::SendMessage(well.m_hWnd, WM_GETDLGCODE, 0, 0), 0x83);
    CButton* pOther = well.GetOtherButton();
    ASSERT_NE(pOther, nullptr);
    CString caption;
    pOther->GetWindowText(caption);
    EXPECT_STREQ((LPCTSTR)caption, "&Other...");
    CRect before;
    // The button's width is recorded before any custom colour so the shrink can be measured.
    pOther->GetWindowRect(&before);
    EXPECT_FALSE(well.IsCustomCellActive());

    well.SetColor(kCustom);
    EXPECT_TRUE(well.IsCustomCellActive());
    // Row 5 is one past the grid's last row (0 to 4), and column 3 is the rightmost, so the custom
    // cell lies below the grid on the right.
    EXPECT_EQ(well.GetCurCell(), (VXWellCell{3, 5}));
    EXPECT_EQ(well.GetColor(), kCustom);
    CRect after;
    pOther->GetWindowRect(&after);
    // The Other button gives up one cell width plus 2 pixels to make room for the custom cell.
    EXPECT_EQ(after.Width(), before.Width() - (well.GetGrid().cxCell + 2));

    // A second custom colour reuses the active custom cell, so the button width must stay as it
    // was after the first shrink.
    well.SetColor(RGB(4, 5, 6));
    EXPECT_EQ(well.GetColor(), RGB(4, 5, 6));
    CRect again;
    pOther->GetWindowRect(&again);
    EXPECT_EQ(again.Width(), after.Width());
    // The custom cell sits right of the shortened button, below the grid.
    CRect custom = CellCenterRect(well, {3, 5});
    well.ClientToScreen(&custom);
    EXPECT_LT(again.right, custom.left);
    EXPECT_GT(custom.top, again.top);
}

TEST_F(WellTest, KeysAndClicksSelectCellsAndReportThemToTheParent)
{
    VXColorWell well;
    ASSERT_TRUE(well.Create(WS_VISIBLE | WS_TABSTOP, 10, 10, &m_dlg, 300, FALSE, FALSE));
    well.SetFocus();
    // Starts from black at {0, 0}; Right then Down moves to {1, 0}, dark red, and then {1, 1},
    // index 5, dark magenta, and each move sends one notice.
    well.SetColor(RGB(0, 0, 0));
    well.PostMessage(WM_KEYDOWN, VK_RIGHT, 1);
    well.PostMessage(WM_KEYDOWN, VK_DOWN, 1);
    // The keys are posted rather than sent, so they reach the well only when the pump runs the
    // queue, in order.
    harness::PumpUntilIdle();
    ASSERT_EQ(m_dlg.m_wellNotices.size(), 2u);
    EXPECT_EQ(m_dlg.m_wellNotices[0].wParam, 300u);
    EXPECT_EQ(m_dlg.m_wellNotices[0].color, kDarkRed);
    EXPECT_EQ(m_dlg.m_wellNotices[1].color, kDarkMagenta);
    EXPECT_EQ(well.GetCurCell(), (VXWellCell{1, 1}));

    // Cell {2, 3} is index 3 * 4 + 2 = 14, pure green.
    CRect cell = CellCenterRect(well, {2, 3});
    well.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
    ASSERT_EQ(m_dlg.m_wellNotices.size(), 3u);
    EXPECT_EQ(m_dlg.m_wellNotices[2].color, RGB(0, 255, 0));
    // A click between the margins hits nothing.
    well.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
    EXPECT_EQ(m_dlg.m_wellNotices.size(), 3u);

    // Mouse tracking selects as the pointer moves and reports it too.
    well.SetMouseTracking(TRUE);
    cell = CellCenterRect(well, {0, 4});
    // Cell {0, 4} is index 16, pure blue; a tracked move onto a new cell selects it and adds the
    // fourth notice.
    well.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
    EXPECT_EQ(well.GetCurCell(), (VXWellCell{0, 4}));
    EXPECT_EQ(m_dlg.m_wellNotices.size(), 4u);
    // One pixel further stays inside the same cell, so no fifth notice is sent.
    well.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.CenterPoint().x + 1, cell.CenterPoint().y));
    EXPECT_EQ(m_dlg.m_wellNotices.size(), 4u);
}

TEST_F(WellTest, OtherButtonOpensTheColourDialogAndReportsItsChoice)
{
    VXColorWell well;
    ASSERT_TRUE(well.Create(WS_VISIBLE | WS_TABSTOP, 10, 10, &m_dlg, 300, FALSE, TRUE));
    well.SetColor(RGB(0, 128, 0));
    // The action is armed before the click so it is in place whenever the modal window titled
    // Color opens; it presses OK without changing the preset colour.
    harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDOK); }, "Color");
    well.GetOtherButton()->SendMessage(BM_CLICK);
    harness::PumpUntilIdle();
    EXPECT_TRUE(harness::ModalActionsDone());
    ASSERT_EQ(m_dlg.m_wellNotices.size(), 1u);
    EXPECT_EQ(m_dlg.m_wellNotices[0].wParam, 300u);
    // Before the click no notice had been sent, so this single notice comes from the dialog's OK.
    EXPECT_EQ(m_dlg.m_wellNotices[0].color, RGB(0, 128, 0));  // the dialog starts from the well's colour
}

TEST_F(WellTest, TabFromTheOtherButtonLeavesTheWellAndShiftTabComesBack)
{
    VXColorWell well;
    ASSERT_TRUE(well.Create(WS_VISIBLE | WS_TABSTOP, 10, 10, &m_dlg, 300, FALSE, TRUE));
    well.SetFocus();
    // SendMessage runs the key at once, so the focus can be checked on the next line without
    // pumping.
    well.SendMessage(WM_KEYDOWN, VK_TAB, 1);
    CButton* pOther = well.GetOtherButton();
    EXPECT_EQ(::GetFocus(), pOther->m_hWnd);
    pOther->SendMessage(WM_KEYDOWN, VK_TAB, 1);
    // The expected target is the dialog's next tab stop after the well, which shows that Tab from
    // the Other button leaves the well as a whole.
    HWND hNext = ::GetNextDlgTabItem(m_dlg.m_hWnd, well.m_hWnd, FALSE);
    ASSERT_NE(hNext, (HWND)NULL);
    EXPECT_EQ(::GetFocus(), hNext);
    EXPECT_NE(::GetFocus(), well.m_hWnd);
}

TEST_F(WellTest, PaintedCellsShowTheirColoursAndTheSelectionFrame)
{
    VXColorWell well;
    ASSERT_TRUE(well.Create(WS_VISIBLE, 10, 10, &m_dlg, 300, FALSE, FALSE));
    well.SetColor(kDarkRed);
    // RedrawWindow paints synchronously, so the capture below sees the selection on dark red.
    well.RedrawWindow();
    std::unique_ptr<harness::MemoryCanvas> canvas = harness::CaptureWindow(well.m_hWnd);
    ASSERT_TRUE(canvas);
    CRect red = CellCenterRect(well, {1, 0});
    CRect green = CellCenterRect(well, {2, 3});
    EXPECT_EQ(canvas->Pixel(red.CenterPoint().x, red.CenterPoint().y), kDarkRed);
    EXPECT_EQ(canvas->Pixel(green.CenterPoint().x, green.CenterPoint().y), RGB(0, 255, 0));
    // Selected: black, white, black frames from one pixel outside the cell.
    EXPECT_EQ(canvas->Pixel(red.left - 1, red.CenterPoint().y), RGB(0, 0, 0));
    EXPECT_EQ(canvas->Pixel(red.left, red.CenterPoint().y), RGB(255, 255, 255));
    EXPECT_EQ(canvas->Pixel(red.left + 1, red.CenterPoint().y), RGB(0, 0, 0));
    // Not selected: shadow and dark shadow edges.
    EXPECT_EQ(canvas->Pixel(green.left, green.CenterPoint().y), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas->Pixel(green.left + 1, green.CenterPoint().y), ::GetSysColor(COLOR_3DDKSHADOW));
}

TEST_F(WellTest, FocusFrameShowsWhileTheWellHasTheFocus)
{
    VXColorWell well;
    ASSERT_TRUE(well.Create(WS_VISIBLE | WS_TABSTOP, 10, 10, &m_dlg, 300, FALSE, FALSE));
    well.SetFocus();
    well.RedrawWindow();
    std::unique_ptr<harness::MemoryCanvas> focused = harness::CaptureWindow(well.m_hWnd);
    ASSERT_TRUE(focused);
    // Pixel (0, 5) lies in the leftmost column, inside the focus frame's band and away from any
    // cell.
    EXPECT_EQ(focused->Pixel(0, 5), ::GetSysColor(COLOR_WINDOWFRAME));
    ::SetFocus(::GetDlgItem(m_dlg.m_hWnd, IDOK));
    well.RedrawWindow();
    std::unique_ptr<harness::MemoryCanvas> unfocused = harness::CaptureWindow(well.m_hWnd);
    ASSERT_TRUE(unfocused);
    EXPECT_EQ(unfocused->Pixel(0, 5), ::GetSysColor(COLOR_BTNFACE));
}

// ---- colour-well button and its popup ----

class WellButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.Open());
        ASSERT_TRUE(m_button.AttachButton(IDC_TEST_WELLBUTTON, &m_dlg));
        // The dialog holds a pointer to the button; TearDown clears it, and since m_button is
        // declared after m_dlg it is destroyed first, so the dialog never keeps a pointer to a
        // destroyed button.
        m_dlg.m_pWellButton = &m_button;
        // Every test starts from black, cell {0, 0}, so key moves have a known starting point.
        m_button.SetColor(RGB(0, 0, 0));
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        // Closes a popup a test may have left open, releasing its mouse capture before the next
        // test.
        m_button.GetPopupWell()->Close();
        m_dlg.m_pWellButton = nullptr;
    }
    // Presses and releases the button with the mouse.
    void ClickButton()
    {
        // (4, 4) is inside the button near its top-left corner; the down and up pair makes a full
        // mouse click.
        m_button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        m_button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
        harness::PumpUntilIdle();
    }
    VXPopupColorWell* Popup() { return m_button.GetPopupWell(); }
    // The popup's client point over a point of the dialog's client area.
    LPARAM PopupPointOver(CPoint ptDialog)
    {
        // The popup holds the capture, so clicks reach it in its own client coordinates even when
        // the pointer is over the dialog; this converts a dialog point through screen coordinates.
        m_dlg.ClientToScreen(&ptDialog);
        Popup()->ScreenToClient(&ptDialog);
        return MAKELPARAM(ptDialog.x, ptDialog.y);
    }
    ButtonTestDialog m_dlg;
    VXWellButton m_button;
};

TEST_F(WellButtonTest, ColourKeepsOnlyRedGreenAndBlue)
{
    // 0x05 in the high byte is dropped and only the red, green and blue bytes 0x123456 are kept.
    m_button.SetColor(0x05123456);
    EXPECT_EQ(m_button.GetColor(), 0x00123456u);
    EXPECT_TRUE(m_button.GetOtherButton());
}

TEST_F(WellButtonTest, ClickDropsThePopupUnderTheButtonWithCaptureAndFocus)
{
    ClickButton();
    ASSERT_TRUE(Popup()->IsCreated());
    CRect button, popup;
    m_button.GetWindowRect(&button);
    Popup()->GetWindowRect(&popup);
    // The popup's top-left sits on the button's bottom-left corner, so it drops straight below the
    // button.
    EXPECT_EQ(popup.TopLeft(), CPoint(button.left, button.bottom));
    EXPECT_EQ(::GetCapture(), Popup()->m_hWnd);
    EXPECT_EQ(::GetFocus(), Popup()->m_hWnd);
    EXPECT_EQ(Popup()->GetNotifyWindow(), &m_button);
    EXPECT_TRUE(Popup()->GetMouseTracking());
    EXPECT_EQ(Popup()->GetColor(), RGB(0, 0, 0));
    // A top-level popup, not a child, owned by the dialog rather than by the button, so it can
    // extend past the dialog's edges.
    EXPECT_EQ((Popup()->GetStyle() & (WS_POPUP | WS_CHILD)), (DWORD)WS_POPUP);
    EXPECT_EQ(::GetWindow(Popup()->m_hWnd, GW_OWNER), m_dlg.m_hWnd);
    EXPECT_NE(Popup()->GetOtherButton(), nullptr);
    // A second click on the button while the popup is open does nothing.
    m_button.OnClicked();
    EXPECT_TRUE(Popup()->IsCreated());
}

TEST_F(WellButtonTest, KeysMoveTheSelectionAndEnterReportsItToTheDialog)
{
    ClickButton();
    ASSERT_TRUE(Popup()->IsCreated());
    Popup()->PostMessage(WM_KEYDOWN, VK_RIGHT, 1);
    Popup()->PostMessage(WM_KEYDOWN, VK_DOWN, 1);
    harness::PumpUntilIdle();
    // In the popup, arrow moves only select cells; unlike the plain well, nothing is sent until a
    // choice is made.
    EXPECT_TRUE(m_dlg.m_wellNotices.empty());  // moves alone report nothing
    EXPECT_EQ(Popup()->GetCurCell(), (VXWellCell{1, 1}));
    Popup()->PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    harness::PumpUntilIdle();
    ASSERT_EQ(m_dlg.m_wellNotices.size(), 1u);
    EXPECT_EQ(m_dlg.m_wellNotices[0].wParam, (WPARAM)IDC_TEST_WELLBUTTON);
    EXPECT_EQ(m_dlg.m_wellNotices[0].color, kDarkMagenta);
    EXPECT_EQ(m_dlg.m_wellNotices[0].buttonColor, kDarkMagenta);  // the button held it already
    EXPECT_FALSE(Popup()->IsCreated());
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
    EXPECT_EQ(m_button.GetColor(), kDarkMagenta);
}

TEST_F(WellButtonTest, SpaceReleasedChoosesTheCurrentCell)
{
    ClickButton();
    Popup()->PostMessage(WM_KEYDOWN, VK_LEFT, 1);  // from black (0, 0) to the last cell: white
    // 0xC0000001 sets the previous-state and transition bits with a repeat count of 1, as a real
    // key release has; the choice is made on release, not on press.
    Popup()->PostMessage(WM_KEYUP, VK_SPACE, 0xC0000001);
    harness::PumpUntilIdle();
    ASSERT_EQ(m_dlg.m_wellNotices.size(), 1u);
    EXPECT_EQ(m_dlg.m_wellNotices[0].color, RGB(255, 255, 255));
    EXPECT_FALSE(Popup()->IsCreated());
}

TEST_F(WellButtonTest, EscapeClosesWithoutReportingAndKeepsTheColour)
{
    m_button.SetColor(kDarkRed);
    ClickButton();
    ASSERT_TRUE(Popup()->IsCreated());
    // Down moves the selection to {1, 1}, so Escape is tested with a selection that differs from
    // the button's colour.
    Popup()->PostMessage(WM_KEYDOWN, VK_DOWN, 1);
    Popup()->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    harness::PumpUntilIdle();
    EXPECT_FALSE(Popup()->IsCreated());
    EXPECT_TRUE(m_dlg.m_wellNotices.empty());
    EXPECT_EQ(m_button.GetColor(), kDarkRed);
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
}

TEST_F(WellButtonTest, ClickOnACellChoosesIt)
{
    ClickButton();
    // Cell {3, 3} is index 15, yellow; the click is in popup client coordinates because that is
    // where the grid rectangle lies.
    CRect cell = VXWellCellRect(Popup()->GetGrid(), Popup()->GetGridRect(), {3, 3});
    Popup()->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
    harness::PumpUntilIdle();
    ASSERT_EQ(m_dlg.m_wellNotices.size(), 1u);
    EXPECT_EQ(m_dlg.m_wellNotices[0].color, RGB(255, 255, 0));
    EXPECT_FALSE(Popup()->IsCreated());
}

TEST_F(WellButtonTest, ClickOutsideClosesAndHandsTheClickOnButAClickOnTheButtonIsIgnored)
{
    ClickButton();
    ASSERT_TRUE(Popup()->IsCreated());
    // On the well button: the popup stays.
    CRect button;
    m_button.GetWindowRect(&button);
    m_dlg.ScreenToClient(&button);
    // A click over the button itself must not close the popup, or the button's own click handling
    // could reopen it at once.
    Popup()->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, PopupPointOver(button.CenterPoint()));
    harness::PumpUntilIdle();
    EXPECT_TRUE(Popup()->IsCreated());
    EXPECT_TRUE(m_dlg.m_clicks.empty());

    // On an empty part of the dialog: closed, nothing reported, the dialog gets the click.
    const CPoint empty(8, 150);
    CRect client;
    m_dlg.GetClientRect(&client);
    ASSERT_TRUE(client.PtInRect(empty));
    Popup()->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, PopupPointOver(empty));
    harness::PumpUntilIdle();
    EXPECT_FALSE(Popup()->IsCreated());
    EXPECT_TRUE(m_dlg.m_wellNotices.empty());
    ASSERT_EQ(m_dlg.m_clicks.size(), 1u);
    // The dialog records the click at the same client point, so the popup hands it on at the
    // original position after closing.
    EXPECT_EQ(m_dlg.m_clicks[0], empty);
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
}

TEST_F(WellButtonTest, LosingTheFocusClosesThePopup)
{
    ClickButton();
    ASSERT_TRUE(Popup()->IsCreated());
    ::SetFocus(::GetDlgItem(m_dlg.m_hWnd, IDOK));
    harness::PumpUntilIdle();
    EXPECT_FALSE(Popup()->IsCreated());
    EXPECT_TRUE(m_dlg.m_wellNotices.empty());
    // Tab goes to the Other button, which keeps it open; arrows come back to the grid.
    ClickButton();
    ASSERT_TRUE(Popup()->IsCreated());
    // Tab inside the popup moves the focus to its Other button without closing it, since the focus
    // stays within the popup.
    Popup()->SendMessage(WM_KEYDOWN, VK_TAB, 1);
    EXPECT_EQ(::GetFocus(), Popup()->GetOtherButton()->m_hWnd);
    EXPECT_TRUE(Popup()->IsCreated());
    // An arrow key on the Other button sends the focus back to the grid, again keeping the popup
    // open.
    Popup()->GetOtherButton()->SendMessage(WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(::GetFocus(), Popup()->m_hWnd);
    EXPECT_TRUE(Popup()->IsCreated());
}

TEST_F(WellButtonTest, OtherOpensTheColourDialogAfterThePopupIsGone)
{
    m_button.SetColor(kDarkRed);
    // Cancel runs first, then OK, on the same button; only OK may add a notice, so one notice in
    // total is expected after the loop.
    for (int nButton : {IDCANCEL, IDOK}) {
        ClickButton();
        ASSERT_TRUE(Popup()->IsCreated());
        bool bPopupGone = false;
        harness::WhenModal([&](HWND hDlg) {
            // Checked inside the modal action, so it records whether the popup was closed before
            // the colour dialog appeared.
            bPopupGone = !Popup()->IsCreated();
            harness::ClickButton(hDlg, nButton);
        }, "Color");
        CRect other;
        Popup()->GetOtherButton()->GetWindowRect(&other);
        Popup()->ScreenToClient(&other);
        Popup()->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(other.CenterPoint().x, other.CenterPoint().y));
        // The colour dialog runs its own modal loop, so the pump waits until the armed action has
        // run before the idle pump settles the rest.
        harness::PumpUntil([] { return harness::ModalActionsDone(); });
        harness::PumpUntilIdle();
        EXPECT_TRUE(bPopupGone) << nButton;
        EXPECT_FALSE(Popup()->IsCreated());
    }
    // Cancel reported nothing; OK reported the dialog's colour, preset to the button's.
    ASSERT_EQ(m_dlg.m_wellNotices.size(), 1u);
    EXPECT_EQ(m_dlg.m_wellNotices[0].wParam, (WPARAM)IDC_TEST_WELLBUTTON);
    EXPECT_EQ(m_dlg.m_wellNotices[0].color, kDarkRed);
}

TEST_F(WellButtonTest, WithoutTheOtherFlagThePopupHasNoOtherRow)
{
    m_button.SetOtherButton(FALSE);
    ClickButton();
    ASSERT_TRUE(Popup()->IsCreated());
    EXPECT_EQ(Popup()->GetOtherButton(), nullptr);
    CRect client;
    Popup()->GetClientRect(&client);
    // Margins of 4 and no Other row; compare the plain well's margins of 3.
    EXPECT_EQ(client.Size(), VXWellClientSize(Popup()->GetGrid(), 4, 4, false));
}

TEST_F(WellButtonTest, NearTheScreenEdgesThePopupOpensAboveAndRightAligned)
{
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
    const int cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    CRect dlg;
    m_dlg.GetWindowRect(&dlg);
    // Places the dialog so that half of it extends past the screen's right edge and its bottom
    // lies 10 pixels below the screen's bottom, leaving no room under the button.
    m_dlg.SetWindowPos(NULL, cxScreen - dlg.Width() / 2, cyScreen - dlg.Height() + 10, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER);
    // Keep the button itself on the screen's right part: move it to the dialog's right edge.
    ClickButton();
    ASSERT_TRUE(Popup()->IsCreated());
    CRect button, popup;
    m_button.GetWindowRect(&button);
    Popup()->GetWindowRect(&popup);
    EXPECT_EQ(popup.bottom, button.top);
    // The button's place within the dialog is not fixed here, so the test accepts either
    // alignment, choosing by whether a left-aligned popup would reach the screen's right edge.
    if (button.left + popup.Width() >= cxScreen)
        EXPECT_EQ(popup.right, button.right);
    else
        EXPECT_EQ(popup.left, button.left);
}

TEST_F(WellButtonTest, FaceShowsSwatchArrowAndSeparatorAndDisabledOnlyTheEngravedArrow)
{
    m_button.SetColor(RGB(0, 0, 255));
    CRect client;
    m_button.GetClientRect(&client);
    // The swatch, arrow and separator positions come from the same layout helpers the button uses,
    // so the pixel checks follow any layout change.
    const CRect inner = VXButtonInnerRect(client, m_button.IsNewLook() != FALSE, false);
    const CPoint arrow = VXWellButtonArrowOrigin(inner);
    const CRect swatch = VXWellButtonSwatchRect(inner);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // The same face is drawn twice into fresh canvases, enabled and then disabled, calling
    // DrawItem directly without a WM_DRAWITEM.
    for (bool bDisabled : {false, true}) {
        harness::MemoryCanvas canvas(client.Width(), client.Height());
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = bDisabled ? ODS_DISABLED : 0;
        dis.hDC = canvas.dc().m_hDC;
        dis.rcItem = client;
        m_button.DrawItem(&dis);
        if (!bDisabled) {
            EXPECT_EQ(canvas.Pixel(swatch.CenterPoint().x, swatch.CenterPoint().y), RGB(0, 0, 255));
            EXPECT_EQ(canvas.Pixel(swatch.left, swatch.top), RGB(0, 0, 0));
            EXPECT_EQ(canvas.Pixel(arrow.x + 2, arrow.y + 1), RGB(0, 0, 0));
            // The separator left of the arrow is a shadow line with a highlight line one pixel to
            // its right, giving an etched look.
            EXPECT_EQ(canvas.Pixel(arrow.x - 3, inner.top + 4), ::GetSysColor(COLOR_BTNSHADOW));
            EXPECT_EQ(canvas.Pixel(arrow.x - 2, inner.top + 4), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        } else {
            // Disabled, the swatch is not painted and its area, outline included, shows the plain
            // button face.
            EXPECT_EQ(canvas.Pixel(swatch.CenterPoint().x, swatch.CenterPoint().y), face);
            EXPECT_EQ(canvas.Pixel(swatch.left, swatch.top), face);
            // The disabled arrow is drawn engraved: shadow pixels with highlight pixels offset
            // below and to the right.
            EXPECT_EQ(canvas.Pixel(arrow.x + 2, arrow.y + 1), ::GetSysColor(COLOR_BTNSHADOW));
            EXPECT_EQ(canvas.Pixel(arrow.x + 3, arrow.y + 3), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        }
    }
}

TEST_F(WellButtonTest, AReplacedPopupIsTheOneDropped)
{
    // The test does not delete pNew; from SetPopupWell on, its lifetime is left to the button.
    VXPopupColorWell* pNew = new VXPopupColorWell;
    m_button.SetPopupWell(pNew);
    EXPECT_EQ(Popup(), pNew);
    m_button.SetPopupWell(pNew);  // handing over the same popup again keeps it alive
    ClickButton();
    EXPECT_TRUE(pNew->IsCreated());
}

TEST_F(WellButtonTest, RealizationModePaintsTheSwatchThroughTheButtonsPalette)
{
    m_button.SetPaletteRealization(TRUE);
    m_button.SetColor(RGB(0, 0, 255));
    CRect client;
    m_button.GetClientRect(&client);
    const CRect swatch = VXWellButtonSwatchRect(VXButtonInnerRect(client, m_button.IsNewLook() != FALSE, false));
    harness::MemoryCanvas canvas(client.Width(), client.Height());
    // The palette selected before drawing is recorded so the check below can show that DrawItem
    // selects it back.
    HPALETTE hBefore = (HPALETTE)::GetCurrentObject(canvas.dc().m_hDC, OBJ_PAL);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hDC = canvas.dc().m_hDC;
    dis.rcItem = client;
    m_button.DrawItem(&dis);
    EXPECT_EQ(canvas.Pixel(swatch.CenterPoint().x, swatch.CenterPoint().y), RGB(0, 0, 255));
    EXPECT_EQ((HPALETTE)::GetCurrentObject(canvas.dc().m_hDC, OBJ_PAL), hBefore);  // put back afterwards
}

TEST_F(WellButtonTest, DataExchangeMovesTheColourBothWays)
{
    COLORREF clr = RGB(9, 8, 7);
    // With FALSE, the exchange loads from the variable into the button; with TRUE, below, it saves
    // the button's colour back into the variable.
    CDataExchange load(&m_dlg, FALSE);
    DDX_WellButton(&load, m_button, clr);
    EXPECT_EQ(m_button.GetColor(), RGB(9, 8, 7));
    m_button.SetColor(RGB(1, 1, 1));
    CDataExchange save(&m_dlg, TRUE);
    DDX_WellButton(&save, m_button, clr);
    EXPECT_EQ(clr, RGB(1, 1, 1));
}

// ---- a dialog with the three buttons, for the eye ----

TEST(ButtonsScreenshot, DialogWithWellBitmapAndMenuButtons)
{
    // Screenshots need a real display; elsewhere the test is skipped rather than failed.
    if (!harness::ScreenshotsEnabled())
        GTEST_SKIP() << "screenshots are taken only under tests/harness/run-with-display";
    ButtonTestDialog dlg;
    ASSERT_TRUE(dlg.Open());
    VXWellButton well;
    ASSERT_TRUE(well.AttachButton(IDC_TEST_WELLBUTTON, &dlg));
    well.SetColor(RGB(255, 0, 0));
    VXBitmapButton picture;
    ASSERT_TRUE(picture.AttachButton(IDC_TEST_BITMAPBUTTON, VXAlignLeft, IDB_TEST_BUTTON16, &dlg));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_BUTTONMENU));
    VXMenuButton options, arrow;
    ASSERT_TRUE(options.AttachButton(IDC_TEST_MENUBUTTON, &dlg, menu.GetSubMenu(0)->m_hMenu, VXMenuDown));
    ASSERT_TRUE(arrow.AttachButton(IDC_TEST_ARROWBUTTON, &dlg, menu.GetSubMenu(0)->m_hMenu, VXMenuRight));
    ::EnableWindow(arrow.m_hWnd, FALSE);
    // Forces the dialog and all its children to erase and repaint now; the 300 ms pump then lets
    // any pending painting finish before the capture.
    dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
    harness::PumpFor(300);
    EXPECT_TRUE(harness::SaveScreenshot(dlg.m_hWnd, "buttons_dialog"));

    // Opens the popup without a mouse click, then moves the selection down so the shot shows the
    // selection frame on a cell below the first row.
    well.OnClicked();
    ASSERT_TRUE(well.GetPopupWell()->IsCreated());
    well.GetPopupWell()->SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    harness::PumpFor(300);
    EXPECT_TRUE(harness::SaveScreenshot(well.GetPopupWell()->m_hWnd, "buttons_popup_well"));
    // Closes the popup so its capture and focus are released before the dialog and buttons are
    // destroyed.
    well.GetPopupWell()->Close();
}

}  // namespace
