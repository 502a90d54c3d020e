// The pens and brushes the track draws with: created once with the track and deleted with it
// (TrackDrawObjects_win.cpp). The host build does not draw, so there the object holds nothing.
#pragma once

#include "Types.h"

const int kTrackNumPens = 10;
const int kTrackNumBrushes = 6;

class CTrackDrawObjects {
public:
#ifdef _WIN32
    CTrackDrawObjects();
    ~CTrackDrawObjects();
    CTrackDrawObjects(const CTrackDrawObjects&) = delete;
    CTrackDrawObjects& operator=(const CTrackDrawObjects&) = delete;

    HPEN m_Pens[kTrackNumPens];  // pen 0 is not created
    HBRUSH m_Brushes[kTrackNumBrushes];
    HBRUSH m_SurfaceBrush;       // a span that no segment colours
#endif
};
