// The unit table, the parameter base and the integer parameter.
#include "SimSpec.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "SimSpecLines.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

// CSimSpecInt::FormatValue shows this text whenever the known flag is 0, whatever m_Value holds.
const char* const kSimSpecUnknownText = "***";

// Ids 0, 1, 3, 4 and 5 are plain numbers (counts, ratios, factors, coefficients): a blank label.
const SimSpecUnit g_SimSpecUnits[SIMSPEC_NUM_UNITS] = {
    {0, " ", "%.2f"},         {1, " ", "%.2f"},      {2, "%", "%.1f"},      {3, " ", "%.2f"},
    {4, " ", "%.3f"},         {5, " ", "%.2f"},      {6, "in", "%.3f"},     {7, "ft", "%.1f"},
    {8, "mi", "%.1f"},        {9, "cm", "%.1f"},     {10, "mm", "%.2f"},    {11, "m", "%.2f"},
    {12, "km", "%.2f"},       {13, "ci", "%.1f"},    {14, "cc", "%.2f"},    {15, "Deg", "%.1f"},
    {16, "rpm", "%.0f"},      {17, "inHg", "%.2f"},  {18, "inH2O", "%.1f"}, {19, "cmH2O", "%.1f"},
    {20, "psi", "%.1f"},      {21, "cfm", "%.1f"},   {22, "l/min", "%.3f"}, {23, "lbs/min", "%.1f"},
    {24, "kg/min", "%.3f"},   {25, "hp", "%.0f"},    {26, "lb-ft", "%.0f"}, {27, "lbs", "%.0f"},
    {28, "lbs", "%.2f"},      {29, "kg", "%.1f"},    {30, "sqft", "%.1f"},  {31, "sqm", "%.3f"},
    {32, "sqin", "%.1f"},     {33, "sqcm", "%.3f"},  {34, "secs", "%.3f"},  {35, "deg/secs", "%.1f"},
    {36, "inc/secs", "%.1f"}, {37, "mph", "%.1f"},   {38, "in/s", "%.1f"},  {39, "mm/s", "%.1f"},
    {40, "f", "%.1f"},        {41, "lb/in", "%.1f"}, {42, "kg/mm", "%.1f"},
};

// Searches every row instead of indexing by id, so a row whose id differs from its position is
// still found; an id no row has, such as 43 or -1, gives null.
const char* FindSimSpecUnitFormat(int unitId)
{
    for (const SimSpecUnit& unit : g_SimSpecUnits) {
        if (unit.id == unitId)
            return unit.format;
    }
    return nullptr;
}

// --- CSimSpec ---

CSimSpec::CSimSpec(const char* name) : m_Name(name), m_Valid(0) { CSimSpec::AssertValid(); }

// Copies only the name pointer and the known flag; each subclass's operator= calls this first and
// then copies its own fields.
CSimSpec& CSimSpec::operator=(const CSimSpec& other)
{
    if (this != &other) {
        m_Name = other.m_Name;
        m_Valid = other.m_Valid;
    }
    return *this;
}

BOOL CSimSpec::IsMultiLine() const { return FALSE; }

// The known flag must be exactly 0 or 1. SetName calls this qualified check, so only the name and
// flag are tested there, not a subclass's limits.
void CSimSpec::AssertValid() const { FAIL_IF(!m_Name || m_Valid > 1); }

void CSimSpec::SetName(const char* name)
{
    m_Name = name;
    CSimSpec::AssertValid();
}

// Stops at the first invalid parameter, so the earliest failing check's code is reported. A count
// of 0 gives TRUE and leaves *code unchanged.
BOOL ValidateInOrder(const SimSpecCheck* checks, int count, short* code)
{
    FAIL_IF(!checks || !code);
    for (int i = 0; i < count; ++i) {
        if (!checks[i].param.IsValid()) {
            *code = checks[i].code;
            return FALSE;
        }
    }
    return TRUE;
}

// --- CSimSpecInt ---

CSimSpecInt::CSimSpecInt(const char* name, int minimum, int maximum)
    : CSimSpec(name),
      m_Value(minimum),
      m_Min(minimum),
      m_Max(maximum)
{
    // The value starts at the minimum, so a range with maximum below minimum is the only way this
    // check fails.
    AssertValid();
}

CSimSpecInt& CSimSpecInt::operator=(const CSimSpecInt& other)
{
    CSimSpec::operator=(other);
    m_Value = other.m_Value;
    m_Min = other.m_Min;
    m_Max = other.m_Max;
    AssertValid();
    return *this;
}

void CSimSpecInt::SetValue(int value)
{
    // An out-of-range value ends the program here rather than being rejected, so callers must test
    // IsInRange first.
    FAIL_IF(!IsInRange(value));
    m_Value = value;
    m_Valid = 1;
}

BOOL CSimSpecInt::SetFromText(const char* text, BOOL testOnly)
{
    FAIL_IF(!text);
    if (!*text)
        return FALSE;
    // atoi's reading (leading blanks, a sign, digits, no check of what follows), without its
    // undefined result for numbers beyond an int: those are out of range.
    errno = 0;
    // Text after the number is ignored, so "12abc" reads as 12. A non-number reads as 0, which
    // passes if 0 is in range. Where long is 64 bits, "3000000000" sets no ERANGE but exceeds
    // INT_MAX, so the bounds test rejects it.
    long number = std::strtol(text, nullptr, 10);
    if (errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return FALSE;
    int value = static_cast<int>(number);
    if (!IsInRange(value))
        return FALSE;
    // With testOnly, the text is only validated and nothing changes.
    if (!testOnly)
        SetValue(value);
    return TRUE;
}

void CSimSpecInt::FormatValue(CString& out) const
{
    out.Empty();
    if (m_Valid)
        out.Format("%d", m_Value);
    else
        out = kSimSpecUnknownText;
}

void CSimSpecInt::FormatValueWithUnits(CString& out) const { FormatValue(out); }

BOOL CSimSpecInt::IsValid() const { return m_Valid && IsInRange(m_Value); }

void CSimSpecInt::GetPrompt(CString& out) const
{
    out.Empty();
    // For example, a name of "Laps" with limits 1 and 99 gives "Enter Laps Value Within Range: 1
    // to 99".
    out.Format("Enter %s Value Within Range: %d to %d", m_Name, m_Min, m_Max);
}

void CSimSpecInt::Write(FILE* file) const
{
    FAIL_IF(!file);
    PrintTextForm(file, "%d\n", m_Value);
}

void CSimSpecInt::Read(FILE* file)
{
    FAIL_IF(!file);
    int value = 0;
    // A line without a readable integer throws the read error before the line is finished.
    if (std::fscanf(file, "%d", &value) != 1)
        throw kErrorFileRead;
    FinishTextFormLine(file);
    // The range is tested before SetValue, which would otherwise end the program on a bad file
    // value instead of throwing.
    if (!IsInRange(value))
        throw kErrorFileValue;
    SetValue(value);
}

void CSimSpecInt::AssertValid() const
{
    CSimSpec::AssertValid();
    // The invariant holds only if min <= value <= max.
    FAIL_IF(m_Max < m_Min || m_Value < m_Min || m_Value > m_Max);
}
