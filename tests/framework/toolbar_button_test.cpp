// The buttons of customisable toolbars: sizes for both image sizes, the face in every state in the flat and
// the ordinary look, separators, menu buttons, the mouse, and the notifications the bar's owner receives.
#include "ToolBarButtonFixture.h"
#include "docking/VXAuxData.h"
#include "toolbars/VXToolBarMenuButton.h"

namespace {

// The canvas is filled with this colour first, so any pixel that still has it was not painted by
// the button.
constexpr COLORREF kCanvas = RGB(255, 0, 255);

// Where the probes look on a 23 x 22 button of the first image (a dark block at image x 4..11, y 4..10):
// the image sits at (3, 3), one pixel further when the face is sunken.
struct PixelProbe {
    int x;
    int y;
    // A function rather than a colour, so that the expected colour is read when the probe is
    // checked rather than when the case table is built.
    COLORREF (*colour)();
    const char* what;
};

COLORREF Face() { return g_AuxData.clrBtnFace; }
COLORREF Shadow() { return g_AuxData.clrBtnShadow; }
COLORREF Hilite() { return g_AuxData.clrBtnHilite; }
COLORREF Frame() { return g_AuxData.clrWindowFrame; }
// Read from the system colours, not from g_AuxData like the colours above.
COLORREF Ink() { return ::GetSysColor(COLOR_BTNTEXT); }

// One painting set-up (bar extended style, button style and customize mode) together with the
// pixels that set-up must produce.
struct FaceCase {
    const char* name;
    DWORD dwExStyle;
    DWORD dwStyle;
    BOOL bConfigMode;
    std::vector<PixelProbe> probes;
};

}  // namespace

// Separators take the button height but a narrower width, and m_nMaxButtonWidth counts only real
// buttons: 23, not 8.
TEST_F(ToolBarButtonFixture, ButtonsAreSizedFromTheImagesInUse)
{
    MakeBar(0, {ID_SVC_CMD_A, 0, ID_SVC_CMD_B});
    const VXToolBarButton* pButton = bar->GetButton(0);
    const VXToolBarButton* pSeparator = bar->GetButton(1);
    EXPECT_EQ(CSize(23, 22), CSize(pButton->m_cx, pButton->m_cy));
    EXPECT_EQ(CSize(8, 22), CSize(pSeparator->m_cx, pSeparator->m_cy));
    EXPECT_EQ(23, bar->m_nMaxButtonWidth);

    bar->GetBmpMgr()->UseSmallImages(FALSE);
    // The same button objects are resized in place, since the pointers taken before this call are
    // read again afterwards.
    bar->RecalcButtonSizes();
    EXPECT_EQ(CSize(29, 31), CSize(pButton->m_cx, pButton->m_cy));
    EXPECT_EQ(CSize(10, 31), CSize(pSeparator->m_cx, pSeparator->m_cy));
    EXPECT_EQ(29, bar->m_nMaxButtonWidth);
}

TEST_F(ToolBarButtonFixture, AMenuButtonIsItsMeasuredLabelPlus10By6AndHasTheLetterAfterTheAmpersand)
{
    MakeBar(0, {});
    static const char kLabel[] = "&File";
    // Slot 1 is the submenu index, slot 2 the label and slot 3 the value that ends up in
    // m_dwExtra.
    const DWORD_PTR params[5] = {IDR_SVC_BUTTONMENU, 0, reinterpret_cast<DWORD_PTR>(kLabel), 7, 0};
    VXToolBarMenuButton button;
    button.Init(bar, params);
    // The label is measured on the screen DC with the default GUI font. The old font is put back
    // and the DC released afterwards.
    CDC* pDC = CDC::FromHandle(::GetDC(nullptr));
    HGDIOBJ hOld = pDC->SelectObject(static_cast<HGDIOBJ>(::GetStockObject(DEFAULT_GUI_FONT)));
    CRect rc(0, 0, 0, 0);
    // Without DT_NOPREFIX, DrawText treats the ampersand as a mnemonic prefix, so it is not
    // counted in the measured width.
    pDC->DrawText(kLabel, 5, rc, DT_CALCRECT | DT_SINGLELINE | DT_NOCLIP);
    pDC->SelectObject(hOld);
    ::ReleaseDC(nullptr, pDC->m_hDC);
    EXPECT_EQ(rc.Width() + 10, button.m_cx);
    EXPECT_EQ(rc.Height() + 6, button.m_cy);
    // The mnemonic is the lower-case form of the letter after the ampersand.
    EXPECT_EQ('f', button.m_chMnemonic);
    EXPECT_EQ(VXTBT_MENU, button.m_nType);
    EXPECT_EQ(7u, button.m_dwExtra);
    EXPECT_EQ(button.m_cx, bar->m_nMaxButtonWidth);
}

