// The readers the fuzz driver feeds, their seeds and what must hold of what they accept.
#include "FuzzTargets.h"

#include "ChartSettings.h"
#include "CorvaneDoc.h"
#include "PowerCurve.h"
#include "ReportSpecs.h"
#include "ResultsFile.h"
#include "RunOptionLimits.h"
#include "RunOptionsIni.h"
#include "Track.h"
#include "model/TrackFixtures.h"
#include "shell/ByteOrderMark.h"
#include "shell/Utf16Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// The UTF-8 byte-order mark an editor puts before a text file it saves as UTF-8: a seed of each text reader
// starts with one.
const std::string kUtf8Mark = "\xEF\xBB\xBF";

const int kFuzzDivisions = 2000;

std::string Slurp(const std::string& path)
{
    std::string text;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

// Writes a file named `name` in the work folder (each reader's test runs beside the others) with one of
// the program's own writers and returns its bytes.
template <typename Write> std::string WrittenBy(const std::string& workDir, const char* name, Write write)
{
    const std::string path = workDir + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wt");
    if (!f)
        return std::string();
    write(f);
    std::fclose(f);
    return Slurp(path);
}

// A document takes tens of milliseconds to build under the sanitizers: the targets keep theirs from one
// input to the next (every reader below replaces all it reads, and a refused input leaves nothing the
// next check relies on).
CCorvaneDoc& KeptDocument(int which)
{
    static std::unique_ptr<CCorvaneDoc> documents[3];
    if (!documents[which])
        documents[which].reset(new CCorvaneDoc);
    return *documents[which];
}

// Tracks a run once could not handle, beside the readers' other seeds: an out-and-back of two points
// (divisions, but no race line), and a circle 600,000 ft from the origin.
void MakeSeedTrack(CTrack& track, bool distant)
{
    track.Reset();
    if (distant)
        track_fixtures::MakeCircleCourse(track, 300.0f, 600000.0f, -250000.0f);
    else
        track_fixtures::MakeOutAndBack(track);
}

// A track of one or two points makes divisions but no race line: a run of it ended the program.
bool HasTooFewPointsForARun(const CTrack& track)
{
    return track.m_NumPoints > 0 && track.m_NumPoints < kTrackMinPoints;
}

// ---- document ----

// What an opened document's component values must lie in (bounds inclusive), written down here apart from
// the model's own checks: the tire page's and the set-up dialogs' limits, and physical ones where no dialog
// has a limit.
struct ValueRange {
    const char* what;
    float (*value)(const CCorvaneDoc&, int place);
    int places;  // corners (4), axles (2) or 1
    float lo, hi;
};

const ValueRange kDocumentRanges[] = {
    {"tire lateral peak", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_LatPeak; }, 4, 0.5f, 6},
    {"tire longitudinal peak", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_LonPeak; }, 4,
     0.5f, 6},
    {"tire lateral slope", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_LatSlope; }, 4, 1, 500},
    {"tire longitudinal slope", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_LonSlope; }, 4, 1,
     500},
    {"tire shape", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_Shape; }, 4, 0.01f, 2},
    {"tire stiffness", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_Stiffness; }, 4, 0.01f, 2},
    {"tire curvature", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_Curvature; }, 4, -2, 2},
    {"tire camber slope", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_CamberSlope; }, 4, 0.5f,
     10},
    {"tire spring rate", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_SpringRate; }, 4, 50,
     10000},
    {"tire diameter", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_Diameter; }, 4, 12, 40},
    {"tire width", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_Width; }, 4, 5, 30},
    {"tire toe", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_StaticToe; }, 4, 0, 6},
    {"tire camber", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_StaticCamber; }, 4, -6, 6},
    {"tire pressure", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_Pressure; }, 4, 1, 35},
    {"tire peak factor", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_PeakFactor; }, 4, 0.5f,
     1.5f},
    {"tire growth", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Tires[c].m_GrowthPerRpm; }, 4, 0, 1},
    {"brake disk diameter", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Brake[c].m_Diameter; }, 4, 5, 15},
    {"brake disk thickness", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Brake[c].m_Thickness; }, 4,
     0.25f, 2},
    {"brake pad area", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Brake[c].m_PadArea; }, 4, 2.5f, 20},
    {"brake friction", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Brake[c].m_Friction; }, 4, 0.2f, 0.7f},
    {"brake bias", [](const CCorvaneDoc& d, int) { return d.m_Suspension.m_BrakeSystem.m_Bias; }, 1, 0.2f, 0.8f},
    // 100 to 10000 psi at full pedal, lb/sq ft.
    {"pedal gain", [](const CCorvaneDoc& d, int) { return d.m_Suspension.m_BrakeSystem.m_PedalGain; }, 1, 14400,
     1440000},
    // 10 to 90 degrees of lock, 100 to 360 degrees a second.
    {"steering lock", [](const CCorvaneDoc& d, int) { return d.m_Steer.m_MaxLock; }, 1, 0.1745329f, 1.5707964f},
    {"steering ratio", [](const CCorvaneDoc& d, int) { return d.m_Steer.m_Ratio; }, 1, 0.5f, 50},
    {"steering rate", [](const CCorvaneDoc& d, int) { return d.m_Steer.m_Rate; }, 1, 1.7453292f, 6.2831856f},
    {"spring rate", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Spring[c].m_Rate; }, 4, 1, 4000},
    {"damper bump force", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Damper[c].m_BumpForce; }, 4, 1,
     600},
    {"damper rebound velocity",
     [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Damper[c].m_ReboundVelocity; }, 4, 0.1f, 100},
    {"geometry travel", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Geometry[c].m_MaxTravel; }, 4, 4, 24},
    {"geometry spring d2", [](const CCorvaneDoc& d, int c) { return d.m_Suspension.m_Geometry[c].m_SpringD2; }, 4, 1,
     36},
    {"bar length", [](const CCorvaneDoc& d, int a) { return d.m_Suspension.m_Rollbar[a].m_BarLength; }, 2, 6, 60},
    {"bar outer diameter", [](const CCorvaneDoc& d, int a) { return d.m_Suspension.m_Rollbar[a].m_OuterDiameter; }, 2,
     0.1f, 2},
    // The engine idles at 1000 rpm: a redline that is given lies above it. A shift time is run whether given
    // or not. (The upper bounds leave room for the rounding the limits allow.)
    {"redline", [](const CCorvaneDoc& d, int) { return d.m_RedlineRPM.IsValid() ? d.m_RedlineRPM.GetValue() : 14500; },
     1, 1000, 14501},
    {"shift time", [](const CCorvaneDoc& d, int) { return d.m_ShiftTime.GetValue(); }, 1, 0, 10},
};

