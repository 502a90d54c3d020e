// The replay's speed factor, accumulator and cursor step (both builds).
#include "ReplayClock.h"

#include <cmath>

namespace {

const int kRealTimePosition = 50;
const float kSlowStep = 0.02f;  // replay seconds per wall-clock second per position, up to 50
const float kFastStep = 0.2f;   // the same above 50

}  // namespace

float ReplaySpeedFactor(int position)
{
    if (position < kReplaySpeedMin)
        position = kReplaySpeedMin;
    if (position > kReplaySpeedMax)
        position = kReplaySpeedMax;
    if (position <= kRealTimePosition)
        return kSlowStep * position;
    return (position - kRealTimePosition) * kFastStep + 1.0f;
}

int CReplayClock::Advance(float seconds, float factor, float interval)
{
    if (!(interval >= kReplayMinInterval))
        interval = kReplayMinInterval;
    if (seconds > 0.0f && factor > 0.0f)
        m_Accumulated += factor * seconds;
    if (!(m_Accumulated >= interval))
        return 0;
    // Whole intervals at once: a long stall must not turn into a long loop.
    const float due = std::floor(m_Accumulated / interval);
    m_Accumulated -= due * interval;
    if (m_Accumulated < 0.0f)
        m_Accumulated = 0.0f;
    return due < 2147483647.0f ? static_cast<int>(due) : 2147483647;
}

int AdvanceSample(int cursor, int steps, int count)
{
    if (count < 0)
        return 0;
    const long long span = static_cast<long long>(count) + 1;
    long long at = cursor < 0 ? 0 : (cursor > count ? count : cursor);
    at = (at + (steps > 0 ? steps : 0)) % span;
    return static_cast<int>(at);
}
