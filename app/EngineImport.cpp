// Importing an engine designed in the engine-simulation program: its block type, bore, stroke and
// cylinder count give the engine type and displacement, its two curves the document's power curves.
// The rest of the engine file is skipped by line counts that depend on its version.
#include "CorvaneDoc.h"

#include "shell/Assert.h"
#include "shell/ByteOrderMark.h"
#include "shell/MessageCatalogue.h"
#include "Units.h"

#include <cstdlib>
#include <string>

namespace {

const ErrorCode kErrorOldEngineFile = 85;
const ErrorCode kErrorDisplacement = 3;
const double kOldestEngineVersion = 3.08;
const double kVersionWithGasBlocks = 4.05;
const double kVersionWithBlockNotes = 4.10;
const int kCustomEngineEntry = 26;

// One whole line, however long, without its line end; the end of the file raises 81.
std::string ReadWholeLine(FILE* file)
{
    std::string line;
    int c;
    while ((c = fgetc(file)) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
    if (c == EOF && line.empty())
        throw kErrorFileRead;
    return line;
}

std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A count taken from the file can be as large as an int holds: the sum is worked out in 64 bits, and a
// file that ends before it is refused with 81 like any other short file.
void Skip(FILE* file, long long lines)
{
    for (long long i = 0; i < lines; ++i)
        ReadWholeLine(file);
}

int ReadInt(FILE* file)
{
    int value;
    if (sscanf(ReadWholeLine(file).c_str(), "%d", &value) != 1)
        throw kErrorFileRead;
    return value;
}

int ReadPositive(FILE* file)
{
    const int value = ReadInt(file);
    if (value <= 0)
        throw kErrorFileValue;
    return value;
}

// The version as a number, so that "10.0" comes after "3.08"; text that is no number is too old to read.
double ParseVersion(const std::string& text)
{
    char* end = nullptr;
    const double version = strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0')
        throw kErrorOldEngineFile;
    return version;
}

// The curve's points; a point outside the limits of its speed, power or torque is refused with 83
// rather than left out. A curve holds 28 points: the lines after those are read and not used.
void ReadCurve(FILE* file, int points, CPowerCurve& curve)
{
    curve.Clear();
    for (int i = 0; i < points; ++i) {
        float rpm, power, torque;
        if (sscanf(ReadWholeLine(file).c_str(), "%f %f %f", &rpm, &power, &torque) != 3)
            throw kErrorFileRead;
        if (i >= CURVE_MAX_POINTS)
            continue;
        const int held = curve.GetNumPoints();
        curve.AddPoint(rpm, power, torque);
        if (curve.GetNumPoints() == held)
            throw kErrorFileValue;
    }
    curve.UpdatePeaks();
}

// A curve that does not pass its own check is refused with the check's code (4 to 11).
void CheckCurve(const CPowerCurve& curve)
{
    short code = 0;
    if (!curve.Validate(&code))
        throw static_cast<ErrorCode>(code);
}

}  // namespace

BOOL CCorvaneDoc::ImportEngineFile(const char* path)
{
    FAIL_IF(!path);
    const int unitSystem = m_UnitSystem;
    SetUnits(0);
    CSimSpecChoice blockType("Pistora Block Type", 1, 2000);
    CSimSpecFloat bore("Bore", UNIT_IN, 0.0f, 1.0e6f, UNIT_MM, kMillimetresPerInch);
    CSimSpecFloat stroke("Stroke", UNIT_IN, 0.0f, 1.0e6f, UNIT_MM, kMillimetresPerInch);
    CSimSpecInt cylinders("Number of Cylinders", 1, 100);
    CPowerCurve gasCurve;
    CPowerCurve mainCurve;
    FILE* file = OpenTextFileToRead(path);
    try {
        if (!file)
            throw kErrorFileOpen;
        const double version = ParseVersion(Trimmed(ReadWholeLine(file)));
        if (version < kOldestEngineVersion)
            throw kErrorOldEngineFile;
        Skip(file, 3);
        blockType.Read(file);
        bore.Read(file);
        stroke.Read(file);
        cylinders.Read(file);
        if (version >= kVersionWithBlockNotes)
            Skip(file, 3);
        Skip(file, 16);
        if (version >= kVersionWithGasBlocks)
            Skip(file, 16);
        Skip(file, 5);
        const int n = ReadPositive(file);
        Skip(file, 2 * (2 + 2 * static_cast<long long>(n)));
        if (version >= kVersionWithGasBlocks)
            Skip(file, 3);
        Skip(file, 10);
        const bool hasGas = ReadInt(file) != 0;
        const int m = ReadPositive(file);
        ReadCurve(file, m, gasCurve);
        ReadCurve(file, m, mainCurve);
        FILE* closing = file;
        file = nullptr;
        if (fclose(closing) == EOF)
            throw kErrorFileClose;
        // Both curves are stored with the document, so both must be able to reopen with it.
        CheckCurve(mainCurve);
        CheckCurve(gasCurve);
        // displacement = bore^2 x stroke x pi x cylinders / 4, ci
        const float displacement =
            bore.GetValue() * bore.GetValue() * stroke.GetValue() * kPi * cylinders.GetValue() / 4.0f;
        if (!m_EngineDisplacement.IsInRange(displacement))
            throw kErrorDisplacement;
        if (!m_EngineType.SetValue(kCustomEngineEntry, blockType.GetText(), FALSE))
            throw kErrorFileValue;
        m_EngineDisplacement.SetValue(displacement);
        m_HasGasCurve = hasGas;
        m_PowerCurve = mainCurve;
        m_GasPowerCurve = gasCurve;
        SetModifiedFlag(TRUE);
    } catch (ErrorCode code) {
        if (file)
            fclose(file);
        SetUnits(unitSystem);
        ShowError(code);
        return FALSE;
    }
    SetUnits(unitSystem);
    return TRUE;
}
