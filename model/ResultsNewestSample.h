// CNewestSample: the newest sample a results store took, published whole for readers on other threads
// (the live run dialog) while the run goes on writing, and rewriting as the search replays, the store's
// arrays.
#pragma once

#include "ResultSample.h"
#include "shell/PublishedValue.h"

#include <cstdint>

class CNewestSample {
public:
    CNewestSample() = default;
    CNewestSample(const CNewestSample&) = delete;
    CNewestSample& operator=(const CNewestSample&) = delete;

    // The writer's side (the thread that runs the store).
    void Publish(int index, const CResultSample& sample)
    {
        m_Value.Publish(Indexed{static_cast<int32_t>(index), sample});
    }
    // No sample any more (the store was emptied or allocated afresh).
    void Clear() { m_Value.Clear(); }
    // Exchanges the published samples; neither may be in use by another thread.
    void Swap(CNewestSample& other)
    {
        Indexed mine, theirs;
        const bool hadMine = m_Value.Read(mine), hadTheirs = other.m_Value.Read(theirs);
        hadTheirs ? m_Value.Publish(theirs) : m_Value.Clear();
        hadMine ? other.m_Value.Publish(mine) : other.m_Value.Clear();
    }

    // Any thread: the newest sample published and its index; false when there is none, or when the
    // writer published so often meanwhile that no whole copy could be had.
    bool Read(int& index, CResultSample& sample) const
    {
        Indexed newest;
        if (!m_Value.Read(newest))
            return false;
        index = newest.index;
        sample = newest.sample;
        return true;
    }

private:
    struct Indexed {
        int32_t index;
        CResultSample sample;
    };
    CPublishedValue<Indexed> m_Value;
};
