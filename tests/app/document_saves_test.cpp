// Saves that fail keep the last good file, a document and its results side file never disagree, side
// files with impossible values are refused, and the model's component checks guard runs, saves and loads.
#include "DocumentFixtures.h"
#include "FailingWrites.h"
#include "NonFinite.h"

#include "ReportSpecs.h"
#include "ResultsFile.h"
#include "FileReplace.h"

#include <cmath>
#include <functional>
#include <memory>
#include <filesystem>
#include <limits>

namespace {

// Writes with the append flag off, so an existing file of that name is replaced rather than
// extended. A failed write is only an EXPECT failure, so the caller still gets the path and goes
// on to its own checks.
std::string SaveDocument(CCorvaneDoc& doc, const std::string& name)
{
    const std::string path = DocTempPath(name);
    EXPECT_TRUE(doc.WriteFile(path.c_str(), FALSE));
    return path;
}

// Gives the temporary-file name a save uses for `path` as a std::string, so the tests can check
// with Exists that a failed save leaves none behind.
std::string TemporaryOf(const std::string& path) { return TemporaryPathFor(path.c_str()).GetString(); }

// What keeps a save failing while it is alive, made for the file a save is about to write.
using FailureMaker = std::function<std::shared_ptr<void>(const std::string& path)>;

// Corvane.ini (through the document) and Pagewell.INI, each saved while its failure is in force: the
// save fails showing a code `shownOk` accepts, the old file stays byte for byte, no temporary file is left.
void ExpectSettingsFilesKept(CCorvaneDoc& doc, MessageBoxRecorder& recorder, const char* folder,
                             const FailureMaker& fail, bool (*shownOk)(int))
{
    // Each caller passes its own folder name, so the two callers' settings files do not meet under
    // the shared test directory.
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / folder;
    std::filesystem::create_directories(root);
    // The startup directory is global state on CCorvaneDoc. It is changed only for the Corvane.ini
    // save and put back right after it. Nothing in between can return early, since only EXPECTs
    // lie in between, so later tests never write their options into this folder.
    const CString previous = CCorvaneDoc::GetStartupDirectory();
    CCorvaneDoc::SetStartupDirectory(root.string().c_str());
    const std::string ini = (root / "Corvane.ini").string();
    // Known old content, so the byte comparison after the failed save shows whether the save wrote
    // anything over the file.
    WriteAll(ini, "old options\n");
    {
        // The failure lives only in this block. Leaving the block drops the shared_ptr and lifts
        // the failure before the file is read back. Because the pointer is shared_ptr<void>, any
        // failure type can be returned through the same FailureMaker.
        const std::shared_ptr<void> failing = fail(ini);
        EXPECT_FALSE(doc.SaveRunOptions());
    }
    CCorvaneDoc::SetStartupDirectory(previous);
    // The code is read a second time only for the failure message, so a wrong code is printed
    // beside the file it came from.
    EXPECT_TRUE(shownOk(LastErrorShown(recorder))) << "Corvane.ini showed " << LastErrorShown(recorder);
    EXPECT_EQ("old options\n", ReadAll(ini));
    EXPECT_FALSE(Exists(TemporaryOf(ini)));

    const std::string settings = (root / "Pagewell.INI").string();
    WriteAll(settings, "old settings\n");
    CReportSpecs specs;
    specs.SetDefaults("Lap");
    // Cleared so the code checked for Pagewell.INI cannot be the one the Corvane.ini save left in
    // the recorder.
    recorder.Clear();
    {
        const std::shared_ptr<void> failing = fail(settings);
        // The report settings are saved through CReportSpecs to an explicit path, unlike
        // Corvane.ini, which the document finds from the startup directory.
        EXPECT_FALSE(specs.SaveToFile(settings.c_str()));
    }
    EXPECT_TRUE(shownOk(LastErrorShown(recorder))) << "Pagewell.INI showed " << LastErrorShown(recorder);
    EXPECT_EQ("old settings\n", ReadAll(settings));
    EXPECT_FALSE(Exists(TemporaryOf(settings)));
}

}  // namespace