TEST_F(ToolBarButtonFixture, AMenuWithoutThePopupIsTracedAndTheButtonStillMade)
{
    MakeBar(0, {});
    static const char kLabel[] = "Later";
    const DWORD_PTR params[5] = {IDR_SVC_BUTTONMENU, 3, reinterpret_cast<DWORD_PTR>(kLabel), 0, 0};
    // Created before Init, so that the trace output Init writes lands in the capture.
    CTraceCapture trace;
    VXToolBarMenuButton button;
    button.Init(bar, params);
    EXPECT_NE(std::string::npos, trace.Text().find("Menubar failed to load submenu index 3 of menu resource 3244, "
                                                   "possible placeholder for dynamic population?\n"));
    // The label has no ampersand, so no mnemonic is set.
    EXPECT_EQ(0, button.m_chMnemonic);
}

TEST_F(ToolBarButtonFixture, TheFaceShowsEachStateInBothLooks)
{
    // Ordinary buttons draw two border lines per side. Pressing swaps the light and dark lines and
    // moves the image by one pixel. Checked faces are dithered by the parity of x + y, except
    // while pressed. Disabled images are embossed, with a highlight copy one pixel down and right.
    // Customize mode ignores the checked and disabled styles. Flat buttons have no border unless
    // raised or sunken, and then only one line per side.
    const std::vector<FaceCase> cases = {
        {"ordinary",
         0,
         0,
         FALSE,
         {{0, 0, Hilite, "outer top-left"},
          {22, 21, Frame, "outer bottom-right"},
          {21, 20, Shadow, "inner bottom-right"},
          {7, 7, Ink, "image"},
          {6, 6, Face, "image background"}}},
        {"ordinary pressed",
         0,
         VXTBS_PRESSED,
         FALSE,
         {{0, 0, Frame, "outer top-left"},
          {22, 21, Hilite, "outer bottom-right"},
          {1, 1, Shadow, "inner top-left"},
          {8, 8, Ink, "image moved down and right"},
          {7, 7, Face, "left of the moved image"}}},
        {"ordinary checked",
         0,
         VXTBS_CHECKED,
         FALSE,
         {{0, 0, Frame, "sunken"},
          {8, 8, Ink, "image moved"},
          {3, 3, Hilite, "halftone, even square"},
          {3, 4, Face, "halftone, odd square"}}},
        {"ordinary checked and pressed",
         0,
         VXTBS_CHECKED | VXTBS_PRESSED,
         FALSE,
         {{0, 0, Frame, "sunken"}, {8, 8, Ink, "image moved"}, {3, 3, Face, "no halftone while pressed"}}},
        {"ordinary disabled",
         0,
         VXTBS_DISABLED,
         FALSE,
         {{7, 7, Shadow, "embossed shape"},
          {14, 13, Shadow, "embossed shape, far corner"},
          {15, 14, Hilite, "highlight copy one pixel down and right"},
          {5, 5, Face, "background"}}},
        {"ordinary disabled and checked",
         0,
         VXTBS_DISABLED | VXTBS_CHECKED,
         FALSE,
         {{8, 8, Shadow, "embossed shape, moved"},
          {16, 15, Hilite, "highlight copy"},
          {3, 3, Hilite, "halftone, even"},
          {3, 4, Face, "halftone, odd"}}},
        {"ordinary indeterminate",
         0,
         VXTBS_INDETERMINATE,
         FALSE,
         {{7, 7, Shadow, "image in shadow"},
          {3, 3, Hilite, "halftone, even"},
          {3, 4, Face, "halftone, odd"},
          {0, 0, Hilite, "raised border"}}},
        {"customize mode",
         0,
         VXTBS_CHECKED | VXTBS_DISABLED,
         TRUE,
         {{0, 0, Hilite, "raised, no sunken face"},
          {7, 7, Ink, "plain image, no emboss"},
          {3, 3, Face, "no halftone"}}},
        {"flat",
         CBRS_EX_FLAT,
         0,
         FALSE,
         {{0, 0, Face, "no border"}, {22, 21, Face, "no border"}, {7, 7, Ink, "image"}}},
        {"flat raised",
         CBRS_EX_FLAT,
         VXTBS_RAISED,
         FALSE,
         {{0, 0, Hilite, "raised top-left"},
          {22, 21, Shadow, "raised bottom-right"},
          {1, 1, Face, "one line only"},
          {7, 7, Ink, "image"}}},
        {"flat pressed",
         CBRS_EX_FLAT,
         VXTBS_PRESSED | VXTBS_RAISED,
         FALSE,
         {{0, 0, Shadow, "sunken top-left"},
          {22, 21, Hilite, "sunken bottom-right"},
          {1, 1, Face, "one line only"},
          {8, 8, Ink, "image moved"}}},
        {"flat checked",
         CBRS_EX_FLAT,
         VXTBS_CHECKED,
         FALSE,
         {{0, 0, Shadow, "sunken"}, {3, 3, Hilite, "halftone"}, {3, 4, Face, "halftone"}, {8, 8, Ink, "image moved"}}},
        {"flat disabled",
         CBRS_EX_FLAT,
         VXTBS_DISABLED,
         FALSE,
         {{0, 0, Face, "no border"}, {7, 7, Shadow, "embossed"}, {15, 14, Hilite, "highlight copy"}}},
        {"flat indeterminate",
         CBRS_EX_FLAT,
         VXTBS_INDETERMINATE,
         FALSE,
         {{7, 7, Shadow, "image in shadow"}, {3, 3, Hilite, "halftone"}}},
        {"flat selected in customize mode",
         CBRS_EX_FLAT,
         VXTBS_SELECTED,
         TRUE,
         {{7, 7, Ink, "image"}, {11, 11, Ink, "inside the frame"}}},
    };
    MakeBar(0, {ID_SVC_CMD_A});
    VXToolBarButton* pButton = bar->GetButton(0);
    // One button is restyled for every case, and each case paints onto a fresh canvas so that no
    // pixels carry over from the one before.
    for (const FaceCase& c : cases) {
        bar->SetExBarStyle(c.dwExStyle, FALSE);
        bar->SetConfigMode(c.bConfigMode);
        pButton->SetStyle(c.dwStyle);
        DibCanvas canvas(40, 30, kCanvas);
        PaintButton(pButton, canvas);
        for (const PixelProbe& probe : c.probes)
            EXPECT_EQ(probe.colour(), canvas.Pixel(probe.x, probe.y))
                << c.name << ": " << probe.what << " at " << probe.x << ", " << probe.y;
        // Column 23 is just past the 23-pixel-wide button, so the paint must not spill there.
        EXPECT_EQ(kCanvas, canvas.Pixel(23, 0)) << c.name << ": nothing right of the button";
    }
}

