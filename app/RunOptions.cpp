// The document's run options: defaults, their 13-line text block (the last block of the document file
// and the whole of Corvane.ini) and Corvane.ini in the start-up directory.
#include "CorvaneDoc.h"

#include "MessageCatalogue.h"
#include "RunOptionLimits.h"

#include <cmath>

namespace {

const float kDegreesToRadians = kRunOptionDegreesToRadians;
const float kDefaultSimRate = 1000.0f;
const float kDefaultInterval = 0.01f;     // s
const float kDefaultDistance = 1.0f;      // ft
const float kDefaultMaxOffLine = 10.0f;   // ft
const float kDefaultYawTolerance = 0.8f;

void Print(int result)
{
    if (result < 0)
        throw kErrorFileWrite;
}

float InRangeOr(float value, float low, float high, float fallback)
{
    return std::isfinite(value) && value >= low && value <= high ? value : fallback;
}

int FlagOr(int value, int fallback)
{
    return value == 0 || value == 1 ? value : fallback;
}

CString IniPath(const CString& startupDir)
{
#if defined(_WIN32)
    return startupDir + "\\Corvane.ini";
#else
    return startupDir + "/Corvane.ini";
#endif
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
    m_MaxBodyRoll = 30.0f * kDegreesToRadians;
    m_RearSlipLimit = 1.5f;
    m_YawLimit = 20.0f * kDegreesToRadians;
    m_MaxOffLine = kDefaultMaxOffLine;
    m_ReservedValue = 0.05f;
    m_YawTolerance = kDefaultYawTolerance;
    m_SimRate = kDefaultSimRate;
    m_FastGraphUpdate = 1;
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

void CCorvaneDoc::ReadRunOptions(FILE* file)
{
    // Each line goes into its members only when it reads whole; the first line that does not ends the
    // block and leaves the rest as they were. Values outside what a run can use (the dialog's limits)
    // take their defaults, so that a zero interval or distance never sizes the results.
    int flag;
    float value;
    if (fscanf(file, "%d %f\n", &flag, &value) != 2)
        return;
    m_SaveByInterval = FlagOr(flag, 1);
    m_SaveInterval = InRangeOr(value, kSaveIntervalMin, kSaveIntervalMax, kDefaultInterval);
    if (fscanf(file, "%d %f\n", &flag, &value) != 2)
        return;
    m_SaveByDistance = FlagOr(flag, 0);
    m_SaveDistance = InRangeOr(value, kSaveDistanceMin, kSaveDistanceMax, kDefaultDistance);
    float* floats[] = {&m_MaxBodyRoll, &m_RearSlipLimit, &m_YawLimit, &m_MaxOffLine, &m_ReservedValue};
    for (float* member : floats) {
        if (fscanf(file, "%f\n", &value) != 1)
            return;
        *member = std::isfinite(value) ? value : 0.0f;
    }
    if (!(m_MaxBodyRoll > 0.0f && m_MaxBodyRoll < 3.14159265f))
        m_MaxBodyRoll = 30.0f * kDegreesToRadians;
    m_MaxOffLine = InRangeOr(m_MaxOffLine, kMaxOffLineMin, kMaxOffLineMax, kDefaultMaxOffLine);
    int* flags[] = {&m_SimOptimization, &m_UseRK4, &m_SaveRunData};
    const int flagDefaults[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        if (fscanf(file, "%d\n", &flag) != 1)
            return;
        *flags[i] = FlagOr(flag, flagDefaults[i]);
    }
    if (fscanf(file, "%f\n", &value) != 1)
        return;
    m_SimRate = kDefaultSimRate;  // the run always steps at this rate
    if (fscanf(file, "%d\n", &flag) != 1)
        return;
    m_FastGraphUpdate = FlagOr(flag, 1);
    if (fscanf(file, "%f\n", &value) != 1)
        return;
    m_YawTolerance = InRangeOr(value, kYawToleranceMin, kYawToleranceMax, kDefaultYawTolerance);
}

BOOL CCorvaneDoc::SaveRunOptions()
{
    // Without a start-up directory the file's place is unknown: never the root of the drive.
    if (m_StartupDir.IsEmpty()) {
        ShowError(kErrorFileOpen);
        return FALSE;
    }
    FILE* file = fopen(IniPath(m_StartupDir), "wt");
    if (!file) {
        ShowError(kErrorFileOpen);
        return FALSE;
    }
    try {
        WriteRunOptions(file);
    } catch (ErrorCode code) {
        fclose(file);
        ShowError(code);
        return FALSE;
    }
    if (fclose(file) == EOF) {
        ShowError(kErrorFileClose);
        return FALSE;
    }
    return TRUE;
}

void CCorvaneDoc::LoadRunOptions()
{
    SetDefaultRunOptions();
    if (m_StartupDir.IsEmpty())
        return;
    FILE* file = fopen(IniPath(m_StartupDir), "rt");
    if (!file)
        return;
    ReadRunOptions(file);
    if (fclose(file) == EOF)
        ShowError(kErrorFileClose);
}
