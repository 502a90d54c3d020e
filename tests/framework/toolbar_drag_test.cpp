// Customising toolbars with the mouse under Wine: the drops of a dragged button (moves, copies, new groups,
// separator nudges, other bars, new floating bars, deletion, bars that disappear when emptied), driven by
// posted mouse input through the drag's own loop, and whole drags started by a press in customize mode or
// with Alt held, one of them cancelled with Esc.
#include "ToolBarManagerFixture.h"

#include <functional>

namespace {

constexpr UINT A = ID_SVC_CMD_A;
constexpr UINT B = ID_SVC_CMD_B;
constexpr UINT C = ID_SVC_CMD_C;
constexpr UINT D = ID_SVC_CMD_D;
constexpr UINT E = ID_SVC_CMD_E;
// Far off the frame: no bar there.
const CPoint kDesktop(900, 700);

// Holds keys down as far as this thread's key state goes, for the life of the object.
class KeysDown {
public:
    explicit KeysDown(std::initializer_list<int> keys)
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        ::GetKeyboardState(state);
        for (int key : keys)
            state[key] |= 0x80;
        ::SetKeyboardState(state);
    }
    ~KeysDown() { ::SetKeyboardState(m_saved); }
    KeysDown(const KeysDown&) = delete;
    KeysDown& operator=(const KeysDown&) = delete;

private:
    BYTE m_saved[256];
};

struct DragFixture : ToolBarManagerFixture {
    VXCustomToolBar* P = nullptr;  // [A, B, |, C] at the top
    VXCustomToolBar* Q = nullptr;  // [D, E] at the bottom

    void SetUp() override
    {
        ToolBarManagerFixture::SetUp();
        MakeBars();
    }
    void MakeBars()
    {
        for (CControlBar* pBar : manager->GetToolBars())
            pBar->DestroyWindow();
        harness::PumpUntilIdle();
        P = MakeBar({A, B, 0, C}, kTopDock);
        Q = MakeBar({D, E}, kBottomDock);
        ASSERT_TRUE(P && Q);
    }
    // The screen position of a button's top-left corner, moved by (dx, dy).
    static CPoint At(VXCustomToolBar* pBar, int nIndex, int dx, int dy)
    {
        CRect rect;
        pBar->GetItemRect(nIndex, &rect);
        pBar->ClientToScreen(&rect);
        return rect.TopLeft() + CSize(dx, dy);
    }
    // Where the pointer goes, in the bar's client coordinates, so that the pressed button's top-left lands
    // on the screen point; the button is pressed at its middle.
    static CPoint PointerFor(VXCustomToolBar* pBar, int nIndex, CPoint ptTopLeft, CPoint& ptPress)
    {
        CRect rect;
        pBar->GetItemRect(nIndex, &rect);
        ptPress = rect.CenterPoint();
        CPoint target(ptTopLeft);
        pBar->ScreenToClient(&target);
        return ptPress + (target - rect.TopLeft());
    }
    static void PostMouse(CWnd* pWnd, UINT message, CPoint pt, WPARAM wParam = 0)
    {
        ::PostMessage(pWnd->m_hWnd, message, wParam, MAKELPARAM(pt.x, pt.y));
    }
    // The whole drag of a button to the screen point, with the mouse moves posted ahead of the drag's loop.
    BOOL Drag(VXCustomToolBar* pBar, int nIndex, CPoint ptTopLeft, BOOL bCopy)
    {
        CPoint ptPress;
        const CPoint ptTo = PointerFor(pBar, nIndex, ptTopLeft, ptPress);
        PostMouse(pBar, WM_MOUSEMOVE, ptTo, MK_LBUTTON);
        PostMouse(pBar, WM_LBUTTONUP, ptTo);
        return VXCustomToolBar::DragButton(manager.get(), pBar->GetButton(nIndex), nIndex, ptPress.x, ptPress.y, pBar,
                                           pBar, bCopy);
    }
};

struct DropCase {
    const char* name;
    std::function<void(DragFixture&)> setup;
    bool fromQ;
    int nIndex;
    std::function<CPoint(DragFixture&)> where;
    BOOL bCopy;
    std::vector<UINT> p;
    std::vector<UINT> q;
};

}  // namespace

