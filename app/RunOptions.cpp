// The document's run options: defaults, their 13-line text block (the last block of the document file
// and the head of Corvane.ini), the run's thread count on the line after it in Corvane.ini, and
// Corvane.ini in the start-up directory, whose sections after the block belong to others and are kept
// when the options are saved.
#include "CorvaneDoc.h"

#include "FileReplace.h"
#include "shell/MessageCatalogue.h"
#include "RunOptionLimits.h"
#include "SimSpeculation.h"
#include "shell/DebugLog.h"
#include "shell/ByteOrderMark.h"
#include "shell/TextFileHelpers.h"
#include "Units.h"

#include <cmath>
#include <cstring>

namespace {

const float kDefaultSimRate = 1000.0f;
const float kDefaultInterval = 0.01f;    // s
const float kDefaultDistance = 1.0f;     // ft
const float kDefaultMaxOffLine = 10.0f;  // ft
const float kDefaultYawTolerance = 0.8f;
const float kDefaultMaxBodyRoll = 30.0f * kRunOptionDegreesToRadians;
const float kDefaultRearSlipLimit = 1.5f;
const float kDefaultYawLimit = 20.0f * kRunOptionDegreesToRadians;
const float kDefaultReservedValue = 0.05f;
// Above 0 and below half a turn (rad): a roll limit of 0 fails every step, one of pi none.
const float kMaxBodyRollLowest = 1.0e-3f, kMaxBodyRollHighest = 3.1415f;
const float kRearSlipLimitMax = 100.0f;
const float kYawLimitMax = kPi;  // rad
const float kReservedValueMax = 1.0e6f;

// What follows the run options' block in the file: the sections that other parts of the program keep
// there ("[Contest]", say), from the first line that opens a section to the end. Empty without any.
CString SectionsAfterBlock(const CString& path)
{
    CString sections;
    FILE* file = OpenTextFileToRead(path);
    if (!file)
        return sections;
    char buffer[1024];
    bool lineStart = true;
    bool inSections = false;
    while (fgets(buffer, sizeof buffer, file)) {
        if (lineStart && !inSections) {
            const char* first = buffer + strspn(buffer, " \t");
            inSections = *first == '[';
        }
        if (inSections)
            sections += buffer;
        lineStart = strchr(buffer, '\n') != nullptr;
    }
    fclose(file);
    return sections;
}

}  // namespace

// Takes each value read when a run can use it; any other takes its default, with a line in the debug
// log naming the option and where it was read, and is counted so that the document can say so.
class OptionChecks {
public:
    explicit OptionChecks(const char* source) : m_Source(source) {}

    float Float(const char* name, float value, float low, float high, float fallback)
    {
        if (std::isfinite(value) && value >= low && value <= high)
            return value;
        DebugLogPrintf("Run option %s read from %s as %g is not usable: %g used", name, m_Source,
                       static_cast<double>(value), static_cast<double>(fallback));
        ++m_Replaced;
        return fallback;
    }
    int Flag(const char* name, int value, int fallback)
    {
        if (value == 0 || value == 1)
            return value;
        DebugLogPrintf("Run option %s read from %s as %d is not usable: %d used", name, m_Source, value, fallback);
        ++m_Replaced;
        return fallback;
    }
    int Replaced() const { return m_Replaced; }

private:
    const char* m_Source;
    int m_Replaced = 0;
};

void CCorvaneDoc::SetDefaultRunOptions()
{
    m_SaveByInterval = 1;
    m_SaveInterval = kDefaultInterval;
    m_SaveByDistance = 0;
    m_SaveDistance = kDefaultDistance;
    m_SimOptimization = 0;
    m_SaveRunData = 1;
    m_UseRK4 = 0;
    m_MaxBodyRoll = kDefaultMaxBodyRoll;
    m_RearSlipLimit = kDefaultRearSlipLimit;
    m_YawLimit = kDefaultYawLimit;
    m_MaxOffLine = kDefaultMaxOffLine;
    m_ReservedValue = kDefaultReservedValue;
    m_YawTolerance = kDefaultYawTolerance;
    m_SimRate = kDefaultSimRate;
    m_FastGraphUpdate = 1;
    m_RunThreads = DefaultRunThreads();
}

void CCorvaneDoc::WriteRunOptions(FILE* file) const
{
    CheckPrinted(fprintf(file, "%d %f\n", m_SaveByInterval, m_SaveInterval));
    CheckPrinted(fprintf(file, "%d %f\n", m_SaveByDistance, m_SaveDistance));
    CheckPrinted(fprintf(file, "%f\n", m_MaxBodyRoll));
    CheckPrinted(fprintf(file, "%f\n", m_RearSlipLimit));
    CheckPrinted(fprintf(file, "%f\n", m_YawLimit));
    CheckPrinted(fprintf(file, "%f\n", m_MaxOffLine));
    CheckPrinted(fprintf(file, "%f\n", m_ReservedValue));
    CheckPrinted(fprintf(file, "%d\n", m_SimOptimization));
    CheckPrinted(fprintf(file, "%d\n", m_UseRK4));
    CheckPrinted(fprintf(file, "%d\n", m_SaveRunData));
    CheckPrinted(fprintf(file, "%f\n", m_SimRate));
    CheckPrinted(fprintf(file, "%d\n", m_FastGraphUpdate));
    CheckPrinted(fprintf(file, "%f\n", m_YawTolerance));
}

