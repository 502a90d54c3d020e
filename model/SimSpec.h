// Typed parameters: every value a user enters for the car, the driver, the weather, the track set-up
// or a run, held with its limits, its English and metric units, its display text, its prompt and its
// one-line text form in the document file.
#pragma once

#include "CString.h"

#include <cstdio>

// One row of the unit table: a unit id (equal to its row), its label and its display format.
struct SimSpecUnit {
    int id;
    const char* label;
    const char* format;  // printf format of one float
};

// The unit ids: rows of g_SimSpecUnits.
enum SimSpecUnitId {
    UNIT_NUMBER = 0,        // counts and free numbers
    UNIT_RATIO = 1,         // gear and axle ratios
    UNIT_PERCENT = 2,
    UNIT_FACTOR = 3,        // scale factors and multipliers
    UNIT_NUMBER_FINE = 4,   // three decimals
    UNIT_COEFFICIENT = 5,
    UNIT_IN = 6,
    UNIT_FT = 7,
    UNIT_MI = 8,
    UNIT_CM = 9,
    UNIT_MM = 10,
    UNIT_M = 11,
    UNIT_KM = 12,
    UNIT_CI = 13,
    UNIT_CC = 14,
    UNIT_DEG = 15,
    UNIT_RPM = 16,
    UNIT_INHG = 17,
    UNIT_INH2O = 18,
    UNIT_CMH2O = 19,
    UNIT_PSI = 20,
    UNIT_CFM = 21,
    UNIT_L_PER_MIN = 22,
    UNIT_LBS_PER_MIN = 23,
    UNIT_KG_PER_MIN = 24,
    UNIT_HP = 25,
    UNIT_LB_FT = 26,
    UNIT_LBS = 27,          // no decimals
    UNIT_LBS_FINE = 28,     // two decimals: corner weights
    UNIT_KG = 29,
    UNIT_SQFT = 30,
    UNIT_SQM = 31,
    UNIT_SQIN = 32,
    UNIT_SQCM = 33,
    UNIT_SECS = 34,
    UNIT_DEG_PER_SEC = 35,
    UNIT_INC_PER_SEC = 36,
    UNIT_MPH = 37,
    UNIT_IN_PER_SEC = 38,
    UNIT_MM_PER_SEC = 39,
    UNIT_F = 40,            // degrees Fahrenheit
    UNIT_LB_PER_IN = 41,
    UNIT_KG_PER_MM = 42,
};

const int SIMSPEC_NUM_UNITS = 43;
extern const SimSpecUnit g_SimSpecUnits[SIMSPEC_NUM_UNITS];

// The display format of a unit id, found by searching the rows; null when no row has the id.
const char* FindSimSpecUnitFormat(int unitId);

// The text that stands for an unknown value, in the display and in the text forms.
extern const char* const kSimSpecUnknownText;

// A named parameter and the flag that says whether its value is known. Parameters are members of
// the components and the document; none is deleted through a pointer to this base.
class CSimSpec {
public:
    explicit CSimSpec(const char* name);
    CSimSpec(const CSimSpec&) = default;
    CSimSpec& operator=(const CSimSpec& other);

    // Parses and range-tests typed text; stores it and marks the value known unless testOnly.
    // FALSE (and nothing changes) when the text is rejected. A null text is a broken precondition.
    virtual BOOL SetFromText(const char* text, BOOL testOnly) = 0;
    // The display text without unit; "***" when the value is unknown.
    virtual void FormatValue(CString& out) const = 0;
    // The display text followed by a blank and the unit label (texts and choices: as FormatValue).
    virtual void FormatValueWithUnits(CString& out) const = 0;
    // The value with its units, as a new string.
    CString ValueWithUnits() const
    {
        CString text;
        FormatValueWithUnits(text);
        return text;
    }
    // The value is known and within its limits.
    virtual BOOL IsValid() const = 0;
    // The line shown while the user edits the value.
    virtual void GetPrompt(CString& out) const = 0;
    // The text form; throws ErrorCode 80 when the output fails.
    virtual void Write(FILE* file) const = 0;
    // Reads the text form Write produced; throws ErrorCode 81 (unreadable) or 83 (out of limits).
    virtual void Read(FILE* file) = 0;
    // TRUE only for free text that spans lines.
    virtual BOOL IsMultiLine() const;
    // Ends the program through AssertFailed when an invariant is broken.
    virtual void AssertValid() const;

