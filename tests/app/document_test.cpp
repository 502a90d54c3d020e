// The vehicle document's portable side: construction and reset, units, the document file and its
// results side file, malformed files, validation codes, run options, presets.
#include "DocumentFixtures.h"

#include "FileReplace.h"
#include "ResultsFile.h"
#include "model/WholeFile.h"

#include <cstring>
#include <sys/stat.h>
#if defined(_WIN32)
#include <direct.h>
#endif
#include <memory>

namespace {

// Same as the other file's SaveDocument: the file is replaced, not appended to, and the path is
// returned even after a failed write.
std::string WriteDocument(CCorvaneDoc& doc, const std::string& name)
{
    const std::string path = DocTempPath(name);
    EXPECT_TRUE(doc.WriteFile(path.c_str(), FALSE));
    return path;
}

// Replaces the n-th (0-based) line of `text` by `line` (without its line end).
std::string ReplaceLine(const std::string& text, int n, const std::string& line)
{
    // Precondition: line n exists and ends in a line end. Example: n = 1 on "a\nb\nc\n" gives
    // start 2 and end 3, so the result is "a\n" + line + "\nc\n".
    size_t start = 0;
    for (int i = 0; i < n; ++i)
        start = text.find('\n', start) + 1;
    const size_t end = text.find('\n', start);
    // substr(end) starts at the old line end, so the new line keeps it.
    return text.substr(0, start) + line + text.substr(end);
}

// The 0-based number of the first line equal to `line` at or after line `from`; -1 when none is.
int FindLine(const std::string& text, const std::string& line, int from = 0)
{
    // A last line without a line end is still compared, because end falls back to the text's size.
    int n = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        // Lines before `from` are counted but not compared, so the number returned counts from the
        // start of the whole text.
        if (n >= from && text.compare(start, end - start, line) == 0)
            return n;
        start = end + 1;
        ++n;
    }
    return -1;
}

// The text's first n lines.
std::string FirstLines(const std::string& text, int n)
{
    // Example: n = 2 on "a\nb\nc" gives "a\nb\n", and n = 0 gives an empty string.
    size_t end = 0;
    for (int i = 0; i < n; ++i)
        end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// The text without `count` lines from line `first` on.
std::string DropLines(const std::string& text, int first, int count)
{
    // Example: first = 1 and count = 1 on "a\nb\nc\n" keep "a\n" and the text after "a\nb\n",
    // giving "a\nc\n".
    const std::string head = FirstLines(text, first);
    const std::string withDropped = FirstLines(text, first + count);
    return head + text.substr(withDropped.size());
}

// Lines of a written Formula 1 document: the redline's (the shift time's follows), the gas curve's first
// point, that curve's peak power five lines above it, and the gas flag after its 17 points.
struct EngineLines {
    int redline;
    int gasPoint;
    int gasPeakPower;
    int gasFlag;
};

EngineLines FindEngineLines(const std::string& formulaOne)
{
    EngineLines lines;
    // The lines are found by the exact text the Formula 1 preset writes, so they depend on that
    // preset's values and on the six-decimal form.
    lines.redline = FindLine(formulaOne, "1 14000.000000");
    lines.gasPoint = FindLine(formulaOne, "2000 164.000000 430.664001");
    lines.gasPeakPower = lines.gasPoint - 5;
    // The search starts at the first gas point, so an earlier line reading "0" is never taken for
    // the flag. The tests assert that the flag is 17 lines on.
    lines.gasFlag = FindLine(formulaOne, "0", lines.gasPoint);
    return lines;
}

int LineCount(const std::string& text)
{
    int n = 0;
    // Counts line ends only, so a last line without one is not counted.
    for (char c : text)
        n += c == '\n';
    return n;
}

void FillResults(CResults& results, int samples)
{
    // Allocation is for two more samples than are stored.
    ASSERT_TRUE(results.Allocate(samples + 2));
    for (int i = 0; i < samples; ++i) {
        CResultSample sample{};
        sample.division = i;
        for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
            sample.Channel(id) = 10.0f * id + i;
        results.StoreSample(sample);
    }
    results.FinishLap(CLapSummary{90.0f, 100.0f, 150.0f, 9000.0f});
}

}  // namespace

