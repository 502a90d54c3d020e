// The vehicle document's checks, run options, preset commands and report settings: each validation
// code from a minimal change of a valid document, run options read from damaged or out-of-range text or
// with lines of white space among them, presets marking the document modified and a failed track preset
// changing nothing.
#include "DocumentFixtures.h"
#include "RunOptionsIni.h"
#include "SimSpeculation.h"

#include "shell/DebugLog.h"

#include <filesystem>
#include <functional>

namespace {

struct ScratchFile {
    explicit ScratchFile(const std::string& text)
    {
        path = DocTempPath("scratch.txt");
        WriteAll(path, text);
        file = std::fopen(path.c_str(), "rt");
    }
    ~ScratchFile()
    {
        if (file)
            std::fclose(file);
        std::remove(path.c_str());
    }
    std::string path;
    FILE* file = nullptr;
};

}  // namespace

TEST(DocumentValidation, EachCheckGivesItsCodeOnAMinimalChange)
{
    MessageBoxRecorder recorder;
    struct Case {
        const char* what;
        std::function<void(CCorvaneDoc&)> change;
        ErrorCode code;
    } cases[] = {
        {"no track", [](CCorvaneDoc& d) { d.m_Track.Reset(); }, 114},
        {"no vehicle type", [](CCorvaneDoc& d) { d.m_VehicleType.Invalidate(); }, 41},
        {"vehicle weight unknown", [](CCorvaneDoc& d) { d.m_Vehicle.m_Weight.Invalidate(); }, 43},
        {"no engine type", [](CCorvaneDoc& d) { d.m_EngineType.Invalidate(); }, 1},
        {"no displacement", [](CCorvaneDoc& d) { d.m_EngineDisplacement.Invalidate(); }, 3},
        {"no power curve", [](CCorvaneDoc& d) { d.m_PowerCurve.Reset(); }, 0},
        {"no redline", [](CCorvaneDoc& d) { d.m_RedlineRPM.Invalidate(); }, 57},
        // Within the redline's limits, but no engine idling at 1000 rpm can rev to it.
        {"redline of 1 rpm", [](CCorvaneDoc& d) { d.m_RedlineRPM.SetValue(1.0f); }, 57},
        {"no transmission type", [](CCorvaneDoc& d) { d.m_TransmissionType.Invalidate(); }, 14},
        {"transmission entry 70", [](CCorvaneDoc& d) { d.m_TransmissionType.SetValue(70, "Odd", FALSE); }, 14},
        {"no axle ratio", [](CCorvaneDoc& d) { d.m_Transmission.m_AxleRatio.Invalidate(); }, 27},
        {"no coupling type", [](CCorvaneDoc& d) { d.m_CouplingType.Invalidate(); }, 17},
        {"coupling entry 9", [](CCorvaneDoc& d) { d.m_CouplingType.SetValue(9, "Odd", FALSE); }, 17},
        {"converter without stall speed",
         [](CCorvaneDoc& d) { d.m_CouplingType.SetValue(2, "Torque Converter", FALSE); }, 18},
        {"converter without multiplier",
         [](CCorvaneDoc& d) {
             d.OnCouplingPreset(33381);
             d.m_Transmission.m_TorqueMultiplier.Invalidate();
         },
         19},
        {"converter without slippage",
         [](CCorvaneDoc& d) {
             d.OnCouplingPreset(33381);
             d.m_Transmission.m_Slippage.Invalidate();
         },
         20},
        {"no drive type", [](CCorvaneDoc& d) { d.m_DriveType.Invalidate(); }, 45},
        {"no driving style", [](CCorvaneDoc& d) { d.m_DrivingStyle.Invalidate(); }, 56},
        // Within the rounding the limits allow, but no gearbox shifts in less than no time.
        {"negative shift time", [](CCorvaneDoc& d) { d.m_ShiftTime.SetValue(-0.000005f); }, 58},
        {"negative shift time not given",
         [](CCorvaneDoc& d) {
             d.m_ShiftTime.SetValue(-0.000005f);
             d.m_ShiftTime.Invalidate();
         },
         58},
        {"no steer time", [](CCorvaneDoc& d) { d.m_SteerTime.Invalidate(); }, 59},
        {"no shift accuracy", [](CCorvaneDoc& d) { d.m_ShiftAccuracy.Invalidate(); }, 61},
        {"no shift error", [](CCorvaneDoc& d) { d.m_ShiftError.Invalidate(); }, 62},
        {"no weather conditions", [](CCorvaneDoc& d) { d.m_WeatherConditions.Invalidate(); }, 72},
        {"no elevation", [](CCorvaneDoc& d) { d.m_Weather.m_Elevation.Invalidate(); }, 72},
    };
    CCorvaneDoc doc;
    BuildDocument(doc, kFormulaOneMonaco);
    ErrorCode code = 0;
    ASSERT_TRUE(doc.ValidateDocument(&code)) << code;
    for (const Case& c : cases) {
        CCorvaneDoc d;
        BuildDocument(d, kFormulaOneMonaco);
        c.change(d);
        code = 0;
        EXPECT_FALSE(d.ValidateDocument(&code)) << c.what;
        if (c.code != 0)
            EXPECT_EQ(c.code, code) << c.what;
        else
            EXPECT_TRUE(code >= 4 && code <= 11) << c.what << " gave " << code;
    }
}