TEST(DocumentSideFile, ASideFileOfAnotherVersionOfTheDocumentIsNotShownAsItsResults)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    FillLap(doc.m_Results, 20, kGoodLap);
    // Saving with results writes two files: the document and its side file beside it with the stem
    // and .cvd.
    const std::string path = SaveDocument(doc, "pair.cvn");
    const std::string side = DocTempPath("pair.cvd");
    // The first side file is kept in memory so that it can later be put back beside a newer
    // document.
    const std::string firstSide = ReadAll(side, true);

    // The same document changed and saved again: its side file now belongs to the new text.
    doc.m_Notes.SetFromText("Changed after the run", FALSE);
    // The second save stamps a new side file for the changed text.
    SaveDocument(doc, "pair.cvn");
    CCorvaneDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
    // Baseline: the agreeing pair reopens with every sample, so the zero count below comes from
    // the mismatch alone.
    EXPECT_EQ(doc.GetSampleCount(), reopened.GetSampleCount());

    // The older side file beside the newer document (a save that stopped between its two files).
    WriteAll(side, firstSide, true);
    // The document text is the newer one and the side file is the older one, as after a save that
    // stopped between its two files.
    CCorvaneDoc mismatched;
    ASSERT_TRUE(mismatched.OnOpenDocument(path.c_str()));
    // The results are dropped while the newer notes are kept. No message box is shown, so a
    // mismatched side file is passed over quietly rather than reported as an error.
    EXPECT_EQ(0, mismatched.GetSampleCount());
    EXPECT_STREQ("Changed after the run", mismatched.m_Notes.GetText());
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(DocumentSideFile, ASideFileWithImpossibleValuesOrNoFingerprintIsRefusedAndTheDocumentStillOpens)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    // The track's division count bounds the division values a side file may hold; the last case
    // writes one four past it.
    const int divisions = doc.m_Track.m_NumDivisions;
    ASSERT_GT(divisions, 30);
    const std::string path = SaveDocument(doc, "implausible.cvn");
    const CString side = CCorvaneDoc::GetSideFilePath(path.c_str());
    // The fingerprint is taken from the document file as written. The bound cases stamp their side
    // file with it, so the reader accepts the pairing and goes on to check the values themselves.
    uint64_t fingerprint = 0;
    ASSERT_TRUE(FingerprintFile(path.c_str(), &fingerprint));

    // `spoil` turns a valid lap into the bad one, `bound` chooses whether the side file carries
    // the fingerprint record, and `code` is the error expected to be shown, 0 when none is.
    struct Case {
        const char* what;
        std::function<void(CResults&)> spoil;
        bool bound;
        int code;
    } cases[] = {
        {"a good lap", [](CResults&) {}, true, 0},
        {"a good lap without the fingerprint record", [](CResults&) {}, false, kErrorResultsUnreadable},
        {"a lap time that is not a number", [](CResults& r) { r.LapSummary.lapTime = kNaN; }, true, 176},
        {"a lap time of 0", [](CResults& r) { r.LapSummary.lapTime = 0; }, true, 176},
        {"a negative lap time", [](CResults& r) { r.LapSummary.lapTime = -90; }, true, 176},
        {"an infinite average speed", [](CResults& r) { r.LapSummary.averageSpeed = kInf; }, true, 176},
        {"a negative top speed", [](CResults& r) { r.LapSummary.topSpeed = -150; }, true, 176},
        {"a top engine speed that is not a number", [](CResults& r) { r.LapSummary.topEngineSpeed = kNaN; }, true, 176},
        {"a negative time in a gear", [](CResults& r) { r.TimeInGear[2] = -1.5f; }, true, 176},
        {"a time in a gear that is not a number", [](CResults& r) { r.TimeInGear[0] = kNaN; }, true, 176},
        {"a negative segment time", [](CResults& r) { r.SegmentData[4].time = -3.0f; }, true, 176},
        {"a negative segment entry speed", [](CResults& r) { r.SegmentData[1].entrySpeed = -40.0f; }, true, 176},
        {"a negative segment average speed", [](CResults& r) { r.SegmentData[0].averageSpeed = -1.0f; }, true, 176},
        {"an infinite segment exit speed", [](CResults& r) { r.SegmentData[3].exitSpeed = kInf; }, true, 176},
        {"a channel value that is not a number", [](CResults& r) { r.GetChannel(20)[5] = kNaN; }, true, 176},
        {"an infinite value in the last channel", [](CResults& r) { r.GetChannel(68)[9] = -kInf; }, true, 176},
        {"an infinite position", [](CResults& r) { r.GetPositions()[3].y = kInf; }, true, 176},
        {"an angle that is not a number", [](CResults& r) { r.GetAngles()[0].z = kNaN; }, true, 176},
        {"divisions past the end of the track",
         [divisions](CResults& r) { r.GetDivisions()[9] = divisions + 4; }, true, 176},
    };
    // Each case starts from a fresh 10-sample lap, so one case's spoiled value never carries into
    // the next.
    for (const Case& c : cases) {
        CResults results;
        FillLap(results, 10, kGoodLap);
        c.spoil(results);
        // The bound path writes through CReplacingFile and commits it, as a save does. The unbound
        // path uses the overload without a fingerprint, whose 0 return is asserted as success.
        if (c.bound) {
            CReplacingFile bound(side);
            WriteResultsSideFile(results, bound, fingerprint);
            bound.Commit();
        } else {
            ASSERT_EQ(0, WriteResultsSideFile(results, side)) << c.what;
        }
        CCorvaneDoc fresh;
        EXPECT_TRUE(fresh.OnOpenDocument(path.c_str())) << c.what;
        EXPECT_EQ(c.code, LastErrorShown(recorder)) << c.what;
        // A good lap filled with 10 samples reads back as 9, just as 20 reads back as 19
        // elsewhere. Any refused side file reads back as 0.
        EXPECT_EQ(c.code == 0 ? 9 : 0, fresh.GetSampleCount()) << c.what;
        // The vehicle type proves the document itself opened, even when its results were refused.
        EXPECT_STREQ("'84 Honda CRX", fresh.m_VehicleType.GetText()) << c.what;
        // Cleared so the next case's LastErrorShown sees only its own open.
        recorder.Clear();
    }
    // The message says that the results, not the document, could not be read.
    MessageBoxContent box;
    // Builds the text of the unreadable-results message without showing it. Only two phrases are
    // looked for, so the wording around them may change.
    ASSERT_TRUE(BuildErrorMessage(kErrorResultsUnreadable, false, nullptr, &box));
    EXPECT_NE(std::string::npos, box.text.find("Simulation Results")) << box.text;
    EXPECT_NE(std::string::npos, box.text.find("opened without")) << box.text;
}