TEST_F(ToolBarButtonFixture, TheCustomizeSelectionFramesTheFace)
{
    MakeBar(CBRS_EX_FLAT, {ID_SVC_CMD_A});
    VXToolBarButton* pButton = bar->GetButton(0);
    DibCanvas plain(40, 30, kCanvas);
    PaintButton(pButton, plain);
    pButton->SetStyle(VXTBS_SELECTED);
    DibCanvas selected(40, 30, kCanvas);
    PaintButton(pButton, selected);
    // The 3-pixel halftone frame changes the edge of the face and leaves its middle alone.
    int nLeft = 0, nRight = 0;
    // The halftone frame changes only alternate pixels, so each edge column needs just one
    // differing pixel, while column 10 in the middle must match exactly.
    for (int y = 5; y < 15; ++y) {
        nLeft += plain.Pixel(1, y) != selected.Pixel(1, y);
        nRight += plain.Pixel(21, y) != selected.Pixel(21, y);
        EXPECT_EQ(plain.Pixel(10, y), selected.Pixel(10, y)) << y;
    }
    EXPECT_GT(nLeft, 0);
    EXPECT_GT(nRight, 0);
}

TEST_F(ToolBarButtonFixture, ACommandWhoseStripIsMissingIsDrawnWithoutItsImage)
{
    VXBmpMgr* pStore = new VXBmpMgr;
    ASSERT_TRUE(pStore->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR), MAKEINTRESOURCE(IDR_SVC_TOOLBAR_LARGE_NOBMP)));
    // The store is attached before MakeBar, and pStore is still used after its Release, so this
    // relies on the bar keeping its own reference.
    bar->SetBmpMgr(pStore);
    pStore->Release();
    MakeBar(0, {ID_SVC_CMD_A});
    // Large images come from the resource that lacks its bitmap. Row 14 across the image area must
    // show only the face colour, while the border is still drawn.
    pStore->UseSmallImages(FALSE);
    bar->RecalcButtonSizes();
    VXToolBarButton* pButton = bar->GetButton(0);
    DibCanvas canvas(40, 40, kCanvas);
    PaintButton(pButton, canvas);
    EXPECT_EQ(Hilite(), canvas.Pixel(0, 0));
    for (int x = 3; x < 26; x += 4)
        EXPECT_EQ(Face(), canvas.Pixel(x, 14)) << x;
}