TEST(DocumentValidation, AShiftTimeNotGivenAndNoSuspensionTypeStillPassTheDocumentCheck)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    doc.m_ShiftTime.Invalidate();
    doc.m_SuspensionType.Invalidate();
    doc.m_GasPowerCurve.Reset();
    doc.SetModifiedFlag(FALSE);
    ErrorCode code = 0;
    EXPECT_TRUE(doc.ValidateDocument(&code));
    EXPECT_FALSE(doc.ValidateSuspension(&code));
    EXPECT_EQ(115, code);
    // Checking changes nothing.
    EXPECT_FALSE(doc.IsModified());
}

TEST(DocumentRunOptions, WrittenAndReadBack)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    doc.m_SaveByInterval = 0;
    doc.m_SaveInterval = 0.05f;
    doc.m_SaveByDistance = 1;
    doc.m_SaveDistance = 3.0f;
    doc.m_UseRK4 = 1;
    doc.m_MaxOffLine = 5.0f;
    doc.m_YawTolerance = 0.5f;
    doc.m_FastGraphUpdate = 0;
    const std::string path = DocTempPath("options.txt");
    FILE* out = std::fopen(path.c_str(), "wt");
    ASSERT_NE(nullptr, out);
    doc.WriteRunOptions(out);
    std::fclose(out);
    const std::string text = ReadAll(path);
    EXPECT_EQ(0u, text.find("0 0.050000\n1 3.000000\n0.523599\n1.500000\n0.349066\n5.000000\n0.050000\n0\n1\n1\n"
                            "1000.000000\n0\n0.500000\n"));
    CCorvaneDoc fresh;
    ScratchFile in(text);
    fresh.ReadRunOptions(in.file);
    EXPECT_EQ(0, fresh.m_SaveByInterval);
    EXPECT_FLOAT_EQ(3.0f, fresh.m_SaveDistance);
    EXPECT_EQ(1, fresh.m_UseRK4);
    EXPECT_FLOAT_EQ(5.0f, fresh.m_MaxOffLine);
    EXPECT_FLOAT_EQ(0.5f, fresh.m_YawTolerance);
    EXPECT_EQ(0, fresh.m_FastGraphUpdate);
}

