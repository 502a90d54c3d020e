// The animated parameter labels on a real dialog: hover entry takes the focus, pops and animates once;
// the colours follow the scheme in force; a disabled label is engraved; multi-line text breaks.
#include "AppColors.h"
#include "ColorSchemeScope.h"
#include "PopUpStatic_win.h"
#include "SpecEditTestIds.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The colour indexes the parameter editor gives its labels; in scheme 1 all six differ.
const BYTE kPopUpBack = 0, kText = 5, kFocusBack = 7, kFocusText = 6, kDisabledText = 8, kDisabledShadow = 9;

// Each test sets this back to zero in SetUp, so a count of 1 after the first entry means the label
// played its pop exactly once.
int g_sounds = 0;
void CountSound()
{
    ++g_sounds;
}

// The tick difference is multiplied by 1000 before it is divided by the frequency, in double, so
// short waits keep their fractions: 150000 ticks at 10 MHz give 15.0 ms.
double MillisecondsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now, frequency;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return (now.QuadPart - start.QuadPart) * 1000.0 / frequency.QuadPart;
}

// Only exact matches count. The tests compare the count with a small threshold to tell that text
// was drawn in a colour, and with zero to tell that a colour never appears.
int CountPixels(const harness::MemoryCanvas& canvas, COLORREF color)
{
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            count += canvas.Pixel(x, y) == color;
    return count;
}

// The first row that holds a pixel of the colour; -1 when none does.
int FirstRowWith(const harness::MemoryCanvas& canvas, COLORREF color)
{
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.Pixel(x, y) == color)
                return y;
    return -1;
}

// Every test gets a fresh dialog whose three label controls are subclassed as CPopUpStatic and
// given the six colour indexes, with no label holding the focus.
class PopUpStaticTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_sounds = 0;
        // The previous player is kept so that TearDown can put it back; while a test runs, each
        // pop only increments g_sounds.
        m_oldPlayer = CPopUpStatic::SetSoundPlayer(CountSound);
        // Scheme 1 is chosen because all six indexes differ there, so a pixel's colour tells which
        // role painted it.
        CAppColors::SetHighColor();
        CAppColors::SetScheme(1);
        ASSERT_TRUE(m_dialog.Create(IDD_LABEL_TEST, nullptr));
        const int ids[] = {IDC_LABEL_FIRST, IDC_LABEL_SECOND, IDC_LABEL_NOTES};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(m_labels[i].SubclassDlgItem(ids[i], &m_dialog));
            m_labels[i].SetColors(kPopUpBack, kText, kFocusBack, kFocusText, kDisabledText, kDisabledShadow);
        }
        ::SetFocus(::GetDlgItem(m_dialog.m_hWnd, IDC_LABEL_THIRD));
        // Creation and focus messages are handled before any test looks at focus or paint.
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        CPopUpStatic::SetSoundPlayer(m_oldPlayer);
    }

    // The message goes straight to the label at client point (3, 3), inside it, without moving the
    // real pointer.
    static void MoveOnto(CPopUpStatic& label) { label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3)); }
    // UpdateWindow runs any pending paint first. Pixel (1, 1) lies near the corner, where the
    // background colour shows rather than text.
    static COLORREF Corner(CPopUpStatic& label)
    {
        label.UpdateWindow();
        return harness::WindowPixel(label.m_hWnd, 1, 1);
    }

    // Members are destroyed in reverse order, so m_scheme outlives the labels and the dialog.
    ColorSchemeScope m_scheme;
    CPopUpStatic::SoundPlayer m_oldPlayer = nullptr;
    CDialog m_dialog;
    CPopUpStatic m_labels[3];
};

}  // namespace

TEST_F(PopUpStaticTest, PointerEnteringALabelFocusesItPopsOnceAndAnimatesTheNextPaint)
{
    CPopUpStatic& first = m_labels[0];
    MoveOnto(first);
    EXPECT_TRUE(first.HasFocus());
    EXPECT_EQ(g_sounds, 1);
    EXPECT_TRUE(first.IsPopPending());

    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    // The pending paint runs here, synchronously, with its four busy-waited steps of 15 ms, so at
    // least 60 ms pass; the check allows 59 for counter rounding.
    first.UpdateWindow();
    EXPECT_GE(MillisecondsSince(start), 4 * 15 - 1) << "four steps of 15 ms, busy-waited";
    EXPECT_FALSE(first.IsPopPending()) << "one animation per entry";
    EXPECT_EQ(Corner(first), CAppColors::GetColor(kFocusBack)) << "the last step covers the whole label";

    // A second move inside the label that already has the focus is not an entry, so the count
    // stays at one.
    MoveOnto(first);
    EXPECT_EQ(g_sounds, 1) << "moving within the focused label plays nothing";
    EXPECT_FALSE(first.IsPopPending());
}

TEST_F(PopUpStaticTest, MovingToTheNextLabelPopsItAndRepaintsTheOldOneWithoutTheFocusColour)
{
    MoveOnto(m_labels[0]);
    m_labels[0].UpdateWindow();
    MoveOnto(m_labels[1]);
    EXPECT_TRUE(m_labels[1].HasFocus());
    EXPECT_EQ(g_sounds, 2);
    EXPECT_TRUE(m_labels[1].IsPopPending());
    EXPECT_EQ(Corner(m_labels[1]), CAppColors::GetColor(kFocusBack));
    EXPECT_EQ(Corner(m_labels[0]), CAppColors::GetColor(kPopUpBack));
}