TEST_F(ToolBarButtonFixture, SeparatorsShowAsTwoLinesOnlyInTheFlatLookAndNotAtTheEndOfARow)
{
    // The 0 in the command list makes the middle entry a separator.
    MakeBar(CBRS_EX_FLAT, {ID_SVC_CMD_A, 0, ID_SVC_CMD_B});
    VXToolBarButton* pSeparator = bar->GetButton(1);
    DibCanvas flat(20, 30, kCanvas);
    PaintButton(pSeparator, flat);
    // The flat separator fills its 8-pixel width with the face colour. It draws a shadow line at x
    // 4 and a highlight line at x 5, both running down to row 21.
    EXPECT_EQ(Face(), flat.Pixel(0, 5));
    EXPECT_EQ(Shadow(), flat.Pixel(4, 5));
    EXPECT_EQ(Hilite(), flat.Pixel(5, 5));
    EXPECT_EQ(Shadow(), flat.Pixel(4, 21));

    pSeparator->SetStyle(VXTBS_SEPARATOR | VXTBS_WRAPPED);
    DibCanvas wrapped(20, 30, kCanvas);
    PaintButton(pSeparator, wrapped);
    // A separator that ends a row draws nothing where the line would be.
    EXPECT_EQ(kCanvas, wrapped.Pixel(4, 5));

    pSeparator->SetStyle(VXTBS_SEPARATOR);
    bar->SetExBarStyle(0, FALSE);
    DibCanvas ordinary(20, 30, kCanvas);
    PaintButton(pSeparator, ordinary);
    // Separators in the ordinary look also leave the line pixel untouched.
    EXPECT_EQ(kCanvas, ordinary.Pixel(4, 5));
}

TEST_F(ToolBarButtonFixture, ReleasingCountsTheRightAndBottomEdgesAsInside)
{
    MakeBar(0, {ID_SVC_CMD_A});
    VXToolBarButton* pButton = bar->GetButton(0);
    // At (10, 5) a 23 x 22 button covers x 10..33 and y 5..27, with the right and bottom pixels
    // counted as inside.
    pButton->SetPos(10, 5);
    struct Case {
        int x, y;
        UINT nCommand;
    } const cases[] = {
        {10, 5, ID_SVC_CMD_A}, {33, 27, ID_SVC_CMD_A}, {34, 27, 0}, {33, 28, 0}, {9, 10, 0},
    };
    for (const Case& c : cases) {
        // The press is accepted even at the points outside the button, so the press itself does no
        // hit test; only the move and the release do.
        ASSERT_TRUE(pButton->OnLButtonDown(c.x, c.y));
        EXPECT_TRUE(pButton->HasStyle(VXTBS_PRESSED));
        pButton->OnMouseMove(c.x, c.y);
        EXPECT_EQ(c.nCommand != 0, pButton->HasStyle(VXTBS_PRESSED)) << c.x << ", " << c.y;
        // The release returns the command only when the point is inside, and it clears the pressed
        // state either way.
        EXPECT_EQ(c.nCommand, pButton->OnLButtonUp(c.x, c.y)) << c.x << ", " << c.y;
        EXPECT_FALSE(pButton->HasStyle(VXTBS_PRESSED));
    }
    pButton->SetStyle(VXTBS_DISABLED);
    // A disabled button refuses the press and never becomes pressed.
    EXPECT_FALSE(pButton->OnLButtonDown(12, 7));
    EXPECT_FALSE(pButton->HasStyle(VXTBS_PRESSED));
}