TEST(DocumentLife, IdsCountUpAndANewDocumentIsEmptyButForTheDriveType)
{
    MessageBoxRecorder recorder;
    auto first = std::make_unique<CCorvaneDoc>();
    auto second = std::make_unique<CCorvaneDoc>();
    // Ids rise by one with each construction.
    EXPECT_EQ(first->GetDocumentId() + 1, second->GetDocumentId());
    first.reset();
    CCorvaneDoc third;
    // Destroying the first document does not free its id for reuse: the third gets the second's id
    // plus one.
    EXPECT_EQ(second->GetDocumentId() + 1, third.GetDocumentId());

    EXPECT_TRUE(third.m_DriveType.IsValid());
    EXPECT_EQ(1, third.m_DriveType.GetIndex());
    EXPECT_STREQ("Rear", third.m_DriveType.GetText());
    // The weight holds a default of 2000 but is not valid, so a default value counts as not given.
    EXPECT_FALSE(third.m_Vehicle.m_Weight.IsValid());
    EXPECT_EQ(2000.0f, third.m_Vehicle.m_Weight.GetValue());
    EXPECT_EQ(0, third.GetUnitSystem());
    EXPECT_EQ(3.0f, third.m_GGScale);
    EXPECT_EQ(0, third.GetSampleCount());
    EXPECT_FALSE(third.IsModified());
    ErrorCode code = 0;
    // A new document fails validation with code 114.
    EXPECT_FALSE(third.ValidateDocument(&code));
    EXPECT_EQ(114, code);
    // Neither construction nor the failed validation shows a message box.
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(DocumentLife, ResetEmptiesEveryPartAndSwitchesToUsUnits)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kFormulaOneMonaco);
    // Switched to metric first, so that the reset's return to US units can be observed.
    doc.SetUnits(1);
    doc.ResetContents();
    EXPECT_EQ(0, doc.GetUnitSystem());
    EXPECT_FALSE(doc.m_VehicleType.IsValid());
    EXPECT_FALSE(doc.m_Vehicle.m_Wheelbase.IsValid());
    EXPECT_FALSE(doc.m_EngineType.IsValid());
    EXPECT_FALSE(doc.m_TransmissionType.IsValid());
    EXPECT_FALSE(doc.m_Weather.m_Elevation.IsValid());
    EXPECT_FALSE(doc.m_Notes.IsValid());
    EXPECT_TRUE(doc.m_DriveType.IsValid());
    // A reset track has at most one division.
    EXPECT_LE(doc.m_Track.m_NumDivisions, 1);
    EXPECT_TRUE(doc.m_Vehicle.m_Weight.IsEnglish());
}

TEST(DocumentUnits, MetricAndBackKeepsTheDimensions)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kFormulaOneMonaco);
    doc.SetUnits(1);
    EXPECT_EQ(1, doc.GetUnitSystem());
    EXPECT_FALSE(doc.m_Vehicle.m_Wheelbase.IsEnglish());
    // The wheelbase of 105.4 in becomes about 267.7 cm through the factor 2.54.
    EXPECT_NEAR(105.4f * 2.54f, doc.m_Vehicle.m_Wheelbase.GetValue(), 0.01f);
    EXPECT_FALSE(doc.m_EngineDisplacement.IsEnglish());
    // The parameters the document does not switch keep their unit.
    EXPECT_TRUE(doc.m_Weather.m_Elevation.IsEnglish());
    doc.SetUnits(0);
    EXPECT_NEAR(105.4f, doc.m_Vehicle.m_Wheelbase.GetValue(), 0.001f);
    // Back in US units, the values return within a small tolerance of the originals.
    EXPECT_NEAR(1332.0f, doc.m_Vehicle.m_Weight.GetValue(), 0.01f);
    EXPECT_NEAR(130.2f, doc.m_EngineDisplacement.GetValue(), 0.001f);
}

