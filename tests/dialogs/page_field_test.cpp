// The suspension pages' fields: what they show, what they write back when the user never touched them,
// after a rejected entry and after the sheet's reset, and the corner each page offers to copy from.
#include "shell/Assert.h"
#include "Corners.h"
#include "MirrorCorner.h"
#include "PageField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A field limited to 1 to 600 in UNIT_LBS; the cases below rely on those two bounds.
CPageField ForceField() { return CPageField("Damper Bump Force", UNIT_LBS, 1.0f, 600.0f, UNIT_KG, 0.45359f); }

}  // namespace

TEST(PageField, AModelValueItCannotHoldShowsNothingAndIsWrittenBackUnchanged)
{
    struct Case {
        float value;
        bool shown;
    };
    // NaN is checked apart from the table because EXPECT_EQ never finds NaN equal to itself.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Values at or inside the bounds are shown. 0, 601 and -5 leave the spec invalid, yet GetValue
    // still returns each of them unchanged.
    const Case cases[] = {{1.0f, true}, {600.0f, true}, {287.0f, true}, {0.0f, false}, {601.0f, false}, {-5.0f, false}};
    for (const Case& c : cases) {
        CPageField field = ForceField();
        field.Load(c.value);
        EXPECT_EQ(field.m_Spec.IsValid() != FALSE, c.shown) << c.value;
        EXPECT_EQ(field.GetValue(), c.value) << c.value;
    }
    CPageField field = ForceField();
    field.Load(nan);
    EXPECT_FALSE(field.m_Spec.IsValid());
    EXPECT_TRUE(std::isnan(field.GetValue()));
}

TEST(PageField, ATypedValueReplacesTheLoadedOneAndARejectedOneKeepsIt)
{
    CPageField field = ForceField();
    field.Load(700.0f);
    // 601 is refused, and the out-of-range 700 loaded earlier stays. 450 is taken. 0.5 lies below
    // 1, so it is refused and 450 stays.
    EXPECT_FALSE(field.m_Spec.SetFromText("601", FALSE));
    EXPECT_EQ(field.GetValue(), 700.0f);
    EXPECT_TRUE(field.m_Spec.SetFromText("450", FALSE));
    EXPECT_EQ(field.GetValue(), 450.0f);
    EXPECT_FALSE(field.m_Spec.SetFromText("0.5", FALSE));
    EXPECT_EQ(field.GetValue(), 450.0f);
}

TEST(PageField, ABlankedFieldShowsNothingButKeepsItsValueUntilAnEntry)
{
    CPageField field = ForceField();
    field.Load(250.0f);
    ASSERT_TRUE(field.m_Spec.SetFromText("300", FALSE));
    // Blank only makes the spec invalid. GetValue keeps returning the last accepted value, here
    // 300, through a second Blank and until a new entry such as 120 replaces it.
    field.Blank();
    EXPECT_FALSE(field.m_Spec.IsValid());
    EXPECT_EQ(field.GetValue(), 300.0f);
    field.Blank();
    EXPECT_EQ(field.GetValue(), 300.0f) << "a second reset keeps the value too";
    ASSERT_TRUE(field.m_Spec.SetFromText("120", FALSE));
    EXPECT_TRUE(field.m_Spec.IsValid());
    EXPECT_EQ(field.GetValue(), 120.0f);
}

TEST(MirrorCorner, OffersTheCornerAcrossTheAxle)
{
    EXPECT_EQ(MirrorCorner(LF), RF);
    EXPECT_EQ(MirrorCorner(RF), LF);
    EXPECT_EQ(MirrorCorner(LR), RR);
    EXPECT_EQ(MirrorCorner(RR), LR);
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
// Runs only where death tests exist and not on Windows. The exit code is masked to its low 8 bits
// because that is all an exit status carries, and stderr must mention MirrorCorner.cpp.
TEST(MirrorCornerDeathTest, ACornerOutsideTheCarEndsTheProgram)
{
    // 4 and -1 both lie outside the four corners LF, RF, LR and RR.
    EXPECT_EXIT(MirrorCorner(4), testing::ExitedWithCode(kAssertExitCode & 0xFF), "MirrorCorner.cpp");
    EXPECT_EXIT(MirrorCorner(-1), testing::ExitedWithCode(kAssertExitCode & 0xFF), "MirrorCorner.cpp");
}
#endif