TEST(DocumentSideFile, ASideFileLeftAsideByAnInterruptedSaveIsFoundWhenItIsTheDocuments)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    FillLap(doc.m_Results, 20, kGoodLap);
    const std::string path = SaveDocument(doc, "aside.cvn");
    const std::string side = CCorvaneDoc::GetSideFilePath(path.c_str()).GetString();
    // The kept path is derived from the side path: it is the name under which a save sets the old
    // side file aside while replacing it.
    const std::string kept = CCorvaneDoc::GetKeptSideFilePath(side.c_str()).GetString();
    const std::string ownSide = ReadAll(side, true);

    // The save stopped after the side file stepped aside.
    std::remove(side.c_str());
    // Only the kept copy exists now; the side file itself is gone.
    WriteAll(kept, ownSide, true);
    CCorvaneDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
    // With no side file, the reader falls back to the kept copy when it belongs to this document:
    // 20 filled samples give 19.
    EXPECT_EQ(19, reopened.GetSampleCount());

    // A side file aside of another version of the document is not taken, and is no damage either.
    doc.m_Notes.SetFromText("Saved again", FALSE);
    // This save gives the document a new fingerprint, and the assertion after it shows that a
    // completed save leaves no kept copy.
    SaveDocument(doc, "aside.cvn");
    EXPECT_FALSE(Exists(kept));
    // The old document's side file now lies aside beside a changed document, so its fingerprint no
    // longer matches.
    std::remove(side.c_str());
    WriteAll(kept, ownSide, true);
    CCorvaneDoc other;
    ASSERT_TRUE(other.OnOpenDocument(path.c_str()));
    // It is not taken, the open still succeeds with no results, and no box is shown.
    EXPECT_EQ(0, other.GetSampleCount());
    EXPECT_TRUE(recorder.Boxes().empty());

    // The next save leaves nothing aside.
    SaveDocument(doc, "aside.cvn");
    // A kept copy was present before this save and a side file was not. A completed save reverses
    // both.
    EXPECT_FALSE(Exists(kept));
    EXPECT_TRUE(Exists(side));
}