bool CCorvaneDoc::ReadRunOptions(FILE* file, const char* source)
{
    // Each line goes into its members only when it reads whole, and each value is checked as it is
    // taken, so that a block that ends early still leaves only usable options. The first line that does
    // not read ends the block and leaves the rest as they were. Values outside what a run can use (the
    // dialog's limits) take their defaults, so that a zero interval or distance never sizes the results.
    OptionChecks checks(source);
    const bool whole = ReadRunOptionLines(file, checks);
    m_ReplacedRunOptions = checks.Replaced();
    return whole;
}

bool CCorvaneDoc::ReadRunOptionLines(FILE* file, OptionChecks& checks)
{
    int flag;
    float value;
    if (fscanf(file, "%d %f\n", &flag, &value) != 2)
        return false;
    m_SaveByInterval = checks.Flag("Fixed Interval", flag, 1);
    m_SaveInterval = checks.Float("Save Interval", value, kSaveIntervalMin, kSaveIntervalMax, kDefaultInterval);
    if (fscanf(file, "%d %f\n", &flag, &value) != 2)
        return false;
    m_SaveByDistance = checks.Flag("Fixed Distance", flag, 0);
    m_SaveDistance = checks.Float("Save Distance", value, kSaveDistanceMin, kSaveDistanceMax, kDefaultDistance);
    struct FloatLine {
        const char* name;
        float* member;
        float low, high, fallback;
    };
    // The roll limit as far as a run can use it (the dialog raises what it shows to 10 degrees); the rear
    // slip and yaw limits are only stored (the run works out its own) and 0 is what the dialog stores.
    const FloatLine floats[] = {
        {"Maximum Body Roll", &m_MaxBodyRoll, kMaxBodyRollLowest, kMaxBodyRollHighest, kDefaultMaxBodyRoll},
        {"Rear Slip Limit", &m_RearSlipLimit, 0.0f, kRearSlipLimitMax, kDefaultRearSlipLimit},
        {"Yaw Limit", &m_YawLimit, 0.0f, kYawLimitMax, kDefaultYawLimit},
        {"Max Distance From Line", &m_MaxOffLine, kMaxOffLineMin, kMaxOffLineMax, kDefaultMaxOffLine},
        {"Reserved Value", &m_ReservedValue, -kReservedValueMax, kReservedValueMax, kDefaultReservedValue},
    };
    for (const FloatLine& line : floats) {
        if (fscanf(file, "%f\n", &value) != 1)
            return false;
        *line.member = checks.Float(line.name, value, line.low, line.high, line.fallback);
    }
    struct FlagLine {
        const char* name;
        int* member;
        int fallback;
    };
    const FlagLine flags[] = {
        {"Simulation Optimization", &m_SimOptimization, 0},
        {"Runge-Kutta Integration", &m_UseRK4, 0},
        {"Save Simulation Run Data", &m_SaveRunData, 1},
    };
    for (const FlagLine& line : flags) {
        if (fscanf(file, "%d\n", &flag) != 1)
            return false;
        *line.member = checks.Flag(line.name, flag, line.fallback);
    }
    if (fscanf(file, "%f\n", &value) != 1)
        return false;
    m_SimRate = kDefaultSimRate;  // the run always steps at this rate
    if (fscanf(file, "%d\n", &flag) != 1)
        return false;
    m_FastGraphUpdate = checks.Flag("Fast Graph Update", flag, 1);
    if (fscanf(file, "%f\n", &value) != 1)
        return false;
    m_YawTolerance = checks.Float("Yaw Tolerance", value, kYawToleranceMin, kYawToleranceMax, kDefaultYawTolerance);
    return true;
}

void CCorvaneDoc::ShowReplacedRunOptions() const
{
    if (m_ReplacedRunOptions > 0)
        ShowInfo(kInfoRunOptionsReplaced);
}

void CCorvaneDoc::WriteRunThreads(FILE* file) const { CheckPrinted(fprintf(file, "%d\n", m_RunThreads)); }

void CCorvaneDoc::ReadRunThreads(FILE* file)
{
    int threads;
    if (fscanf(file, "%d\n", &threads) == 1)
        m_RunThreads = threads >= 1 && threads <= kMaxRunThreads ? threads : DefaultRunThreads();
}

CString CCorvaneDoc::GetIniPath()
{
#if defined(_WIN32)
    return m_StartupDir + "\\Corvane.ini";
#else
    return m_StartupDir + "/Corvane.ini";
#endif
}

BOOL CCorvaneDoc::SaveRunOptions()
{
    // Without a start-up directory the file's place is unknown: never the root of the drive.
    if (m_StartupDir.IsEmpty()) {
        ShowError(kErrorFileOpen);
        return FALSE;
    }
    const CString path = GetIniPath();
    const CString sections = SectionsAfterBlock(path);
    const ErrorCode code = WriteFileReplacing(path, "wt", [this, &sections](FILE* file) {
        WriteRunOptions(file);
        WriteRunThreads(file);
        if (!sections.IsEmpty())
            CheckPrinted(fputs(sections, file));
    });
    if (code != 0) {
        ShowError(code);
        return FALSE;
    }
    return TRUE;
}

void CCorvaneDoc::LoadRunOptions()
{
    SetDefaultRunOptions();
    m_ReplacedRunOptions = 0;
    if (m_StartupDir.IsEmpty())
        return;
    FILE* file = OpenTextFileToRead(GetIniPath());
    if (!file)
        return;
    if (ReadRunOptions(file, "Corvane.ini"))
        ReadRunThreads(file);
    if (fclose(file) == EOF)
        ShowError(kErrorFileClose);
}