TEST_F(DragFixture, EachDropEndsAsThePlaceAndTheKeysSay)
{
    auto none = [](DragFixture&) {};
    const std::vector<DropCase> cases = {
        {"a move past the next button", none, false, 0, [](DragFixture& f) { return At(f.P, 1, 4, 0); }, FALSE,
         {B, A, 0, C}, {D, E}},
        {"a copy past the next button", none, false, 0, [](DragFixture& f) { return At(f.P, 1, 4, 0); }, TRUE,
         {A, B, A, 0, C}, {D, E}},
        {"a move above the bar leads a group of its own", none, false, 1,
         [](DragFixture& f) { return At(f.P, 0, 0, -23); }, FALSE, {B, 0, A, 0, C}, {D, E}},
        {"a move below the bar ends the bar in a group of its own", none, false, 0,
         [](DragFixture& f) { return At(f.P, 0, 0, 23); }, FALSE, {B, 0, C, 0, A}, {D, E}},
        {"half a button to the right opens a gap before it", none, false, 1,
         [](DragFixture& f) { return At(f.P, 1, 12, 0); }, FALSE, {A, 0, B, 0, C}, {D, E}},
        {"half a button to the left closes the gap before it", none, false, 3,
         [](DragFixture& f) { return At(f.P, 3, -12, 0); }, FALSE, {A, B, C}, {D, E}},
        {"a push of one pixel changes nothing", none, false, 1, [](DragFixture& f) { return At(f.P, 1, 1, 0); },
         FALSE, {A, B, 0, C}, {D, E}},
        {"a copy pushed half a button is a copy over the separator", none, false, 1, [](DragFixture& f) { return At(f.P, 1, 12, 0); },
         TRUE, {A, B, B, C}, {D, E}},
        {"a button that covers a separator takes its place", none, false, 0,
         [](DragFixture& f) { return At(f.P, 2, -5, 0); }, FALSE, {B, A, C}, {D, E}},
        {"a drop on its own place changes nothing", none, false, 0, [](DragFixture& f) { return At(f.P, 0, 0, 1); },
         FALSE, {A, B, 0, C}, {D, E}},
        {"a move to another bar", none, false, 0, [](DragFixture& f) { return At(f.Q, 0, 12, 0); }, FALSE,
         {B, 0, C}, {D, A, E}},
        {"a copy to another bar", none, false, 0, [](DragFixture& f) { return At(f.Q, 0, 12, 0); }, TRUE,
         {A, B, 0, C}, {D, A, E}},
        {"a move back from the other bar to the front", none, true, 1,
         [](DragFixture& f) { return At(f.P, 0, -8, 0); }, FALSE, {E, A, B, 0, C}, {D}},
        {"a move of a bar's only button within it changes nothing",
         [](DragFixture& f) {
             const UINT ids[] = {D};
             f.Q->SetButtons(ids, 1);
             f.Layout();
         },
         true, 0, [](DragFixture& f) { return At(f.Q, 0, 6, 0); }, FALSE, {A, B, 0, C}, {D}},
        {"a move onto an empty bar",
         [](DragFixture& f) {
             f.Q->SetButtons(nullptr, 0);
             f.Layout();
         },
         false, 0, [](DragFixture& f) { return ScreenRect(f.Q).TopLeft() + CSize(6, 2); }, FALSE, {B, 0, C}, {A}},
        {"a bar that keeps its buttons gives none away",
         [](DragFixture& f) { f.P->m_dwBarFlags |= 0x1; }, false, 0,
         [](DragFixture& f) { return At(f.Q, 0, 12, 0); }, FALSE, {A, B, 0, C}, {D, E}},
        {"a move off every bar deletes the button", none, false, 0, [](DragFixture&) { return kDesktop; }, FALSE,
         {B, 0, C}, {D, E}},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBars();
        c.setup(*this);
        VXCustomToolBar* pSource = c.fromQ ? Q : P;
        EXPECT_TRUE(Drag(pSource, c.nIndex, c.where(*this), c.bCopy));
        harness::PumpUntilIdle();
        EXPECT_EQ(c.p, BarIds(P));
        EXPECT_EQ(c.q, BarIds(Q));
        EXPECT_EQ(2u, manager->GetToolBars().size());
    }
}

TEST_F(DragFixture, TheDroppedButtonIsTheSelectedOneOfTheManager)
{
    ASSERT_TRUE(Drag(P, 0, At(Q, 0, 12, 0), FALSE));
    EXPECT_EQ(Q, manager->m_pSelectionBar);
    EXPECT_EQ(1, Q->m_nCurButton);
    EXPECT_TRUE(Q->GetButton(1)->HasStyle(VXTBS_SELECTED));
    EXPECT_EQ(-1, P->m_nCurButton);
    // Selecting on the other bar takes the selection from this one.
    P->SelectButton(0, TRUE);
    EXPECT_EQ(P, manager->m_pSelectionBar);
    EXPECT_FALSE(Q->GetButton(1)->HasStyle(VXTBS_SELECTED));
    EXPECT_EQ(-1, Q->m_nCurButton);
    // Leaving customize mode drops it.
    P->SetConfigMode(TRUE);
    P->SelectButton(1, FALSE);
    P->SetConfigMode(FALSE);
    EXPECT_EQ(nullptr, manager->m_pSelectionBar);
    EXPECT_FALSE(P->GetButton(1)->HasStyle(VXTBS_SELECTED));
}

TEST_F(DragFixture, ACopyOffTheBarsFloatsInANewToolbarWithTheNextNumber)
{
    ASSERT_TRUE(Drag(P, 0, kDesktop, TRUE));
    harness::PumpUntilIdle();
    VXCustomToolBar* pNew = manager->FindToolBar(0xE822);
    ASSERT_NE(nullptr, pNew);
    EXPECT_STREQ("ToolBar3", WindowTextOf(pNew));
    EXPECT_EQ((std::vector<UINT>{A}), BarIds(pNew));
    EXPECT_TRUE(pNew->IsFloating());
    EXPECT_EQ((std::vector<UINT>{A, B, 0, C}), BarIds(P));
    EXPECT_EQ(pNew, manager->m_pSelectionBar);
    // The button lands about where it was let go.
    CRect rect;
    pNew->GetItemRect(0, &rect);
    pNew->ClientToScreen(&rect);
    EXPECT_NEAR(kDesktop.x, rect.left, 6);
    EXPECT_NEAR(kDesktop.y, rect.top, 6);
}