// A curve's speeds ascend: what a lookup of the curve relies on.
bool SpeedsAscend(const CPowerCurve& curve)
{
    for (int i = 1; i < curve.GetNumPoints(); ++i)
        if (!(curve.GetRPM(i) > curve.GetRPM(i - 1)))
            return false;
    return true;
}

// The first value of an opened document outside its range, "" when there is none.
std::string ValueOutOfRange(const CCorvaneDoc& doc)
{
    for (const ValueRange& range : kDocumentRanges)
        for (int place = 0; place < range.places; ++place) {
            const float value = range.value(doc, place);
            if (!(value >= range.lo && value <= range.hi))
                return std::string("an opened document holds a ") + range.what + " of " + std::to_string(value);
        }
    return "";
}

// Every text of a document, named, as it holds them ("(unknown)" for a text not set).
std::vector<std::pair<std::string, std::string>> TextsOf(const CCorvaneDoc& doc)
{
    auto choice = [](const CSimSpecChoice& c) { return c.IsValid() ? std::string(c.GetText()) : "(unknown)"; };
    const CReportSpecs& report = doc.m_ReportSpecs;
    return {
        {"track name", doc.m_Track.m_TrackName},
        {"track description", doc.m_Track.m_Description},
        {"notes", doc.m_Notes.IsValid() ? std::string(doc.m_Notes.GetText()) : "(unknown)"},
        {"track type", choice(doc.m_TrackType)},
        {"vehicle type", choice(doc.m_VehicleType)},
        {"engine type", choice(doc.m_EngineType)},
        {"suspension type", choice(doc.m_SuspensionType)},
        {"transmission type", choice(doc.m_TransmissionType)},
        {"coupling type", choice(doc.m_CouplingType)},
        {"drive type", choice(doc.m_DriveType)},
        {"driving style", choice(doc.m_DrivingStyle)},
        {"weather conditions", choice(doc.m_WeatherConditions)},
        {"report title", report.m_Title.GetString()},
        {"company name", report.m_CompanyName.GetString()},
        {"address line 1", report.m_AddressLine1.GetString()},
        {"address line 2", report.m_AddressLine2.GetString()},
        {"phone and fax", report.m_PhoneFax.GetString()},
        {"e-mail and web", report.m_EmailWeb.GetString()},
        {"tested by", report.m_TestedBy.GetString()},
        {"designed by", report.m_DesignedBy.GetString()},
        {"logo file", report.m_LogoFile.GetString()},
        {"page bottom file", report.m_PageBottomFile.GetString()},
    };
}

