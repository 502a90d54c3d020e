// fidelity_bench [tracks folder] [car] [track] [seeds]: how far the lap run's figures depend on its time
// step, for the Formula 1 rows and a street car (the CRX rows). For each car, on Monza, Silverstone, Spa
// and a 300 ft circle (150 ft radius): the lap at the normal step and with the whole model stepped at 4 kHz (with their
// difference in percent; 0 when a run did not finish, and its end is printed), the real-time ratio of the
// normal run, and from that run's samples (every 0.01 s, the run options' default): the share of
// cornering samples (speed x yaw rate at least 0.3 g) in which a tire carries under 20 lb, and the mean
// and peak deceleration (g) of the heaviest braking zone (the one that takes off the most speed).
// Then the top speed on a long straight against the speed at which the drive meets drag and rolling
// resistance. One line of key=value figures; no pass or fail. Run it from the worktree root. A car (f1 or
// street) and a track (monza, silverstone, spa, circle, or top for the top speed alone) limit it to those.
// The laps depend on the run's random draws (missed shifts): with a number of seeds, each lap is run with the
// seeds 2, 3, ... (2 is the run's own) and the lap figures are their means, with the spread (largest less
// smallest) of each step's laps; the other figures stay those of seed 2.
#include "../BenchCars.h"
#include "AI.h"
#include "MYMATH.h"
#include "ResultSample.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TopSpeedFixture.h"
#include "Units.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const float kNormalRate = 1000.0f;   // Hz
const float kFineRate = 4000.0f;     // Hz
const float kCircleRadius = 150.0f;  // ft
const float kCorneringG = 0.3f;
const float kLightLoad = 20.0f;  // lb
const long kTransitionGuard = 50000000;
const int kRunSeed = 2;  // the seed SimInit gives every run

struct BenchCar {
    const char* name;
    CRunPresetIds ids;
};

struct RunFigures {
    bool finished = false;
    float lap = 0.0f, ratio = 0.0f;
    float lightShare = 0.0f;
    float brakeMeanG = 0.0f, brakePeakG = 0.0f;
    std::string end;
};

// The document for a car on a track file, or on the circle when the path is empty; null when the file
// cannot be read.
std::unique_ptr<CRunDocument> MakeRun(const BenchCar& car, const std::string& track, float rate)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    if (ApplyRunPresets(*doc, car.ids, track.empty() ? nullptr : track.c_str()) != 0)
        return nullptr;
    if (track.empty())
        track_fixtures::MakeCircleCourse(doc->m_Track, kCircleRadius);
    doc->m_SimRate = rate;
    return doc;
}

// Share of cornering samples of the timed lap with a tire under kLightLoad.
float LightShare(const CResults& r, int n)
{
    const float* speed = r.GetChannel(CHANNEL_SPEED);
    const float* yawRate = r.GetChannel(CHANNEL_YAW_RATE);
    long cornering = 0, light = 0;
    for (int i = 0; i < n; ++i) {
        const float lateral = speed[i] / SpeedInMph(1.0f) * yawRate[i] * kDegreesToRadians / kGravity;
        if (std::fabs(lateral) < kCorneringG)
            continue;
        ++cornering;
        for (int c = 0; c < NUM_CORNERS; ++c)
            if (r.GetChannel(CornerChannelId(c, CORNER_VERTICAL_LOAD))[i] < kLightLoad) {
                ++light;
                break;
            }
    }
    return cornering ? static_cast<float>(light) / cornering : 0.0f;
}

// The braking zone (a run of samples with the brake on) that takes off the most speed: its mean
// deceleration (speed lost over its time) and its peak, in g.
void HeaviestBraking(const CResults& r, int n, float dt, RunFigures& out)
{
    const float* brake = r.GetChannel(CHANNEL_BRAKE);
    const float* speed = r.GetChannel(CHANNEL_SPEED);
    const float* longAcc = r.GetChannel(CHANNEL_LONG_ACC);
    float bestLoss = 0.0f;
    for (int i = 0; i < n;) {
        if (brake[i] <= 0.0f) {
            ++i;
            continue;
        }
        int j = i;
        float peak = 0.0f;
        while (j < n && brake[j] > 0.0f) {
            peak = std::fmax(peak, -longAcc[j]);
            ++j;
        }
        const float loss = (speed[i] - speed[j - 1]) / SpeedInMph(1.0f);  // ft/s
        if (loss > bestLoss) {
            bestLoss = loss;
            out.brakeMeanG = loss / ((j - i) * dt) / kGravity;
            out.brakePeakG = peak;
        }
        i = j;
    }
}