TEST(DocumentFile, WrittenReadBackAndWrittenAgainGivesTheSameBytes)
{
    MessageBoxRecorder recorder;
    const DocumentRecipe* recipes[] = {&kFormulaOneMonaco, &kCrxLoudon};
    for (const DocumentRecipe* recipe : recipes) {
        CCorvaneDoc doc;
        BuildDocument(doc, *recipe);
        doc.m_ReportSpecs.SetDefaults("Lap report");
        doc.m_ReportSpecs.m_CompanyName = "Test Team";
        // Two zones in use, which must ascend to be read back.
        doc.m_ChartSettings1.m_ZoneSet.m_Count = 2;
        doc.m_ChartSettings1.m_ZoneSet.m_Zones[0].SetUpper(5.0f);
        doc.m_ChartSettings1.m_ZoneSet.m_Zones[1].SetLower(12.5f);
        doc.m_ChartSettings1.m_ZoneSet.m_Zones[1].SetUpper(20.0f);
        doc.m_ChartSettings2.m_AxisMode[1] = 3;
        // The run options are set away from their defaults so that their round trip is compared as
        // well.
        doc.m_SaveByDistance = 1;
        doc.m_SaveDistance = 2.5f;
        const std::string first = WriteDocument(doc, "roundtrip_a.cvn");
        CCorvaneDoc fresh;
        ASSERT_TRUE(fresh.OnOpenDocument(first.c_str())) << recipe->trackName;
        // The second file is written by the document read from the first, so equal bytes show that
        // every field read back exactly as it was written.
        const std::string second = WriteDocument(fresh, "roundtrip_b.cvn");
        const std::string a = ReadAll(first), b = ReadAll(second);
        // More than 400 lines guards against both files being equally empty or cut short.
        EXPECT_GT(LineCount(a), 400);
        EXPECT_EQ(a, b) << recipe->trackName;
        EXPECT_EQ(0, FindLine(a, "4.10"));
        EXPECT_STREQ("Test Team", fresh.m_ReportSpecs.m_CompanyName);
        EXPECT_EQ(2.5f, fresh.m_SaveDistance);
        ErrorCode code = 0;
        EXPECT_TRUE(fresh.ValidateDocument(&code)) << code;
    }
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(DocumentFile, AMetricDocumentIsStoredInUsUnitsAndReopensMetric)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kFormulaOneMonaco);
    doc.SetUnits(1);
    const std::string path = WriteDocument(doc, "metric.cvn");
    EXPECT_EQ(1, doc.GetUnitSystem());
    EXPECT_FALSE(doc.m_Vehicle.m_Weight.IsEnglish());
    const std::string text = ReadAll(path);
    EXPECT_EQ(1, FindLine(text, "1"));
    EXPECT_NE(-1, FindLine(text, "1 1332.000000"));  // the weight line, in lb

    CCorvaneDoc fresh;
    ASSERT_TRUE(fresh.OnOpenDocument(path.c_str()));
    EXPECT_EQ(1, fresh.GetUnitSystem());
    // 1332 lb × 0.4535924 is about 604.2 kg, within 0.5.
    EXPECT_NEAR(1332.0f * 0.4535924f, fresh.m_Vehicle.m_Weight.GetValue(), 0.5f);
    fresh.SetUnits(0);
    // Once switched to US display, a new write differs from the metric file only in the unit
    // character after the first line end. The comparison below puts "1" back at that position and
    // checks all the rest.
    EXPECT_NEAR(1332.0f, fresh.m_Vehicle.m_Weight.GetValue(), 0.01f);
    // A fresh document reading it in US display writes the same bytes.
    EXPECT_EQ(text, ReadAll(WriteDocument(fresh, "metric_again_us.cvn")).replace(text.find('\n') + 1, 1, "1"));
}

TEST(DocumentFile, TheSideFileIsTheStemWithCvd)
{
    // Only the last extension after the last separator is replaced. '/' and '\\' both count as
    // separators, so a dot in a folder name is not taken for an extension.
    EXPECT_STREQ("cars/f1.cvd", CCorvaneDoc::GetSideFilePath("cars/f1.cvn"));
    EXPECT_STREQ("cars/f1.v2.cvd", CCorvaneDoc::GetSideFilePath("cars/f1.v2.cvn"));
    EXPECT_STREQ("my.cars/f1.cvd", CCorvaneDoc::GetSideFilePath("my.cars/f1"));
    EXPECT_STREQ("my.cars\\f1.cvd", CCorvaneDoc::GetSideFilePath("my.cars\\f1"));
    // A document named with a last letter 'd' is never its own side file.
    EXPECT_STREQ("car.cvd", CCorvaneDoc::GetSideFilePath("car.cvd"));
}