TEST(DocumentFile, TinyZoneLimitsReadBackAsTheyWereWritten)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    CDataZoneSet& zones = doc.m_ChartSettings1.m_ZoneSet;
    // The first zone's limits lie below what six decimals can print: 1.0e-7 printed with six
    // decimals is 0.000000. They can only read back exactly if the writer picks another form for
    // them.
    zones.m_Count = 2;
    zones.m_Zones[0].SetLower(1.0e-7f);
    zones.m_Zones[0].SetUpper(4.0e-7f);
    zones.m_Zones[1].SetLower(4.5e-7f);
    // 123.456789f is stored as the nearest float, which prints to six decimals as 123.456787. That
    // is the text the last check looks for.
    zones.m_Zones[1].SetUpper(123.456789f);
    ErrorCode code = 0;
    // Precondition: the zones ascend and validate before the save, so any failure after reading
    // comes from the round trip.
    ASSERT_TRUE(zones.Validate(&code));
    const std::string path = SaveDocument(doc, "tiny_zones.cvn");
    CCorvaneDoc fresh;
    ASSERT_TRUE(fresh.OnOpenDocument(path.c_str()));
    const CDataZoneSet& read = fresh.m_ChartSettings1.m_ZoneSet;
    EXPECT_TRUE(read.Validate(&code));
    for (int i = 0; i < 2; ++i) {
        // Exact equality, not a tolerance: the written text must carry enough digits to rebuild
        // each float.
        EXPECT_EQ(zones.m_Zones[i].m_Lower, read.m_Zones[i].m_Lower) << i;
        EXPECT_EQ(zones.m_Zones[i].m_Upper, read.m_Zones[i].m_Upper) << i;
    }
    // Ordinary limits keep their six-decimal form.
    EXPECT_NE(std::string::npos, ReadAll(path).find(" 123.456787 "));
}

TEST(DocumentValidation, TheModelsComponentChecksRefuseARunAndASave)
{
    MessageBoxRecorder recorder;
    // Each case damages one component field. ComponentRangeCode builds the expected code from the
    // component, the corner and a value index.
    struct Case {
        const char* what;
        void (*change)(CCorvaneDoc&);
        ErrorCode code;
    } cases[] = {
        {"negative spring rate", [](CCorvaneDoc& d) { d.m_Suspension.m_Spring[RR].m_Rate = -200.0f; },
         ComponentRangeCode(COMPONENT_SPRING, RR, 11)},
        {"damper with a negative bump force", [](CCorvaneDoc& d) { d.m_Suspension.m_Damper[LF].m_BumpForce = -1.0f; },
         ComponentRangeCode(COMPONENT_DAMPER, LF, 0)},
        {"tire without lateral grip", [](CCorvaneDoc& d) { d.m_Suspension.m_Tires[RF].m_LatPeak = 0.0f; },
         ComponentRangeCode(COMPONENT_TIRE, RF, 0)},
        {"tire of absurd stiffness", [](CCorvaneDoc& d) { d.m_Suspension.m_Tires[LR].m_LatSlope = 1.0e9f; },
         ComponentRangeCode(COMPONENT_TIRE, LR, 2)},
        {"tire radius not a number", [](CCorvaneDoc& d) { d.m_Suspension.m_Tires[LF].m_Diameter = kNaN; },
         ComponentRangeCode(COMPONENT_TIRE, LF, 9)},
        {"brake friction of 1e20", [](CCorvaneDoc& d) { d.m_Suspension.m_Brake[RR].m_Friction = 1.0e20f; },
         ComponentRangeCode(COMPONENT_BRAKE, RR, 3)},
        {"pedal gain of 1e20", [](CCorvaneDoc& d) { d.m_Suspension.m_BrakeSystem.m_PedalGain = 1.0e20f; },
         ComponentRangeCode(COMPONENT_BRAKE_SYSTEM, 0, 1)},
        {"no steering lock", [](CCorvaneDoc& d) { d.m_Steer.m_MaxLock = 0.0f; }, ComponentRangeCode(COMPONENT_STEERING, 0, 0)},
    };
    // Every case rebuilds the document and rewrites the same file name, so each compares against
    // its own saved bytes.
    for (const Case& c : cases) {
        CCorvaneDoc doc;
        BuildDocument(doc, kCrxLoudon);
        ErrorCode code = 0;
        // Precondition: the unchanged document validates, so the refusal that follows is caused by
        // the change.
        ASSERT_TRUE(doc.ValidateDocument(&code)) << c.what;
        const std::string path = SaveDocument(doc, "component_checks.cvn");
        const std::string before = ReadAll(path);
        c.change(doc);
        // The whole-document check and the suspension check both refuse. The code is compared only
        // from the whole-document check.
        EXPECT_FALSE(doc.ValidateDocument(&code)) << c.what;
        EXPECT_EQ(c.code, code) << c.what;
        EXPECT_FALSE(doc.ValidateSuspension(&code)) << c.what;
        // The save is refused before anything is written: the same code is shown, and the file
        // keeps the bytes saved before the change.
        EXPECT_FALSE(doc.OnSaveDocument(path.c_str())) << c.what;
        EXPECT_EQ(c.code, LastErrorShown(recorder)) << c.what;
        EXPECT_EQ(before, ReadAll(path)) << c.what;
    }
}

