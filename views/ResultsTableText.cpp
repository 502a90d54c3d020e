// The cell texts of the results tables (both builds).
#include "ResultsTableText.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "shell/NumberFormat.h"
#include "ResultsTableLayout.h"
#include "Units.h"

// Each cell starts with an empty text and no underline; the texts are stored row by row, rows x
// cols entries in all.
CTableText::CTableText(int rows, int cols)
    : m_Rows(rows),
      m_Cols(cols),
      m_Texts(rows * cols),
      m_Underlined(rows * cols, false)
{
    FAIL_IF(rows <= 0 || cols <= 0);
}

// Row-major position of a cell: with 4 columns, row 2 and column 1 map to 2 x 4 + 1 = 9. An
// out-of-range row or column fails the assertion before any vector is indexed.
int CTableText::Index(int row, int col) const
{
    FAIL_IF(row < 0 || row >= m_Rows || col < 0 || col >= m_Cols);
    return row * m_Cols + col;
}

// Later calls for the same cell replace both its text and its underline flag.
void CTableText::Set(int row, int col, const char* text, bool underline)
{
    const int i = Index(row, col);
    m_Texts[i] = text;
    m_Underlined[i] = underline;
}

const CString& CTableText::GetText(int row, int col) const { return m_Texts[Index(row, col)]; }

bool CTableText::IsUnderlined(int row, int col) const { return m_Underlined[Index(row, col)]; }

// The seconds are turned into whole milliseconds before formatting. For example, 1.2345 s gives
// 1234.5 ms, which truncates to 1234. Zero, negative and NaN times give 0, and times past the
// unsigned range are clamped to its maximum.
CString FormatTableTime(float seconds)
{
    // Also keeps NaN out of the conversion: a comparison with NaN is false.
    const float ms = seconds * 1000.0f;
    unsigned int milliseconds = 0;
    if (ms > 0.0f)
        milliseconds = ms < 4294967295.0f ? (unsigned int)ms : 4294967295u;
    CString text;
    FormatElapsedTime(milliseconds, text);
    return text;
}

namespace {

// A table with every cell blank, sized by the table's entry in g_ResultsTableSpecs. Every
// Make*Text function starts from this, so each text matches its table's grid.
CTableText EmptyText(int table) { return CTableText(g_ResultsTableSpecs[table].rows, g_ResultsTableSpecs[table].cols); }

// Writes `count` consecutive rows of one column, starting at `firstRow`. `texts` must hold at
// least `count` entries.
void SetColumn(CTableText& text, int col, int firstRow, const char* const* texts, int count)
{
    for (int i = 0; i < count; ++i)
        text.Set(firstRow + i, col, texts[i]);
}

}  // namespace

CTableText MakePerformanceText(const CCorvaneDoc& doc)
{
    CTableText text = EmptyText(kPerformanceTable);
    const CResults& results = doc.m_Results;
    const CLapSummary& lap = results.LapSummary;
    // A run stopped before its timed lap ended (a live run cancelled), or one whose lap lost samples, has
    // no lap to show: no summary and no time in any gear.
    const bool unfinished = results.HoldsUnfinishedLap();
    // Every shown value goes through this, so an unfinished lap keeps its labels and headings but
    // shows the unknown-value text in each value cell.
    auto value = [unfinished](const CString& shown) { return unfinished ? CString(kSimSpecUnknownText) : shown; };
    text.Set(0, 0, "RACE RESULTS", true);
    text.Set(1, 0, "Elapsed Time");
    text.Set(1, 1, value(FormatTableTime(lap.lapTime)));
    text.Set(2, 0, "Avg. Speed");
    text.Set(2, 1, value(FormatNumber("%.1f mph", lap.averageSpeed * kMphPerFtPerSec)));
    // Row 3 is left empty as a gap between the two blocks of the left half.
    text.Set(4, 0, "PEAK VALUES", true);
    text.Set(5, 0, "Vehicle Speed");
    text.Set(5, 1, value(FormatNumber("%.1f mph", lap.topSpeed * kMphPerFtPerSec)));
    text.Set(6, 0, "Engine Speed");
    text.Set(6, 1, value(FormatNumber("%.1f rpm", lap.topEngineSpeed)));

    // Gear labels fill column 2 from row 1 on, and gear g's time goes in column 3 of the same row
    // (1 + g). Six labels for RESULTS_NUM_GEARS entries.
    static const char* const gears[RESULTS_NUM_GEARS] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
    text.Set(0, 2, "Time in Gear", true);
    SetColumn(text, 2, 1, gears, RESULTS_NUM_GEARS);
    for (int g = 0; g < RESULTS_NUM_GEARS; ++g)
        text.Set(1 + g, 3, value(FormatTableTime(results.TimeInGear[g])));
    return text;
}