TEST(DocumentFile, ResultsGoToTheSideFileAndComeBack)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kFormulaOneMonaco);
    FillResults(doc.m_Results, 20);
    ASSERT_GT(doc.GetSampleCount(), 0);
    const std::string path = WriteDocument(doc, "results.cvn");
    const std::string side = DocTempPath("results.cvd");
    ASSERT_TRUE(Exists(side));

    CCorvaneDoc fresh;
    ASSERT_TRUE(fresh.OnOpenDocument(path.c_str()));
    EXPECT_EQ(doc.GetSampleCount(), fresh.GetSampleCount());
    // Both documents hold 57 here, from FillResults' pattern.
    EXPECT_EQ(doc.m_Results.GetChannel(5)[7], fresh.m_Results.GetChannel(5)[7]);

    // Without results, or with the option off, saving removes the stale side file.
    fresh.m_Results.Free();
    WriteDocument(fresh, "results.cvn");
    EXPECT_FALSE(Exists(side));
    FillResults(fresh.m_Results, 5);
    // With the run-data option off, even existing results are not written, and a stale side file
    // left there beforehand is removed.
    fresh.m_SaveRunData = 0;
    WriteAll(side, "stale");
    WriteDocument(fresh, "results.cvn");
    EXPECT_FALSE(Exists(side));
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(DocumentFile, ABadSideFileKeepsTheDocumentAndDropsOnlyTheResults)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    FillResults(doc.m_Results, 20);
    const std::string path = WriteDocument(doc, "badside.cvn");
    const std::string side = DocTempPath("badside.cvd");
    const std::string bytes = ReadAll(side, true);
    // Cut in half, the side file is too short to read.
    WriteAll(side, bytes.substr(0, bytes.size() / 2), true);

    CCorvaneDoc fresh;
    EXPECT_TRUE(fresh.OnOpenDocument(path.c_str()));
    // The error is shown, yet the open succeeds: the results are dropped, the vehicle is kept and
    // the document still validates.
    EXPECT_EQ(kErrorResultsUnreadable, LastErrorShown(recorder));
    EXPECT_EQ(0, fresh.GetSampleCount());
    EXPECT_STREQ("'84 Honda CRX", fresh.m_VehicleType.GetText());
    ErrorCode code = 0;
    EXPECT_TRUE(fresh.ValidateDocument(&code));
}

TEST(DocumentFile, AFailedSaveLeavesThePreviousFileAndNoTemporaryFile)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kFormulaOneMonaco);
    // The target is a folder: no file may take its place, and none is begun.
    const std::string folder = DocTempPath("folder.cvn");
#if defined(_WIN32)
    _mkdir(folder.c_str());
#else
    mkdir(folder.c_str(), 0777);
#endif
    // A folder as the target gives 79, the same code as a missing file when opening. No temporary
    // is begun, and the unit system is untouched.
    EXPECT_FALSE(doc.WriteFile(folder.c_str(), FALSE));
    EXPECT_EQ(79, LastErrorShown(recorder));
    EXPECT_FALSE(Exists(TemporaryPathFor(folder.c_str()).GetString()));
    EXPECT_EQ(0, doc.GetUnitSystem());

    // A save refused by validation does not touch the old file and keeps the modified flag.
    const std::string path = WriteDocument(doc, "kept.cvn");
    const std::string before = ReadAll(path);
    // An invalid vehicle type makes the save fail with 41 before anything is written. The modified
    // flag stays set, so the unsaved change is not marked as saved.
    doc.m_VehicleType.Invalidate();
    doc.SetModifiedFlag(TRUE);
    EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
    EXPECT_EQ(41, LastErrorShown(recorder));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(before, ReadAll(path));
}