    void SetName(const char* name);
    const char* GetName() const { return m_Name; }
    // The value becomes unknown; the stored value is kept.
    void Invalidate() { m_Valid = 0; }

protected:
    ~CSimSpec() = default;

    const char* m_Name;     // not owned: names are literals that live as long as the program
    unsigned char m_Valid;  // 1 when the value is known
};

// One step of a component's check: a parameter and the code reported when it is not valid.
struct SimSpecCheck {
    const CSimSpec& param;
    short code;
};

// Goes through the checks in order; the first parameter that is not valid gives its code. A null code
// pointer is a broken precondition.
BOOL ValidateInOrder(const SimSpecCheck* checks, int count, short* code);

// A real number with an English and a metric unit. The value is held in the current unit; the model
// reads it in English units.
class CSimSpecFloat : public CSimSpec {
public:
    CSimSpecFloat();
    CSimSpecFloat(const char* name, int englishUnit, float englishMin, float englishMax, int metricUnit,
                  float metricFactor);
    CSimSpecFloat(const CSimSpecFloat& other);
    CSimSpecFloat& operator=(const CSimSpecFloat& other);

    // Re-specifies a constructed parameter; the value returns to the English minimum in English units,
    // the known flag is kept.
    void SetUp(const char* name, int englishUnit, float englishMin, float englishMax, int metricUnit,
               float metricFactor);
    // Value to the English minimum in English units, formats looked up again; the flag is kept.
    void Init();
    // New limits in English units; a value outside them goes to the minimum and becomes unknown.
    // Returns whether the value was inside.
    BOOL SetRange(float englishMin, float englishMax);
    void SetToMinimum();

    BOOL IsInRange(float value) const;
    void SetValue(float value);
    void SetValueRounded(float value, int decimals);
    void SetValueInUnits(float value, BOOL english);
    // Adds delta; a result beyond the limits stops at the limit in the direction of the step.
    void StepValue(float delta);

    float GetValue() const { return m_Value; }
    int GetUnit() const { return m_Unit; }
    const char* GetUnitLabel() const;
    BOOL IsEnglish() const { return m_Unit == m_EnglishUnit; }

    void SetUnits(BOOL english);
    void ToEnglish();
    void ToMetric();

    static BOOL ParseValue(const char* text, float* out);
    BOOL SetFromTextRounded(const char* text, int decimals);
    static BOOL IsNumberChar(char c);

    BOOL SetFromText(const char* text, BOOL testOnly) override;
    void FormatValue(CString& out) const override;
    void FormatValueWithUnits(CString& out) const override;
    BOOL IsValid() const override;
    void GetPrompt(CString& out) const override;
    void Write(FILE* file) const override;
    void Read(FILE* file) override;
    void AssertValid() const override;

private:
    void CopyValueAndUnits(const CSimSpecFloat& other);
    void Specify(const char* name, int englishUnit, float englishMin, float englishMax, int metricUnit,
                 float metricFactor);
    float CurrentMin() const { return IsEnglish() ? m_EnglishMin : m_MetricMin; }
    float CurrentMax() const { return IsEnglish() ? m_EnglishMax : m_MetricMax; }
    const char* CurrentFormat() const { return IsEnglish() ? m_EnglishFormat : m_MetricFormat; }

