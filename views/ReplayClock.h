// The lap replay's timing without a thread: the speed factor of the slider, the accumulator that turns
// elapsed wall-clock time into whole samples of the run, and the step of the cursor with its wrap from
// the last sample back to the first (both builds).
#pragma once

#include <cstdint>

// The slider's range and starting position; 50 is real time.
const int kReplaySpeedMin = 1;
const int kReplaySpeedMax = 100;
const int kReplaySpeedDefault = 50;
// The shortest sample interval a run records (s); also what an interval that is not a number becomes.
const float kReplayMinInterval = 0.001f;

// Replay time per wall-clock second at slider position p: 0.02 p up to 50 (0.02 .. 1), then 0.2 per
// step above it (1.2 at 51, 11 at 100). Positions outside the slider's range are taken at its ends.
float ReplaySpeedFactor(int position);

// Seconds between two tick counts (ms); right also across the counter's wrap.
inline float TickSeconds(uint32_t last, uint32_t now)
{
    return static_cast<float>(static_cast<uint32_t>(now - last)) * 0.001f;
}

// Replay time not yet turned into samples.
class CReplayClock {
public:
    // Adds `seconds` of wall-clock time at speed `factor` and returns how many whole sample intervals
    // (s) are now due; the rest stays for the next step.
    int Advance(float seconds, float factor, float interval);
    float Pending() const { return m_Accumulated; }
    void Reset() { m_Accumulated = 0.0f; }

private:
    float m_Accumulated = 0.0f;
};

// The cursor `steps` samples on from `cursor`, wrapping after `count` (the last sample) to 0.
int AdvanceSample(int cursor, int steps, int count);