TEST(DocumentFile, MalformedDocumentsGiveTheirCodeAndLeaveNothingHalfRead)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kFormulaOneMonaco);
    const std::string good = ReadAll(WriteDocument(doc, "good.cvn"));
    // The weight line holds a flag and the value in lb.
    const int weightLine = FindLine(good, "1 1332.000000");
    // The chart block begins at the first line reading "1" after the notes.
    const int chartLine = FindLine(good, "1", FindLine(good, "Built from presets"));
    const int lines = LineCount(good);
    ASSERT_GT(weightLine, 0);
    ASSERT_GT(chartLine, 0);
    // The first corner's spring rate and, after its damper and geometry, its tire's lateral peak.
    const int springRateLine = FindLine(good, "450.000000", FindLine(good, "Open Race with 55/45"));
    const int tireLine = springRateLine + 18;
    ASSERT_GT(springRateLine, 0);
    ASSERT_EQ(tireLine, FindLine(good, "1.380000", springRateLine));
    // The brake system's gain, between its bias and the steering's lock.
    const int pedalGainLine = FindLine(good, "626550.000000", tireLine);
    ASSERT_GT(pedalGainLine, tireLine);
    ASSERT_EQ(pedalGainLine + 1, FindLine(good, "1.047198", pedalGainLine));
    const int firstPointWidthLine = 20;  // version, units, track type (2), then the track's 10 lines
    ASSERT_EQ(firstPointWidthLine, FindLine(good, "29.527559", 11));
    const EngineLines engine = FindEngineLines(good);
    ASSERT_GT(engine.redline, pedalGainLine);
    ASSERT_GT(engine.gasPoint, engine.redline);
    // The peak power line is found from the redline on, and asserted to lie five lines above the
    // first gas point.
    ASSERT_EQ(engine.gasPeakPower, FindLine(good, "1 1178.000000", engine.redline));
    ASSERT_EQ(engine.gasPoint + 17, engine.gasFlag);

    struct Case {
        const char* what;
        std::string text;
        int code;
    } cases[] = {
        {"empty file", "", 81},
        {"version 4.1", ReplaceLine(good, 0, "4.1"), 84},
        {"version 3.99", ReplaceLine(good, 0, "3.99"), 84},
        {"unit system 2", ReplaceLine(good, 1, "2"), 83},
        {"unit system not a number", ReplaceLine(good, 1, "x"), 81},
        {"vehicle float not a number", ReplaceLine(good, weightLine, "1 abc"), 81},
        {"vehicle weight out of range", ReplaceLine(good, weightLine, "1 -5.0"), 83},
        {"chart multi-document flag 2", ReplaceLine(good, chartLine, "2"), 83},
        {"chart axis type 71", ReplaceLine(good, chartLine + 1, "71 0"), 83},
        {"chart axis not a number", ReplaceLine(good, chartLine + 1, "x 0"), 81},
        {"zone colour of 25 bits", ReplaceLine(good, chartLine + 5, "16777216 1 0.0 0.0 1 0.0 0.0 1"), 83},
        // A value out of its range names its component, the corner and the value.
        {"negative spring rate", ReplaceLine(good, springRateLine, "-450.000000"),
         ComponentRangeCode(COMPONENT_SPRING, LF, 11)},
        {"tire without lateral grip", ReplaceLine(good, tireLine, "0.000000"), ComponentRangeCode(COMPONENT_TIRE, LF, 0)},
        {"tire peak factor of 1e20", ReplaceLine(good, tireLine + 14, "1e20"), ComponentRangeCode(COMPONENT_TIRE, LF, 14)},
        {"tire growth of -1", ReplaceLine(good, tireLine + 15, "-1.000000"), ComponentRangeCode(COMPONENT_TIRE, LF, 15)},
        {"brake thickness of 1e20", ReplaceLine(good, tireLine + 17, "1e20"), ComponentRangeCode(COMPONENT_BRAKE, LF, 1)},
        {"brake friction of 1e20", ReplaceLine(good, tireLine + 19, "1e20"), ComponentRangeCode(COMPONENT_BRAKE, LF, 3)},
        {"pedal gain of 1e20", ReplaceLine(good, pedalGainLine, "1e20"), ComponentRangeCode(COMPONENT_BRAKE_SYSTEM, 0, 1)},
        {"brake bias of 1", ReplaceLine(good, pedalGainLine - 1, "1.000000"),
         ComponentRangeCode(COMPONENT_BRAKE_SYSTEM, 0, 0)},
        {"steering lock of 0", ReplaceLine(good, pedalGainLine + 1, "0.000000"),
         ComponentRangeCode(COMPONENT_STEERING, 0, 0)},
        {"steering rate of 1e20", ReplaceLine(good, pedalGainLine + 3, "1e20"), ComponentRangeCode(COMPONENT_STEERING, 0, 2)},
        {"track point width of 1e20", ReplaceLine(good, firstPointWidthLine, "1e20"), 83},
        // Values within their limits that no run could use: refused when the file opens, not at the run.
        {"redline of 1 rpm", ReplaceLine(good, engine.redline, "1 1.000000"), 57},
        {"negative shift time", ReplaceLine(good, engine.redline + 1, "1 -0.000005"), 58},
        {"negative shift time not given", ReplaceLine(good, engine.redline + 1, "0 -0.000005"), 58},
        {"gas curve speeds out of order", ReplaceLine(good, engine.gasPoint + 1, "1500 274.000000 575.619202"), 11},
        {"gas curve in use without its peak power",
         ReplaceLine(ReplaceLine(good, engine.gasFlag, "1"), engine.gasPeakPower, "0 1178.000000"), 4},
        {"text after the track's point count", ReplaceLine(good, 7, "65 points"), 81},
        {"zone in use whose limits descend",
         ReplaceLine(ReplaceLine(good, chartLine + 4, "0 0 0 1 0 0 1"), chartLine + 5, "0 1 5.0 5.0 1 1.0 1.0 1"), 83},
        {"truncated in the track", good.substr(0, good.size() / 10), 81},
        {"truncated in the suspension", good.substr(0, good.size() / 2), 81},
        {"truncated inside the report block", FirstLines(good, chartLine + 23), 81},
        {"second chart block missing", DropLines(good, chartLine + 11, 11), 81},
        {"one line short at the notes", DropLines(good, chartLine - 1, 1), 81},
    };
    // Keeps every truncation and drop case, the furthest at chart line + 23, inside the text, so
    // each case cuts real content.
    ASSERT_GT(lines, chartLine + 40);
    for (const Case& c : cases) {
        const std::string path = DocTempPath("bad.cvn");
        WriteAll(path, c.text);
        CCorvaneDoc fresh;
        // Metric units and the modified flag are set before the failed open. Afterwards the unit
        // system is still 1, the vehicle type is not valid and the track has at most one division,
        // so a refused file applies none of its values.
        fresh.SetUnits(1);
        fresh.SetModifiedFlag(TRUE);
        EXPECT_FALSE(fresh.OnOpenDocument(path.c_str())) << c.what;
        EXPECT_EQ(c.code, LastErrorShown(recorder)) << c.what;
        EXPECT_FALSE(fresh.m_VehicleType.IsValid()) << c.what;
        EXPECT_LE(fresh.m_Track.m_NumDivisions, 1) << c.what;
        EXPECT_EQ(1, fresh.GetUnitSystem()) << c.what;
    }
    // A version line with blanks around it reads.
    const std::string path = DocTempPath("blanks.cvn");
    // Blanks around the version are accepted.
    WriteAll(path, ReplaceLine(good, 0, " 4.10 "));
    CCorvaneDoc fresh;
    EXPECT_TRUE(fresh.OnOpenDocument(path.c_str()));
    // A missing file is 79.
    EXPECT_FALSE(fresh.OnOpenDocument(DocTempPath("no_such_file.cvn").c_str()));
    EXPECT_EQ(79, LastErrorShown(recorder));
}

