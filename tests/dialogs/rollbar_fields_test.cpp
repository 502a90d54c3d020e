// The anti-roll bar dialog's working values: the fields loaded from a bar, the rate they give, the label, and
// what is written back.
#include "Rollbar.h"
#include "RollbarFields.h"

#include <gtest/gtest.h>

namespace {

// Only the five members shown are set. The stored rate defaults to 0, so no case below depends on
// a rate already held by the bar.
CRollbar Bar(float length, float inner, float outer, float arm, float rate = 0.0f)
{
    CRollbar bar;
    bar.m_BarLength = length;
    bar.m_InnerDiameter = inner;
    bar.m_OuterDiameter = outer;
    bar.m_ArmLength = arm;
    bar.m_Rate = rate;
    return bar;
}

}  // namespace

TEST(RollbarFields, TheRateOfTheDimensionsAndItsLabel)
{
    struct Case {
        const char* what;
        CRollbar bar;
        const char* label;
    };
    // Each rate scales with the fourth power of the outer diameter minus that of the bore, and
    // falls with length and with the square of the arm. For the solid bar, 1.178e6 × 0.7⁴ / (48 ×
    // 3²) = 654.717. The short stiff bar gives 1.178e6 × 16 / 6, printed with three decimals. No
    // arm, and a bore as wide as or wider than the bar, each print 0.
    const Case cases[] = {
        {"solid bar", Bar(48.0f, 0.0f, 0.7f, 3.0f), "RATE:  654.717"},
        {"tube", Bar(48.0f, 0.5f, 1.0f, 10.0f), "RATE:  230.078"},
        {"no arm", Bar(48.0f, 0.0f, 0.7f, 0.0f), "RATE:  0.000"},
        {"bore as wide as the bar", Bar(48.0f, 1.0f, 1.0f, 6.0f), "RATE:  0.000"},
        {"bore wider than the bar", Bar(48.0f, 1.5f, 1.0f, 6.0f), "RATE:  0.000"},
        {"short stiff bar", Bar(6.0f, 0.0f, 2.0f, 1.0f), "RATE:  3141333.250"},
    };
    for (const Case& c : cases) {
        CRollbarFields fields;
        fields.Load(c.bar);
        // CalcRate takes the bar as well as the loaded fields, because a field that cannot hold
        // its dimension falls back to the bar's own value.
        EXPECT_STREQ(c.label, FormatRollbarRate(fields.CalcRate(c.bar))) << c.what;
    }
}

TEST(RollbarFields, FieldsFollowTheBarAndTheirLimits)
{
    CRollbarFields fields;
    EXPECT_TRUE(fields.m_BarLength.IsEnglish());
    // Each dimension sits exactly on its field's limit: 60 is the longest length, 2 the widest
    // bore, 0.1 the narrowest outer diameter and 12 the longest arm.
    const CRollbar bar = Bar(60.0f, 2.0f, 0.1f, 12.0f);
    fields.Load(bar);
    EXPECT_TRUE(fields.m_BarLength.IsValid() && fields.m_InnerDiameter.IsValid() && fields.m_OuterDiameter.IsValid() &&
                fields.m_ArmLength.IsValid())
        << "the limits themselves are allowed";
    EXPECT_FLOAT_EQ(60.0f, fields.m_BarLength.GetValue());
    EXPECT_FLOAT_EQ(12.0f, fields.m_ArmLength.GetValue());

    struct Entry {
        CSimSpecFloat CRollbarFields::*field;
        const char* text;
        bool accepted;
    };
    // The value just past each limit is refused, while an inner diameter of 0, an outer of 2 and
    // an arm of 0 are accepted.
    const Entry entries[] = {
        {&CRollbarFields::m_BarLength, "5.9", false},      {&CRollbarFields::m_BarLength, "60.1", false},
        {&CRollbarFields::m_InnerDiameter, "0", true},     {&CRollbarFields::m_InnerDiameter, "-0.1", false},
        {&CRollbarFields::m_OuterDiameter, "0.09", false}, {&CRollbarFields::m_OuterDiameter, "2", true},
        {&CRollbarFields::m_ArmLength, "12.5", false},     {&CRollbarFields::m_ArmLength, "0", true},
    };
    // The member pointer lets one loop type into each field of the same object.
    for (const Entry& entry : entries)
        EXPECT_EQ(entry.accepted, (fields.*entry.field).SetFromText(entry.text, TRUE) != FALSE) << entry.text;
}

TEST(RollbarFields, StoringWritesTheDimensionsAndTheRateButNotWhatWasNeverKnown)
{
    // A bar read from a file may hold a dimension its field cannot show.
    CRollbar bar = Bar(80.0f, 0.0f, 0.7f, 3.0f, 111.0f);
    CRollbarFields fields;
    fields.Load(bar);
    // 80 is past the 60 limit, so the length field loads as invalid instead of clamping.
    EXPECT_FALSE(fields.m_BarLength.IsValid());
    EXPECT_NEAR(282837.8 / (80.0 * 9.0), fields.CalcRate(bar), 0.01) << "the bar's own length counts";

    fields.m_ArmLength.SetValue(4.0f);
    fields.m_InnerDiameter.SetValue(0.3f);
    // Store writes the rate it is given rather than computing one.
    fields.Store(bar, 42.5f);
    EXPECT_FLOAT_EQ(80.0f, bar.m_BarLength) << "not entered: kept";
    EXPECT_FLOAT_EQ(0.3f, bar.m_InnerDiameter);
    EXPECT_FLOAT_EQ(0.7f, bar.m_OuterDiameter);
    EXPECT_FLOAT_EQ(4.0f, bar.m_ArmLength);
    EXPECT_FLOAT_EQ(42.5f, bar.m_Rate);

    // Once a valid length is entered, Store writes it over the bar's 80.
    fields.m_BarLength.SetValue(50.0f);
    fields.Store(bar, 0.0f);
    EXPECT_FLOAT_EQ(50.0f, bar.m_BarLength) << "entered: written";
}