TEST(DocumentRunOptions, ShortOrOutOfRangeTextKeepsWhatARunCanUse)
{
    MessageBoxRecorder recorder;
    struct Case {
        const char* what;
        const char* text;
        int replaced;  // values that took their defaults
        std::function<void(const CCorvaneDoc&)> check;
    } cases[] = {
        {"only two lines", "0 0.2\n1 4.0\n", 0,
         [](const CCorvaneDoc& d) {
             EXPECT_EQ(0, d.m_SaveByInterval);
             EXPECT_FLOAT_EQ(0.2f, d.m_SaveInterval);
             EXPECT_FLOAT_EQ(4.0f, d.m_SaveDistance);
             EXPECT_FLOAT_EQ(10.0f, d.m_MaxOffLine);
             EXPECT_FLOAT_EQ(0.8f, d.m_YawTolerance);
         }},
        {"rate 500", "1 0.01\n0 1.0\n0.5\n1.5\n0.3\n10\n0.05\n0\n0\n1\n500\n1\n0.8\n", 0,
         [](const CCorvaneDoc& d) { EXPECT_EQ(1000.0f, d.m_SimRate); }},
        {"zero interval and distance", "1 0\n1 0\n", 2,
         [](const CCorvaneDoc& d) {
             EXPECT_FLOAT_EQ(0.01f, d.m_SaveInterval);
             EXPECT_FLOAT_EQ(1.0f, d.m_SaveDistance);
         }},
        {"negative interval, huge distance", "1 -3\n1 1e9\n", 2,
         [](const CCorvaneDoc& d) {
             EXPECT_FLOAT_EQ(0.01f, d.m_SaveInterval);
             EXPECT_FLOAT_EQ(1.0f, d.m_SaveDistance);
         }},
        {"off-line 0, tolerance 7", "1 0.01\n0 1.0\n0.5\n1.5\n0.3\n0\n0.05\n0\n0\n1\n1000\n1\n7\n", 2,
         [](const CCorvaneDoc& d) {
             EXPECT_FLOAT_EQ(10.0f, d.m_MaxOffLine);
             EXPECT_FLOAT_EQ(0.8f, d.m_YawTolerance);
             EXPECT_FLOAT_EQ(0.5f, d.m_MaxBodyRoll);
         }},
        // A block that ends early still checks the lines it held.
        {"roll limit 0, then the block ends", "1 0.01\n0 1.0\n0\n", 1,
         [](const CCorvaneDoc& d) { EXPECT_NEAR(0.5235988f, d.m_MaxBodyRoll, 1e-6f); }},
        {"off-line limit below 0, then the block ends", "1 0.01\n0 1.0\n0.5\n1.5\n0.3\n-4\n", 1,
         [](const CCorvaneDoc& d) { EXPECT_FLOAT_EQ(10.0f, d.m_MaxOffLine); }},
        {"rear-slip and yaw limits not numbers", "1 0.01\n0 1.0\n0.5\nnan\ninf\n", 2,
         [](const CCorvaneDoc& d) {
             EXPECT_FLOAT_EQ(1.5f, d.m_RearSlipLimit);
             EXPECT_NEAR(0.34906587f, d.m_YawLimit, 1e-6f);
         }},
        {"rear-slip and yaw limits negative", "1 0.01\n0 1.0\n0.5\n-1\n-0.2\n", 2,
         [](const CCorvaneDoc& d) {
             EXPECT_FLOAT_EQ(1.5f, d.m_RearSlipLimit);
             EXPECT_NEAR(0.34906587f, d.m_YawLimit, 1e-6f);
         }},
        {"rear-slip and yaw limits of 0, as the dialog stores them", "1 0.01\n0 1.0\n0.5\n0\n0\n", 0,
         [](const CCorvaneDoc& d) {
             EXPECT_EQ(0.0f, d.m_RearSlipLimit);
             EXPECT_EQ(0.0f, d.m_YawLimit);
         }},
        {"garbage at the third line", "1 0.02\n0 2.0\nabc\n", 0,
         [](const CCorvaneDoc& d) {
             EXPECT_FLOAT_EQ(0.02f, d.m_SaveInterval);
             EXPECT_NEAR(0.5235988f, d.m_MaxBodyRoll, 1e-6f);
         }},
    };
    for (const Case& c : cases) {
        CCorvaneDoc doc;
        ScratchFile in(c.text);
        ASSERT_NE(nullptr, in.file);
        doc.ReadRunOptions(in.file);
        SCOPED_TRACE(c.what);
        c.check(doc);
        EXPECT_EQ(c.replaced, doc.GetReplacedRunOptions());
    }
    EXPECT_TRUE(recorder.Boxes().empty());
}

