// The track's pens and brushes, created once and deleted with it.
#include "TrackDrawObjects.h"

#include "Track.h"

namespace {

struct PenSpec {
    int width;
    COLORREF color;
};

// Pens 1 to 9: surface outline and odd stripes; even stripes and outlines; (unused); start line; handle
// lines; handle ends and the progress car; grid; car outline; wheels.
const PenSpec kPens[kTrackNumPens] = {
    {0, 0},
    {1, RGB(100, 100, 100)},
    {1, RGB(50, 50, 50)},
    {1, RGB(0, 128, 0)},
    {2, RGB(200, 128, 128)},
    {1, RGB(0, 200, 200)},
    {1, RGB(240, 240, 0)},
    {1, RGB(0, 74, 128)},
    {1, RGB(250, 250, 0)},
    {3, RGB(10, 10, 10)},
};

// Background; selected point; unselected point's frame; forward handle end and the progress car;
// reverse handle end; car body.
const COLORREF kBrushes[kTrackNumBrushes] = {
    RGB(28, 113, 185), RGB(200, 200, 200), RGB(180, 180, 180),
    RGB(200, 120, 10), RGB(10, 120, 200), RGB(200, 0, 0),
};

}  // namespace

CTrackDrawObjects::CTrackDrawObjects()
{
    m_Pens[0] = nullptr;
    for (int i = 1; i < kTrackNumPens; ++i)
        m_Pens[i] = CreatePen(PS_SOLID, kPens[i].width, kPens[i].color);
    for (int i = 0; i < kTrackNumBrushes; ++i)
        m_Brushes[i] = CreateSolidBrush(kBrushes[i]);
    m_SurfaceBrush = CreateSolidBrush(kTrackSurfaceColor);
}

CTrackDrawObjects::~CTrackDrawObjects()
{
    for (HPEN pen : m_Pens)
        if (pen)
            DeleteObject(pen);
    for (HBRUSH brush : m_Brushes)
        DeleteObject(brush);
    DeleteObject(m_SurfaceBrush);
}
