// The track setup dialog's working copy of the colour segments.
#include "TrackSegments.h"

#include "shell/Assert.h"

#include <algorithm>

// The arrays are value-initialised, so every segment starts at first 0, last 0 and colour 0.
CTrackSegmentTable::CTrackSegmentTable() : m_SegFirst(), m_SegLast(), m_SegColor(), m_SegCount(0) {}

void CTrackSegmentTable::Load(const CTrack& track)
{
    // The count is clamped to 0 .. kTrackMaxSegments. All slots are copied whatever the count, so
    // segments beyond it keep their values through Load and Store.
    m_SegCount = std::min(std::max(track.m_NumSegments, 0), kTrackMaxSegments);
    for (int i = 0; i < kTrackMaxSegments; ++i) {
        m_SegFirst[i] = track.m_Segments[i].first;
        m_SegLast[i] = track.m_Segments[i].last;
        m_SegColor[i] = track.m_Segments[i].color;
    }
}

void CTrackSegmentTable::Store(CTrack& track) const
{
    track.m_NumSegments = m_SegCount;
    for (int i = 0; i < kTrackMaxSegments; ++i) {
        track.m_Segments[i].first = m_SegFirst[i];
        track.m_Segments[i].last = m_SegLast[i];
        track.m_Segments[i].color = m_SegColor[i];
    }
}

void CTrackSegmentTable::Normalize()
{
    // Chains every segment but the last to the one before. For count 4, i runs over 0 and 1. As an
    // example of the raise, last[0] = 5 and last[1] = 3 make last[1] = 6.
    for (int i = 0; i <= m_SegCount - 3; ++i) {
        m_SegFirst[i + 1] = m_SegLast[i];
        if (m_SegLast[i + 1] < m_SegLast[i])
            m_SegLast[i + 1] = m_SegLast[i] + 1;
    }
    // j is the last segment's predecessor. For counts 0 to 2 it is 0, so slot 1 always takes first
    // = last[0] and last = 0.
    const int j = std::max(m_SegCount - 2, 0);
    m_SegFirst[j + 1] = m_SegLast[j];
    m_SegLast[j + 1] = 0;
}

void CTrackSegmentTable::SetCount(int count)
{
    FAIL_IF(count < 0 || count > kTrackMaxSegments);
    m_SegCount = count;
    // A lone segment whose last point is 0 is given last point 1.
    if (count == 1 && m_SegLast[0] == 0)
        m_SegLast[0] = 1;
    Normalize();
}

void CTrackSegmentTable::SetLast(int k, int last)
{
    FAIL_IF(k < 0 || k >= kTrackMaxSegments);
    m_SegLast[k] = last;
    Normalize();
}

int StepSegmentCount(int count, int delta, int pointCount)
{
    // The step is limited to -1 .. 1. Example: count 5, delta 3, 4 points gives step 1, then 6,
    // then 4.
    const int step = std::min(std::max(delta, -1), 1);
    int n = std::max(count + step, 0);
    n = std::min(n, kTrackMaxSegments);
    return std::max(std::min(n, pointCount), 0);
}

// Example: 25 points gives 15, so rows 15 to 24 can be shown.
int MaxSegmentTopRow(int pointCount) { return std::max(std::min(pointCount, kTrackMaxSegments) - kSegmentRows, 0); }

int ClampSegmentTopRow(int row, int pointCount) { return std::min(std::max(row, 0), MaxSegmentTopRow(pointCount)); }