namespace {

bool IsNotice(const RecordedMessageBox& box, ErrorCode code)
{
    MessageBoxContent content;
    return BuildInfoMessage(code, false, &content) && content.caption == box.caption && content.text == box.text;
}

// The document's text with its run options block (the last 13 lines) replaced by `block`.
std::string WithRunOptions(const std::string& document, const std::string& block)
{
    size_t cut = document.size() - 1;  // the end of the last line
    for (int line = 0; line < 13; ++line)
        cut = document.rfind('\n', cut - 1);
    return document.substr(0, cut + 1) + block;
}

}  // namespace

// tests/fixtures/run_options/Corvane.ini holds an interval that is not a number, an infinite distance,
// a negative off-line distance and a "save run data" of 2: each takes its default, each is logged, and
// the user is told once, when a document opens, whether it takes them from Corvane.ini or its own file.
TEST(DocumentRunOptions, UnusableOptionsAreLoggedAndShownOnceWhenADocumentOpens)
{
    MessageBoxRecorder recorder;
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "corvane_bad_options";
    std::filesystem::create_directories(root);
    const std::string badBlock = ReadAll(FixturePath("run_options/Corvane.ini"));
    ASSERT_FALSE(badBlock.empty());
    WriteAll((root / "Corvane.ini").string(), badBlock);
    const CString previous = CCorvaneDoc::GetStartupDirectory();
    CCorvaneDoc::SetStartupDirectory(root.string().c_str());
    const std::string log = DocTempPath("run_options.log");
    ASSERT_TRUE(OpenDebugLog(log.c_str()));
    {
        CCorvaneDoc fresh;
        EXPECT_TRUE(recorder.Boxes().empty());
        ASSERT_TRUE(fresh.OnNewDocument());
        EXPECT_EQ(4, fresh.GetReplacedRunOptions());
        EXPECT_FLOAT_EQ(0.01f, fresh.m_SaveInterval);
        EXPECT_FLOAT_EQ(1.0f, fresh.m_SaveDistance);
        EXPECT_FLOAT_EQ(10.0f, fresh.m_MaxOffLine);
        EXPECT_EQ(1, fresh.m_SaveRunData);
    }
    OpenDebugLog(CString());
    ASSERT_EQ(1u, recorder.Boxes().size());
    EXPECT_TRUE(IsNotice(recorder.Boxes()[0], kInfoRunOptionsReplaced));
    const std::string logged = ReadAll(log);
    for (const char* line : {"Save Interval read from Corvane.ini as nan", "Save Distance read from Corvane.ini as inf",
                             "Max Distance From Line read from Corvane.ini as -10",
                             "Save Simulation Run Data read from Corvane.ini as 2"})
        EXPECT_NE(std::string::npos, logged.find(line)) << line << " in\n" << logged;

    // Without Corvane.ini: a document file with the same block shows the notice once when it opens, one
    // with usable options shows nothing.
    std::filesystem::remove(root / "Corvane.ini");
    recorder.Clear();
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    const std::string good = DocTempPath("good_options.cvn"), bad = DocTempPath("bad_options.cvn");
    ASSERT_TRUE(doc.WriteFile(good.c_str(), FALSE));
    WriteAll(bad, WithRunOptions(ReadAll(good), badBlock));
    CCorvaneDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(bad.c_str()));
    EXPECT_FLOAT_EQ(0.01f, opened.m_SaveInterval);
    EXPECT_EQ(1, opened.m_SaveRunData);
    ASSERT_EQ(1u, recorder.Boxes().size());
    EXPECT_TRUE(IsNotice(recorder.Boxes()[0], kInfoRunOptionsReplaced));
    recorder.Clear();
    CCorvaneDoc usable;
    ASSERT_TRUE(usable.OnOpenDocument(good.c_str()));
    ASSERT_TRUE(usable.OnNewDocument());
    EXPECT_TRUE(recorder.Boxes().empty());
    CCorvaneDoc::SetStartupDirectory(previous);
}

