// The real-number parameter: limits and value in two unit systems, typed text, display, prompt and
// the "flag value" line of the document file.
#include "SimSpec.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "shell/NumberFormat.h"
#include "SimSpecLines.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Typed values and stored values may lie this far beyond a limit and still count as inside it.
const float kRangeTolerance = 0.00001f;

// A text read as zero must be spelled with number characters only, and no longer than this.
const size_t kMaxZeroTextLength = 100;

}  // namespace

CSimSpecFloat::CSimSpecFloat() : CSimSpecFloat("Default", UNIT_NUMBER, 0.0f, 1.0f, UNIT_NUMBER, 1.0f) {}

CSimSpecFloat::CSimSpecFloat(const char* name, int englishUnit, float englishMin, float englishMax, int metricUnit,
                             float metricFactor)
    : CSimSpec(name)
{
    Specify(name, englishUnit, englishMin, englishMax, metricUnit, metricFactor);
}

CSimSpecFloat::CSimSpecFloat(const CSimSpecFloat& other) : CSimSpec(other)
{
    CopyValueAndUnits(other);
    m_Valid = other.IsValid() ? 1 : 0;
}

CSimSpecFloat& CSimSpecFloat::operator=(const CSimSpecFloat& other)
{
    CSimSpec::operator=(other);
    CopyValueAndUnits(other);
    AssertValid();
    return *this;
}

void CSimSpecFloat::CopyValueAndUnits(const CSimSpecFloat& other)
{
    m_Value = other.m_Value;
    m_EnglishMin = other.m_EnglishMin;
    m_EnglishMax = other.m_EnglishMax;
    m_MetricMin = other.m_MetricMin;
    m_MetricMax = other.m_MetricMax;
    m_Unit = other.m_Unit;
    m_EnglishUnit = other.m_EnglishUnit;
    m_MetricUnit = other.m_MetricUnit;
    m_MetricFactor = other.m_MetricFactor;
    m_EnglishFormat = other.m_EnglishFormat;
    m_MetricFormat = other.m_MetricFormat;
}

void CSimSpecFloat::Specify(const char* name, int englishUnit, float englishMin, float englishMax, int metricUnit,
                            float metricFactor)
{
    m_Name = name;
    m_EnglishMin = englishMin;
    m_EnglishMax = englishMax;
    m_MetricMin = englishMin * metricFactor;
    m_MetricMax = englishMax * metricFactor;
    m_EnglishUnit = englishUnit;
    m_MetricUnit = metricUnit;
    m_MetricFactor = metricFactor;
    Init();
}

void CSimSpecFloat::Init()
{
    m_Value = m_EnglishMin;
    m_Unit = m_EnglishUnit;
    m_EnglishFormat = FindSimSpecUnitFormat(m_EnglishUnit);
    m_MetricFormat = FindSimSpecUnitFormat(m_MetricUnit);
    AssertValid();
}

void CSimSpecFloat::SetUp(const char* name, int englishUnit, float englishMin, float englishMax, int metricUnit,
                          float metricFactor)
{
    Specify(name, englishUnit, englishMin, englishMax, metricUnit, metricFactor);
}

BOOL CSimSpecFloat::SetRange(float englishMin, float englishMax)
{
    m_EnglishMin = englishMin;
    m_EnglishMax = englishMax;
    m_MetricMin = englishMin * m_MetricFactor;
    m_MetricMax = englishMax * m_MetricFactor;
    if (m_Value < CurrentMin() || m_Value > CurrentMax()) {
        SetToMinimum();
        return FALSE;
    }
    return TRUE;
}

void CSimSpecFloat::SetToMinimum()
{
    m_Value = CurrentMin();
    m_Valid = 0;
}

BOOL CSimSpecFloat::IsInRange(float value) const
{
    return value >= CurrentMin() - kRangeTolerance && value <= CurrentMax() + kRangeTolerance;
}

void CSimSpecFloat::SetValue(float value)
{
    FAIL_IF(!IsInRange(value));
    m_Value = value;
    m_Valid = 1;
}

void CSimSpecFloat::SetValueRounded(float value, int decimals)
{
    SetValue(RoundToDecimals(value, static_cast<unsigned char>(decimals)));
}

void CSimSpecFloat::SetValueInUnits(float value, BOOL english)
{
    SetUnits(english);
    SetValue(value);
}

void CSimSpecFloat::StepValue(float delta)
{
    float value = m_Value + delta;
    if (!IsInRange(value))
        value = delta > 0 ? CurrentMax() : CurrentMin();
    SetValue(value);
}

const char* CSimSpecFloat::GetUnitLabel() const
{
    FAIL_IF(m_Unit < 0 || m_Unit >= SIMSPEC_NUM_UNITS);
    return g_SimSpecUnits[m_Unit].label;
}