TEST(DocumentFile, UnfinishedValuesAndAGasCurveNotInUseStillOpen)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kFormulaOneMonaco);
    const std::string good = ReadAll(WriteDocument(doc, "unfinished.cvn"));
    const EngineLines engine = FindEngineLines(good);
    ASSERT_GT(engine.redline, 0);
    ASSERT_EQ(engine.gasPoint + 17, engine.gasFlag);
    struct Case {
        const char* what;
        std::string text;
        ErrorCode validation;  // 0: the document is complete
    } cases[] = {
        // A redline not given yet is the engine section's to ask for, whatever the value beside it.
        {"redline of 1 rpm not given", ReplaceLine(good, engine.redline, "0 1.000000"), 57},
        {"shift time of 0", ReplaceLine(good, engine.redline + 1, "1 0.000000"), 0},
        {"shift time not given", ReplaceLine(good, engine.redline + 1, "0 0.250000"), 0},
        // A curve not in use is only kept: its peaks need not be known.
        {"gas curve not in use without its peak power", ReplaceLine(good, engine.gasPeakPower, "0 1178.000000"), 0},
        {"gas curve in use", ReplaceLine(good, engine.gasFlag, "1"), 0},
    };
    for (const Case& c : cases) {
        const std::string path = DocTempPath("unfinished_case.cvn");
        WriteAll(path, c.text);
        CCorvaneDoc fresh;
        ASSERT_TRUE(fresh.OnOpenDocument(path.c_str())) << c.what << " gave " << LastErrorShown(recorder);
        ErrorCode code = 0;
        // ValidateDocument returns a BOOL, and != FALSE turns it into a bool to compare with
        // whether the case expects a complete document.
        EXPECT_EQ(c.validation == 0, fresh.ValidateDocument(&code) != FALSE) << c.what;
        if (c.validation != 0) {
            EXPECT_EQ(c.validation, code) << c.what;
        }
    }
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(DocumentFile, AByteOrderMarkBeforeTheVersionIsReadPast)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    const std::string good = ReadAll(WriteDocument(doc, "unmarked.cvn"));
    // These three bytes are the mark the test's name refers to.
    const std::string mark = "\xEF\xBB\xBF";
    const std::string path = DocTempPath("marked.cvn");
    WriteAll(path, mark + good);
    CCorvaneDoc fresh;
    ASSERT_TRUE(fresh.OnOpenDocument(path.c_str())) << LastErrorShown(recorder);
    EXPECT_STREQ("'84 Honda CRX", fresh.m_VehicleType.GetText());
    ErrorCode code = 0;
    EXPECT_TRUE(fresh.ValidateDocument(&code)) << code;
    // Saved again, it is the document without the mark.
    EXPECT_EQ(good, ReadAll(WriteDocument(fresh, "unmarked_again.cvn")));

    // The mark does not make another version readable, nor does a mark in the middle of the line.
    const std::string refused[] = {mark + ReplaceLine(good, 0, "4.1"), ReplaceLine(good, 0, "4.10" + mark)};
    for (const std::string& text : refused) {
        WriteAll(path, text);
        CCorvaneDoc other;
        EXPECT_FALSE(other.OnOpenDocument(path.c_str()));
        EXPECT_EQ(84, LastErrorShown(recorder));
    }
}