TEST(DocumentPresets, EveryAppliedPresetMarksTheDocumentModified)
{
    MessageBoxRecorder recorder;
    const int ids[] = {33578, 33962, 33474, 33334, 33640, 33381, 33392, 33442, 33432};
    for (int id : ids) {
        CCorvaneDoc doc;
        ASSERT_FALSE(doc.IsModified());
        if (id == 33392 || id == 33442 || id == 33381)
            doc.OnEnginePreset(33474);  // the style and coupling refresh the rpm units of the engine
        doc.SetModifiedFlag(FALSE);
        const ComponentPreset* row = doc.FindPreset(id);
        ASSERT_NE(nullptr, row);
        if (id >= 33520 && id <= 33578)
            doc.OnVehiclePreset(id);
        else if (id >= 33950 && id <= 33965)
            doc.OnSuspensionPreset(id);
        else if (id >= 33450 && id <= 33475)
            doc.OnEnginePreset(id);
        else if (id == 33334)
            doc.OnDrivePreset(id);
        else if (id >= 33600 && id <= 33668)
            doc.OnTransmissionPreset(id);
        else if (id >= 33380 && id <= 33387)
            doc.OnCouplingPreset(id);
        else if (id >= 33390 && id <= 33396)
            doc.OnAxleRatioPreset(id);
        else if (id >= 33440 && id <= 33442)
            doc.OnDrivingStylePreset(id);
        else
            doc.OnWeatherPreset(id);
        EXPECT_TRUE(doc.IsModified()) << id;
    }
}

TEST(DocumentPresets, AVehiclePresetInMetricDisplayStaysMetric)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    doc.SetUnits(1);
    doc.OnVehiclePreset(33563);
    EXPECT_EQ(1, doc.GetUnitSystem());
    EXPECT_FALSE(doc.m_Vehicle.m_WingLength[FRONT].IsEnglish());
    EXPECT_NEAR(24.0f * 2.54f, doc.m_Vehicle.m_WingLength[FRONT].GetValue(), 0.01f);
    EXPECT_EQ(2, doc.m_DriveType.GetIndex());
    doc.SetUnits(0);
    EXPECT_NEAR(1822.0f, doc.m_Vehicle.m_Weight.GetValue(), 0.01f);
}

TEST(DocumentPresets, AFailedTrackPresetLeavesTheTrackAndTheFlag)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kFormulaOneMonaco);
    doc.SetModifiedFlag(FALSE);
    const int divisions = doc.m_Track.m_NumDivisions;
    CCorvaneDoc::SetStartupDirectory(DocTempPath("no_such_startup_dir").c_str());
    EXPECT_FALSE(doc.LoadTrackPreset(33721));
    CCorvaneDoc::SetStartupDirectory("");
    EXPECT_EQ(79, LastErrorShown(recorder));
    EXPECT_EQ(divisions, doc.m_Track.m_NumDivisions);
    EXPECT_EQ(38, doc.m_TrackType.GetIndex());
    EXPECT_STREQ("Monaco", doc.m_TrackType.GetText());
    EXPECT_FALSE(doc.IsModified());
}

