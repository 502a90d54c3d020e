// The anti-roll bar: rate, check and text block.
#include "Rollbar.h"

#include "shell/Assert.h"
#include "ComponentCheck.h"
#include "ComponentText.h"
#include "Spring.h"

// The rate starts at 0 and is not derived from the default dimensions; only Read sets it from
// CalcRate.
CRollbar::CRollbar() : m_Rate(0.0f), m_ArmLength(0.0f), m_InnerDiameter(0.0f), m_OuterDiameter(0.5f), m_BarLength(48.0f)
{
}

BOOL CRollbar::Validate(short* code, int* field) const
{
    FAIL_IF(!code);
    const struct {
        float value, lo, hi;
        int field;
    } checks[] = {
        {m_BarLength, 6.0f, 60.0f, 4},
        {m_OuterDiameter, 0.1f, 2.0f, 3},
        {m_InnerDiameter, 0.0f, 2.0f, 2},
        {m_ArmLength, 0.0f, 12.0f, 1},
    };
    // The first out-of-range entry in table order is the one reported: with a bar length of 70 and
    // an outer diameter of 3, only the bar length (field 4) is reported.
    for (const auto& check : checks)
        if (!IsInRange(check.value, check.lo, check.hi))
            return FailCheck(code, kErrorSuspensionPart, field, check.field);
    return TRUE;
}

float CRollbar::CalcRate() const
{
    return CalcTorsionBarRate(m_InnerDiameter, m_OuterDiameter, m_BarLength, m_ArmLength);
}

void CRollbar::Write(FILE* file) const
{
    FAIL_IF(!file);
    // This order must match the four reads in Read, which assign the lines back member by member.
    WriteFloatLine(m_BarLength, file);
    WriteFloatLine(m_InnerDiameter, file);
    WriteFloatLine(m_OuterDiameter, file);
    WriteFloatLine(m_ArmLength, file);
}

void CRollbar::Read(FILE* file)
{
    FAIL_IF(!file);
    m_BarLength = ReadFloatLine(file);
    m_InnerDiameter = ReadFloatLine(file);
    m_OuterDiameter = ReadFloatLine(file);
    m_ArmLength = ReadFloatLine(file);
    // The rate is derived only after all four dimensions are read; a read that throws partway
    // leaves the dimensions read before it already overwritten.
    m_Rate = CalcRate();
}