TEST_F(ToolBarButtonFixture, ACheckBoxButtonWithoutAManagerDoesNotToggleItself)
{
    MakeBar(0, {ID_SVC_CMD_A});
    VXToolBarButton* pButton = bar->GetButton(0);
    pButton->SetStyle(VXTBS_CHECKBOX);
    pButton->SetPos(0, 0);
    ASSERT_TRUE(pButton->OnLButtonDown(3, 3));
    EXPECT_EQ(ID_SVC_CMD_A, pButton->OnLButtonUp(3, 3));
    // The command is returned, but the checked style is left for the command-UI update to set.
    EXPECT_FALSE(pButton->HasStyle(VXTBS_CHECKED));  // the next command-UI update shows the state
}

TEST_F(ToolBarButtonFixture, ADropDownButtonNotifiesItsOwnerAndNeverCaptures)
{
    MakeBar(0, {ID_SVC_CMD_A, 0, ID_SVC_CMD_B});
    VXToolBarButton* pButton = bar->GetButton(2);
    pButton->SetStyle(VXTBS_DROPDOWN);
    // A drop-down press returns FALSE and sets no pressed style. Its notification is sent while
    // the press is being handled, so the frame sees the dispatching flag set, and the flag is
    // clear again afterwards.
    EXPECT_FALSE(pButton->OnLButtonDown(pButton->m_x, pButton->m_y));
    EXPECT_FALSE(pButton->HasStyle(VXTBS_PRESSED));
    EXPECT_FALSE(VXCustomToolBar::IsDispatching());
    ASSERT_EQ(1u, frame->notifies.size());
    const ReceivedNotify& got = frame->notifies[0];
    EXPECT_TRUE(got.bDispatching);
    EXPECT_EQ(kBarID, got.wParam);
    EXPECT_EQ(bar->m_hWnd, got.record.tbhdr.hdr.hwndFrom);
    EXPECT_EQ(kBarID, got.record.tbhdr.hdr.idFrom);
    EXPECT_EQ(static_cast<UINT>(-710), got.record.tbhdr.hdr.code);
    // iItem holds the command ID, while nIndex holds the button's position in the bar.
    EXPECT_EQ(static_cast<int>(ID_SVC_CMD_B), got.record.tbhdr.iItem);
    EXPECT_EQ(0, got.record.tbhdr.tbButton.idCommand);
    EXPECT_EQ(0, got.record.tbhdr.cchText);
    EXPECT_EQ(nullptr, got.record.tbhdr.pszText);
    EXPECT_EQ(2, got.record.nIndex);
    EXPECT_EQ(0, got.record.nValue1);
    EXPECT_EQ(0, got.record.nValue2);
    EXPECT_EQ(0u, got.record.dwReserved);
    // The drop-down press issues no command to the frame.
    EXPECT_TRUE(frame->commands.empty());
}