RunFigures Run(const BenchCar& car, const std::string& track, float rate, int seed, bool analyse)
{
    RunFigures out;
    std::unique_ptr<CRunDocument> doc = MakeRun(car, track, rate);
    if (!doc) {
        out.end = "UNREADABLE";
        return out;
    }
    const auto start = std::chrono::steady_clock::now();
    long transitions = 0, forward = 0;
    if (SimInit(doc.get())) {
        // Nothing draws before the first step: seeding again here is as if SimInit had used this seed.
        SeedRandom(g_AI.m_Random, seed);
        // The search's replays go back over the same time at any step: records per forward record grow
        // with the rate, and the work before the first forward record with its square.
        const long k = static_cast<long>(rate / kNormalRate + 0.5f);
        g_RunLimits.recordsPerForward *= k;
        g_RunLimits.workAllowance *= k * k;
        SizeRunResults(doc.get());
        for (; transitions < kTransitionGuard; ++transitions) {
            forward += g_SearchState == SEARCH_NEXT;
            if (!SimStep())
                break;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.finished = g_AI.s.Done != 0;
    out.end = out.finished ? "FINISHED" : GetRunFailureText(g_RunFailure);
    out.lap = out.finished ? g_AI.s.bestlap_time : 0.0f;
    out.ratio = wall > 0.0 ? static_cast<float>((forward + 1) * 2.0 * g_TimeStep / wall) : 0.0f;
    if (out.finished && analyse) {
        const CResults& r = doc->m_Results;
        out.lightShare = LightShare(r, r.count + 1);
        HeaviestBraking(r, r.count + 1, doc->m_SaveInterval, out);
    }
    return out;
}

// Top speed on the long straight (ft/s) and the hand computation's.
void TopSpeed(const BenchCar& car, float* top, float* expected)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    *top = *expected = 0.0f;
    if (ApplyRunPresets(*doc, car.ids, nullptr) != 0)
        return;
    doc->m_ShiftAccuracy = 100.0f;
    top_speed::MakeLongStadium(doc->m_Track);
    if (!SimInit(doc.get()))
        return;
    int gear = 0;
    *expected = top_speed::HandComputation(*doc).TopSpeed(&gear);
    for (long guard = 0; g_AI.s.Laps == 0 && guard < kTransitionGuard; ++guard) {
        if (!SimStep())
            break;
        *top = std::fmax(*top, g_AI.m_BodyVel.x);
    }
}

float PercentOff(float value, float reference)
{
    return reference > 0.0f && value > 0.0f ? 100.0f * (value - reference) / reference : 0.0f;
}

// The laps of `seeds` runs from seed 2 on: their mean and spread, 0 when any run did not finish (the first
// run that did not finish is returned as `first`, or seed 2's run).
struct SeededLaps {
    RunFigures first;
    float mean = 0.0f, spread = 0.0f;
};

SeededLaps RunSeeds(const BenchCar& car, const std::string& track, float rate, int seeds, bool analyse)
{
    SeededLaps out;
    float sum = 0.0f, lo = 0.0f, hi = 0.0f;
    for (int i = 0; i < seeds; ++i) {
        const RunFigures run = Run(car, track, rate, kRunSeed + i, analyse && i == 0);
        if (i == 0 || !run.finished)
            out.first = run;
        if (!run.finished)
            return out;
        sum += run.lap;
        lo = i == 0 ? run.lap : std::fmin(lo, run.lap);
        hi = i == 0 ? run.lap : std::fmax(hi, run.lap);
    }
    out.mean = sum / seeds;
    out.spread = hi - lo;
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "res/tracks/DEFTRACKS";
    const std::string onlyCar = argc > 2 ? argv[2] : "", onlyTrack = argc > 3 ? argv[3] : "";
    const int seeds = argc > 4 && std::atoi(argv[4]) > 1 ? std::atoi(argv[4]) : 1;
    const BenchCar cars[] = {{"f1", CRunPresetIds()}, {"street", StreetCarRows()}};
    const struct {
        const char* key;
        const char* file;  // empty: the circle
    } tracks[] = {{"monza", "Monza.TK"}, {"silverstone", "Silverstone.TK"}, {"spa", "Spa.TK"}, {"circle", ""}};

    for (const BenchCar& car : cars) {
        if (!onlyCar.empty() && onlyCar != car.name)
            continue;
        for (const auto& track : tracks) {
            if (!onlyTrack.empty() && onlyTrack != track.key)
                continue;
            const std::string path = *track.file ? folder + "/" + track.file : std::string();
            const SeededLaps normalLaps = RunSeeds(car, path, kNormalRate, seeds, true);
            const SeededLaps fineLaps = RunSeeds(car, path, kFineRate, seeds, false);
            const RunFigures& normal = normalLaps.first;
            const RunFigures& fine = fineLaps.first;
            const std::string key = std::string(car.name) + "_" + track.key;
            std::printf("%s_lap_s=%.3f %s_lap_4khz_s=%.3f %s_step_effect_pct=%.2f %s_ratio=%.1f "
                        "%s_light_tire_share=%.4f %s_brake_mean_g=%.2f %s_brake_peak_g=%.2f ",
                        key.c_str(), normalLaps.mean, key.c_str(), fineLaps.mean, key.c_str(),
                        PercentOff(normalLaps.mean, fineLaps.mean), key.c_str(), normal.ratio, key.c_str(),
                        normal.lightShare, key.c_str(), normal.brakeMeanG, key.c_str(), normal.brakePeakG);
            if (seeds > 1)
                std::printf("%s_seeds=%d %s_lap_spread_s=%.3f %s_lap_4khz_spread_s=%.3f ", key.c_str(), seeds,
                            key.c_str(), normalLaps.spread, key.c_str(), fineLaps.spread);
            if (!normal.finished || !fine.finished)
                std::printf("%s_end=\"%s\" %s_end_4khz=\"%s\" ", key.c_str(), normal.end.c_str(), key.c_str(),
                            fine.end.c_str());
            std::fflush(stdout);
        }
        if (!onlyTrack.empty() && onlyTrack != "top")
            continue;
        float top = 0.0f, expected = 0.0f;
        TopSpeed(car, &top, &expected);
        std::printf("%s_top_mph=%.1f %s_power_limit_mph=%.1f %s_top_off_pct=%.2f ", car.name, SpeedInMph(top), car.name,
                    SpeedInMph(expected), car.name, PercentOff(top, expected));
    }
    std::printf("\n");
    return 0;
}