void CSimSpecFloat::SetUnits(BOOL english)
{
    if (english)
        ToEnglish();
    else
        ToMetric();
}

void CSimSpecFloat::ToEnglish()
{
    if (m_Unit == m_EnglishUnit)
        return;
    m_Unit = m_EnglishUnit;
    m_Value /= m_MetricFactor;
    if (m_Value < m_EnglishMin)
        m_Value = m_EnglishMin;
    else if (m_Value > m_EnglishMax)
        m_Value = m_EnglishMax;
}

void CSimSpecFloat::ToMetric()
{
    if (m_Unit == m_MetricUnit)
        return;
    m_Unit = m_MetricUnit;
    m_Value *= m_MetricFactor;
    // A value inside the English limits stays inside the metric ones. One that was only within the
    // tolerance beyond an English limit can land further out once multiplied; it is brought back to
    // the limit, so the parameter stays valid and its invariants hold.
    if (m_Value < m_MetricMin - kRangeTolerance)
        m_Value = m_MetricMin;
    else if (m_Value > m_MetricMax + kRangeTolerance)
        m_Value = m_MetricMax;
}

BOOL CSimSpecFloat::IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

BOOL CSimSpecFloat::ParseValue(const char* text, float* out)
{
    FAIL_IF(!text || !out);
    if (!*text)
        return FALSE;
    float value = static_cast<float>(std::atof(text));
    if (!std::isfinite(value))
        return FALSE;
    if (value == 0.0f) {
        // Zero is also what the conversion gives for text that is no number at all: accept it only
        // when it was typed as a zero.
        size_t length = std::strlen(text);
        if (length > kMaxZeroTextLength)
            return FALSE;
        for (size_t i = 0; i < length; ++i) {
            if (!IsNumberChar(text[i]))
                return FALSE;
        }
    }
    *out = value;
    return TRUE;
}

BOOL CSimSpecFloat::SetFromTextRounded(const char* text, int decimals)
{
    FAIL_IF(!text);
    float value = 0.0f;
    if (!ParseValue(text, &value))
        return FALSE;
    value = RoundToDecimals(value, static_cast<unsigned char>(decimals));
    if (!IsInRange(value))
        return FALSE;
    SetValue(value);
    return TRUE;
}

BOOL CSimSpecFloat::SetFromText(const char* text, BOOL testOnly)
{
    FAIL_IF(!text);
    float value = 0.0f;
    if (!ParseValue(text, &value) || !IsInRange(value))
        return FALSE;
    if (!testOnly)
        SetValue(value);
    return TRUE;
}

void CSimSpecFloat::FormatValue(CString& out) const
{
    out.Empty();
    if (m_Valid)
        out.Format(CurrentFormat(), static_cast<double>(m_Value));
    else
        out = kSimSpecUnknownText;
}

void CSimSpecFloat::FormatValueWithUnits(CString& out) const
{
    FormatValue(out);
    out += ' ';
    out += GetUnitLabel();
}

BOOL CSimSpecFloat::IsValid() const { return m_Valid && IsInRange(m_Value); }

void CSimSpecFloat::GetPrompt(CString& out) const
{
    out.Empty();
    CString format = "Enter %s Value Within Range: ";
    format += CurrentFormat();
    format += " to ";
    format += CurrentFormat();
    format += " %s";
    out.Format(format, m_Name, static_cast<double>(CurrentMin()), static_cast<double>(CurrentMax()), GetUnitLabel());
}

void CSimSpecFloat::Write(FILE* file) const
{
    FAIL_IF(!file);
    PrintTextForm(file, "%d %f\n", m_Valid, static_cast<double>(m_Value));
}

void CSimSpecFloat::Read(FILE* file)
{
    FAIL_IF(!file);
    int flag = 0;
    float value = 0.0f;
    // Both fields are required: a line that holds the flag alone is as unreadable as an empty one.
    if (std::fscanf(file, "%d %f", &flag, &value) != 2)
        throw kErrorFileRead;
    FinishTextFormLine(file);
    if (!IsInRange(value))
        throw kErrorFileValue;
    SetValue(value);
    if (flag == 0)
        Invalidate();
}

void CSimSpecFloat::AssertValid() const
{
    CSimSpec::AssertValid();
    FAIL_IF(!(m_EnglishMin <= m_EnglishMax) || !(m_MetricMin <= m_MetricMax));
    FAIL_IF(m_Unit != m_EnglishUnit && m_Unit != m_MetricUnit);
    FAIL_IF(!IsInRange(m_Value));
    FAIL_IF(!m_EnglishFormat || !m_MetricFormat);
}