// The first text that a document read back holds otherwise than the document that was saved, "" when
// every one reads back as it was.
std::string TextReadBackOtherwise(const CCorvaneDoc& saved, const CCorvaneDoc& read)
{
    const auto before = TextsOf(saved), after = TextsOf(read);
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].second != after[i].second)
            return "a saved document opens with another " + before[i].first;
    return "";
}

// Beside the fixtures, one of them as an editor saving UTF-8 leaves it: a byte-order mark before the version;
// and a fixture with each of the seed tracks in place of its own, as the program saves it.
std::vector<std::string> DocumentSeeds(const std::string& workDir)
{
    const std::string fixture = Slurp(std::string(CORVANE_FUZZ_FIXTURES) + "/crx84_loudon.cvn");
    if (fixture.empty())
        return {};
    std::vector<std::string> seeds = {kUtf8Mark + fixture};
    for (bool distant : {true, false}) {
        std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
        const std::string monaco = std::string(CORVANE_FUZZ_FIXTURES) + "/formula1_monaco.cvn";
        if (!doc->ReadFile(monaco.c_str()))
            return {};
        MakeSeedTrack(doc->m_Track, distant);
        const std::string path = workDir + (distant ? "/far_track.seed.cvn" : "/two_point_track.seed.cvn");
        if (!doc->WriteFile(path.c_str(), FALSE))
            return {};
        seeds.push_back(Slurp(path));
    }
    // Texts a user pasted control characters into, a Ctrl+Z among them, with Windows line ends.
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    if (!doc->ReadFile((std::string(CORVANE_FUZZ_FIXTURES) + "/formula1_monaco.cvn").c_str()))
        return {};
    doc->m_Track.SetName("Monaco\x1A" "by night");
    doc->m_Track.SetDescription("\tHarbour\x01" "circuit\x1B");
    doc->m_VehicleType.SetFromText("F1\x7F" "car", FALSE);
    doc->m_Notes.SetFromText("\x0B" "Wet\r\nset-up\x1A", FALSE);
    doc->m_ReportSpecs.m_CompanyName = "Team\x1A" "Blue";
    const std::string path = workDir + "/control_characters.seed.cvn";
    if (!doc->WriteFile(path.c_str(), FALSE))
        return {};
    std::string crlf;
    for (char c : Slurp(path))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    seeds.push_back(crlf);
    return seeds;
}

std::string CheckDocument(const std::string& path, const std::string& workDir, bool* accepted)
{
    CCorvaneDoc* doc = &KeptDocument(0);
    *accepted = doc->ReadFile(path.c_str()) != FALSE;
    if (!*accepted)
        return "";
    if (HasTooFewPointsForARun(doc->m_Track))
        return "a document opened with a track of too few points for a race line";
    const std::string outOfRange = ValueOutOfRange(*doc);
    if (!outOfRange.empty())
        return outOfRange;
    if (!SpeedsAscend(doc->m_GasPowerCurve))
        return "an opened document holds a gas curve whose speeds do not ascend";
    ErrorCode code = 0;
    if (!doc->ValidateDocument(&code))
        return "";
    // A document that can be saved must open again.
    const std::string saved = workDir + "/document.resaved.cvn";
    if (!doc->WriteFile(saved.c_str(), FALSE))
        return "a complete document that opened could not be saved";
    if (!KeptDocument(1).ReadFile(saved.c_str()))
        return "a saved document does not open again";
    return TextReadBackOtherwise(*doc, KeptDocument(1));
}

