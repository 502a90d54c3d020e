// docrun_bench [--threads N] [document.cvn]: opens a vehicle document as File Open does, runs its two laps on
// N threads (by default the document's run option) and prints one line of figures (the lap run's own, as
// laprun_bench gives them, and a digest of what the run left, the same for every thread count).
// docrun_bench [--threads N] --adversarial [document.cvn] [track.TK]: the same document (the Formula 1 fixture by
// default) on the longest built-in track (or the one given), once as it is and once with each component
// at each end of its valid ranges, one line a run, then one line with the longest run.
#include "../BenchDigest.h"
#include "AI.h"
#include "CorvaneDoc.h"
#include "DocumentRun.h"
#include "RunDocument.h"
#include "SimSpeculation.h"
#include "SimTest.h"
#include "Track.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Used when no document path is given, both for the plain run and for --adversarial.
const char kDefaultDocument[] = "tests/fixtures/formula1_monaco.cvn";
// Relative to the working directory; LongestTrack scans it and RunAdversarial falls back to it
// when no track is given.
const char kTrackFolder[] = "res/tracks/DEFTRACKS";

// What RunAndPrint hands back: the adversarial tally ranks runs by `cpu` and counts `finished`,
// and main turns `finished` into its exit code.
struct RunFigures {
    double cpu;  // s of the processor, which a busy machine changes less than the wall clock
    bool finished;
};

// Set only by main, which clamps the argument to 1..kMaxRunThreads, so any value above 0 is
// already in range.
int g_Threads = 0;  // --threads N; 0 leaves the document's run option

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Runs the document's two laps and prints its line, `what` first when given.
RunFigures RunAndPrint(CCorvaneDoc& doc, const char* what)
{
    doc.SetUnits(0);
    std::unique_ptr<CRunDocument> run(new CRunDocument);
    FillRunDocument(doc, *run);
    // Overrides the thread count FillRunDocument copied from the document's run option.
    if (g_Threads > 0)
        run->m_RunThreads = g_Threads;

    using Clock = std::chrono::steady_clock;
    // Both clocks start before SimInit, so line_ms covers initialisation and result sizing, and
    // wall_s and cpu_s cover the whole run.
    const double cpu0 = CpuSeconds();
    const auto t0 = Clock::now();
    const BOOL ok = SimInit(run.get());
    if (ok)
        SizeRunResults(run.get());
    const auto t1 = Clock::now();
    // Counts the transitions that start in SEARCH_NEXT, that is the records driven forward;
    // replays of braking zones are not counted.
    long forward = 0;
    if (ok)
        for (;;) {
            // The state is read before SimStep, so each transition is credited to the state it
            // starts in.
            forward += g_SearchState == SEARCH_NEXT;
            if (!SimStep())
                break;
        }
    const auto t2 = Clock::now();
    const double cpu = CpuSeconds() - cpu0;
    const double lineMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const double wall = std::chrono::duration<double>(t2 - t0).count();
    // The +1 counts the record under way when the loop ends; two physics steps a record, e.g.
    // forward=999 with a 0.001 s step gives 1000*2*0.001 = 2 s.
    const double sim = static_cast<double>(forward + 1) * 2.0 * g_TimeStep;
    // Physics steps, forward and replayed: two a record.
    const long steps = 2 * g_RunRecordCount;
    // The records run per foot of track, what the run's work bound allows per foot.
    const double length = doc.m_Track.m_Length;
    // When `what` is given the line starts "run=<what> "; the temporary std::string lives to the
    // end of the full expression, so its c_str() stays valid through printf. records_per_ft is 0
    // for a track of no positive length, and ratio is simulated over wall seconds.
    std::printf("%s%sthreads=%d track=%s car=%s lap_s=%.3f sim_s=%.2f steps=%ld records_per_ft=%.0f line_ms=%.1f "
                "wall_s=%.3f cpu_s=%.3f steps_per_s=%.0f ratio=%.1f status=%s failure=\"%s\" digest=%016llx\n",
                what ? "run=" : "", what ? (std::string(what) + " ").c_str() : "", run->m_RunThreads,
                doc.m_TrackType.GetText(), doc.m_VehicleType.GetText(), g_AI.s.bestlap_time, sim, steps,
                length > 0.0 ? g_RunRecordCount / length : 0.0, lineMs, wall, cpu, steps / cpu, sim / wall,
                GetRunStatusText(g_RunStatus), GetRunFailureText(g_RunFailure),
                static_cast<unsigned long long>(RunDigest(*run)));
    // Flushed so that each line reaches a pipe as soon as its run ends, before the next run of the
    // adversarial series starts.
    std::fflush(stdout);
    const bool finished = g_AI.s.Done != 0;
    // The AI's document, track and model pointers are cleared before returning, when `run` is
    // destroyed.
    g_AI.m_pDoc = nullptr;
    g_AI.m_pTrack = nullptr;
    g_AI.m_pModelDoc = nullptr;
    return {cpu, finished};
}