TEST_F(PopUpStaticTest, LabelsPaintInTheSchemeInForceWithoutBeingToldOfTheChange)
{
    // With label 1 focused and label 0 not, each scheme checks both the normal and the focus
    // background.
    m_labels[1].SetFocus();
    for (int scheme : {0, 1}) {
        CAppColors::SetScheme(scheme);
        // Only Invalidate is called, nothing that announces the new scheme: the labels must look
        // up their colours by index when they paint.
        m_labels[0].Invalidate();
        m_labels[1].Invalidate();
        EXPECT_EQ(Corner(m_labels[0]), CAppColors::GetColor(kPopUpBack)) << "scheme " << scheme;
        EXPECT_EQ(Corner(m_labels[1]), CAppColors::GetColor(kFocusBack)) << "scheme " << scheme;
    }
    // Without this check the loop would also pass if both schemes had the same colours. Scheme 1's
    // colours start kSchemeColorCount entries after scheme 0's.
    EXPECT_NE(g_SchemeColors[kPopUpBack], g_SchemeColors[kSchemeColorCount + kPopUpBack]) << "the schemes must differ";
}

TEST_F(PopUpStaticTest, TextIsDrawnInTheNormalOrTheFocusTextColour)
{
    CPopUpStatic& label = m_labels[0];
    label.SetText("MMMM 88");
    CString text;
    label.GetText(text);
    EXPECT_STREQ(static_cast<LPCSTR>(text), "MMMM 88");
    EXPECT_EQ(label.GetWindowTextLength(), 7);

    auto unfocused = harness::CaptureWindow(label.m_hWnd);
    EXPECT_GT(CountPixels(*unfocused, CAppColors::GetColor(kText)), 10);
    EXPECT_EQ(CountPixels(*unfocused, CAppColors::GetColor(kFocusText)), 0);

    label.SetFocus();
    label.UpdateWindow();
    auto focused = harness::CaptureWindow(label.m_hWnd);
    EXPECT_GT(CountPixels(*focused, CAppColors::GetColor(kFocusText)), 10);
    EXPECT_EQ(CountPixels(*focused, CAppColors::GetColor(kText)), 0);
    // While the label is focused, GetTextColor still reports the unfocused text colour, not the
    // focus colour it paints with.
    EXPECT_EQ(label.GetTextColor(), CAppColors::GetColor(kText)) << "the colour of the unfocused text";
}

TEST_F(PopUpStaticTest, DisabledLabelShowsEngravedTextInItsTwoDisabledColours)
{
    CPopUpStatic& label = m_labels[0];
    label.SetText("MMMM 88");
    EXPECT_TRUE(label.Enable(false));
    EXPECT_FALSE(label.IsWindowEnabled());
    // Enable returns true even when the label is already in the requested state.
    EXPECT_TRUE(label.Enable(false)) << "asking for the state it has";
    EXPECT_EQ(label.GetTextColor(), CAppColors::GetColor(kDisabledText));

    auto canvas = harness::CaptureWindow(label.m_hWnd);
    EXPECT_GT(CountPixels(*canvas, CAppColors::GetColor(kDisabledText)), 10);
    EXPECT_GT(CountPixels(*canvas, CAppColors::GetColor(kDisabledShadow)), 5);
    EXPECT_EQ(CountPixels(*canvas, CAppColors::GetColor(kText)), 0);
    // The text sits one pixel above its shadow.
    EXPECT_LT(FirstRowWith(*canvas, CAppColors::GetColor(kDisabledText)),
              FirstRowWith(*canvas, CAppColors::GetColor(kDisabledShadow)));

    EXPECT_TRUE(label.Enable(true));
    EXPECT_TRUE(label.IsWindowEnabled());
    // Once the label is enabled again, the normal text colour shows in place of the disabled pair.
    EXPECT_GT(CountPixels(*harness::CaptureWindow(label.m_hWnd), CAppColors::GetColor(kText)), 10);
}

TEST_F(PopUpStaticTest, SingleLineTextIsCentredVerticallyMultiLineTextStartsAtTheTopAndBreaks)
{
    CPopUpStatic& notes = m_labels[2];
    const char* longText = "Several words that cannot fit on one line of this label, so they must wrap "
                           "onto a second and a third line when word breaks are on.";
    notes.SetText(longText);
    auto single = harness::CaptureWindow(notes.m_hWnd);
    const COLORREF text = CAppColors::GetColor(kText);
    const int singleTop = FirstRowWith(*single, text);
    // The text's first row lies more than a quarter of the way down the tall notes label, so the
    // single line is centred.
    EXPECT_GT(singleTop, single->height() / 4) << "one line in the middle of a tall label";

    // The text is set again after SetMultiLine, and this capture must then start within the top
    // four rows.
    notes.SetMultiLine();
    notes.SetText(longText);
    auto multi = harness::CaptureWindow(notes.m_hWnd);
    EXPECT_LT(FirstRowWith(*multi, text), 4);
    // More text pixels than in the single-line capture means that the words past the first line
    // are drawn.
    EXPECT_GT(CountPixels(*multi, text), CountPixels(*single, text)) << "the words beyond the first line show";
}