TEST(DocumentFile, EntriesNoTableHoldsReadButDoNotValidate)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kFormulaOneMonaco);
    const std::string good = ReadAll(WriteDocument(doc, "entries.cvn"));
    // Each entry's index is written on the line after its name, which is the line each case
    // replaces.
    const int transmission = FindLine(good, "Formula 1 6-Speed");
    const int coupling = FindLine(good, "Clutch");
    ASSERT_GT(transmission, 0);
    ASSERT_GT(coupling, 0);
    struct Case {
        int line;
        const char* index;
        ErrorCode code;
    } cases[] = {{transmission + 1, "70", 14}, {coupling + 1, "9", 17}};
    // The indexes 70 and 9 lie outside their tables. The file still opens, and only validation
    // refuses it, with 14 and 17.
    for (const Case& c : cases) {
        const std::string path = DocTempPath("entry.cvn");
        WriteAll(path, ReplaceLine(good, c.line, c.index));
        CCorvaneDoc fresh;
        ASSERT_TRUE(fresh.OnOpenDocument(path.c_str())) << c.index;
        ErrorCode code = 0;
        EXPECT_FALSE(fresh.ValidateDocument(&code));
        EXPECT_EQ(c.code, code);
    }
}

TEST(DocumentFile, AnOlderVersionHasOneCurveAndNoReportSettings)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    doc.m_SaveDistance = 7.0f;
    const std::string current = ReadAll(WriteDocument(doc, "current.cvn"));
    // The notes line is taken as the anchor for finding the curves and the report block.
    const int notes = FindLine(current, "1 18");
    ASSERT_GT(notes, 0);
    // A curve takes 6 lines plus one per point. For a 17-point curve that is 23 lines, and
    // gasStart then lies 47 lines above the notes: two curves and the flag.
    const int curveLines = 6 + doc.m_PowerCurve.GetNumPoints();
    const int gasStart = notes - (2 * curveLines + 1);
    // Checks that the line after the gas curve reads "0", the gas flag, which confirms the
    // arithmetic above.
    ASSERT_EQ("0", FirstLines(current, gasStart + curveLines + 1).substr(
                       FirstLines(current, gasStart + curveLines).size(), 1));  // the gas flag line
    // The report block starts 24 lines after the notes; 17 of its lines are dropped.
    const int reportStart = notes + 2 + 22;
    // The report block is dropped first because it lies after the gas curve, so removing it does
    // not move gasStart.
    std::string old = DropLines(current, reportStart, 17);
    old = DropLines(old, gasStart, curveLines + 1);
    // The version is set to 4.05 to match a file without the gas curve and report settings.
    old = ReplaceLine(old, 0, "4.05");
    const std::string path = DocTempPath("old.cvn");
    WriteAll(path, old);

    CCorvaneDoc fresh;
    // A preset title and a set gas flag are placed before the open. The old file leaves the title
    // as it was and clears the flag.
    fresh.m_ReportSpecs.SetDefaults("Kept title");
    fresh.m_HasGasCurve = true;
    ASSERT_TRUE(fresh.OnOpenDocument(path.c_str()));
    EXPECT_FALSE(fresh.m_HasGasCurve);
    // Without its own gas curve, the document gets the power curve's points and torques as its gas
    // curve.
    EXPECT_EQ(doc.m_PowerCurve.GetNumPoints(), fresh.m_GasPowerCurve.GetNumPoints());
    EXPECT_EQ(fresh.m_PowerCurve.GetTorque(3), fresh.m_GasPowerCurve.GetTorque(3));
    EXPECT_STREQ("Kept title", fresh.m_ReportSpecs.m_Title);
    // The run options, which come last, are still read from the shortened file.
    EXPECT_EQ(7.0f, fresh.m_SaveDistance);
    ErrorCode code = 0;
    EXPECT_TRUE(fresh.ValidateDocument(&code));
    // Written again it is a current document equal to the original.
    fresh.m_ReportSpecs = doc.m_ReportSpecs;
    // With the report settings copied back, the write is the current document byte for byte.
    EXPECT_EQ(current, ReadAll(WriteDocument(fresh, "old_again.cvn")));
}

