// Speed of the results store, as one line of key=value figures: the per-step sampling decision and
// recording of a two-minute run at 1000 Hz sampled every 0.01 s, then its side file written and read back.
//   results_bench [runs]
#include "ResultsFile.h"

#include "../BenchClock.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    if (runs < 1)
        return 2;
    // Sampling options passed unchanged both to ResultsCapacity and to every AddSample, so the
    // buffer is sized by the same settings that fill it.
    const CResultsSampling options{1, 0.01f, 0, 1.0f};
    const float timeStep = 0.001f;
    // 120000 steps of 0.001 s give the two-minute run. Distance grows by 0.15 per step, so it
    // reaches 18000 by the last step.
    const int steps = 120000;
    CResults results;

    double checksum = 0.0;
    const double start = BenchSeconds();
    for (int run = 0; run < runs; ++run) {
        // Reallocated at the start of each run, with capacity sized for a run of steps * timeStep
        // = 120 s.
        results.Allocate(ResultsCapacity(options, steps * timeStep, 0.0f));
        float distance = 0.0f;
        for (int step = 0; step < steps; ++step) {
            distance += 0.15f;
            results.AddSample(options, timeStep, distance, [&](CResultSample& sample) {
                for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
                    sample.Channel(id) = distance + id;
                sample.position = CVector3(distance, 0.0f, 0.0f);
                sample.angles = CVector3();
                // Advances one division every 20 steps, giving 0..5999 over the run.
                sample.division = step / 20;
            });
        }
        results.FinishLap(CLapSummary{steps * timeStep, 150.0f, 200.0f, 9000.0f});
        // Reading the speed channel after each run keeps the recording work in use. count is taken
        // as the last recorded index, so the printed total is count + 1.
        checksum += results.GetChannel(CHANNEL_SPEED)[results.count];
    }
    // Time per step is averaged over every run; for example, 20 runs cover 2.4 million steps.
    const double stepNs = (BenchSeconds() - start) * 1.0e9 / (double(runs) * steps);

    const std::string path = "results_bench.tmp";
    const double writeStart = BenchSeconds();
    // Each pass writes the final run's results to the same path, so the figure is the mean cost of
    // one write.
    for (int run = 0; run < runs; ++run)
        if (WriteResultsSideFile(results, path.c_str()) != 0)
            return 1;
    const double writeMs = (BenchSeconds() - writeStart) * 1.0e3 / runs;
    bool found = false;
    const double readStart = BenchSeconds();
    for (int run = 0; run < runs; ++run)
        if (ReadResultsSideFile(results, path.c_str(), &found) != 0)
            return 1;
    const double readMs = (BenchSeconds() - readStart) * 1.0e3 / runs;
    // The temporary file is removed only after the last read.
    std::remove(path.c_str());

    std::printf("results_samples=%d ns_per_step=%.2f file_write_ms=%.3f file_read_ms=%.3f checksum=%.6g\n",
                results.count + 1, stepNs, writeMs, readMs, checksum);
    return 0;
}