CTableText MakeConditionsText(const CCorvaneDoc& doc)
{
    CTableText text = EmptyText(kConditionsTable);
    static const char* const weatherLabels[] = {"Temperature", "Humidity", "Barometer", "Wind Speed", "Wind Direction"};
    text.Set(0, 0, "WEATHER", true);
    SetColumn(text, 0, 1, weatherLabels, 5);
    // The same string is handed to each weather Format call, and its content is put into its cell
    // straight after, before the next call. Each Format call and the Set after it must stay
    // together.
    CString value;
    doc.m_Weather.FormatTemperature(value);
    text.Set(1, 1, value);
    doc.m_Weather.FormatHumidity(value);
    text.Set(2, 1, value);
    doc.m_Weather.FormatPressure(value);
    text.Set(3, 1, value);
    text.Set(4, 1, doc.m_Weather.m_WindSpeed.ValueWithUnits());
    text.Set(5, 1, doc.m_Weather.m_WindDirection.ValueWithUnits());

    // The labels in column 2, rows 1 to 5, line up with the values written to column 3 below.
    static const char* const driverLabels[] = {"Type", "Shift Time", "Shift Accuracy", "Shift Error (+/-)",
                                               "Steer Time"};
    text.Set(0, 2, "DRIVER", true);
    SetColumn(text, 2, 1, driverLabels, 5);
    text.Set(1, 3, doc.m_DrivingStyle.GetText());
    text.Set(2, 3, doc.m_ShiftTime.ValueWithUnits());
    text.Set(3, 3, doc.m_ShiftAccuracy.ValueWithUnits());
    text.Set(4, 3, doc.m_ShiftError.ValueWithUnits());
    text.Set(5, 3, doc.m_SteerTime.ValueWithUnits());
    return text;
}

CTableText MakePowerCurveText(const CCorvaneDoc& doc)
{
    CTableText text = EmptyText(kPowerCurveTable);
    static const char* const heads[] = {"Engine", "Power", "Torque"};
    static const char* const units[] = {" rpm", " hp", " lb-ft"};
    // The curve is shown as two halves of three columns each (rpm, power, torque). Side 0 holds
    // points 0 to 13 in columns 0 to 2, and side 1 holds points 14 to 27 in columns 3 to 5. Rows 0
    // and 1 are headings and units, and data starts at row 2. For example, point 17 is side 1, i =
    // 3, so it goes in row 5, columns 3 to 5.
    const int half = 14;
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 3; ++k) {
            text.Set(0, side * 3 + k, heads[k]);
            text.Set(1, side * 3 + k, units[k]);
        }
        for (int i = 0; i < half; ++i) {
            const int point = side * half + i;
            const CPowerCurve& curve = doc.m_PowerCurve;
            text.Set(2 + i, side * 3 + 0, FormatNumber("%.0f", curve.GetRPM(point)));
            text.Set(2 + i, side * 3 + 1, FormatNumber("%.0f", curve.GetPower(point)));
            text.Set(2 + i, side * 3 + 2, FormatNumber("%.0f", curve.GetTorque(point)));
        }
    }
    return text;
}

CTableText MakeSegmentText(const CCorvaneDoc& doc)
{
    CTableText text = EmptyText(kSegmentTable);
    // Leading spaces in the headings and units push them toward the right of their columns, over
    // the numbers.
    static const char* const heads[] = {"Segment",  "   Time", " Average", "   Entry",
                                        "    Exit", "  Entry", "    Exit"};
    static const char* const units[] = {" ", "   secs", "  Speed", "  Speed", "  Speed", "   rpm", "    rpm"};
    for (int c = 0; c < 7; ++c) {
        text.Set(0, c, heads[c]);
        text.Set(1, c, units[c]);
    }
    // A lap that was not kept has no segment to show, as it has no lap time.
    const bool unfinished = doc.m_Results.HoldsUnfinishedLap();
    // A damaged track could claim more segments than there are records.
    int segments = doc.m_Track.m_NumSegments;
    if (segments > RESULTS_NUM_SEGMENTS)
        segments = RESULTS_NUM_SEGMENTS;
    // Every one of the RESULTS_NUM_SEGMENTS rows gets its segment number. With a 3-segment track,
    // only rows 2 to 4 get values, and the rows after them show just the number with blank cells.
    // The segment count check comes before the unfinished check, so segments the track doesn't
    // have stay blank even for an unfinished lap.
    for (int i = 0; i < RESULTS_NUM_SEGMENTS; ++i) {
        const int row = 2 + i;
        text.Set(row, 0, FormatInteger(i + 1));
        if (i >= segments) {
            for (int c = 1; c < 7; ++c)
                text.Set(row, c, " ");
            continue;
        }
        if (unfinished) {
            for (int c = 1; c < 7; ++c)
                text.Set(row, c, kSimSpecUnknownText);
            continue;
        }
        const CSegmentData& s = doc.m_Results.SegmentData[i];
        text.Set(row, 1, FormatTableTime(s.time));
        text.Set(row, 2, FormatNumber("%.1f", s.averageSpeed));
        text.Set(row, 3, FormatNumber("%.1f", s.entrySpeed));
        text.Set(row, 4, FormatNumber("%.1f", s.exitSpeed));
        text.Set(row, 5, FormatInteger(s.entryRPM));
        text.Set(row, 6, FormatInteger(s.exitRPM));
    }
    return text;
}

// Builds the text for the table whose ResultsTableIndex is `table`. Any other index fails the
// assertion.
CTableText MakeResultsTableText(const CCorvaneDoc& doc, int table)
{
    switch (table) {
    case kPerformanceTable:
        return MakePerformanceText(doc);
    case kConditionsTable:
        return MakeConditionsText(doc);
    case kPowerCurveTable:
        return MakePowerCurveText(doc);
    case kSegmentTable:
        return MakeSegmentText(doc);
    default:
        AssertFailed(__FILE__, __LINE__);
    }
}