TEST(DocumentFile, AppendingAddsASecondWholeDocument)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    const std::string single = ReadAll(WriteDocument(doc, "append.cvn"));
    const std::string path = DocTempPath("append.cvn");
    // Appending to a file that already holds one document adds a second, equal one.
    ASSERT_TRUE(doc.WriteFile(path.c_str(), TRUE));
    EXPECT_EQ(single + single, ReadAll(path));
}

// Texts pasted with a control character at their start and in their middle: a Ctrl+Z (0x1A) among them,
// which the Windows runtime's text mode takes for the end of the file. The document reopens with every
// text as it was saved, from the file as written and as the Windows build writes it.
TEST(DocumentFile, TextsHoldingControlCharactersReopenAsSaved)
{
    MessageBoxRecorder recorder;
    // The list includes tab, vertical tab, form feed, 0x1A and 0x7F, each placed at the start and
    // in the middle of a text.
    const char controls[] = {'\x01', '\x07', '\t', '\x0B', '\x0C', '\x1A', '\x1B', '\x7F'};
    for (char c : controls) {
        SCOPED_TRACE(static_cast<int>(c));
        const std::string text = c + std::string("Loudon") + c + "Night";
        // The notes also hold a CR LF and end with the control character, so line breaks inside
        // the notes are covered too.
        const std::string notes = text + "\r\nLine two" + c;
        CCorvaneDoc doc;
        BuildDocument(doc, kCrxLoudon);
        doc.m_Track.SetName(text.c_str());
        doc.m_Track.SetDescription(text.c_str());
        ASSERT_TRUE(doc.m_VehicleType.SetFromText(text.c_str(), FALSE));
        ASSERT_TRUE(doc.m_Notes.SetFromText(notes.c_str(), FALSE));
        doc.m_ReportSpecs.SetDefaults(text.c_str());
        doc.m_ReportSpecs.m_CompanyName = text.c_str();
        doc.m_SaveByDistance = 1;
        doc.m_SaveDistance = 2.5f;  // the run options come last
        const std::string path = WriteDocument(doc, "controls.cvn");
        // The file is read twice: first as written, then after StoreAsWindowsWritesIt rewrites it
        // in place. The order matters because the rewrite cannot be undone.
        for (bool windowsLineEnds : {false, true}) {
            SCOPED_TRACE(windowsLineEnds ? "CR LF" : "as written");
            if (windowsLineEnds)
                whole_file::StoreAsWindowsWritesIt(path);
            CCorvaneDoc back;
            ASSERT_TRUE(back.OnOpenDocument(path.c_str())) << recorder.Boxes().back().text;
            EXPECT_EQ(text, back.m_Track.m_TrackName);
            EXPECT_EQ(text, back.m_Track.m_Description);
            EXPECT_EQ(text, back.m_VehicleType.GetText());
            EXPECT_EQ(notes, back.m_Notes.GetText());
            EXPECT_EQ(text, static_cast<const char*>(back.m_ReportSpecs.m_Title));
            EXPECT_EQ(text, static_cast<const char*>(back.m_ReportSpecs.m_CompanyName));
            EXPECT_EQ(doc.m_Track.m_NumPoints, back.m_Track.m_NumPoints);
            EXPECT_EQ(2.5f, back.m_SaveDistance);
        }
    }
    EXPECT_TRUE(recorder.Boxes().empty());
}

// An entry file whose document holds a Ctrl+Z keeps all of it when another document is added after it.
TEST(DocumentFile, AppendingAfterADocumentHoldingACtrlZKeepsIt)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    doc.m_Track.SetName("Loudon\x1ANight");
    // One document as stored, for comparison with the appended file.
    const std::string single = whole_file::ReadStoredFile(WriteDocument(doc, "append_ctrlz_single.cvn"));
    const std::string path = DocTempPath("append_ctrlz.cvn");
    // Removed so that the two appends start from no file, with no leftover from an earlier run.
    std::remove(path.c_str());
    ASSERT_TRUE(doc.WriteFile(path.c_str(), TRUE));
    ASSERT_TRUE(doc.WriteFile(path.c_str(), TRUE));
    const std::string stored = whole_file::ReadStoredFile(path);
    // The size check shows a document cut short. The byte comparison uses EXPECT_TRUE, so a
    // mismatch does not print both long strings.
    EXPECT_EQ(2 * single.size(), stored.size());
    EXPECT_TRUE(stored == single + single);
    EXPECT_TRUE(recorder.Boxes().empty());
}
