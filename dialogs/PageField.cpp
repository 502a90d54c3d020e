// The suspension pages' numeric fields.
#include "PageField.h"

#include "SpecLoading.h"

// m_Held starts at the lower limit, so GetValue returns a number even before the first Load.
CPageField::CPageField(const char* name, int englishUnit, float englishMin, float englishMax, int metricUnit,
                       float metricFactor)
    : m_Spec(name, englishUnit, englishMin, englishMax, metricUnit, metricFactor),
      m_Held(englishMin)
{
}

void CPageField::Load(float value)
{
    m_Held = value;
    LoadSpecValue(m_Spec, value);
}

void CPageField::Blank()
{
    // The value is read before Invalidate; read afterwards, GetValue would skip the parameter and
    // return an older m_Held.
    m_Held = GetValue();
    m_Spec.Invalidate();
}

float CPageField::GetValue() const { return m_Spec.IsValid() ? m_Spec.GetValue() : m_Held; }