bool OpenDocument(CCorvaneDoc& doc, const char* path)
{
    // Filled by OpenDocumentHeadless when it fails and printed with the path, so a refused
    // document shows its reason.
    ErrorCode code = 0;
    if (!OpenDocumentHeadless(doc, path, &code)) {
        std::fprintf(stderr, "cannot run %s (code %d)\n", path, static_cast<int>(code));
        return false;
    }
    return true;
}

// The longest of the built-in tracks.
std::string LongestTrack()
{
    // Stays empty when the folder cannot be opened or no file in it reads; RunAdversarial then
    // returns 1.
    std::string longest;
    float length = 0.0f;
    DIR* dir = opendir(kTrackFolder);
    if (!dir)
        return longest;
    while (dirent* entry = readdir(dir)) {
        const size_t n = std::strlen(entry->d_name);
        // Keeps names ending in ".TK" (case as written) with at least one character before it:
        // "Monza.TK" has n=8 and compares from index 5.
        if (n < 4 || std::strcmp(entry->d_name + n - 3, ".TK") != 0)
            continue;
        const std::string path = std::string(kTrackFolder) + "/" + entry->d_name;
        std::unique_ptr<CTrack> track(new CTrack);
        // A fresh CTrack for each file, so nothing carries over between reads; ReadFile returns 0
        // on success, and the strict > keeps the first of equally long tracks.
        if (track->ReadFile(path.c_str()) == 0 && track->m_Length > length) {
            length = track->m_Length;
            longest = path;
        }
    }
    closedir(dir);
    return longest;
}

// One end of a component's ranges, set on all its corners or axles.
struct Extreme {
    // Printed with "_low" or "_high" appended as the run's name.
    const char* name;
    // Sets the component to its low end when `high` is false and to its high end when it is true,
    // on the document passed in.
    void (*apply)(CCorvaneDoc& doc, bool high);
};

// N is deduced from the array, so the setter reaches every element of the document's corner or
// axle array whatever its size.
template <typename Part, size_t N> void EachPart(Part (&parts)[N], void (*set)(Part&, bool), bool high)
{
    for (Part& part : parts)
        set(part, high);
}