    float m_Value;
    float m_EnglishMin, m_EnglishMax;
    float m_MetricMin, m_MetricMax;
    int m_Unit;
    int m_EnglishUnit, m_MetricUnit;
    float m_MetricFactor;
    const char* m_EnglishFormat;
    const char* m_MetricFormat;
};

// A bounded integer.
class CSimSpecInt : public CSimSpec {
public:
    CSimSpecInt(const char* name, int minimum, int maximum);
    CSimSpecInt(const CSimSpecInt&) = default;
    CSimSpecInt& operator=(const CSimSpecInt& other);

    BOOL IsInRange(int value) const { return value >= m_Min && value <= m_Max; }
    void SetValue(int value);
    int GetValue() const { return m_Value; }
    int GetMin() const { return m_Min; }
    int GetMax() const { return m_Max; }

    BOOL SetFromText(const char* text, BOOL testOnly) override;
    void FormatValue(CString& out) const override;
    void FormatValueWithUnits(CString& out) const override;
    BOOL IsValid() const override;
    void GetPrompt(CString& out) const override;
    void Write(FILE* file) const override;
    void Read(FILE* file) override;
    void AssertValid() const override;

private:
    int m_Value;
    int m_Min, m_Max;
};

// An entry of a numbered list (first..last, first >= 1) with the entry's text; the owner keeps the
// list of entry texts.
class CSimSpecChoice : public CSimSpec {
public:
    CSimSpecChoice(const char* name, int first, int last);
    CSimSpecChoice(const CSimSpecChoice&) = default;
    CSimSpecChoice& operator=(const CSimSpecChoice& other);

    void SetUp(const char* name, int first, int last);
    BOOL IsInRange(int index) const { return index >= m_First && index <= m_Last; }
    // FALSE for an empty text, a text with a line break, or an index outside first..last; TRUE
    // without change when testOnly.
    BOOL SetValue(int index, const char* text, BOOL testOnly);
    int GetIndex() const { return m_Index; }
    const char* GetText() const { return m_Text; }
    int GetFirst() const { return m_First; }
    int GetLast() const { return m_Last; }

    BOOL SetFromText(const char* text, BOOL testOnly) override;
    void FormatValue(CString& out) const override;
    void FormatValueWithUnits(CString& out) const override;
    BOOL IsValid() const override;
    void GetPrompt(CString& out) const override;
    void Write(FILE* file) const override;
    void Read(FILE* file) override;
    void AssertValid() const override;

private:
    int m_Index;
    int m_First, m_Last;
    CString m_Text;
};

// A file path.
class CSimSpecFileName : public CSimSpec {
public:
    explicit CSimSpecFileName(const char* name);
    CSimSpecFileName(const CSimSpecFileName&) = default;
    CSimSpecFileName& operator=(const CSimSpecFileName& other);

    const char* GetPath() const { return m_Path; }

    BOOL SetFromText(const char* text, BOOL testOnly) override;
    void FormatValue(CString& out) const override;
    void FormatValueWithUnits(CString& out) const override;
    BOOL IsValid() const override;
    void GetPrompt(CString& out) const override;
    void Write(FILE* file) const override;
    void Read(FILE* file) override;

private:
    CString m_Path;
};

// Free text that may span lines.
class CSimSpecNotes : public CSimSpec {
public:
    explicit CSimSpecNotes(const char* name);
    CSimSpecNotes(const CSimSpecNotes&) = default;
    CSimSpecNotes& operator=(const CSimSpecNotes& other);

    const char* GetText() const { return m_Text; }

    BOOL SetFromText(const char* text, BOOL testOnly) override;
    void FormatValue(CString& out) const override;
    void FormatValueWithUnits(CString& out) const override;
    BOOL IsValid() const override;
    void GetPrompt(CString& out) const override;
    void Write(FILE* file) const override;
    void Read(FILE* file) override;
    BOOL IsMultiLine() const override;

private:
    CString m_Text;
};