TEST(ReportSpecs, EmptyTextsAndTheMarkerReadBackEmpty)
{
    CReportSpecs specs;
    specs.SetDefaults("Title");
    specs.m_CompanyName = "***";
    specs.m_TestedBy = "Driver";
    const std::string path = DocTempPath("report.txt");
    FILE* out = std::fopen(path.c_str(), "wt");
    ASSERT_NE(nullptr, out);
    specs.Write(out);
    std::fclose(out);
    const std::string text = ReadAll(path);
    EXPECT_EQ("1\nTitle\n***\n***\n***\n***\n***\nDriver\n***\n1\nDefaultLogo.bmp\n1\nDefaultCopyright.txt\n1\n1\n1\n0\n",
              text);
    CReportSpecs read;
    ScratchFile in(text);
    read.Read(in.file);
    EXPECT_TRUE(read.IsLoaded());
    EXPECT_STREQ("", read.m_CompanyName);
    EXPECT_STREQ("Driver", read.m_TestedBy);
    EXPECT_STREQ("", read.m_InputFile);  // not stored
    ScratchFile shortFile("1\nTitle\n");
    EXPECT_THROW(read.Read(shortFile.file), ErrorCode);
}

TEST(ReportSpecs, ValidationGivesTheFirstMissingName)
{
    CReportSpecs specs;
    specs.SetDefaults("");
    ErrorCode code = 0;
    EXPECT_TRUE(specs.Validate(&code));
    struct Case {
        std::function<void(CReportSpecs&)> change;
        ErrorCode code;
    } cases[] = {
        {[](CReportSpecs& s) { s.m_InputFile.Empty(); }, 138},
        {[](CReportSpecs& s) { s.m_OutputFile.Empty(); }, 139},
        {[](CReportSpecs& s) { s.m_LogoFile.Empty(); }, 140},
        {[](CReportSpecs& s) { s.m_PageBottomFile.Empty(); }, 141},
        {[](CReportSpecs& s) { s.m_ContentsFile.Empty(); }, 144},
        {[](CReportSpecs& s) { s.m_FullGlossaryFile.Empty(); }, 145},
        {[](CReportSpecs& s) {
             s.m_bFullGlossary = false;
             s.m_bMiniGlossary = true;
             s.m_MiniGlossaryFile.Empty();
         },
         146},
    };
    for (const Case& c : cases) {
        CReportSpecs s = specs;
        c.change(s);
        EXPECT_FALSE(s.Validate(&code));
        EXPECT_EQ(c.code, code);
    }
    CReportSpecs off = specs;
    off.m_bGlossary = false;
    off.m_FullGlossaryFile.Empty();
    off.m_MiniGlossaryFile.Empty();
    EXPECT_TRUE(off.Validate(&code));
}

TEST(RunOptionsFile, WithoutAStartUpDirectoryNothingIsWrittenAndTheFailureIsShown)
{
    MessageBoxRecorder recorder;
    const CString previous = CCorvaneDoc::GetStartupDirectory();
    CCorvaneDoc::SetStartupDirectory("");
    CCorvaneDoc doc;
    EXPECT_FALSE(doc.SaveRunOptions());
    CCorvaneDoc::SetStartupDirectory(previous);
    EXPECT_EQ(79, LastErrorShown(recorder));
#if defined(_WIN32)
    EXPECT_FALSE(std::filesystem::exists("\\Corvane.ini")) << "written at the root of the drive";
#else
    EXPECT_FALSE(std::filesystem::exists("/Corvane.ini")) << "written at the root of the file system";
#endif
}

