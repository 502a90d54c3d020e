// CPublishedValue: a value that one thread publishes again and again while others read it, each reader
// getting a value as it was published, never a mix of two publications nor one half written. A run's
// worker publishes so what its dialog draws.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

// A sequence lock over a copy of the value in 32-bit atomic words. The one writer never waits: a
// publication is a copy of the words and two stores of the sequence (plain moves on x86). A reader copies
// again when a publication went on under it.
template <class T>
class CPublishedValue {
public:
    CPublishedValue() = default;
    CPublishedValue(const CPublishedValue&) = delete;
    CPublishedValue& operator=(const CPublishedValue&) = delete;

    // The writer's side: one thread at a time.
    void Publish(const T& value)
    {
        uint32_t words[kWords];
        std::memcpy(words, &value, sizeof value);
        const uint32_t sequence = BeginWrite();
        m_Present.store(1u, std::memory_order_release);
        for (int k = 0; k < kWords; ++k)
            m_Words[k].store(words[k], std::memory_order_release);
        EndWrite(sequence);
    }
    // Nothing published any more.
    void Clear()
    {
        const uint32_t sequence = BeginWrite();
        m_Present.store(0u, std::memory_order_release);
        EndWrite(sequence);
    }

    // Any thread: the value last published; false, and `value` untouched, when there is none, or when
    // the writer published so often meanwhile that no whole copy could be had.
    bool Read(T& value) const
    {
        uint32_t words[kWords];
        for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
            const uint32_t before = m_Sequence.load(std::memory_order_acquire);
            if (before & 1u)
                continue;  // a publication is under way
            const uint32_t present = m_Present.load(std::memory_order_acquire);
            for (int k = 0; k < kWords; ++k)
                words[k] = m_Words[k].load(std::memory_order_acquire);
            if (m_Sequence.load(std::memory_order_relaxed) != before)
                continue;
            if (!present)
                return false;
            std::memcpy(static_cast<void*>(&value), words, sizeof value);
            return true;
        }
        return false;
    }

private:
    static_assert(std::is_trivially_copyable<T>::value && sizeof(T) % 4 == 0,
                  "a published value is copied as 32-bit words");
    static const int kWords = static_cast<int>(sizeof(T) / 4);
    static const int kReadAttempts = 1000;

    // The sequence is odd while the words change. Each word's release store, read by an acquire load,
    // makes a reader that saw a word of a later publication see that publication's odd sequence too.
    uint32_t BeginWrite()
    {
        const uint32_t sequence = m_Sequence.load(std::memory_order_relaxed);
        m_Sequence.store(sequence + 1, std::memory_order_relaxed);
        return sequence;
    }
    void EndWrite(uint32_t sequence) { m_Sequence.store(sequence + 2, std::memory_order_release); }

    std::atomic<uint32_t> m_Sequence{0};
    std::atomic<uint32_t> m_Present{0};
    std::atomic<uint32_t> m_Words[kWords] = {};
};
