// The spring page's fields without a window: the rate each spring type gives, whole coil and leaf counts,
// the sheet's reset to a coil spring, and the write-back of a spring whose page was never opened.
#include "Spring.h"
#include "SpringFields.h"

#include <gtest/gtest.h>

namespace {

CSpring DimensionedSpring(int type)
{
    CSpring spring;
    spring.m_Coils = 8.0f;
    spring.m_CoilDiameter = 4.0f;
    spring.m_WireWidth = 0.5f;
    spring.m_BarLength = 36.0f;
    spring.m_BarInnerDiameter = 0.0f;
    spring.m_BarOuterDiameter = 1.0f;
    spring.m_ArmLength = 6.0f;
    spring.m_Leafs = 4;
    spring.m_LeafLength = 24.0f;
    spring.m_LeafWidth = 2.5f;
    spring.m_LeafThickness = 0.3f;
    spring.m_Rate = 321.0f;
    spring.m_Type = type;
    return spring;
}

}  // namespace

TEST(SpringFields, EachTypeGivesTheRateOfItsOwnDimensions)
{
    const CSpring s = DimensionedSpring(SPRING_RATE);
    struct Case {
        int type;
        float rate;
    };
    const Case cases[] = {
        {SPRING_RATE, 321.0f},
        {SPRING_COIL, CalcCoilSpringRate(0.5f, 4.0f, 8.0f)},
        // 1.178e6 / (36 x 36): about 909 lb/in.
        {SPRING_TORSION_BAR, 909.0f},
        {SPRING_LEAF, CalcLeafSpringRate(0.3f, 24.0f, 2.5f, 4)},
    };
    for (const Case& c : cases) {
        CSpringFields fields;
        fields.Load(s);
        fields.m_SpringType = c.type;
        fields.CalcRateFromType();
        EXPECT_NEAR(c.rate, fields.GetRate(), 0.5f) << "type " << c.type;
    }
}

TEST(SpringFields, FractionalCoilsAreCutToWholeCoilsForTheRateAndTheSpring)
{
    CSpringFields fields;
    fields.Load(DimensionedSpring(SPRING_COIL));
    ASSERT_TRUE(fields.m_Fields[SPRING_FIELD_COILS].m_Spec.SetFromText("5.7", FALSE));
    ASSERT_TRUE(fields.m_Fields[SPRING_FIELD_LEAFS].m_Spec.SetFromText("3.9", FALSE));
    CSpring out;
    fields.Store(out);
    EXPECT_EQ(5.0f, out.m_Coils);
    EXPECT_EQ(3, out.m_Leafs);
    EXPECT_FLOAT_EQ(CalcCoilSpringRate(0.5f, 4.0f, 5.0f), out.m_Rate);
    EXPECT_EQ(SPRING_COIL, out.m_Type);
}

TEST(SpringFields, AnUntouchedPageWritesTheSpringBackWithTheRateOfItsType)
{
    // A coil spring whose stored rate does not match its coil: the write-back recomputes it.
    const CSpring in = DimensionedSpring(SPRING_COIL);
    CSpringFields fields;
    fields.Load(in);
    CSpring out;
    fields.Store(out);
    EXPECT_EQ(in.m_CoilDiameter, out.m_CoilDiameter);
    EXPECT_EQ(in.m_BarOuterDiameter, out.m_BarOuterDiameter);
    EXPECT_EQ(in.m_LeafThickness, out.m_LeafThickness);
    EXPECT_FLOAT_EQ(CalcCoilSpringRate(0.5f, 4.0f, 8.0f), out.m_Rate);

    // A rate entered directly is written back as it was.
    CSpringFields manual;
    manual.Load(DimensionedSpring(SPRING_RATE));
    manual.Store(out);
    EXPECT_EQ(321.0f, out.m_Rate);
    EXPECT_EQ(SPRING_RATE, out.m_Type);
}

TEST(SpringFields, ResetBlanksTheFieldsAndMakesACoilSpringWhoseRateFollowsItsCoil)
{
    CSpringFields fields;
    fields.Load(DimensionedSpring(SPRING_RATE));
    fields.Reset();
    for (const CPageField& field : fields.m_Fields)
        EXPECT_FALSE(field.m_Spec.IsValid());
    EXPECT_EQ(SPRING_COIL, fields.m_SpringType);
    CSpring out;
    fields.Store(out);
    EXPECT_EQ(SPRING_COIL, out.m_Type);
    EXPECT_EQ(8.0f, out.m_Coils);
    EXPECT_FLOAT_EQ(CalcCoilSpringRate(0.5f, 4.0f, 8.0f), out.m_Rate);
}

TEST(SpringFields, ARateOutsideTheFieldsLimitsIsKeptThoughNotShown)
{
    CSpring spring = DimensionedSpring(SPRING_TORSION_BAR);
    spring.m_BarOuterDiameter = 2.0f;  // 16 x 909: far above 4000 lb/in
    spring.m_ArmLength = 1.0f;
    CSpringFields fields;
    fields.Load(spring);
    fields.CalcRateFromType();
    EXPECT_FALSE(fields.m_Fields[SPRING_FIELD_RATE].m_Spec.IsValid());
    EXPECT_NEAR(16.0f * 1.178e6f / 36.0f, fields.GetRate(), 1.0f);
}
