// Importing an engine designed in the engine-simulation program: its block type, bore, stroke and
// cylinder count give the engine type and displacement, its two curves the document's power curves.
// The rest of the engine file is skipped by line counts that depend on its version.
#include "CorvaneDoc.h"

#include "Assert.h"
#include "MessageCatalogue.h"

#include <cstdlib>
#include <string>

namespace {

const ErrorCode kErrorOldEngineFile = 85;
const ErrorCode kErrorDisplacement = 3;
const double kOldestVersion = 3.08;
const double kVersionWithGasBlocks = 4.05;
const double kVersionWithBlockNotes = 4.10;
const int kCustomEngineEntry = 26;
const float kPi = 3.14159265f;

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

void Skip(FILE* file, int lines)
{
    for (int i = 0; i < lines; ++i)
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

void ReadCurve(FILE* file, int points, CPowerCurve& curve)
{
    curve.Clear();
    for (int i = 0; i < points; ++i) {
        float rpm, power, torque;
        if (sscanf(ReadWholeLine(file).c_str(), "%f %f %f", &rpm, &power, &torque) != 3)
            throw kErrorFileRead;
        curve.AddPoint(rpm, power, torque);
    }
}

}  // namespace

BOOL CCorvaneDoc::ImportEngineFile(const char* path)
{
    if (!path)
        AssertFailed(__FILE__, __LINE__);
    const int unitSystem = m_UnitSystem;
    SetUnits(0);
    CSimSpecChoice blockType("Pistora Block Type", 1, 2000);
    CSimSpecFloat bore("Bore", UNIT_IN, 0.0f, 1.0e6f, UNIT_MM, 25.4f);
    CSimSpecFloat stroke("Stroke", UNIT_IN, 0.0f, 1.0e6f, UNIT_MM, 25.4f);
    CSimSpecInt cylinders("Number of Cylinders", 1, 100);
    CPowerCurve gasCurve;
    CPowerCurve mainCurve;
    FILE* file = fopen(path, "rt");
    try {
        if (!file)
            throw kErrorFileOpen;
        const double version = ParseVersion(Trimmed(ReadWholeLine(file)));
        if (version < kOldestVersion)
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
        Skip(file, 2 * (2 + 2 * n));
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
        gasCurve.UpdatePeaks();
        mainCurve.UpdatePeaks();
        short curveCode = 0;
        if (!mainCurve.Validate(&curveCode))
            throw static_cast<ErrorCode>(curveCode);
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