// ---- track ----
// The far track first: it opens.
std::vector<std::string> TrackSeeds(const std::string& workDir)
{
    std::vector<std::string> seeds;
    std::unique_ptr<CTrack> track(new CTrack);
    for (bool distant : {true, false}) {
        MakeSeedTrack(*track, distant);
        seeds.push_back(WrittenBy(workDir, distant ? "far_track.seed.tk" : "two_point_track.seed.tk",
                                  [&track](FILE* f) { track->Write(f); }));
    }
    seeds.push_back(kUtf8Mark + seeds.front());
    MakeSeedTrack(*track, true);
    track->SetName("Far\x1A" "away\x01");
    track->SetDescription("\x7F" "Circle\x1B");
    seeds.push_back(WrittenBy(workDir, "control_characters.seed.tk", [&track](FILE* f) { track->Write(f); }));
    return seeds;
}

std::string CheckTrack(const std::string& path, const std::string& workDir, bool* accepted)
{
    std::unique_ptr<CTrack> track(new CTrack);
    *accepted = track->ReadFile(path.c_str()) == 0;
    if (!*accepted)
        return "";
    if (HasTooFewPointsForARun(*track))
        return "a track of too few points for a race line opened";
    const std::string saved = workDir + "/track.resaved.tk";
    if (track->WriteFile(saved.c_str()) != 0)
        return "a track that opened could not be saved";
    std::unique_ptr<CTrack> again(new CTrack);
    if (again->ReadFile(saved.c_str()) != 0)
        return "a saved track does not open again";
    if (again->m_NumPoints != track->m_NumPoints || std::string(again->m_TrackName) != track->m_TrackName ||
        std::string(again->m_Description) != track->m_Description || again->m_NumDivisions != track->m_NumDivisions)
        return "a saved track opens with other points, name, description or divisions";
    return "";
}

// ---- results side file ----
// Thirty samples a few divisions apart and a finished lap.
void FillSeedResults(CResults& results, int samples)
{
    results.Allocate(samples + 2);
    for (int i = 0; i < samples; ++i) {
        CResultSample sample{};
        sample.division = i * 3;
        for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
            sample.Channel(id) = 2.0f * id + i;
        results.StoreSample(sample);
    }
    results.FinishLap(CLapSummary{95.0f, 110.0f, 160.0f, 8000.0f});
}

std::vector<std::string> ResultsSeeds(const std::string& workDir)
{
    CResults results;
    FillSeedResults(results, 30);
    const std::string path = workDir + "/results.seed.cvd";
    if (WriteResultsSideFile(results, path.c_str()) != 0)
        return {};
    return {Slurp(path)};
}

std::string CheckResults(const std::string& path, const std::string&, bool* accepted)
{
    CResults results;
    bool found = false;
    *accepted = ReadResultsSideFile(results, path.c_str(), &found, kFuzzDivisions) == 0 && found;
    if (*accepted && !AreResultsPlausible(results, kFuzzDivisions))
        return "a side file with impossible results was taken";
    return "";
}

// ---- a document with its results side file ----
// The document stays as the program saved it; the side file beside it is the input.
const char kSideDocument[] = "/sidefile.cvn";

std::vector<std::string> SideFileSeeds(const std::string& workDir)
{
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    const std::string fixture = std::string(CORVANE_FUZZ_FIXTURES) + "/crx84_loudon.cvn";
    if (!doc->ReadFile(fixture.c_str()))
        return {};
    doc->m_SaveRunData = 1;
    FillSeedResults(*doc->GetResults(), 30);
    const std::string path = workDir + kSideDocument;
    if (!doc->WriteFile(path.c_str(), FALSE))
        return {};
    return {Slurp(CCorvaneDoc::GetSideFilePath(path.c_str()).GetString())};
}

