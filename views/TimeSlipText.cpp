// The Time Slip window's rows (both builds).
#include "TimeSlipText.h"

#include "CorvaneDoc.h"
#include "DataDisplayText.h"
#include "shell/NumberFormat.h"
#include "ResultsTableText.h"
#include "Units.h"

// Builds the rows in the order they are painted. Peak Speed, Temperature, Driving Skill and Run
// Time are the rows with ruleBefore set, so the painter puts a separator above each of them.
std::vector<CTimeSlipRow> MakeTimeSlipText(const CCorvaneDoc& doc)
{
    const CResults& results = doc.m_Results;
    const CLapSummary& lap = results.LapSummary;
    // The four lap figures are shown only when the results are allocated and hold at least one
    // sample; otherwise each of them reads "***".
    const bool hasSamples = results.IsAllocated() && results.count > 0;
    const CString none = "***";
    std::vector<CTimeSlipRow> rows;
    rows.push_back({"Lap Time", hasSamples ? FormatTableTime(lap.lapTime) : none, false});
    // Speeds are multiplied by kMphPerFtPerSec and shown with one decimal; the RPM row is
    // formatted the same way.
    rows.push_back(
        {"Avg. Speed", hasSamples ? FormatDataValue("%.1f mph", lap.averageSpeed * kMphPerFtPerSec) : none, false});
    rows.push_back(
        {"Peak Speed", hasSamples ? FormatDataValue("%.1f mph", lap.topSpeed * kMphPerFtPerSec) : none, true});
    rows.push_back({"Peak RPM", hasSamples ? FormatDataValue("%.1f rpm", lap.topEngineSpeed) : none, false});

    // One CString is reused for the three weather rows: each Format call overwrites it, and
    // push_back copies the current text into the row's own CString value.
    CString value;
    doc.m_Weather.FormatTemperature(value);
    rows.push_back({"Temperature", value, true});
    doc.m_Weather.FormatHumidity(value);
    rows.push_back({"Humidity", value, false});
    doc.m_Weather.FormatPressure(value);
    rows.push_back({"Barometer", value, false});
    rows.push_back({"Wind Speed", doc.m_Weather.m_WindSpeed.ValueWithUnits(), false});
    rows.push_back({"Direction", doc.m_Weather.m_WindDirection.ValueWithUnits(), false});

    rows.push_back({"Driving Skill", doc.m_DrivingStyle.GetText(), true});
    rows.push_back({"Shift Time", doc.m_ShiftTime.ValueWithUnits(), false});
    rows.push_back({"Shift Accuracy", doc.m_ShiftAccuracy.ValueWithUnits(), false});
    rows.push_back({"Shift Error (+-)", doc.m_ShiftError.ValueWithUnits(), false});
    rows.push_back({"Steer Time", doc.m_SteerTime.ValueWithUnits(), false});

    // The run time stays "***" unless it is positive. The cast to unsigned int drops any fraction
    // before FormatElapsedTime, so 95.9 is formatted as 95.
    CString runTime = none;
    if (results.RunTime > 0)
        FormatElapsedTime(static_cast<unsigned int>(results.RunTime), runTime);
    rows.push_back({"Run Time", runTime, true});
    return rows;
}