TEST(DocumentSaves, ASaveThatCannotCreateItsTemporaryFileKeepsTheOldFiles)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    FillLap(doc.m_Results, 20, kGoodLap);
    const std::string path = SaveDocument(doc, "blocked.cvn");
    // The side path is spelt out by hand as the stem with .cvd, which matches GetSideFilePath.
    const std::string side = DocTempPath("blocked.cvd");
    const std::string oldDocument = ReadAll(path, true), oldSide = ReadAll(side, true);
    // Changed so that a save which did get through would differ from oldDocument.
    doc.m_Notes.SetFromText("Not saved", FALSE);
    {
        // Only the side file's temporary is blocked, yet the document must also stay unchanged and
        // keep no temporary. The save may therefore not replace either file until both new files
        // are ready.
        BlockedTemporaryFile blocked(side);
        EXPECT_FALSE(doc.WriteFile(path.c_str(), FALSE));
        EXPECT_EQ(79, LastErrorShown(recorder));
    }
    EXPECT_EQ(oldDocument, ReadAll(path, true));
    EXPECT_EQ(oldSide, ReadAll(side, true));
    // The checks cover the document's temporary; the side file's blocked temporary is never
    // created.
    EXPECT_FALSE(Exists(TemporaryOf(path)));

    // Corvane.ini and Pagewell.INI the same way.
    ExpectSettingsFilesKept(
        doc, recorder, "corvane_saves_root",
        [](const std::string& path) { return std::make_shared<BlockedTemporaryFile>(path); },
        [](int shown) { return shown == 79; });
}

