// The anti-roll bar dialog's working values.
#include "RollbarFields.h"

#include "Rollbar.h"
#include "SpecLoading.h"
#include "Spring.h"
#include "Units.h"

namespace {

// The field's value once stored: the typed or loaded one, else what the bar holds.
float Effective(const CSimSpecFloat& field, float barValue) { return field.IsValid() ? field.GetValue() : barValue; }

// Leaves the bar's value untouched while the field is unknown, so a dimension loaded outside its
// limits and never retyped is written back as it was.
void StoreKnown(const CSimSpecFloat& field, float& barValue)
{
    if (field.IsValid())
        barValue = field.GetValue();
}

}  // namespace

// The limits are in inches, and each field shows in millimetres through kMillimetresPerInch; the
// inner diameter may be 0, the outer diameter must be at least 0.1.
CRollbarFields::CRollbarFields()
    : m_BarLength("Length Of The Bar", UNIT_IN, 6.0f, 60.0f, UNIT_MM, kMillimetresPerInch),
      m_InnerDiameter("Inner Diameter Of The Bar", UNIT_IN, 0.0f, 2.0f, UNIT_MM, kMillimetresPerInch),
      m_OuterDiameter("Outer Diameter Of The Bar", UNIT_IN, 0.1f, 2.0f, UNIT_MM, kMillimetresPerInch),
      m_ArmLength("Length Of The Arm", UNIT_IN, 0.0f, 12.0f, UNIT_MM, kMillimetresPerInch)
{
}

void CRollbarFields::Load(const CRollbar& bar)
{
    LoadSpecValue(m_BarLength, bar.m_BarLength);
    LoadSpecValue(m_InnerDiameter, bar.m_InnerDiameter);
    LoadSpecValue(m_OuterDiameter, bar.m_OuterDiameter);
    LoadSpecValue(m_ArmLength, bar.m_ArmLength);
}

float CRollbarFields::CalcRate(const CRollbar& bar) const
{
    // CalcTorsionBarRate takes inner diameter, outer diameter, bar length and arm length in that
    // order; the spring page calls it with the same order.
    return CalcTorsionBarRate(Effective(m_InnerDiameter, bar.m_InnerDiameter),
                              Effective(m_OuterDiameter, bar.m_OuterDiameter), Effective(m_BarLength, bar.m_BarLength),
                              Effective(m_ArmLength, bar.m_ArmLength));
}

void CRollbarFields::Store(CRollbar& bar, float rate) const
{
    StoreKnown(m_ArmLength, bar.m_ArmLength);
    StoreKnown(m_InnerDiameter, bar.m_InnerDiameter);
    StoreKnown(m_OuterDiameter, bar.m_OuterDiameter);
    StoreKnown(m_BarLength, bar.m_BarLength);
    // The rate is stored as passed, not recomputed here; the dialog passes the rate it last
    // showed.
    bar.m_Rate = rate;
}

CString FormatRollbarRate(float rate)
{
    CString text;
    // Three decimals, rounded: a rate of 123.4567 shows as "RATE:  123.457".
    text.Format("RATE:  %5.3f", rate);
    return text;
}
