// A reader of a results store on a thread of its own, as the live run dialog reads the store while the
// run writes it: the newest sample over and over, each checked, until the run is done.
#pragma once

#include "Results.h"

#include <atomic>
#include <thread>

namespace store_reader {

// What a reader saw.
struct Tally {
    long reads = 0;   // samples read
    long broken = 0;  // samples read that the check refused
};

// Reads `results`' newest sample over and over until `done`, checking each with `check(index, sample)`;
// `started` is set once the first read was made.
template <class Check>
std::thread Start(const CResults& results, std::atomic<bool>& started, const std::atomic<bool>& done, Tally& tally,
                  Check check)
{
    return std::thread([&results, &started, &done, &tally, check] {
        int index = -1;
        CResultSample sample;
        do {
            if (results.ReadNewestSample(index, sample)) {
                ++tally.reads;
                tally.broken += check(index, sample) ? 0 : 1;
            }
            started.store(true);
            std::this_thread::yield();  // a reader among others on a busy machine
        } while (!done.load());
    });
}

// The writer's latch: returns once `flag` is set.
inline void WaitUntil(const std::atomic<bool>& flag)
{
    while (!flag.load())
        std::this_thread::yield();
}

}  // namespace store_reader
