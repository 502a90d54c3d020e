// The colour schemes: choosing a scheme, the colours of the two schemes, the low-colour fallback and
// which device counts as a low-colour one.
#include "AppColors.h"
#include "shell/Assert.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Puts the scheme and the display flag back as it found them: the state is the whole program's.
class AppColorsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_scheme = CAppColors::GetScheme();
        m_highColor = CAppColors::IsHighColor();
    }
    void TearDown() override
    {
        // The display flag goes back before the scheme because ForceLowColor also drops the scheme
        // to 0 (the low-colour test checks this), which would undo a scheme restored first.
        if (m_highColor)
            CAppColors::SetHighColor();
        else
            CAppColors::ForceLowColor();
        CAppColors::SetScheme(m_scheme);
    }

private:
    int m_scheme = 0;
    bool m_highColor = false;
};

// Switches the program-wide scheme before reading, so a test that calls it leaves the last scheme
// it named in force until TearDown restores the saved one.
COLORREF ColorOfScheme(int scheme, BYTE index)
{
    CAppColors::SetScheme(scheme);
    return CAppColors::GetColor(index);
}

}  // namespace

TEST_F(AppColorsTest, SchemeOutsideZeroAndOneSelectsTheStandardColours)
{
    struct SchemeCase {
        int requested;
        int selected;
    };
    // Only 0 and 1 are honoured: a request of 2, -1 or 1000 gives scheme 0.
    const SchemeCase cases[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {1000, 0}};
    for (const SchemeCase& c : cases) {
        // Start from the other scheme, so that an ignored request shows.
        CAppColors::SetScheme(c.selected == 0 ? 1 : 0);
        // Makes sure the starting point really is the other scheme, so that a request that is
        // ignored cannot pass for one that was honoured.
        ASSERT_EQ(CAppColors::GetScheme(), c.selected == 0 ? 1 : 0);
        CAppColors::SetScheme(c.requested);
        EXPECT_EQ(CAppColors::GetScheme(), c.selected) << "requested " << c.requested;
    }
}

TEST_F(AppColorsTest, ColoursAreTheTablesRedGreenBlueValuesOfTheSchemeInForce)
{
    struct ColorCase {
        int scheme;
        BYTE index;
        COLORREF expected;
    };
    const ColorCase cases[] = {
        {0, 0, RGB(192, 192, 192)},  {1, 0, RGB(99, 117, 214)},   {1, 1, RGB(122, 161, 230)},
        {0, 5, RGB(0, 0, 128)},      {1, 4, RGB(246, 255, 0)},    {1, 7, RGB(34, 89, 202)},
        {1, 9, RGB(177, 186, 235)},  {1, 13, RGB(239, 243, 255)}, {0, 13, RGB(255, 255, 255)},
        {0, 17, RGB(128, 0, 128)},   {1, 19, RGB(128, 128, 0)},   {1, 21, RGB(255, 0, 0)},
        {1, 25, RGB(148, 179, 235)}, {0, 30, RGB(128, 128, 128)}, {1, 30, RGB(128, 128, 128)},
    };
    for (const ColorCase& c : cases) {
        EXPECT_EQ(ColorOfScheme(c.scheme, c.index), c.expected)
            << "scheme " << c.scheme << " index " << static_cast<int>(c.index);
        // The table holds the schemes one after the other, kSchemeColorCount entries each: scheme
        // 1, index 7 is entry kSchemeColorCount + 7.
        EXPECT_EQ(g_SchemeColors[c.scheme * kSchemeColorCount + c.index], c.expected);
    }
}

TEST_F(AppColorsTest, SchemesDifferOnlyInTheSheetColoursThePlottingAreaAndTheTableBackground)
{
    std::set<int> differing;
    for (int index = 0; index < kSchemeColorCount; ++index) {
        BYTE i = static_cast<BYTE>(index);
        if (ColorOfScheme(0, i) != ColorOfScheme(1, i))
            differing.insert(index);
    }
    // Every index missing from this set, such as 12 or 30, must give the same colour in both
    // schemes.
    const std::set<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 25};
    EXPECT_EQ(differing, expected);
}

TEST_F(AppColorsTest, LowColourFallsBackToTheStandardColoursAndHighColourKeepsTheScheme)
{
    CAppColors::SetHighColor();
    CAppColors::SetScheme(1);
    // Forcing low colour puts the scheme back to 0; turning high colour on again does not bring
    // scheme 1 back, and only a later SetScheme(1) does.
    CAppColors::ForceLowColor();
    EXPECT_FALSE(CAppColors::IsHighColor());
    EXPECT_EQ(CAppColors::GetScheme(), 0);

    CAppColors::SetHighColor();
    EXPECT_TRUE(CAppColors::IsHighColor());
    EXPECT_EQ(CAppColors::GetScheme(), 0);
    CAppColors::SetScheme(1);
    CAppColors::SetHighColor();
    EXPECT_EQ(CAppColors::GetScheme(), 1);
}

TEST(IsLowColorDevice, PalettesAndColourCountsOf256OrFewerAreLowColour)
{
    struct DeviceCase {
        bool paletteBased;
        int paletteSize;
        int colorCount;
        bool lowColor;
    };
    // Going by these cases, a device is low-colour when it draws from a palette of at most 256
    // entries or reports a colour count from 0 to 256; a count of -1 on its own never makes it
    // low-colour.
    const DeviceCase cases[] = {
        {false, 0, -1, false},  // true colour: more than 8 bits per pixel report -1
        {true, 256, 20, true},  // 8-bit palette display with its 20 reserved colours
        {true, 256, -1, true},   {true, 16, 16, true},   {true, 257, -1, false},  // a palette larger than 256 entries
        {true, 257, 256, true},                                                   // but a colour count of 256
        {false, 0, 256, true},   {false, 0, 257, false}, {false, 0, 0, true},    {false, 0, 2, true},  // monochrome
        {false, 256, -1, false},  // a palette size without palette-based drawing does not count
    };
    for (const DeviceCase& c : cases)
        EXPECT_EQ(IsLowColorDevice(c.paletteBased, c.paletteSize, c.colorCount), c.lowColor)
            << "palette " << c.paletteBased << " size " << c.paletteSize << " colours " << c.colorCount;
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
using AppColorsDeathTest = AppColorsTest;

TEST_F(AppColorsDeathTest, ThirtyIsTheLastColourIndex)
{
    // The threadsafe style runs the test program again for each death statement instead of forking
    // the running one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CAppColors::SetScheme(1);
    EXPECT_EQ(CAppColors::GetColor(30), RGB(128, 128, 128));
    // Only the low 8 bits of an exit code reach a POSIX exit status, hence the mask; the output
    // must name AppColors.cpp.
    EXPECT_EXIT(CAppColors::GetColor(31), testing::ExitedWithCode(kAssertExitCode & 0xFF), "File: AppColors.cpp");
    EXPECT_EXIT(CAppColors::GetColor(255), testing::ExitedWithCode(kAssertExitCode & 0xFF), "File: AppColors.cpp");
}
#endif