std::string CheckSideFile(const std::string& path, const std::string& workDir, bool* accepted)
{
    const std::string document = workDir + kSideDocument;
    const std::string side = CCorvaneDoc::GetSideFilePath(document.c_str()).GetString();
    const std::string text = Slurp(path);
    FILE* out = std::fopen(side.c_str(), "wb");
    if (!out)
        return "the side file could not be written";
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    CCorvaneDoc* doc = &KeptDocument(1);
    if (!doc->ReadFile(document.c_str()))
        return "the document beside a side file does not open";
    *accepted = doc->GetSampleCount() > 0;
    if (!*accepted)
        return "";
    // What the views rely on: a lap that took time, and samples on the document's own track.
    const CResults& results = *doc->GetResults();
    if (!(results.LapSummary.lapTime > 0.0f) || !std::isfinite(results.LapSummary.lapTime))
        return "a side file whose lap took no time was taken";
    for (int i = 0; i <= results.count; ++i)
        if (results.GetDivisions()[i] < 0 || results.GetDivisions()[i] >= doc->m_Track.m_NumDivisions)
            return "a side file with a sample off the document's track was taken";
    return "";
}

// ---- engine import ----
std::vector<std::string> EngineSeeds(const std::string&)
{
    CPowerCurve curve;
    curve.LoadPreset(3);
    std::vector<std::string> seeds;
    const char* versions[] = {"3.08", "4.10"};
    for (const char* version : versions) {
        std::ostringstream out;
        const bool late = version[0] == '4';
        auto filler = [&out](int n) {
            for (int i = 0; i < n; ++i)
                out << "x\n";
        };
        out << version << "\n";
        filler(3);
        out << "Small Block V8\n12\n1 4.0\n1 3.48\n8\n";
        filler(late ? 3 + 16 + 16 + 5 : 16 + 5);
        out << "2\n";
        filler(2 * (2 + 2 * 2) + (late ? 3 : 0) + 10);
        out << "1\n" << curve.GetNumPoints() << "\n";
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < curve.GetNumPoints(); ++i)
                out << curve.GetRPM(i) << " " << curve.GetPower(i) * (pass ? 1.0f : 0.9f) << " "
                    << curve.GetTorque(i) * (pass ? 1.0f : 0.9f) << "\n";
        seeds.push_back(out.str());
    }
    seeds.push_back(kUtf8Mark + seeds.back());
    return seeds;
}

std::string CheckEngine(const std::string& path, const std::string&, bool* accepted)
{
    CCorvaneDoc* doc = &KeptDocument(2);
    *accepted = doc->ImportEngineFile(path.c_str()) != FALSE;
    short code = 0;
    if (*accepted && (!doc->m_PowerCurve.Validate(&code) || !doc->m_GasPowerCurve.Validate(&code)))
        return "an imported engine has a curve that fails its check";
    return "";
}

// ---- run options ----
// Corvane.ini: the options' block, and the sections other parts of the program keep after it.
const char kIniSections[] = "[Contest]\nEntries=3\nLast=Spa 2026\n\n[Other]\nvalue = 1.5\n";

std::vector<std::string> RunOptionSeeds(const std::string& workDir)
{
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    doc->SetDefaultRunOptions();
    const std::string block = WrittenBy(workDir, "runoptions.seed", [&doc](FILE* f) { doc->WriteRunOptions(f); });
    std::string crBlock = block;
    std::replace(crBlock.begin(), crBlock.end(), '\n', '\r');
    // Lines of white space before the block and among its lines, and the CR CR LF line ends a tool leaves
    // that writes "\r\n" through a file opened in text mode.
    const size_t second = block.find('\n') + 1;
    std::string crCrLf;
    for (char c : block + "3\n; by hand\n" + kIniSections)
        crCrLf += c == '\n' ? std::string("\r\r\n") : std::string(1, c);
    return {block,
            "\n\n" + block + kIniSections,
            block.substr(0, second) + "\n \t\n\f\n" + block.substr(second) + "\v\n3\n" + kIniSections,
            crCrLf,
            block + kIniSections,
            kUtf8Mark + block + kIniSections,
            kUtf8Mark + kIniSections,
            kUtf8Mark + kUtf8Mark + block + kUtf8Mark + kIniSections,
            Utf16WithMark(block + kIniSections, false),
            crBlock + "3\r; by hand\r[Contest]\rhost=h\r",
            block.substr(0, block.find('\n', block.find('\n') + 1) + 1) + "2 laps by hand\n[Other]\n"};
}

