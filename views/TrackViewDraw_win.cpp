// CTrackView's drawing: the track, race line and car into the off-screen bitmap, the G-G diagram on
// screen, printer or image, and the two report images.
#include "TrackView_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "RaceLineCar.h"
#include "Units.h"
#include "image/VXImage.h"

namespace {

// The diagonal at which a ring's label sits: cos 45 degrees.
const float kRingLabelDiagonal = 0.7071068f;
const int kCrossGap = 2;     // pixels between the cursor's point and its arms
const int kCrossReach = 10;  // pixels from the point to the arms' ends
const int kImageWidth = 600;
const int kImageHeight = 550;
const COLORREF kGGTextColor = RGB(0, 90, 0);

// The pens and brush shared by all track views, made on first use and freed at program exit.
struct CTrackViewGdi {
    CBrush background;
    CPen ring, axis, trace, cursor;
    CTrackViewGdi()
    {
        background.CreateSolidBrush(RGB(10, 10, 10));
        ring.CreatePen(PS_SOLID, 1, RGB(0, 100, 0));
        axis.CreatePen(PS_SOLID, 1, RGB(0, 140, 0));
        trace.CreatePen(PS_SOLID, 1, RGB(0, 180, 0));
        cursor.CreatePen(PS_SOLID, 2, RGB(254, 254, 254));
    }
};

CTrackViewGdi& Gdi()
{
    static CTrackViewGdi gdi;
    return gdi;
}

void Dot(CDC& dc, CPoint p)
{
    dc.MoveTo(p.x, p.y);
    dc.LineTo(p.x + 1, p.y);
}

void Line(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void TextAt(CDC& dc, int x, int y, const char* text) { dc.TextOut(x, y, text, static_cast<int>(strlen(text))); }

}  // namespace

void CTrackView::OnDraw(CDC* pDC)
{
    if (!pDC || !m_MemDC.GetSafeHdc())
        return;
    const int count = SampleCount();
    const int sample = ClampSample(GetCursorSample(), count);
    DrawTrack(m_MemDC, sample);
    m_GG = m_Layout.gg;
    DrawGGDiagram(&m_MemDC);
    pDC->BitBlt(m_Layout.client.left, m_Layout.client.top, m_Layout.clientWidth, m_Layout.clientHeight, &m_MemDC, 0, 0,
                SRCCOPY);
    m_PositionBar.SetScrollPos(sample, TRUE);
}

void CTrackView::DrawTrack(CDC& dc, int sample)
{
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    CTrack& track = pDoc->m_Track;
    track.SetViewRect(m_Layout.track);
    track.SetScale(m_Scale);
    const bool hasSamples = SampleCount() > 0;
    // The zoomed view follows the car.
    if (m_Scale < m_FullScale && hasSamples) {
        const CVector3& at = pDoc->m_Results.GetPositions()[sample];
        track.SetViewCenterXY(at.x, at.y);
    }
    track.SetGrid(track.m_GridSize, TRUE, track.m_SnapToGrid);
    track.Draw(kDrawNoControlPoints, dc.m_hDC);
    if (m_bShowRaceLine)
        DrawRaceLine(dc);
    if (hasSamples)
        DrawCar(dc, sample);
}

// The line of the document's own car and track, recalculated only when marked; the simulator, which a
// run on a worker may be using, is not touched.
void CTrackView::DrawRaceLine(CDC& dc)
{
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    pDoc->m_RaceLine.Calculate(&pDoc->m_Track, RaceLineCarFromComponents(pDoc->m_Vehicle, pDoc->m_Suspension,
                                                                         pDoc->m_PowerCurve, pDoc->m_Weather));
    pDoc->m_RaceLine.Draw(&pDoc->m_Track, dc.m_hDC);
}

// The car from this document's own geometry: wheel attachment points, tire sizes, steering and toe.
void CTrackView::DrawCar(CDC& dc, int sample)
{
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    const CResults& results = pDoc->m_Results;
    const CSuspension& susp = pDoc->m_Suspension;
    CVector3 wheels[NUM_CORNERS];
    susp.GetAttachPoints(pDoc->m_Vehicle, wheels);
    float diameters[NUM_CORNERS];
    for (int c = 0; c < NUM_CORNERS; ++c)
        diameters[c] = susp.m_Tires[c].m_Diameter;
    pDoc->m_Track.UpdateCarOutline(wheels, diameters);

    float left = 0.0f, right = 0.0f;
    const float steer = results.GetChannel(CHANNEL_STEER)[sample] * kDegreesToRadians;
    pDoc->m_Steer.GetWheelAngles(steer, pDoc->m_Vehicle, &left, &right);
    const CVector3 position = results.GetPositions()[sample];
    pDoc->m_Track.DrawCar(
        dc.m_hDC, position, results.GetAngles()[sample].z, (left + susp.m_Tires[LF].m_StaticToe) * kDegreesToRadians,
        (right + susp.m_Tires[RF].m_StaticToe) * kDegreesToRadians, susp.m_Tires[LR].m_StaticToe * kDegreesToRadians,
        susp.m_Tires[RR].m_StaticToe * kDegreesToRadians, wheels);
}

void CTrackView::SetGGRect(int x, int y, int width, int height)
{
    const CTrack& track = GetCorvaneDoc()->m_Track;
    m_GG = GGFrameAt(x, y, width, height, track.m_ScreenOffsetX, track.m_ScreenOffsetY);
}

void CTrackView::PrintGGDiagram(CDC* pDC, const CRect& rect)
{
    const CGGFrame screen = m_GG;
    SetGGRect(rect.left, rect.top, rect.Width(), rect.Height());
    DrawGGDiagram(pDC);
    m_GG = screen;
}

void CTrackView::DrawGGDiagram(CDC* pDC)
{
    FAIL_IF(!pDC || !pDC->GetSafeHdc());
    CDC& dc = *pDC;
    CTrackViewGdi& gdi = Gdi();
    const bool printing = dc.IsPrinting() != FALSE;
    const bool screen = !printing && !m_bImageMode;
    const float scale = UsableGGScale(GetCorvaneDoc()->m_GGScale);
    const CRect& rect = m_GG.rect;
    const int cx = m_GG.centerX, cy = m_GG.centerY;

    const int saved = dc.SaveDC();
    int lift = 0;
    // A trace beyond the outer ring stays inside the diagram, on a printed page as on the screen.
    if (screen || printing)
        dc.IntersectClipRect(&rect);
    if (screen) {
        dc.FillRect(&rect, &gdi.background);
        dc.SelectStockObject(HOLLOW_BRUSH);
        dc.SetMapMode(MM_TEXT);
        dc.SetTextColor(kGGTextColor);
        dc.SelectStockObject(SYSTEM_FONT);
        // The bitmap ends this far above the diagram's rectangle.
        lift = kTrackViewStripHeight;
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(&gdi.ring);

    const int rings = GGRingCount(scale, m_bShowGrid != FALSE);
    for (int i = rings; i >= 1; --i) {
        const int q = m_bShowGrid ? GGRingRadius(m_GG, scale, static_cast<float>(i)) : GGOuterRadius(m_GG, scale);
        dc.Ellipse(cx - q, cy - q, cx + q, cy + q);
        if (!m_bShowGrid)
            break;
        CString label;
        label.Format("%d", i);
        const CSize size = dc.GetTextExtent(label);
        const int d = static_cast<int>(q * kRingLabelDiagonal);
        TextAt(dc, cx - size.cx / 2 + d, cy + size.cy / 2 - d, label);
    }

    dc.SelectObject(&gdi.axis);
    Line(dc, rect.left, cy, rect.right, cy);
    Line(dc, cx, rect.top, cx, rect.bottom);
    CSize size = dc.GetTextExtent(CString("ACCELERATION"));
    TextAt(dc, cx - size.cx / 2, rect.top, "ACCELERATION");
    size = dc.GetTextExtent(CString("BRAKING"));
    TextAt(dc, cx - size.cx / 2, rect.bottom - size.cy - lift, "BRAKING");
    size = dc.GetTextExtent(CString("RIGHT"));
    TextAt(dc, rect.left, cy - size.cy, "RIGHT");
    size = dc.GetTextExtent(CString("LEFT"));
    TextAt(dc, rect.right - size.cx, cy - size.cy, "LEFT");

    DrawGGTrace(dc, printing);
    dc.RestoreDC(saved);
}

void CTrackView::DrawGGTrace(CDC& dc, bool printing)
{
    const int count = SampleCount();
    if (count <= 0)
        return;
    const CCorvaneDoc* pDoc = GetCorvaneDoc();
    const CResults& results = pDoc->m_Results;
    const float* lateral = results.GetChannel(CHANNEL_LATERAL_ACC);
    const float* longitudinal = results.GetChannel(CHANNEL_LONG_ACC);
    const float scale = UsableGGScale(pDoc->m_GGScale);
    if (m_bTracePlot || printing) {
        dc.SelectObject(&Gdi().trace);
        for (int i = 0; i < count; ++i)
            Dot(dc, GGPoint(m_GG, scale, lateral[i], longitudinal[i]));
    }
    // The cross-hair follows the replay on the screen; a page or an exported image has none (its white
    // pen would wipe the trace beneath it off the white background).
    if (printing || m_bImageMode)
        return;
    const int s = ClampSample(GetCursorSample(), count);
    const CPoint p = GGPoint(m_GG, scale, lateral[s], longitudinal[s]);
    dc.SelectObject(&Gdi().cursor);
    Dot(dc, p);
    Line(dc, p.x, p.y - kCrossGap, p.x, p.y - kCrossReach);
    Line(dc, p.x, p.y + kCrossGap, p.x, p.y + kCrossReach);
    Line(dc, p.x - kCrossGap, p.y, p.x - kCrossReach, p.y);
    Line(dc, p.x + kCrossGap, p.y, p.x + kCrossReach, p.y);
}

BOOL CTrackView::SaveTrackImage(const char* path) { return SaveImage(path, true); }

BOOL CTrackView::SaveGGImage(const char* path) { return SaveImage(path, false); }

BOOL CTrackView::SaveImage(const char* path, bool trackImage)
{
    FAIL_IF(!path);
    CClientDC screen(nullptr);
    CBitmap bitmap;
    CDC memDC;
    if (!bitmap.CreateCompatibleBitmap(&screen, kImageWidth, kImageHeight) || !memDC.CreateCompatibleDC(&screen))
        return FALSE;
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    memDC.PatBlt(0, 0, kImageWidth, kImageHeight, WHITENESS);
    m_ImageRect = CRect(0, 0, kImageWidth, kImageHeight);
    m_bImageMode = TRUE;
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    if (trackImage) {
        CTrack& track = pDoc->m_Track;
        track.SetViewRect(m_ImageRect);
        track.SetScale(track.GetFitScale());
        track.CenterView();
        track.SetGrid(track.m_GridSize, TRUE, track.m_SnapToGrid);
        track.Draw(kDrawNoControlPoints | kDrawNoBackground, memDC.m_hDC);
        if (m_bShowRaceLine)
            DrawRaceLine(memDC);
    } else {
        SetGGRect(0, 0, kImageWidth, kImageHeight);
        DrawGGDiagram(&memDC);
    }
    m_bImageMode = FALSE;
    memDC.SelectObject(pOld);
    VXDib image;
    BOOL written = image.CreateFromBitmap(&screen, &bitmap) && image.WriteImageFile(path);
    // The next drawing on screen puts the track and the diagram back in the view's own frame.
    Invalidate(FALSE);
    return written;
}