TEST_F(DragFixture, AUserToolbarEmptiedByAMoveDisappearsAndTheDragSaysSo)
{
    const UINT nQ = static_cast<UINT>(Q->GetDlgCtrlID());
    ASSERT_TRUE(Drag(Q, 0, At(P, 0, 12, 0), FALSE));
    // Its last button onto another bar: the bar goes, and the drag reports it.
    EXPECT_FALSE(Drag(Q, 0, At(P, 0, 12, 0), FALSE));
    harness::PumpUntilIdle();
    EXPECT_EQ(nullptr, manager->FindToolBar(nQ));
    EXPECT_EQ((std::vector<UINT>{A, E, D, B, 0, C}), BarIds(P));
    // Its last button off the bars: the same.
    VXCustomToolBar* pLone = MakeBar({C}, kLeftDock);
    ASSERT_NE(nullptr, pLone);
    const UINT nLone = static_cast<UINT>(pLone->GetDlgCtrlID());
    EXPECT_FALSE(Drag(pLone, 0, kDesktop, FALSE));
    harness::PumpUntilIdle();
    EXPECT_EQ(nullptr, manager->FindToolBar(nLone));
    EXPECT_EQ(nullptr, manager->m_pSelectionBar);
}

TEST_F(DragFixture, ADropOverTheCustomizeDialogChangesNothing)
{
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, "STATIC", "Dialog", WS_POPUP | WS_VISIBLE, CRect(850, 650, 1000, 800), nullptr, 0));
    manager->SetConfigDialog(&dialog);
    EXPECT_TRUE(Drag(P, 0, kDesktop, FALSE));
    EXPECT_TRUE(Drag(P, 1, kDesktop, TRUE));
    harness::PumpUntilIdle();
    EXPECT_EQ((std::vector<UINT>{A, B, 0, C}), BarIds(P));
    EXPECT_EQ(2u, manager->GetToolBars().size());
    manager->SetConfigDialog(nullptr);
    dialog.DestroyWindow();
}

TEST_F(DragFixture, InCustomizeModeAPressDragsTheButtonAndEscCancelsTheDrag)
{
    manager->SetBarsConfigMode(TRUE);
    CPoint ptPress;
    CPoint ptTo = PointerFor(P, 1, At(Q, 0, 12, 0), ptPress);
    {
        KeysDown ctrl({VK_CONTROL});
        PostMouse(P, WM_LBUTTONDOWN, ptPress, MK_LBUTTON);
        PostMouse(P, WM_MOUSEMOVE, ptTo, MK_LBUTTON);
        PostMouse(P, WM_LBUTTONUP, ptTo);
        harness::PumpUntilIdle();
    }
    EXPECT_EQ((std::vector<UINT>{A, B, 0, C}), BarIds(P));  // Ctrl held: a copy
    EXPECT_EQ((std::vector<UINT>{D, B, E}), BarIds(Q));
    EXPECT_EQ(Q, manager->m_pSelectionBar);

    ptTo = PointerFor(P, 0, kDesktop, ptPress);
    PostMouse(P, WM_LBUTTONDOWN, ptPress, MK_LBUTTON);
    PostMouse(P, WM_MOUSEMOVE, ptTo, MK_LBUTTON);
    ::PostMessage(P->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMouse(P, WM_LBUTTONUP, ptTo);
    harness::PumpUntilIdle();
    EXPECT_EQ((std::vector<UINT>{A, B, 0, C}), BarIds(P));
    EXPECT_EQ(2u, manager->GetToolBars().size());
    EXPECT_EQ(nullptr, ::GetCapture());
    manager->SetBarsConfigMode(FALSE);
}

TEST_F(DragFixture, AnAltDragMovesTheButtonAndLeavesNothingSelected)
{
    CPoint ptPress;
    const CPoint ptTo = PointerFor(P, 0, At(Q, 0, 12, 0), ptPress);
    {
        KeysDown alt({VK_MENU});
        PostMouse(P, WM_LBUTTONDOWN, ptPress, MK_LBUTTON);
        PostMouse(P, WM_MOUSEMOVE, ptTo, MK_LBUTTON);
        PostMouse(P, WM_LBUTTONUP, ptTo);
        harness::PumpUntilIdle();
    }
    EXPECT_EQ((std::vector<UINT>{B, 0, C}), BarIds(P));
    EXPECT_EQ((std::vector<UINT>{D, A, E}), BarIds(Q));
    EXPECT_EQ(nullptr, manager->m_pSelectionBar);
    EXPECT_FALSE(Q->GetButton(1)->HasStyle(VXTBS_SELECTED));
    EXPECT_FALSE(g_bAltDrag);
}
