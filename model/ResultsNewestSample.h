// CNewestSample: the newest sample a results store took, published whole for readers on other threads
// (the live run dialog) while the run goes on writing, and rewriting as the search replays, the store's
// arrays.
#pragma once

#include "ResultSample.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

// A sequence lock over a copy of one sample and its index. The writer never waits: a publication is a
// copy of 76 words and two stores of the sequence (plain moves on x86). A reader copies again when a
// publication went on under it, so that it only ever sees a sample as the store took it, never a mix of
// two nor one half written.
class CNewestSample {
public:
    CNewestSample() { Clear(); }
    CNewestSample(const CNewestSample&) = delete;
    CNewestSample& operator=(const CNewestSample&) = delete;

    // The writer's side (the thread that runs the store).
    void Publish(int index, const CResultSample& sample)
    {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&sample);
        const uint32_t sequence = BeginWrite();
        m_Words[0].store(static_cast<uint32_t>(index), std::memory_order_release);
        for (int k = 1; k < kWords; ++k) {
            uint32_t word;
            std::memcpy(&word, bytes + 4 * (k - 1), sizeof word);
            m_Words[k].store(word, std::memory_order_release);
        }
        EndWrite(sequence);
    }
    // No sample any more (the store was emptied or allocated afresh).
    void Clear()
    {
        const uint32_t sequence = BeginWrite();
        m_Words[0].store(static_cast<uint32_t>(-1), std::memory_order_release);
        EndWrite(sequence);
    }
    // Exchanges the published samples; neither may be in use by another thread.
    void Swap(CNewestSample& other)
    {
        int mine = -1, theirs = -1;
        CResultSample kept, taken;
        const bool hadMine = Read(mine, kept), hadTheirs = other.Read(theirs, taken);
        hadTheirs ? Publish(theirs, taken) : Clear();
        hadMine ? other.Publish(mine, kept) : other.Clear();
    }

    // Any thread: the newest sample published and its index; false when there is none, or when the
    // writer published so often meanwhile that no whole copy could be had.
    bool Read(int& index, CResultSample& sample) const
    {
        uint32_t words[kWords];
        for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
            const uint32_t before = m_Sequence.load(std::memory_order_acquire);
            if (before & 1u)
                continue;  // a publication is under way
            for (int k = 0; k < kWords; ++k)
                words[k] = m_Words[k].load(std::memory_order_acquire);
            if (m_Sequence.load(std::memory_order_relaxed) != before)
                continue;
            index = static_cast<int>(words[0]);
            if (index < 0)
                return false;
            std::memcpy(static_cast<void*>(&sample), words + 1, sizeof sample);
            return true;
        }
        return false;
    }

private:
    static_assert(std::is_trivially_copyable<CResultSample>::value && sizeof(CResultSample) % 4 == 0,
                  "a sample is copied as 32-bit words");
    static const int kWords = 1 + static_cast<int>(sizeof(CResultSample) / 4);  // the index, then the sample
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
    std::atomic<uint32_t> m_Words[kWords] = {};
};