// Saving the options over the input as Corvane.ini rewrites the block and the thread count and keeps every
// line after the lines the reader takes as them (EndOfRunOptionLines), in the form and with the line ends the
// file was stored in (UTF-16 stays UTF-16); a file that cannot be read as text is not saved over. The saved
// file reads back as the options saved.
std::string CheckIniSave(const std::string& input, const std::string& workDir)
{
    const std::string text = Slurp(input);
    const std::string folder = workDir + "/ini";
    std::filesystem::create_directories(folder);
    const std::string ini = folder + "/Corvane.ini";
    FILE* out = std::fopen(ini.c_str(), "wb");
    if (!out)
        return "the ini file could not be written";
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    CCorvaneDoc* doc = &KeptDocument(1);
    doc->SetDefaultRunOptions();
    const CString startup = CCorvaneDoc::GetStartupDirectory();
    CCorvaneDoc::SetStartupDirectory(folder.c_str());
    const BOOL saved = doc->SaveRunOptions();
    CCorvaneDoc::SetStartupDirectory(startup);
    TextFileContent before;
    if (ReadTextFile(input.c_str(), &before) != 0) {
        if (saved)
            return "run options were saved over an ini file that cannot be read as text";
        return Slurp(ini) == text ? "" : "an ini file that cannot be read as text was changed";
    }
    if (!saved)
        return "run options could not be saved over an ini file";
    TextFileContent after;
    if (ReadTextFile(ini.c_str(), &after) != 0)
        return "the saved ini file cannot be read as text";
    // The block, then the machine's thread count on the line after it, then the lines kept.
    const std::string block = WrittenBy(workDir, "runoptions.block", [&doc](FILE* f) {
        doc->WriteRunOptions(f);
        doc->WriteRunThreads(f);
    });
    if (after.text.compare(0, block.size(), block) != 0)
        return "the saved ini file does not start with the options saved";
    const std::string kept = after.text.substr(block.size());
    if (kept.size() > before.text.size() ||
        before.text.compare(before.text.size() - kept.size(), kept.size(), kept) != 0)
        return "saving the run options changed the lines after their block";
    const size_t owned = EndOfRunOptionLines(before.text);
    if (before.text.size() - kept.size() > owned)
        return "saving the run options dropped a line that is not theirs";
    if (before.text.size() - kept.size() < owned)
        return "saving the run options left lines of theirs behind";
    if (after.form != before.form || (before.lineEndSeen && after.lineEnd != before.lineEnd))
        return "saving the run options changed how the file was stored";
    std::string stored;
    if ((before.form != TextFileForm::kSingleByte || before.lineEndSeen) &&
        (!EncodeTextFile(after.text, before.form, before.lineEnd, &stored) || Slurp(ini) != stored))
        return "saving the run options changed the bytes of the lines kept";
    CCorvaneDoc::SetStartupDirectory(folder.c_str());
    CCorvaneDoc* reread = &KeptDocument(2);
    reread->LoadRunOptions();
    CCorvaneDoc::SetStartupDirectory(startup);
    const std::string rereadBlock = WrittenBy(workDir, "runoptions.reread", [&reread](FILE* f) {
        reread->WriteRunOptions(f);
        reread->WriteRunThreads(f);
    });
    if (rereadBlock != block)
        return "the saved ini file does not read back as the options saved";
    return "";
}

bool Within(float value, float low, float high) { return value >= low && value <= high; }

std::string CheckRunOptions(const std::string& path, const std::string& workDir, bool* accepted)
{
    CCorvaneDoc* doc = &KeptDocument(2);
    doc->SetDefaultRunOptions();
    FILE* f = OpenTextFileToRead(path.c_str());
    if (!f)
        return "the input could not be opened";
    doc->ReadRunOptions(f);
    std::fclose(f);
    *accepted = true;
    const CCorvaneDoc& d = *doc;
    if (!Within(d.m_SaveInterval, kSaveIntervalMin, kSaveIntervalMax) ||
        !Within(d.m_SaveDistance, kSaveDistanceMin, kSaveDistanceMax) || !(d.m_MaxBodyRoll > 0.0f) ||
        !(d.m_MaxBodyRoll < 3.1416f) || !Within(d.m_MaxOffLine, kMaxOffLineMin, kMaxOffLineMax) ||
        !Within(d.m_YawTolerance, kYawToleranceMin, kYawToleranceMax) || !std::isfinite(d.m_RearSlipLimit) ||
        !std::isfinite(d.m_YawLimit) || !std::isfinite(d.m_ReservedValue) || d.m_SimRate != 1000.0f)
        return "run options outside what a run can use were taken";
    return CheckIniSave(path, workDir);
}