// The run's thread count is the machine's: Corvane.ini holds it on the line after the block, before the
// sections others keep there; the document's own block does not. A value out of range, or a file without
// the line, leaves the machine's default.
TEST(RunOptionsFile, TheRunThreadsFollowTheBlockInCorvaneIniOnly)
{
    MessageBoxRecorder recorder;
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "run-threads";
    std::filesystem::create_directories(root);
    const std::string ini = (root / "Corvane.ini").string();
    const CString previous = CCorvaneDoc::GetStartupDirectory();
    CCorvaneDoc::SetStartupDirectory(root.string().c_str());
    WriteAll(ini, "1 0.01\n0 1.0\n0.5\n1.5\n0.3\n10\n0.05\n0\n0\n1\n1000\n1\n0.8\n[Contest]\nName=x\n");
    CCorvaneDoc doc;
    EXPECT_EQ(DefaultRunThreads(), doc.m_RunThreads);
    doc.m_RunThreads = 3;
    EXPECT_TRUE(doc.SaveRunOptions());
    const std::string saved = ReadAll(ini);
    EXPECT_NE(std::string::npos, saved.find("\n0.800000\n3\n[Contest]\nName=x\n")) << saved;
    CCorvaneDoc reopened;
    EXPECT_EQ(3, reopened.m_RunThreads);
    struct Case {
        const char* line;
        int threads;
    } cases[] = {{"8\n", 8}, {"1\n", 1}, {"0\n", DefaultRunThreads()}, {"9\n", DefaultRunThreads()},
                 {"", DefaultRunThreads()}, {"[Contest]\n", DefaultRunThreads()}};
    for (const Case& c : cases) {
        WriteAll(ini, std::string("1 0.01\n0 1.0\n0.5\n1.5\n0.3\n10\n0.05\n0\n0\n1\n1000\n1\n0.8\n") + c.line);
        CCorvaneDoc fresh;
        EXPECT_EQ(c.threads, fresh.m_RunThreads) << c.line;
    }
    // A block that ends early leaves the line unread.
    WriteAll(ini, "1 0.01\n0 1.0\n2\n");
    CCorvaneDoc shortBlock;
    EXPECT_EQ(DefaultRunThreads(), shortBlock.m_RunThreads);
    CCorvaneDoc::SetStartupDirectory(previous);
    // The document's block ends with the yaw tolerance.
    const std::string path = DocTempPath("threads-options.txt");
    FILE* out = std::fopen(path.c_str(), "wt");
    ASSERT_NE(nullptr, out);
    doc.WriteRunOptions(out);
    std::fclose(out);
    const std::string block = ReadAll(path);
    EXPECT_EQ(block.size() - std::string("0.800000\n").size(), block.rfind("0.800000\n"));
}

