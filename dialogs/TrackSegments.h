// CTrackSegmentTable: the track setup dialog's working copy of the track's colour segments (first and
// last control point and colour of each), how the ranges are kept contiguous, the segment count's steps
// and the rows of the dialog's segment list.
#pragma once

#include "Track.h"

// Rows of segments the dialog shows at once.
const int kSegmentRows = 10;

class CTrackSegmentTable {
public:
    CTrackSegmentTable();

    void Load(const CTrack& track);
    // The count and all 30 segments to the track.
    void Store(CTrack& track) const;

    // Each segment starts where the one before ends; a middle segment ending before the previous one
    // ends is raised to one point beyond it; the last segment runs back to control point 0. The first
    // segment's first point is never changed.
    void Normalize();
    // A new count: a single segment gets at least one point; then Normalize.
    void SetCount(int count);
    // A new last point for segment k; then Normalize.
    void SetLast(int k, int last);

    int m_SegFirst[kTrackMaxSegments];
    int m_SegLast[kTrackMaxSegments];
    COLORREF m_SegColor[kTrackMaxSegments];
    int m_SegCount;
};

// The segment count after one step (delta is limited to one either way) of the count's spin control:
// 0 to 30 and not above the track's point count.
int StepSegmentCount(int count, int delta, int pointCount);

// The highest first visible row: up to 20 (rows 20 to 29), fewer for a track of fewer than 30 points,
// 0 for one of 10 points or fewer.
int MaxSegmentTopRow(int pointCount);
// A wanted first visible row limited to 0 .. MaxSegmentTopRow.
int ClampSegmentTopRow(int row, int pointCount);
