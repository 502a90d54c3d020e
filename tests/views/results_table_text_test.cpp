// What the results tables say for a document: the run's summary, gear times and segments, the weather
// and driver settings, the engine curve; a document without a run, short curves, tracks with few
// segments.
#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "app/DocumentFixtures.h"
#include "ResultsTableLayout.h"
#include "ResultsTableText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// These tests load fixture documents with CCorvaneDoc::ReadFile, or use empty documents. They fill
// m_Results and the weather, driver and curve parameters, call the Make*Text builders and read the
// cells through CTableText::GetText and IsUnderlined. OpenFixture records a failed read as a
// non-fatal failure and still returns the document, so the test goes on with what was loaded. Text
// turns one cell into a std::string for comparison. FillRun gives each summary value, gear time
// and segment its own number, so a value shown in the wrong cell stands out.
std::unique_ptr<CCorvaneDoc> OpenFixture(const char* file)
{
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    EXPECT_TRUE(doc->ReadFile(FixturePath(file).c_str()));
    return doc;
}

std::string Text(const CTableText& text, int row, int col) { return (const char*)text.GetText(row, col); }

// A run's summary as the simulator leaves it, with distinct values everywhere.
void FillRun(CResults& results)
{
    results.LapSummary.lapTime = 83.4567f;
    results.LapSummary.averageSpeed = 100.0f;  // 68.2 mph
    results.LapSummary.topSpeed = 200.0f;      // 136.4 mph
    results.LapSummary.topEngineSpeed = 8512.25f;
    // The sixth gear has no time and shows " 0: 0:  0".
    const float gears[RESULTS_NUM_GEARS] = {1.5f, 12.25f, 20.0f, 30.0f, 61.0f, 0.0f};
    for (int g = 0; g < RESULTS_NUM_GEARS; ++g)
        results.TimeInGear[g] = gears[g];
    for (int i = 0; i < RESULTS_NUM_SEGMENTS; ++i)
        results.SegmentData[i] = {2.5f + i, 50.25f + i, 40.0f + i, 60.5f + i, 3000 + i, 7000 + i};
}

}  // namespace

