// What the Time Slip says: the lap's figures from the results store, "***" without samples and for a
// run time of 0, and the same weather and driver texts as the results table.
#include "CorvaneDoc.h"
#include "ResultsTableText.h"
#include "TimeSlipText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string AsString(const CString& text)
{
    // Relies on CString converting to const char*, so the comparisons below use plain std::string
    // equality.
    return (const char*)text;
}

const CTimeSlipRow& Row(const std::vector<CTimeSlipRow>& rows, const char* label)
{
    // Returns the first row whose label matches. When no row matches, the test is marked failed
    // and the first row is returned so that the test can keep running.
    for (const CTimeSlipRow& row : rows)
        if (std::string(row.label) == label)
            return row;
    ADD_FAILURE() << "no row " << label;
    return rows.front();
}

void GiveSamples(CCorvaneDoc& doc)
{
    // Room for 11 values while count says 10 samples.
    ASSERT_TRUE(doc.m_Results.Allocate(11));
    doc.m_Results.count = 10;
    // These figures are traced in the test below. 83.4567 s shows as " 1:23:456", with the
    // milliseconds truncated. 100 and 200 show as 68.2 and 136.4 mph, a factor of about 0.682.
    doc.m_Results.LapSummary = {83.4567f, 100.0f, 200.0f, 8512.3f};
    // The run time is in milliseconds: 65432 becomes 1 minute, 5 seconds and 432 ms, shown as " 1:
    // 5:432".
    doc.m_Results.RunTime = 65432;
}

}  // namespace

TEST(TimeSlipText, ListsTheRowsInGroupsWithRulesBetween)
{
    CCorvaneDoc doc;
    const std::vector<CTimeSlipRow> rows = MakeTimeSlipText(doc);
    const char* labels[] = {"Lap Time",    "Avg. Speed", "Peak Speed",     "Peak RPM",       "Temperature",
                            "Humidity",    "Barometer",  "Wind Speed",     "Direction",      "Driving Skill",
                            "Shift Time",  "Shift Accuracy", "Shift Error (+-)", "Steer Time", "Run Time"};
    // The row count must equal the label count, so no extra or missing rows can pass the loop.
    ASSERT_EQ(sizeof(labels) / sizeof(labels[0]), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(labels[i], std::string(rows[i].label));
        const std::string label = labels[i];
        // ruleBefore is true only on the first row after each break: Peak Speed, then Temperature,
        // then Driving Skill, then Run Time. All other rows must have it false.
        const bool ruled = label == "Peak Speed" || label == "Temperature" || label == "Driving Skill" ||
                           label == "Run Time";
        EXPECT_EQ(ruled, rows[i].ruleBefore) << label;
    }
}

TEST(TimeSlipText, LapFiguresComeFromTheResultsStore)
{
    CCorvaneDoc doc;
    GiveSamples(doc);
    const std::vector<CTimeSlipRow> rows = MakeTimeSlipText(doc);
    EXPECT_EQ(" 1:23:456", AsString(Row(rows, "Lap Time").value));
    EXPECT_EQ("68.2 mph", AsString(Row(rows, "Avg. Speed").value));
    EXPECT_EQ("136.4 mph", AsString(Row(rows, "Peak Speed").value));
    EXPECT_EQ("8512.3 rpm", AsString(Row(rows, "Peak RPM").value));
    EXPECT_EQ(" 1: 5:432", AsString(Row(rows, "Run Time").value));
}

TEST(TimeSlipText, WithoutSamplesTheLapFiguresAndAZeroRunTimeShowStars)
{
    CCorvaneDoc doc;
    // Without Allocate, the results store keeps its default count. The lap summary set here must
    // therefore be ignored and shown as stars.
    doc.m_Results.LapSummary = {83.4567f, 100.0f, 200.0f, 8512.3f};
    doc.m_Results.RunTime = 0;
    const std::vector<CTimeSlipRow> rows = MakeTimeSlipText(doc);
    for (const char* label : {"Lap Time", "Avg. Speed", "Peak Speed", "Peak RPM", "Run Time"})
        EXPECT_EQ("***", AsString(Row(rows, label).value)) << label;
    // A run time is shown also without samples (a run that kept no data).
    doc.m_Results.RunTime = 1500;
    // 1500 ms gives 0 minutes, 1 second and 500 ms.
    EXPECT_EQ(" 0: 1:500", AsString(Row(MakeTimeSlipText(doc), "Run Time").value));
}

TEST(TimeSlipText, WeatherAndDriverReadAsInTheResultsTable)
{
    CCorvaneDoc doc;
    doc.m_Weather.m_WindSpeed.SetValue(7.0f);
    doc.m_ShiftTime.SetValue(0.3f);
    const std::vector<CTimeSlipRow> rows = MakeTimeSlipText(doc);
    const CTableText table = MakeConditionsText(doc);
    // Each Time Slip label is paired with a cell of the conditions table: weather in column 1 and
    // driver in column 3, on rows 1 to 5.
    const struct {
        const char* slip;
        int row, col;
    } pairs[] = {{"Temperature", 1, 1}, {"Humidity", 2, 1},      {"Barometer", 3, 1},     {"Wind Speed", 4, 1},
                 {"Direction", 5, 1},   {"Driving Skill", 1, 3}, {"Shift Time", 2, 3},    {"Shift Accuracy", 3, 3},
                 {"Shift Error (+-)", 4, 3}, {"Steer Time", 5, 3}};
    for (const auto& p : pairs)
        EXPECT_EQ(AsString(table.GetText(p.row, p.col)), AsString(Row(rows, p.slip).value)) << p.slip;
}