// The document's own file cannot be replaced (another program holds it, or it is immutable) after both
// new files were written: the old pair stays as it was, with or without results in the new document.
TEST(DocumentSaves, ADocumentThatCannotBeReplacedKeepsTheOldDocumentAndItsResults)
{
    MessageBoxRecorder recorder;
    const struct {
        const char* what;
        int newSamples;  // 0: the new document has no results
    } cases[] = {{"new results", 30}, {"no results any more", 0}};
    // The new document either has results, so a new side file is written too, or has none, so the
    // save would otherwise remove the old side file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCorvaneDoc doc;
        BuildDocument(doc, kCrxLoudon);
        FillLap(doc.m_Results, 20, kGoodLap);
        const std::string path = SaveDocument(doc, "held.cvn");
        const std::string side = CCorvaneDoc::GetSideFilePath(path.c_str()).GetString();
        const std::string kept = CCorvaneDoc::GetKeptSideFilePath(side.c_str()).GetString();
        const std::string oldDocument = ReadAll(path, true), oldSide = ReadAll(side, true);
        // Precondition, so the case without results has an old side file that it could lose.
        ASSERT_FALSE(oldSide.empty());
        doc.m_Notes.SetFromText("Not saved", FALSE);
        // The second case frees the results, so the save that follows has no side file to write.
        if (c.newSamples > 0)
            FillLap(doc.m_Results, c.newSamples, kGoodLap);
        else
            doc.m_Results.Free();
        {
            // Where the hold cannot take effect the save would go through. GTEST_SKIP then returns
            // from the test and skips any remaining case instead of failing it.
            UnreplaceableFile held(path);
            if (!held.IsInForce())
                GTEST_SKIP() << "this system does not let the test hold the document unreplaceable";
            EXPECT_FALSE(doc.WriteFile(path.c_str(), FALSE));
        }
        // Checked after the block, once the hold is lifted.
        EXPECT_EQ(80, LastErrorShown(recorder));
        recorder.Clear();
        EXPECT_EQ(oldDocument, ReadAll(path, true));
        EXPECT_EQ(oldSide, ReadAll(side, true));
        // None of the names the save uses on the way may remain: neither temporary and no kept
        // side file. The side file's step aside has to be undone when the document cannot be
        // replaced.
        for (const std::string& left : {TemporaryOf(path), TemporaryOf(side), kept})
            EXPECT_FALSE(Exists(left)) << left;
        CCorvaneDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
        // The old pair still agrees: 19 samples from the first 20, and the notes as BuildDocument
        // left them.
        EXPECT_EQ(19, reopened.GetSampleCount());
        EXPECT_STREQ("Built from presets", reopened.m_Notes.GetText());
        EXPECT_TRUE(recorder.Boxes().empty());

        // Once the file can be replaced the same save goes through, and the pair agrees again.
        ASSERT_TRUE(doc.WriteFile(path.c_str(), FALSE));
        // A side file exists only when the new document has results.
        EXPECT_EQ(c.newSamples > 0, Exists(side));
        EXPECT_FALSE(Exists(kept));
        CCorvaneDoc saved;
        ASSERT_TRUE(saved.OnOpenDocument(path.c_str()));
        // 30 filled samples read back as 29; a document without results reads back as 0.
        EXPECT_EQ(c.newSamples > 0 ? c.newSamples - 1 : 0, saved.GetSampleCount());
        EXPECT_STREQ("Not saved", saved.m_Notes.GetText());
    }
}

#if !defined(_WIN32)
// Each file the program writes, with a write that fails part-way as on a full disk: the old file stays
// byte for byte, no temporary file is left, and the failure is shown.
TEST(DocumentSaves, AWriteThatFailsPartWayKeepsTheOldFileOfEverySave)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    // 200 samples make the side file large: the assertion below requires over 40000 bytes. A limit
    // just past the document's size therefore falls inside the side file.
    FillLap(doc.m_Results, 200, kGoodLap);
    const std::string path = SaveDocument(doc, "full_disk.cvn");
    const std::string side = DocTempPath("full_disk.cvd");
    const std::string oldDocument = ReadAll(path, true), oldSide = ReadAll(side, true);
    ASSERT_GT(oldSide.size(), 40000u);
    doc.m_Notes.SetFromText("Not saved", FALSE);
    // Either of the two codes is accepted. The recorder is then cleared, so the next save's check
    // sees only its own code.
    const auto failsWithFileError = [&recorder](const char* what) {
        const int shown = LastErrorShown(recorder);
        EXPECT_TRUE(shown == 80 || shown == 82) << what << " showed " << shown;
        recorder.Clear();
    };

    // The document's own text runs out of room, then the side file after a complete document.
    const long limits[] = {4096, static_cast<long>(oldDocument.size()) + 1000};
    for (long limit : limits) {
        {
            // The limit lasts only for this save and is lifted before the files are read back.
            FileSizeLimit full(limit);
            EXPECT_FALSE(doc.WriteFile(path.c_str(), FALSE)) << limit;
        }
        failsWithFileError("document");
        EXPECT_EQ(oldDocument, ReadAll(path, true)) << limit;
        EXPECT_EQ(oldSide, ReadAll(side, true)) << limit;
        EXPECT_FALSE(Exists(TemporaryOf(path))) << limit;
        EXPECT_FALSE(Exists(TemporaryOf(side))) << limit;
        CCorvaneDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
        // The reopened pair is the old one, and doc's own count has not changed, so both counts
        // agree.
        EXPECT_EQ(doc.GetSampleCount(), reopened.GetSampleCount());
        EXPECT_STREQ("Built from presets", reopened.m_Notes.GetText());
    }

    // The limit is 40 bytes whichever file is saved; the path the helper passes is ignored.
    ExpectSettingsFilesKept(
        doc, recorder, "corvane_full_root", [](const std::string&) { return std::make_shared<FileSizeLimit>(40); },
        [](int shown) { return shown == 80 || shown == 82; });
}
#endif
