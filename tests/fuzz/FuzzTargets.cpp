// The readers the fuzz driver feeds, their seeds and what must hold of what they accept.
#include "FuzzTargets.h"

#include "ChartSettings.h"
#include "CorvaneDoc.h"
#include "PowerCurve.h"
#include "ReportSpecs.h"
#include "ResultsFile.h"
#include "RunOptionLimits.h"
#include "Track.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

namespace {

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

std::vector<std::string> NoSeeds(const std::string&) { return {}; }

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

// ---- document ----
std::string CheckDocument(const std::string& path, const std::string& workDir, bool* accepted)
{
    CCorvaneDoc* doc = &KeptDocument(0);
    *accepted = doc->ReadFile(path.c_str()) != FALSE;
    if (!*accepted)
        return "";
    ErrorCode code = 0;
    if (!doc->ValidateComponents(&code))
        return "an opened document fails its component checks";
    if (!doc->ValidateDocument(&code))
        return "";
    // A document that can be saved must open again.
    const std::string saved = workDir + "/document.resaved.cvn";
    if (!doc->WriteFile(saved.c_str(), FALSE))
        return "a complete document that opened could not be saved";
    if (!KeptDocument(1).ReadFile(saved.c_str()))
        return "a saved document does not open again";
    return "";
}

// ---- track ----
std::string CheckTrack(const std::string& path, const std::string& workDir, bool* accepted)
{
    std::unique_ptr<CTrack> track(new CTrack);
    *accepted = track->ReadFile(path.c_str()) == 0;
    if (!*accepted)
        return "";
    const std::string saved = workDir + "/track.resaved.tk";
    if (track->WriteFile(saved.c_str()) != 0)
        return "a track that opened could not be saved";
    std::unique_ptr<CTrack> again(new CTrack);
    if (again->ReadFile(saved.c_str()) != 0)
        return "a saved track does not open again";
    if (again->m_NumPoints != track->m_NumPoints || std::string(again->m_TrackName) != track->m_TrackName ||
        again->m_NumDivisions != track->m_NumDivisions)
        return "a saved track opens with other points, name or divisions";
    return "";
}

// ---- results side file ----
std::vector<std::string> ResultsSeeds(const std::string& workDir)
{
    CResults results;
    const int samples = 30;
    results.Allocate(samples + 2);
    for (int i = 0; i < samples; ++i) {
        CResultSample sample{};
        sample.division = i * 3;
        for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
            sample.Channel(id) = 2.0f * id + i;
        results.StoreSample(sample);
    }
    results.FinishLap(CLapSummary{95.0f, 110.0f, 160.0f, 8000.0f});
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
std::vector<std::string> RunOptionSeeds(const std::string& workDir)
{
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    doc->SetDefaultRunOptions();
    return {WrittenBy(workDir, "runoptions.seed", [&doc](FILE* f) { doc->WriteRunOptions(f); })};
}

bool Within(float value, float low, float high) { return value >= low && value <= high; }

std::string CheckRunOptions(const std::string& path, const std::string&, bool* accepted)
{
    CCorvaneDoc* doc = &KeptDocument(2);
    doc->SetDefaultRunOptions();
    FILE* f = std::fopen(path.c_str(), "rt");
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
    return "";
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
    return {WrittenBy(workDir, "report.seed", [&specs](FILE* f) { specs.Write(f); })};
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
    {"document", NoSeeds, CheckDocument},
    {"track", NoSeeds, CheckTrack},
    {"results", ResultsSeeds, CheckResults},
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