// Lines of white space in Corvane.ini as editors and tools leave them: a blank line inside the block, a line
// of blanks and tabs or of a form feed and a vertical tab inside it, blank lines before it, and CR CR LF line
// ends (a tool that writes "\r\n" through a file opened in text mode). The reader steps over them, as a reader
// of numbers steps over white space; a save replaces the block with the blank lines among its lines, keeps the
// lines after it as they were stored, and reads back as saved. They once gave the defaults without a word, and
// the next save left the old values behind the thread count.
TEST(RunOptionsFile, LinesOfWhiteSpaceInOrBeforeTheBlockAreSteppedOverAndReplacedByASave)
{
    MessageBoxRecorder recorder;
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "blank-lines";
    std::filesystem::create_directories(root);
    const std::string ini = (root / "Corvane.ini").string();
    const CString previous = CCorvaneDoc::GetStartupDirectory();
    CCorvaneDoc::SetStartupDirectory(root.string().c_str());
    // None of the values after the second line is the default.
    const std::string head = "1 0.02\n0 1.0\n", rest = "0.7\n1.2\n0.3\n12\n0.05\n1\n0\n1\n1000\n0\n0.7\n3\n";
    const std::string after = "; by hand\n[Contest]\nName=x\n";
    auto crCrLf = [](const std::string& text) {
        std::string ended;
        for (char c : text)
            ended += c == '\n' ? std::string("\r\r\n") : std::string(1, c);
        return ended;
    };
    const std::string saved = "1 0.020000\n0 1.000000\n0.700000\n1.200000\n0.300000\n15.000000\n0.050000\n1\n0\n1\n"
                              "1000.000000\n0\n0.700000\n3\n";
    const struct Case {
        const char* what;
        std::string file, expected;
    } cases[] = {
        {"a blank line inside", head + "\n" + rest + after, saved + after},
        {"a line of blanks and tabs inside", head + " \t \n" + rest + after, saved + after},
        {"a form feed and a vertical tab inside", head + "\f\n" + rest.substr(0, 4) + "\v\n" + rest.substr(4) + after,
         saved + after},
        {"blank lines before", "\n\n" + head + rest + after, saved + after},
        // Read as CR line ends with a blank line after each line: the blank line after the thread count and
        // the ones among the lines after it are not the options'.
        {"CR CR LF line ends", crCrLf(head + rest + after), "1 0.020000\r0 1.000000\r0.700000\r1.200000\r0.300000\r"
                                                            "15.000000\r0.050000\r1\r0\r1\r1000.000000\r0\r0.700000\r3\r"
                                                            "\r; by hand\r\r[Contest]\r\rName=x\r\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(ini, c.file, true);
        CCorvaneDoc doc;
        EXPECT_FLOAT_EQ(0.02f, doc.m_SaveInterval);
        EXPECT_FLOAT_EQ(0.7f, doc.m_MaxBodyRoll) << "the file's, not the default";
        EXPECT_FLOAT_EQ(1.2f, doc.m_RearSlipLimit);
        EXPECT_FLOAT_EQ(0.3f, doc.m_YawLimit);
        EXPECT_FLOAT_EQ(12.0f, doc.m_MaxOffLine);
        EXPECT_EQ(1, doc.m_SimOptimization);
        EXPECT_EQ(0, doc.m_FastGraphUpdate);
        EXPECT_FLOAT_EQ(0.7f, doc.m_YawTolerance);
        EXPECT_EQ(3, doc.m_RunThreads);
        doc.m_MaxOffLine = 15.0f;
        EXPECT_TRUE(doc.SaveRunOptions());
        EXPECT_EQ(c.expected, ReadAll(ini, true)) << "no old value left behind";
        CCorvaneDoc reread;
        EXPECT_FLOAT_EQ(15.0f, reread.m_MaxOffLine);
        EXPECT_FLOAT_EQ(0.7f, reread.m_MaxBodyRoll);
        EXPECT_EQ(3, reread.m_RunThreads);
    }
    CCorvaneDoc::SetStartupDirectory(previous);
    EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
}

// What the options own of the ini's text, the one measure the reader, the save and the readers' fuzz check
// share: white space is white space wherever the runtime's number reader takes it, and what does not read
// whole ends the options' lines; white space after the last line taken is not theirs.
TEST(RunOptionsFile, TheOptionsOwnTheLinesTheReaderTakesAndTheWhiteSpaceAmongThem)
{
    const std::string block = "1 0.01\n0 1.0\n0.5\n1.5\n0.3\n10\n0.05\n0\n0\n1\n1000\n1\n0.8\n";
    const struct Case {
        const char* what;
        std::string text;
        size_t end;
    } cases[] = {
        {"nothing", "", 0},
        {"blank lines and a section, no block", "\n \n[Contest]\n", 0},
        {"a form feed between the values, then a hand line", "1 \f0.010000\n0 1.000000\n\x7f" "2 laps by h", 23},
        {"a whole block, its thread count after blank lines", "\n" + block + "\n\t\n4\n\n[Contest]\n",
         block.size() + 6},
        {"two lines, then white space and a hand line", "1 0.01\n0 1.0\n \f\v\t\nby hand\n", 13},
        {"a value followed by white space", "1 0.01 \f\n0 1.0\x0b\n", 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.end, EndOfRunOptionLines(c.text)) << c.what;
}