TEST_F(ToolBarButtonFixture, TheNotificationRecordIsTheToolbarHeaderFollowedByFour32BitWords)
{
    // 44 + 16 bytes in a 32-bit program, 80 + 16 in a 64-bit one.
    EXPECT_EQ(sizeof(void*) == 8 ? 96u : 60u, sizeof(VXToolBarNotify));
    // nIndex follows straight after the toolbar header.
    EXPECT_EQ(sizeof(void*) == 8 ? 80u : 44u, offsetof(VXToolBarNotify, nIndex));
    MakeBar(0, {ID_SVC_CMD_A, ID_SVC_CMD_B});
    // The arguments fill the code, nValue1 and nValue2. The frame answers 0 here, and a
    // notification sent this way is not marked as dispatching.
    EXPECT_EQ(0, bar->GetButton(1)->SendNotify(-2121, 0, 0));
    EXPECT_EQ(0, bar->GetButton(0)->SendNotify(-2120, 77, 3));
    ASSERT_EQ(2u, frame->notifies.size());
    EXPECT_EQ(static_cast<UINT>(-2121), frame->notifies[0].record.tbhdr.hdr.code);
    EXPECT_EQ(1, frame->notifies[0].record.nIndex);
    EXPECT_FALSE(frame->notifies[0].bDispatching);
    EXPECT_EQ(77, frame->notifies[1].record.nValue1);
    EXPECT_EQ(3, frame->notifies[1].record.nValue2);
}

TEST_F(ToolBarButtonFixture, AMenuButtonPressedAsksForItsPopupThroughTheBar)
{
    static const char kLabel[] = "&File";
    // The map is ended by an entry with a null class. It is set before MakeBar so that the bar
    // builds command F as a menu button.
    static const VXButtonMapEntry map[] = {
        {&VXToolBarMenuButton::classVXToolBarMenuButton,
         ID_SVC_CMD_F,
         0,
         {IDR_SVC_BUTTONMENU, 0, reinterpret_cast<DWORD_PTR>(kLabel), 0, 0}},
        {nullptr, 0, 0, {0, 0, 0, 0, 0}},
    };
    bar->SetButtonMap(map);
    MakeBar(0, {ID_SVC_CMD_A, ID_SVC_CMD_F});
    VXToolBarButton* pButton = bar->GetButton(1);
    ASSERT_EQ(&VXToolBarMenuButton::classVXToolBarMenuButton, pButton->GetButtonClass());
    EXPECT_EQ(0, pButton->m_nImage);
    // The press asks for the popup through a notification that carries the menu resource and the
    // submenu index, and it leaves the bar tracking button 1. EndTracking resets the tracking to
    // -1 and clears the pressed style.
    EXPECT_FALSE(pButton->OnLButtonDown(pButton->m_x, pButton->m_y));
    EXPECT_EQ(1, bar->m_nTrackButton);
    ASSERT_EQ(1u, frame->notifies.size());
    EXPECT_EQ(static_cast<UINT>(-2120), frame->notifies[0].record.tbhdr.hdr.code);
    EXPECT_EQ(IDR_SVC_BUTTONMENU, frame->notifies[0].record.nValue1);
    EXPECT_EQ(0, frame->notifies[0].record.nValue2);
    EXPECT_EQ(static_cast<int>(ID_SVC_CMD_F), frame->notifies[0].record.tbhdr.iItem);
    bar->EndTracking();
    EXPECT_EQ(-1, bar->m_nTrackButton);
    EXPECT_FALSE(pButton->HasStyle(VXTBS_PRESSED));
}

TEST_F(ToolBarButtonFixture, TheToolInfoNamesTheCommandAndAsksForItsText)
{
    MakeBar(0, {ID_SVC_CMD_A});
    VXToolBarButton* pButton = bar->GetButton(0);
    pButton->SetPos(4, 2);
    TOOLINFO info = {};
    EXPECT_EQ(static_cast<INT_PTR>(ID_SVC_CMD_A), pButton->GetToolInfo(CPoint(5, 5), &info));
    EXPECT_EQ(bar->m_hWnd, info.hwnd);
    EXPECT_EQ(ID_SVC_CMD_A, info.uId);
    // The rectangle is the button's 23 x 22 size placed at its position. LPSTR_TEXTCALLBACK makes
    // the tooltip ask the bar for the text.
    EXPECT_EQ(CRect(4, 2, 27, 24), CRect(info.rect));
    EXPECT_EQ(LPSTR_TEXTCALLBACK, info.lpszText);
    EXPECT_EQ(0u, info.uFlags);
}