// RunAdversarial runs each entry twice, low then high, each time on a freshly opened document. The
// lambdas capture nothing, so they convert to the plain function pointers Extreme holds.
const Extreme kExtremes[] = {
    {"brakes",
     [](CCorvaneDoc& d, bool high) {
         EachPart<CBrake>(d.m_Suspension.m_Brake,
                          [](CBrake& b, bool h) {
                              b.m_Diameter = h ? 15.0f : 5.0f;
                              b.m_Thickness = h ? 2.0f : 0.25f;
                              b.m_PadArea = h ? 20.0f : 2.5f;
                              b.m_Friction = h ? 0.7f : 0.2f;
                          },
                          high);
     }},
    {"brake_system",
     [](CCorvaneDoc& d, bool high) {
         d.m_Suspension.m_BrakeSystem.m_Bias = high ? 0.8f : 0.2f;
         d.m_Suspension.m_BrakeSystem.m_PedalGain = high ? 1440000.0f : 14400.0f;
     }},
    {"steering",
     [](CCorvaneDoc& d, bool high) {
         d.m_Steer.m_MaxLock = high ? 1.5707964f : 0.17453294f;
         d.m_Steer.m_Ratio = high ? 50.0f : 0.5f;
         d.m_Steer.m_Rate = high ? 6.2831855f : 1.7453293f;
     }},
    {"grip",
     [](CCorvaneDoc& d, bool high) {
         EachPart<CTire>(d.m_Suspension.m_Tires,
                         [](CTire& t, bool h) {
                             t.m_LatPeak = t.m_LonPeak = h ? 6.0f : 0.5f;
                             t.m_PeakFactor = h ? 1.5f : 0.5f;
                         },
                         high);
     }},
    {"tire_curve",
     [](CCorvaneDoc& d, bool high) {
         EachPart<CTire>(d.m_Suspension.m_Tires,
                         [](CTire& t, bool h) {
                             t.m_LatSlope = t.m_LonSlope = h ? 500.0f : 1.0f;
                             t.m_Shape = t.m_Stiffness = h ? 2.0f : 0.01f;
                             t.m_Curvature = h ? 2.0f : -2.0f;
                             t.m_CamberSlope = h ? 10.0f : 0.5f;
                             t.m_GrowthPerRpm = h ? 1.0f : 0.0f;
                         },
                         high);
     }},
    {"tire_size",
     [](CCorvaneDoc& d, bool high) {
         EachPart<CTire>(d.m_Suspension.m_Tires,
                         [](CTire& t, bool h) {
                             t.m_SpringRate = h ? 10000.0f : 50.0f;
                             t.m_Diameter = h ? 40.0f : 12.0f;
                             t.m_Width = h ? 30.0f : 5.0f;
                             t.m_StaticToe = h ? 6.0f : 0.0f;
                             t.m_StaticCamber = h ? 6.0f : -6.0f;
                             t.m_Pressure = h ? 35.0f : 1.0f;
                         },
                         high);
     }},
    {"springs",
     [](CCorvaneDoc& d, bool high) {
         EachPart<CSpring>(d.m_Suspension.m_Spring,
                           [](CSpring& s, bool h) {
                               // The type is forced along with the rate, whatever spring type the
                               // document had.
                               s.m_Type = SPRING_RATE;
                               s.m_Rate = h ? 4000.0f : 1.0f;
                           },
                           high);
     }},
    {"dampers",
     [](CCorvaneDoc& d, bool high) {
         EachPart<CDamper>(d.m_Suspension.m_Damper,
                           [](CDamper& p, bool h) {
                               p.m_BumpForce = p.m_ReboundForce = h ? 600.0f : 1.0f;
                               p.m_BumpVelocity = p.m_ReboundVelocity = h ? 100.0f : 0.1f;
                               p.m_BumpSlope = p.m_ReboundSlope = h ? 200.0f : 1.0f;
                           },
                           high);
     }},
    {"geometry",
     [](CCorvaneDoc& d, bool high) {
         EachPart<CGeometry>(d.m_Suspension.m_Geometry,
                             [](CGeometry& g, bool h) {
                                 // The custom flags are cleared for both spring and damper along
                                 // with the bellcrank ratios and distances.
                                 g.m_SpringCustom = g.m_DamperCustom = 0;
                                 g.m_SpringBellcrank = g.m_DamperBellcrank = h ? 1.4f : 0.4f;
                                 g.m_SpringD1 = g.m_DamperD1 = h ? 36.0f : 1.0f;
                                 g.m_SpringD2 = g.m_DamperD2 = h ? 36.0f : 1.0f;
                                 g.m_MaxTravel = h ? 24.0f : 4.0f;
                             },
                             high);
     }},
    {"rollbars",
     [](CCorvaneDoc& d, bool high) {
         EachPart<CRollbar>(d.m_Suspension.m_Rollbar,
                            [](CRollbar& r, bool h) {
                                r.m_BarLength = h ? 60.0f : 6.0f;
                                r.m_OuterDiameter = h ? 2.0f : 0.1f;
                                r.m_InnerDiameter = 0.0f;
                                r.m_ArmLength = h ? 12.0f : 0.0f;
                                // CalcRate runs after the bar's dimensions are set, so the rate
                                // follows the new length, diameters and arm.
                                r.m_Rate = r.CalcRate();
                            },
                            high);
     }},
};

