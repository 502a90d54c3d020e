// What a numeric field lets through while the user types, for each kind of character and text.
#include "NumericEntry.h"

#include <gtest/gtest.h>

TEST(NumericEntry, WholeTextMeansANonEmptySelectionFromStartToEnd)
{
    EXPECT_TRUE(IsWholeTextSelected(0, 4, 4));
    EXPECT_FALSE(IsWholeTextSelected(0, 0, 0)) << "an empty text has nothing selected";
    EXPECT_FALSE(IsWholeTextSelected(0, 3, 4));
    EXPECT_FALSE(IsWholeTextSelected(1, 4, 4));
    EXPECT_FALSE(IsWholeTextSelected(4, 4, 4));
}

TEST(NumericEntry, PassesDigitsOnePointAndOneSignAndRefusesTheRest)
{
    struct CharCase {
        unsigned int typed;
        const char* text;
        bool whole;
        unsigned int passed;
    };
    const CharCase cases[] = {
        {'0', "", false, '0'},
        {'9', "12.5", false, '9'},
        {8, "12.5", false, 8},  // Backspace
        {'.', "12", false, '.'},
        {',', "12", false, '.'},
        {'.', "12.5", false, 0},
        {',', "12.5", false, 0},
        {'.', "12.5", true, '.'},
        {',', "12.5", true, '.'},
        {',', "1,5", false, '.'},  // only a point in the text counts
        {'-', "", false, '-'},
        {'-', "12", false, '-'},  // anywhere, also after digits
        {'-', "1-", false, 0},
        {'-', "-12", false, 0},
        {'-', "-12", true, '-'},
        {'+', "", false, 0},
        {'e', "1", false, 0},
        {'a', "", true, 0},
        {' ', "1", false, 0},
        {3, "12", false, 0},   // Ctrl+C
        {22, "12", false, 0},  // Ctrl+V
        {24, "12", true, 0},   // Ctrl+X
        {13, "12", false, 0},  // Enter
        {0, "", false, 0},
        {0x2C + 0x100, "", false, 0},  // a wide character whose low byte is a comma
    };
    for (const CharCase& c : cases)
        EXPECT_EQ(NumericCharToPass(c.typed, c.text, c.whole), c.passed)
            << "character " << c.typed << " into \"" << c.text << "\"" << (c.whole ? " (all selected)" : "");
}
