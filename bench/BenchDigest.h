// A digest of what a lap run left, so that runs on different thread counts can be compared.
#pragma once

#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <cstddef>
#include <cstdint>

// FNV-1a over bytes.
inline void Mix(std::uint64_t& h, const void* data, std::size_t n)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
}

// What the run left: every channel, position, angle and division of the results, the lap summary, the
// segments, the time in gear, the situation and the counters.
inline std::uint64_t RunDigest(const CRunDocument& doc)
{
    std::uint64_t h = 14695981039346656037ull;
    const CResults& r = doc.m_Results;
    const std::size_t n = static_cast<std::size_t>(r.GetCapacity());
    for (int id = 1; id <= RESULTS_NUM_CHANNELS && n > 0; ++id)
        Mix(h, r.GetChannel(id), n * sizeof(float));
    if (n > 0) {
        Mix(h, r.GetPositions(), n * sizeof(CVector3));
        Mix(h, r.GetAngles(), n * sizeof(CVector3));
        Mix(h, r.GetDivisions(), n * sizeof(int));
    }
    Mix(h, &r.LapSummary, sizeof r.LapSummary);
    Mix(h, &r.count, sizeof r.count);
    Mix(h, r.TimeInGear, sizeof r.TimeInGear);
    Mix(h, r.SegmentData, sizeof r.SegmentData);
    Mix(h, &g_AI.s, sizeof g_AI.s);
    const long counters[] = {g_RunRecordCount, g_RunForwardCount, g_RunStatus, g_RunFailure};
    Mix(h, counters, sizeof counters);
    return h;
}
