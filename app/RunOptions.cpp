// The document's run options: defaults, their 13-line text block (the last block of the document file
// and the head of Corvane.ini), the run's thread count on the line after it in Corvane.ini, and
// Corvane.ini in the start-up directory, whose sections after the block belong to others and are kept
// when the options are saved.
#include "CorvaneDoc.h"

#include "FileReplace.h"
#include "shell/MessageCatalogue.h"
#include "RunOptionLimits.h"
#include "SimSpeculation.h"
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

void Print(int result)
{
    if (result < 0)
        throw kErrorFileWrite;
}

float InRangeOr(float value, float low, float high, float fallback)
{
    return std::isfinite(value) && value >= low && value <= high ? value : fallback;
}

int FlagOr(int value, int fallback) { return value == 0 || value == 1 ? value : fallback; }

// What follows the run options' block in the file: the sections that other parts of the program keep
// there ("[Contest]", say), from the first line that opens a section to the end. Empty without any.
CString SectionsAfterBlock(const CString& path)
{
    CString sections;
    FILE* file = fopen(path, "rt");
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
    Print(fprintf(file, "%d %f\n", m_SaveByInterval, m_SaveInterval));
    Print(fprintf(file, "%d %f\n", m_SaveByDistance, m_SaveDistance));
    Print(fprintf(file, "%f\n", m_MaxBodyRoll));
    Print(fprintf(file, "%f\n", m_RearSlipLimit));
    Print(fprintf(file, "%f\n", m_YawLimit));
    Print(fprintf(file, "%f\n", m_MaxOffLine));
    Print(fprintf(file, "%f\n", m_ReservedValue));
    Print(fprintf(file, "%d\n", m_SimOptimization));
    Print(fprintf(file, "%d\n", m_UseRK4));
    Print(fprintf(file, "%d\n", m_SaveRunData));
    Print(fprintf(file, "%f\n", m_SimRate));
    Print(fprintf(file, "%d\n", m_FastGraphUpdate));
    Print(fprintf(file, "%f\n", m_YawTolerance));
}

bool CCorvaneDoc::ReadRunOptions(FILE* file)
{
    // Each line goes into its members only when it reads whole, and each value is checked as it is
    // taken, so that a block that ends early still leaves only usable options. The first line that does
    // not read ends the block and leaves the rest as they were. Values outside what a run can use (the
    // dialog's limits) take their defaults, so that a zero interval or distance never sizes the results.
    int flag;
    float value;
    if (fscanf(file, "%d %f\n", &flag, &value) != 2)
        return false;
    m_SaveByInterval = FlagOr(flag, 1);
    m_SaveInterval = InRangeOr(value, kSaveIntervalMin, kSaveIntervalMax, kDefaultInterval);
    if (fscanf(file, "%d %f\n", &flag, &value) != 2)
        return false;
    m_SaveByDistance = FlagOr(flag, 0);
    m_SaveDistance = InRangeOr(value, kSaveDistanceMin, kSaveDistanceMax, kDefaultDistance);
    struct FloatLine {
        float* member;
        float low, high, fallback;
    };
    // The roll limit as far as a run can use it (the dialog raises what it shows to 10 degrees); the rear
    // slip and yaw limits are only stored (the run works out its own) and 0 is what the dialog stores.
    const FloatLine floats[] = {
        {&m_MaxBodyRoll, kMaxBodyRollLowest, kMaxBodyRollHighest, kDefaultMaxBodyRoll},
        {&m_RearSlipLimit, 0.0f, kRearSlipLimitMax, kDefaultRearSlipLimit},
        {&m_YawLimit, 0.0f, kYawLimitMax, kDefaultYawLimit},
        {&m_MaxOffLine, kMaxOffLineMin, kMaxOffLineMax, kDefaultMaxOffLine},
        {&m_ReservedValue, -kReservedValueMax, kReservedValueMax, kDefaultReservedValue},
    };
    for (const FloatLine& line : floats) {
        if (fscanf(file, "%f\n", &value) != 1)
            return false;
        *line.member = InRangeOr(value, line.low, line.high, line.fallback);
    }
    int* flags[] = {&m_SimOptimization, &m_UseRK4, &m_SaveRunData};
    const int flagDefaults[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        if (fscanf(file, "%d\n", &flag) != 1)
            return false;
        *flags[i] = FlagOr(flag, flagDefaults[i]);
    }
    if (fscanf(file, "%f\n", &value) != 1)
        return false;
    m_SimRate = kDefaultSimRate;  // the run always steps at this rate
    if (fscanf(file, "%d\n", &flag) != 1)
        return false;
    m_FastGraphUpdate = FlagOr(flag, 1);
    if (fscanf(file, "%f\n", &value) != 1)
        return false;
    m_YawTolerance = InRangeOr(value, kYawToleranceMin, kYawToleranceMax, kDefaultYawTolerance);
    return true;
}

void CCorvaneDoc::WriteRunThreads(FILE* file) const { Print(fprintf(file, "%d\n", m_RunThreads)); }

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
            Print(fputs(sections, file));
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
    if (m_StartupDir.IsEmpty())
        return;
    FILE* file = fopen(GetIniPath(), "rt");
    if (!file)
        return;
    if (ReadRunOptions(file))
        ReadRunThreads(file);
    if (fclose(file) == EOF)
        ShowError(kErrorFileClose);
}