TEST(ResultsTableText, TimesShowMinutesSecondsAndTruncatedMilliseconds)
{
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {
        {83.4567f, " 1:23:456"}, {0.0f, " 0: 0:  0"},
        {59.9999f, " 0:59:999"},  // truncated, not rounded up to a minute
        {-3.0f, " 0: 0:  0"},    {754.25f, "12:34:250"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, std::string((const char*)FormatTableTime(c.seconds))) << c.seconds;
}

TEST(ResultsTableText, PerformanceShowsTheLapInMphAndTheTimeInEachGear)
{
    auto doc = OpenFixture("formula1_monaco.cvn");
    FillRun(doc->m_Results);
    const CTableText text = MakePerformanceText(*doc);
    ASSERT_EQ(7, text.GetRows());
    ASSERT_EQ(4, text.GetCols());

    const struct {
        int row, col;
        const char* shown;
        bool underlined;
    } cells[] = {
        {0, 0, "RACE RESULTS", true},
        {1, 0, "Elapsed Time", false},
        {1, 1, " 1:23:456", false},
        {2, 0, "Avg. Speed", false},
        {2, 1, "68.2 mph", false},
        {3, 0, "", false},
        {3, 1, "", false},
        {4, 0, "PEAK VALUES", true},
        {5, 0, "Vehicle Speed", false},
        {5, 1, "136.4 mph", false},
        {6, 0, "Engine Speed", false},
        {6, 1, "8512.2 rpm", false},
        {0, 2, "Time in Gear", true},
        {1, 2, "1st", false},
        {6, 2, "6th", false},
        {1, 3, " 0: 1:500", false},
        {2, 3, " 0:12:250", false},
        {5, 3, " 1: 1:  0", false},
        {6, 3, " 0: 0:  0", false},
        {0, 3, "", false},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        EXPECT_EQ(c.shown, Text(text, c.row, c.col));
        EXPECT_EQ(c.underlined, text.IsUnderlined(c.row, c.col));
    }
}

TEST(ResultsTableText, ADocumentWithoutARunShowsZeros)
{
    CCorvaneDoc doc;
    const CTableText text = MakePerformanceText(doc);
    EXPECT_EQ(" 0: 0:  0", Text(text, 1, 1));
    // A new document has no run, so every speed shows zero.
    EXPECT_EQ("0.0 mph", Text(text, 2, 1));
    EXPECT_EQ("0.0 mph", Text(text, 5, 1));
    EXPECT_EQ("0.0 rpm", Text(text, 6, 1));
    for (int g = 1; g <= RESULTS_NUM_GEARS; ++g)
        EXPECT_EQ(" 0: 0:  0", Text(text, g, 3));
}

TEST(ResultsTableText, ARunStoppedBeforeItsLapEndedShowsNoLapFiguresAndNoGearTimes)
{
    CCorvaneDoc doc;
    // The run has samples and gear times but no lap summary. Allocate alone does not finish the
    // lap.
    ASSERT_TRUE(doc.m_Results.Allocate(100));
    // A cancelled live run: samples and gear times of part of a lap, no lap summary.
    doc.m_Results.TimeInGear[0] = 3.5f;
    doc.m_Results.TimeInGear[1] = 7.25f;
    // Rows 1, 2, 5 and 6 of column 1 hold the lap figures, and rows 1 to 6 of column 3 hold the
    // gear times. Rows 1 and 2 of column 3 show "***" even though their gear times are set.
    const int valueCells[][2] = {{1, 1}, {2, 1}, {5, 1}, {6, 1}, {1, 3}, {2, 3}, {3, 3}, {6, 3}};
    const CTableText stopped = MakePerformanceText(doc);
    for (const auto& cell : valueCells)
        EXPECT_EQ("***", Text(stopped, cell[0], cell[1])) << cell[0] << "," << cell[1];
    EXPECT_EQ("Elapsed Time", Text(stopped, 1, 0));
    EXPECT_EQ("1st", Text(stopped, 1, 2));

    // Once FinishLap gives a summary, the lap time and the gear times set above are shown.
    doc.m_Results.FinishLap(CLapSummary{83.4567f, 100.0f, 200.0f, 8512.25f});
    const CTableText finished = MakePerformanceText(doc);
    EXPECT_EQ(" 1:23:456", Text(finished, 1, 1));
    EXPECT_EQ(" 0: 7:250", Text(finished, 2, 3));
}

TEST(ResultsTableText, ConditionsTakeEachWeatherAndDriverValueFromItsOwnParameter)
{
    auto doc = OpenFixture("supra97_watkinsglen.cvn");
    // Distinct values, so that a value shown in the wrong row would be seen.
    doc->m_Weather.m_WindSpeed.SetValue(7.0f);
    doc->m_Weather.m_WindDirection.SetValue(135.0f);
    const CTableText text = MakeConditionsText(*doc);
    ASSERT_EQ(6, text.GetRows());

    auto withUnits = [](const CSimSpec& param) {
        CString s;
        param.FormatValueWithUnits(s);
        return std::string((const char*)s);
    };
    CString s;
    doc->m_Weather.FormatTemperature(s);
    EXPECT_EQ(std::string((const char*)s), Text(text, 1, 1));
    doc->m_Weather.FormatHumidity(s);
    EXPECT_EQ(std::string((const char*)s), Text(text, 2, 1));
    doc->m_Weather.FormatPressure(s);
    EXPECT_EQ(std::string((const char*)s), Text(text, 3, 1));
    EXPECT_EQ(withUnits(doc->m_Weather.m_WindSpeed), Text(text, 4, 1));
    EXPECT_EQ(withUnits(doc->m_Weather.m_WindDirection), Text(text, 5, 1));
    EXPECT_NE(Text(text, 4, 1), Text(text, 5, 1));

    EXPECT_EQ(doc->m_DrivingStyle.GetText(), Text(text, 1, 3));
    EXPECT_EQ(withUnits(doc->m_ShiftTime), Text(text, 2, 3));
    EXPECT_EQ(withUnits(doc->m_ShiftAccuracy), Text(text, 3, 3));
    EXPECT_EQ(withUnits(doc->m_ShiftError), Text(text, 4, 3));
    EXPECT_EQ(withUnits(doc->m_SteerTime), Text(text, 5, 3));

    const char* labels[][2] = {{"WEATHER", "DRIVER"},
                               {"Temperature", "Type"},
                               {"Humidity", "Shift Time"},
                               {"Barometer", "Shift Accuracy"},
                               {"Wind Speed", "Shift Error (+/-)"},
                               {"Wind Direction", "Steer Time"}};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(labels[r][0], Text(text, r, 0));
        EXPECT_EQ(labels[r][1], Text(text, r, 2));
        EXPECT_EQ(r == 0, text.IsUnderlined(r, 0));
        EXPECT_EQ(r == 0, text.IsUnderlined(r, 2));
    }
}

TEST(ResultsTableText, AnUnknownWeatherValueShowsAsUnknown)
{
    auto doc = OpenFixture("supra97_watkinsglen.cvn");
    doc->m_Weather.m_Temperature.Invalidate();
    const CTableText text = MakeConditionsText(*doc);
    // Only the first three characters are compared, so any text after "***" is allowed.
    EXPECT_EQ("***", Text(text, 1, 1).substr(0, 3));
}

