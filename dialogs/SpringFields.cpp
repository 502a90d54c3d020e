// The spring page's fields.
#include "SpringFields.h"

#include "Spring.h"
#include "Units.h"

namespace {

// The factor from lb/in to kg/mm that the rate field shows its metric value with.
const float kKgPerMmPerLbPerIn = 0.01785491f;

// Counts are used whole: 5.7 coils are 5.
float Whole(float count) { return static_cast<float>(static_cast<int>(count)); }

}  // namespace

// The entries follow SpringField order, each with its name, unit, limits and metric unit with
// factor; the counts use factor 1. The type stays SPRING_RATE until Load replaces it.
CSpringFields::CSpringFields()
    : m_Fields{{"Number Of Spring Coils", UNIT_NUMBER, 2.0f, 20.0f, UNIT_NUMBER, 1.0f},
               {"Inside Diameter Of The Coil", UNIT_IN, 1.0f, 10.0f, UNIT_MM, kMillimetresPerInch},
               {"Width Of The Coil Wire", UNIT_IN, 0.1f, 1.0f, UNIT_MM, kMillimetresPerInch},
               {"Length Of The Torsion Bar", UNIT_IN, 6.0f, 60.0f, UNIT_MM, kMillimetresPerInch},
               {"Inner Diameter Of The Torsion Bar", UNIT_IN, 0.0f, 2.0f, UNIT_MM, kMillimetresPerInch},
               {"Outer Diameter Of The Torsion Bar", UNIT_IN, 0.1f, 2.0f, UNIT_MM, kMillimetresPerInch},
               {"Length Of The Torsion Bar Arm", UNIT_IN, 0.0f, 12.0f, UNIT_MM, kMillimetresPerInch},
               {"Number Of Spring Leafs", UNIT_NUMBER, 1.0f, 6.0f, UNIT_NUMBER, 1.0f},
               {"Half The Length Of The Longest Leaf", UNIT_IN, 6.0f, 72.0f, UNIT_MM, kMillimetresPerInch},
               {"Width Of The Leaf", UNIT_IN, 0.5f, 3.0f, UNIT_MM, kMillimetresPerInch},
               {"Thickness Of The Leaf", UNIT_IN, 0.1f, 1.0f, UNIT_MM, kMillimetresPerInch},
               {"Rate of spring", UNIT_LB_PER_IN, 1.0f, 4000.0f, UNIT_KG_PER_MM, kKgPerMmPerLbPerIn}},
      m_SpringType(SPRING_RATE)
{
}

void CSpringFields::Load(const CSpring& spring)
{
    // The spring's members are listed in SpringField order so field i loads values[i]; the int
    // leaf count is widened to float.
    const float values[SPRING_FIELD_COUNT] = {
        spring.m_Coils,
        spring.m_CoilDiameter,
        spring.m_WireWidth,
        spring.m_BarLength,
        spring.m_BarInnerDiameter,
        spring.m_BarOuterDiameter,
        spring.m_ArmLength,
        static_cast<float>(spring.m_Leafs),
        spring.m_LeafLength,
        spring.m_LeafWidth,
        spring.m_LeafThickness,
        spring.m_Rate,
    };
    for (int i = 0; i < SPRING_FIELD_COUNT; ++i)
        m_Fields[i].Load(values[i]);
    m_SpringType = spring.m_Type;
}

// A computed rate the rate field cannot hold (outside 1 to 4000 lb/in) leaves the field empty; the rate
// is still the computed one.
void CSpringFields::CalcRateFromType()
{
    const CPageField* f = m_Fields;
    switch (m_SpringType) {
    case SPRING_COIL:
        // The coil count is truncated before the call, so 5.7 coils give the rate of 5; the
        // arguments go wire width, coil diameter, coils.
        m_Fields[SPRING_FIELD_RATE].Load(CalcCoilSpringRate(f[SPRING_FIELD_WIRE_WIDTH].GetValue(),
                                                            f[SPRING_FIELD_COIL_DIAMETER].GetValue(),
                                                            Whole(f[SPRING_FIELD_COILS].GetValue())));
        break;
    case SPRING_TORSION_BAR:
        m_Fields[SPRING_FIELD_RATE].Load(
            CalcTorsionBarRate(f[SPRING_FIELD_BAR_INNER].GetValue(), f[SPRING_FIELD_BAR_OUTER].GetValue(),
                               f[SPRING_FIELD_BAR_LENGTH].GetValue(), f[SPRING_FIELD_ARM_LENGTH].GetValue()));
        break;
    case SPRING_LEAF:
        m_Fields[SPRING_FIELD_RATE].Load(CalcLeafSpringRate(
            f[SPRING_FIELD_LEAF_THICKNESS].GetValue(), f[SPRING_FIELD_LEAF_LENGTH].GetValue(),
            f[SPRING_FIELD_LEAF_WIDTH].GetValue(), static_cast<int>(f[SPRING_FIELD_LEAFS].GetValue())));
        break;
    // SPRING_RATE and any other type end here and leave the rate field as it is.
    default:
        break;
    }
}

void CSpringFields::Store(CSpring& spring)
{
    // Recomputing first makes the stored rate agree with the current type's dimensions, even on a
    // page that never ran OnInitDialog.
    CalcRateFromType();
    // Every field is written whatever the type, so the dimensions of the other types go back as
    // loaded or typed.
    spring.m_Coils = Whole(m_Fields[SPRING_FIELD_COILS].GetValue());
    spring.m_CoilDiameter = m_Fields[SPRING_FIELD_COIL_DIAMETER].GetValue();
    spring.m_WireWidth = m_Fields[SPRING_FIELD_WIRE_WIDTH].GetValue();
    spring.m_BarLength = m_Fields[SPRING_FIELD_BAR_LENGTH].GetValue();
    spring.m_BarInnerDiameter = m_Fields[SPRING_FIELD_BAR_INNER].GetValue();
    spring.m_BarOuterDiameter = m_Fields[SPRING_FIELD_BAR_OUTER].GetValue();
    spring.m_ArmLength = m_Fields[SPRING_FIELD_ARM_LENGTH].GetValue();
    spring.m_Leafs = static_cast<int>(m_Fields[SPRING_FIELD_LEAFS].GetValue());
    spring.m_LeafLength = m_Fields[SPRING_FIELD_LEAF_LENGTH].GetValue();
    spring.m_LeafWidth = m_Fields[SPRING_FIELD_LEAF_WIDTH].GetValue();
    spring.m_LeafThickness = m_Fields[SPRING_FIELD_LEAF_THICKNESS].GetValue();
    // Read after CalcRateFromType: the computed rate for coil, torsion bar and leaf, the entered
    // one for SPRING_RATE.
    spring.m_Rate = GetRate();
    spring.m_Type = m_SpringType;
}

void CSpringFields::Reset()
{
    // A Store right after a reset writes the previous dimensions, with the rate recomputed as a
    // coil spring.
    for (CPageField& field : m_Fields)
        field.Blank();
    m_SpringType = SPRING_COIL;
}