// Returns 1 only when the track or document cannot be read; refused or unfinished variants still
// end in 0 and show only in the summary line.
int RunAdversarial(const char* documentPath, std::string trackPath)
{
    // An empty path, that is no fourth argument, means the longest built-in track.
    if (trackPath.empty())
        trackPath = LongestTrack();
    std::unique_ptr<CCorvaneDoc> base(new CCorvaneDoc);
    if (trackPath.empty() || !OpenDocument(*base, documentPath))
        return 1;
    // The track is read into the base document once; each variant copies it from here instead of
    // reading the file again.
    if (base->m_Track.ReadFile(trackPath.c_str()) != 0) {
        std::fprintf(stderr, "cannot read %s\n", trackPath.c_str());
        return 1;
    }
    // The track type keeps its index but takes the path as its text, which is what RunAndPrint
    // prints as track=.
    base->m_TrackType.SetValue(base->m_TrackType.GetIndex(), trackPath.c_str(), FALSE);
    // Marked invalid because the race line belonged to the document's own track, not the one just
    // read.
    base->m_RaceLine.Invalidate();
    std::string longestName = "none";
    double longest = 0.0;
    int runs = 0, finished = 0, refused = 0;
    // Validates first: a refused variant prints its code, is counted and never run, so it cannot
    // become the longest. The longest is judged by processor seconds, and the strict > keeps the
    // first of equal runs.
    auto runOne = [&](CCorvaneDoc& doc, const std::string& name) {
        ErrorCode code = 0;
        if (!doc.ValidateDocument(&code)) {
            std::printf("run=%s refused code=%d\n", name.c_str(), static_cast<int>(code));
            ++refused;
            return;
        }
        const RunFigures figures = RunAndPrint(doc, name.c_str());
        ++runs;
        finished += figures.finished ? 1 : 0;
        if (figures.cpu > longest) {
            longest = figures.cpu;
            longestName = name;
        }
    };
    runOne(*base, "as_is");
    for (const Extreme& extreme : kExtremes)
        for (bool high : {false, true}) {
            // Reopened from the file for every variant, so each run differs from the document in
            // one extreme only.
            std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
            if (!OpenDocument(*doc, documentPath))
                return 1;
            doc->m_Track = base->m_Track;
            doc->m_TrackType = base->m_TrackType;
            doc->m_RaceLine.Invalidate();
            extreme.apply(*doc, high);
            runOne(*doc, std::string(extreme.name) + (high ? "_high" : "_low"));
        }
    // The closing line: how many variants ran, finished and were refused, and which one took the
    // most processor time.
    std::printf("track=%s runs=%d finished=%d refused=%d longest_cpu_s=%.3f longest=%s\n", trackPath.c_str(), runs,
                finished, refused, longest, longestName.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // --threads is recognised only as the first argument and needs a value, e.g. "--threads 0"
    // becomes 1. argv[2] takes the program name and argv moves up two, so the rest parses as if
    // the option were absent.
    if (argc > 2 && std::strcmp(argv[1], "--threads") == 0) {
        g_Threads = std::max(1, std::min(kMaxRunThreads, std::atoi(argv[2])));
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    // Accepted only after the optional --threads, with the document and track paths as its
    // following arguments.
    if (argc > 1 && std::strcmp(argv[1], "--adversarial") == 0)
        return RunAdversarial(argc > 2 ? argv[2] : kDefaultDocument, argc > 3 ? argv[3] : "");
    const char* path = argc > 1 ? argv[1] : kDefaultDocument;
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    if (!OpenDocument(*doc, path))
        return 1;
    const RunFigures figures = RunAndPrint(*doc, nullptr);
    // Exit 0 when the laps were driven and 2 when not; 1 is returned above when the document
    // cannot be opened.
    return figures.finished ? 0 : 2;
}
