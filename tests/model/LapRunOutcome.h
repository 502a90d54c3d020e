// What a lap run leaves (results store, situation, step log) and the check that two runs left the same,
// for the tests that compare two ways of searching the same run.
#pragma once

#include "AI.h"
#include "Results.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace lap_run_outcome {

const int kRecords = AI_NUM_STEP_RECORDS;

// The Formula 1 rows on a stadium: two 1000 ft straights and two hairpins of 200 ft radius, braked into
// on every lap with a run of failures a few records apart at the end of each braking zone.
inline std::unique_ptr<CRunDocument> StadiumRun()
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), nullptr));
    CTrack& track = doc->m_Track;
    track_fixtures::MakeStadium(track, false);
    track.m_Width = 40.0f;
    track.m_StartX = 500.0f;
    track.m_StartY = 0.0f;
    track.Refresh();
    track.FindStartDivision();
    return doc;
}

// What a run leaves: the results store, the situation and the step log (the distance from the line a
// record last measured is left out: it is the last run's, and nothing reads it after the record's check).
struct CRunOutcome {
    long records = 0;
    int status = 0;
    CSituation s{};
    std::vector<float> channels;
    std::vector<CVector3> positions;
    std::vector<int> divisions;
    std::vector<unsigned char> segments;
    std::vector<unsigned char> summary;
    std::vector<unsigned char> log;
};

template <typename T> void AppendBytes(std::vector<unsigned char>& out, const T& value)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

// What the run of the document that just ended left.
inline CRunOutcome TakeRunOutcome(const CRunDocument* doc)
{
    CRunOutcome out;
    out.records = g_RunRecordCount;
    out.status = g_RunStatus;
    out.s = g_AI.s;
    const CResults& r = doc->m_Results;
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        out.channels.insert(out.channels.end(), r.GetChannel(id), r.GetChannel(id) + r.GetCapacity());
    out.positions.assign(r.GetPositions(), r.GetPositions() + r.GetCapacity());
    out.divisions.assign(r.GetDivisions(), r.GetDivisions() + r.GetCapacity());
    for (const CSegmentData& segment : r.SegmentData)
        AppendBytes(out.segments, segment);
    AppendBytes(out.summary, r.LapSummary);
    AppendBytes(out.summary, r.count);
    AppendBytes(out.summary, r.TimeInGear);
    // Record 0 is taken when the run is prepared, before the driver's first step, and holds what the run
    // before it left in the values that step sets first: it is left out.
    for (int i = 1; i < kRecords; ++i) {
        const CStepRecord& record = g_AI.m_StepLog[i];
        AppendBytes(out.log, record.valid);
        AppendBytes(out.log, record.throttle);
        AppendBytes(out.log, record.brake);
        if (record.valid)
            AppendBytes(out.log, record.snapshot);
    }
    return out;
}

// Runs two laps of the document and takes what the run left.
inline CRunOutcome RunTwoLaps(CRunDocument* doc)
{
    EXPECT_TRUE(SimInit(doc));
    SizeRunResults(doc);
    while (SimStep()) {
    }
    return TakeRunOutcome(doc);
}

inline void ExpectSameRun(const CRunOutcome& a, const CRunOutcome& b)
{
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(0, std::memcmp(&a.s, &b.s, sizeof(CSituation)));
    EXPECT_TRUE(a.channels == b.channels);
    EXPECT_EQ(0, std::memcmp(a.positions.data(), b.positions.data(), a.positions.size() * sizeof(CVector3)));
    EXPECT_TRUE(a.divisions == b.divisions);
    EXPECT_TRUE(a.segments == b.segments);
    EXPECT_TRUE(a.summary == b.summary);
    ASSERT_EQ(a.log.size(), b.log.size());
    EXPECT_TRUE(a.log == b.log);
}

}  // namespace lap_run_outcome