// ---- chart settings and data zones ----
std::vector<std::string> ChartSeeds(const std::string& workDir)
{
    CChartSettings settings(true);
    CDataZoneSet& zones = settings.m_ZoneSet;
    zones.m_ZoneType = 3;
    zones.m_Count = 3;
    const float limits[] = {0.0f, 1.0e-7f, 2.0e-7f, 50.0f, 60.0f, 125.5f};
    for (int i = 0; i < 3; ++i) {
        zones.m_Zones[i].SetLower(limits[2 * i]);
        zones.m_Zones[i].SetUpper(limits[2 * i + 1]);
    }
    return {WrittenBy(workDir, "chart.seed", [&settings](FILE* f) { settings.Write(f); })};
}

std::string CheckChart(const std::string& path, const std::string& workDir, bool* accepted)
{
    FILE* f = std::fopen(path.c_str(), "rt");
    if (!f)
        return "the input could not be opened";
    CChartSettings settings(true);
    try {
        settings.Read(f);
        *accepted = true;
    } catch (ErrorCode) {
        *accepted = false;
    }
    std::fclose(f);
    if (!*accepted)
        return "";
    ErrorCode code = 0;
    if (!settings.m_ZoneSet.Validate(&code))
        return "a zone set that fails its check was taken";
    const std::string saved = WrittenBy(workDir, "chart.written", [&settings](FILE* out) { settings.Write(out); });
    const std::string again = workDir + "/chart.resaved";
    FILE* out = std::fopen(again.c_str(), "wb");
    std::fwrite(saved.data(), 1, saved.size(), out);
    std::fclose(out);
    FILE* in = std::fopen(again.c_str(), "rt");
    CChartSettings reread(true);
    std::string problem;
    try {
        reread.Read(in);
        for (int i = 0; i < settings.m_ZoneSet.m_Count; ++i)
            if (reread.m_ZoneSet.m_Zones[i].m_Lower != settings.m_ZoneSet.m_Zones[i].m_Lower ||
                reread.m_ZoneSet.m_Zones[i].m_Upper != settings.m_ZoneSet.m_Zones[i].m_Upper)
                problem = "zone limits change when saved and read again";
    } catch (ErrorCode) {
        problem = "saved chart settings do not read again";
    }
    std::fclose(in);
    return problem;
}

// ---- report settings ----
std::vector<std::string> ReportSeeds(const std::string& workDir)
{
    CReportSpecs specs;
    specs.SetDefaults("Lap report");
    const std::string seed = WrittenBy(workDir, "report.seed", [&specs](FILE* f) { specs.Write(f); });
    return {seed, kUtf8Mark + seed};
}

std::string CheckReport(const std::string& path, const std::string& workDir, bool* accepted)
{
    CReportSpecs specs;
    specs.SetDefaults("Lap report");
    *accepted = specs.LoadFromFile(path.c_str()) != FALSE;
    if (!*accepted)
        return "";
    const std::string saved = workDir + "/Pagewell.resaved.INI";
    CReportSpecs again;
    if (!specs.SaveToFile(saved.c_str()) || !again.LoadFromFile(saved.c_str()))
        return "report settings that were read do not save and read again";
    return "";
}

const FuzzTarget kTargets[] = {
    {"document", DocumentSeeds, CheckDocument},
    {"track", TrackSeeds, CheckTrack},
    {"results", ResultsSeeds, CheckResults},
    {"sidefile", SideFileSeeds, CheckSideFile},
    {"engine", EngineSeeds, CheckEngine},
    {"runoptions", RunOptionSeeds, CheckRunOptions},
    {"chart", ChartSeeds, CheckChart},
    {"report", ReportSeeds, CheckReport},
};

}  // namespace

const FuzzTarget* FindFuzzTarget(const std::string& name)
{
    for (const FuzzTarget& target : kTargets)
        if (name == target.name)
            return &target;
    return nullptr;
}
