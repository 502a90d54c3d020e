// CPublishedPosition: the car's position on the track as a run's worker publishes it while it steps, for
// the window that draws the car to read at any time without a lock: both coordinates travel in one atomic
// word, so a reader gets a pair the worker published, never half of one and half of another.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

class CPublishedPosition {
public:
    // From the worker: the car's x and y (ft). A position that is not finite is published as none.
    void Publish(float x, float y)
    {
        m_Word.store(std::isfinite(x) && std::isfinite(y) ? Pack(x, y) : kNone, std::memory_order_release);
    }
    // The last position published into xy; false, and xy untouched, while there is none.
    bool Read(float* xy) const
    {
        const uint64_t word = m_Word.load(std::memory_order_acquire);
        if (word == kNone)
            return false;
        const uint32_t halves[2] = {static_cast<uint32_t>(word), static_cast<uint32_t>(word >> 32)};
        std::memcpy(xy, halves, sizeof halves);
        return true;
    }

private:
    // Two not-a-number halves: no finite pair packs to it.
    static constexpr uint64_t kNone = ~uint64_t(0);

    static uint64_t Pack(float x, float y)
    {
        uint32_t halves[2];
        const float xy[2] = {x, y};
        std::memcpy(halves, xy, sizeof halves);
        return halves[0] | (static_cast<uint64_t>(halves[1]) << 32);
    }

    std::atomic<uint64_t> m_Word{kNone};
    static_assert(std::atomic<uint64_t>::is_always_lock_free, "the position is read without a lock");
};