TEST(ResultsTableText, APowerCurveOfNinePointsFillsTheLeftHalfAndZeroesTheRest)
{
    CCorvaneDoc doc;
    doc.m_PowerCurve.Clear();
    // Nine points fill rows 2 to 10 of the left half. The left half's other rows and the whole
    // right half show "0".
    for (int i = 0; i < 9; ++i)
        doc.m_PowerCurve.AddPoint(2000.0f + 500.0f * i, 100.0f + 10.0f * i, 250.0f + i);
    ASSERT_EQ(9, doc.m_PowerCurve.GetNumPoints());
    const CTableText text = MakePowerCurveText(doc);
    ASSERT_EQ(16, text.GetRows());
    ASSERT_EQ(6, text.GetCols());

    const char* heads[] = {"Engine", "Power", "Torque", "Engine", "Power", "Torque"};
    const char* units[] = {" rpm", " hp", " lb-ft", " rpm", " hp", " lb-ft"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(heads[c], Text(text, 0, c));
        EXPECT_EQ(units[c], Text(text, 1, c));
    }
    EXPECT_EQ("2000", Text(text, 2, 0));
    // Power and torque are shown as whole numbers without a decimal.
    EXPECT_EQ("100", Text(text, 2, 1));
    EXPECT_EQ("250", Text(text, 2, 2));
    EXPECT_EQ("6000", Text(text, 10, 0));
    EXPECT_EQ("180", Text(text, 10, 1));
    EXPECT_EQ("258", Text(text, 10, 2));
    for (int row = 11; row < 16; ++row)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ("0", Text(text, row, c)) << row << "," << c;
    for (int row = 2; row < 16; ++row)
        for (int c = 3; c < 6; ++c)
            EXPECT_EQ("0", Text(text, row, c)) << row << "," << c;
}

TEST(ResultsTableText, AFullCurveRunsOnIntoTheRightHalf)
{
    CCorvaneDoc doc;
    doc.m_PowerCurve.Clear();
    for (int i = 0; i < 28; ++i)
        doc.m_PowerCurve.AddPoint(1000.0f + 400.0f * i, 50.0f + i, 200.0f);
    const CTableText text = MakePowerCurveText(doc);
    // The left half holds points 0 to 13 in rows 2 to 15, and the right half starts again at row 2
    // with point 14. Point 27 is 1000 + 400 x 27 = 11800 rpm with 50 + 27 = 77 hp.
    EXPECT_EQ("6200", Text(text, 15, 0));   // point 13
    EXPECT_EQ("6600", Text(text, 2, 3));    // point 14
    EXPECT_EQ("11800", Text(text, 15, 3));  // point 27
    EXPECT_EQ("77", Text(text, 15, 4));
}

TEST(ResultsTableText, ATrackWithTwelveSegmentsLeavesTheOtherRowsBlankAfterTheirNumbers)
{
    auto doc = OpenFixture("crx84_loudon.cvn");
    // The fixture's segment count is replaced so the table shows only part of its 30 rows.
    doc->m_Track.m_NumSegments = 12;
    FillRun(doc->m_Results);
    const CTableText text = MakeSegmentText(*doc);
    ASSERT_EQ(32, text.GetRows());
    ASSERT_EQ(7, text.GetCols());

    const char* heads[] = {"Segment", "   Time", " Average", "   Entry", "    Exit", "  Entry", "    Exit"};
    const char* units[] = {" ", "   secs", "  Speed", "  Speed", "  Speed", "   rpm", "    rpm"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(heads[c], Text(text, 0, c));
        EXPECT_EQ(units[c], Text(text, 1, c));
    }
    const char* first[] = {"1", " 0: 2:500", "50.2", "40.0", "60.5", "3000", "7000"};
    const char* twelfth[] = {"12", " 0:13:500", "61.2", "51.0", "71.5", "3011", "7011"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(first[c], Text(text, 2, c));
        EXPECT_EQ(twelfth[c], Text(text, 13, c));
    }
    // Rows 14 to 31 still number segments 13 to 30, but their other cells hold a single space.
    for (int row = 14; row < 32; ++row) {
        EXPECT_EQ(std::to_string(row - 1), Text(text, row, 0));
        for (int c = 1; c < 7; ++c)
            EXPECT_EQ(" ", Text(text, row, c)) << row << "," << c;
    }
}

TEST(ResultsTableText, ASegmentCountBeyondTheRecordsShowsThirty)
{
    auto doc = OpenFixture("crx84_loudon.cvn");
    FillRun(doc->m_Results);
    // A count of 0 leaves every value blank. Counts of 30 and 45 both show all 30 segments, the
    // last with a time of 2.5 + 29 = 31.5 s.
    for (int count : {0, 30, 45}) {
        doc->m_Track.m_NumSegments = count;
        const CTableText text = MakeSegmentText(*doc);
        EXPECT_EQ("30", Text(text, 31, 0));
        EXPECT_EQ(count == 0 ? " " : " 0:31:500", Text(text, 31, 1)) << count;
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(ResultsTableTextDeathTest, CellsOutsideTheTableAreRefused)
{
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    // A table of 2 rows and 3 columns, so row 2 and column 3 are each one past the end.
    CTableText text(2, 3);
    EXPECT_EXIT(text.Set(2, 0, "x"), assertExit, "ResultsTableText");
    EXPECT_EXIT(text.GetText(0, 3), assertExit, "ResultsTableText");
    EXPECT_EXIT(text.IsUnderlined(-1, 0), assertExit, "ResultsTableText");
    CCorvaneDoc doc;
    // kResultsTableCount is one past the last table index, so this asks for a table that does not
    // exist.
    EXPECT_EXIT(MakeResultsTableText(doc, kResultsTableCount), assertExit, "ResultsTableText");
}
#endif
