// The live run dialog's panes: the track with the race line and the car, the axle cross-sections and
// the G-G pane, each drawn off screen.
#include "SimRunDlg_win.h"

#include "RunDisplay.h"
#include "RunDocument.h"
#include "Units.h"

#include <cmath>

namespace {

// The steer channel (deg) to the steering angle CSteer takes (rad).
const float kSteerChannelToRad = kPi * 0.0055555557f;
// Width in pixels of the bar that shows each wheel's travel left; the bar runs inward from the
// tire's inner edge.
const int kTravelBarWidth = 4;
// Width and height of the ellipse that rounds each tire's corners.
const int kTireCorner = 8;

const COLORREF kAxleTitleColor = RGB(30, 170, 30);
const COLORREF kAxleTextColor = RGB(30, 50, 30);
const COLORREF kGGTitleColor = RGB(50, 250, 50);
const COLORREF kGGValueColor = RGB(250, 250, 250);

// A title centred at `top`, framed from 2 pixels left of the text to 2 right, down to its height + 2.
void DrawFramedTitle(CDC& dc, int width, int top, const char* title, COLORREF color, CPen* pen)
{
    // The title is measured and drawn in the same stock font, so the measured extent matches the
    // drawn text; the caller's font is put back at the end.
    HGDIOBJ oldFont = ::SelectObject(dc.m_hDC, ::GetStockObject(SYSTEM_FONT));
    SIZE size;
    ::GetTextExtentPoint32A(dc.m_hDC, title, static_cast<int>(strlen(title)), &size);
    // Centring example: a 200-pixel pane and a 50-pixel title give left = 75, and the frame runs
    // from 73 to 127.
    const int left = (width - size.cx) / 2;
    dc.SetTextColor(color);
    ::TextOutA(dc.m_hDC, left, top, title, static_cast<int>(strlen(title)));
    CPen* oldPen = dc.SelectObject(pen);
    // A hollow brush makes Rectangle draw only the outline, so the frame does not paint over the
    // title.
    HGDIOBJ oldBrush = ::SelectObject(dc.m_hDC, ::GetStockObject(HOLLOW_BRUSH));
    ::Rectangle(dc.m_hDC, left - 2, top, left + size.cx + 2, top + size.cy + 2);
    ::SelectObject(dc.m_hDC, oldBrush);
    dc.SelectObject(oldPen);
    ::SelectObject(dc.m_hDC, oldFont);
}

}  // namespace

// The track object belongs to the document, so its view rectangle, scale and centre are set again
// on every paint. The pane is drawn into m_TrackDC and then copied to the screen in one blit.
void CSimRunDlg::DrawTrackPane(CDC& screen, const CResultSample& sample)
{
    CTrack& track = m_pDoc->m_Track;
    track.SetViewRect(m_TrackRect);
    track.SetScale(m_TrackScale);
    const CVector3 position = sample.position;
    const CVector3 angles = sample.angles;
    // Only the value 1 follows the car; any other value centres on the track's home point.
    if (m_bFollowCar == 1)
        track.SetViewCenterXY(position.x, position.y);
    else
        track.SetViewCenterXY(track.m_HomeCenterX, track.m_HomeCenterY);
    // The track is drawn first, then the race line over it, and the car last so that it lies on
    // top.
    track.Draw(kDrawNoControlPoints, m_TrackDC.m_hDC);
    m_pDoc->m_RaceLine.Draw(&track, m_TrackDC.m_hDC);

    const CSuspension& susp = m_pDoc->m_Suspension;
    float left = 0.0f, right = 0.0f;
    // kPi * 0.0055555557 is pi/180, so 90 on the steer channel becomes about 1.571 rad. The wheel
    // angles are then added to the static toe and converted with kDegreesToRadians, so they are
    // treated as degrees.
    m_pDoc->m_Steer.GetWheelAngles(sample.Channel(CHANNEL_STEER) * kSteerChannelToRad,
                                   m_pDoc->m_Vehicle, &left, &right);
    track.DrawCar(m_TrackDC.m_hDC, position, angles.z, (left + susp.m_Tires[LF].m_StaticToe) * kDegreesToRadians,
                  (right + susp.m_Tires[RF].m_StaticToe) * kDegreesToRadians,
                  susp.m_Tires[LR].m_StaticToe * kDegreesToRadians, susp.m_Tires[RR].m_StaticToe * kDegreesToRadians,
                  susp.WpBody);
    // The source origin is 0,0 because the off-screen bitmap covers only this pane.
    screen.BitBlt(m_TrackRect.left, m_TrackRect.top, m_TrackRect.Width(), m_TrackRect.Height(), &m_TrackDC, 0, 0,
                  SRCCOPY);
}

// Both axles draw into the same m_AxleDC, sized by that axle's rectangle.
void CSimRunDlg::DrawAxlePane(int axle, const CResultSample& sample)
{
    CDC& dc = m_AxleDC;
    const int w = m_AxleRects[axle].Width(), h = m_AxleRects[axle].Height();
    const float s = m_AxleScale[axle];
    // The ground line sits at 90% of the height, so h = 200 gives ground = 180. It is also kept in
    // m_GroundY.
    const int ground = h - h / 10;
    m_GroundY = ground;
    // Pane inches (x to the right of the pane's middle, y down from the ground) to pixels.
    auto px = [&](float x) { return w / 2 + static_cast<int>(x * s); };
    // Example: with w = 300 and s = 2, x = -10 in maps to pixel 130, and y = -12 in maps to 24
    // pixels above the ground.
    auto py = [&](float y) { return static_cast<int>(y * s) + ground; };

    dc.FillRect(CRect(0, 0, w, ground), &m_SkyBrush);
    dc.FillRect(CRect(0, ground, w, h), &m_GroundBrush);

    // The right corner is taken as the index just after the left one.
    const int leftCorner = axle == 0 ? LF : LR, rightCorner = leftCorner + 1;
    const CSuspension& susp = m_pDoc->m_Suspension;
    const CTire& tl = susp.m_Tires[leftCorner];
    const CTire& tr = susp.m_Tires[rightCorner];
    const float pl = susp.WpBody[leftCorner].y, pr = susp.WpBody[rightCorner].y;  // ft, y to the left
    const float c = kInchesPerFoot * (pl + pr) / 2.0f;
    // The axle is centred on the mean of the two lateral positions. For example, pl = 2.5 ft and
    // pr = -2.5 ft give xl = -30 in and xr = +30 in. These are the tires' inner edges.
    const float xl = -kInchesPerFoot * pl + c, xr = -kInchesPerFoot * pr + c;

    CBrush* oldBrush = dc.SelectObject(&m_PanelBrush);
    CPen* oldPen = dc.SelectObject(&m_FramePen);
    // Each tire runs outward from its inner edge by its width, and up from the ground by its
    // diameter.
    dc.RoundRect(px(xl - tl.m_Width), py(-tl.m_Diameter), px(xl), py(0.0f), kTireCorner, kTireCorner);
    dc.RoundRect(px(xr), py(-tr.m_Diameter), px(xr + tr.m_Width), py(0.0f), kTireCorner, kTireCorner);

    // Travel left to each wheel: the geometry's travel less the sample's compression, above the wheel centre.
    const float ql = sample.Channel(CornerChannelId(leftCorner, CORNER_COMPRESSION));
    const float qr = sample.Channel(CornerChannelId(rightCorner, CORNER_COMPRESSION));
    // The bar top is the wheel centre raised by the travel left. Example: diameter 24, max travel
    // 4 and compression 1 give -12 - 3 = -15 in.
    const int topLeft = py(-tl.m_Diameter / 2.0f - (susp.m_Geometry[leftCorner].m_MaxTravel - ql));
    const int topRight = py(-tr.m_Diameter / 2.0f - (susp.m_Geometry[rightCorner].m_MaxTravel - qr));
    dc.FillRect(CRect(px(xl), topLeft, px(xl) + kTravelBarWidth, py(-tl.m_Diameter / 2.0f)), &m_TravelBrush);
    dc.FillRect(CRect(px(xr) - kTravelBarWidth, topRight, px(xr), py(-tr.m_Diameter / 2.0f)), &m_TravelBrush);
    dc.SelectObject(&m_BodyPen);
    dc.MoveTo(px(xl), topLeft);
    // The body line joins the two bar tops, so it tilts when the two sides are compressed by
    // different amounts.
    dc.LineTo(px(xr), topRight);

    DrawFramedTitle(dc, w, 3, axle == 0 ? "FRONT" : "REAR", kAxleTitleColor, &m_FramePen);

    // m_Font is used only when it has been created; a NULL oldFont means there is nothing to
    // restore.
    CFont* oldFont = m_Font.m_hObject ? dc.SelectObject(&m_Font) : NULL;
    dc.SetTextColor(kAxleTextColor);
    SIZE text;
    ::GetTextExtentPoint32A(dc.m_hDC, "Right", 5, &text);
    const int th = text.cy;
    // The labels start halfway between the pane top and the tire top.
    const int leftTop = py(-tl.m_Diameter) / 2, rightTop = py(-tr.m_Diameter) / 2;
    const float loads[2] = {std::fabs(sample.Channel(CornerChannelId(leftCorner, CORNER_VERTICAL_LOAD))),
                            std::fabs(sample.Channel(CornerChannelId(rightCorner, CORNER_VERTICAL_LOAD)))};
    CString load;
    dc.TextOut(3, leftTop - th, "Left", 4);
    load.Format("%.1f lb", loads[0]);
    dc.TextOut(3, leftTop, load, load.GetLength());
    // "Right" ends 3 pixels from the pane's right edge.
    const int rx = w - text.cx - 3;
    dc.TextOut(rx, leftTop - th, "Right", 5);
    // The right load ends where "Right" ends, however wide it is.
    load.Format("%.1f lb", loads[1]);
    SIZE loadSize;
    ::GetTextExtentPoint32A(dc.m_hDC, load, load.GetLength(), &loadSize);
    dc.TextOut(w - loadSize.cx - 3, rightTop, load, load.GetLength());
    // The load arrows are drawn only when the image list was created.
    if (m_ArrowImages.m_hImageList) {
        ImageList_Draw(m_ArrowImages.m_hImageList, loads[0] > 0.0f ? 0 : 1, dc.m_hDC, 12, leftTop + th,
                       ILD_TRANSPARENT);
        ImageList_Draw(m_ArrowImages.m_hImageList, loads[1] > 0.0f ? 0 : 1, dc.m_hDC, w - 25, rightTop + th,
                       ILD_TRANSPARENT);
    }
    if (oldFont)
        dc.SelectObject(oldFont);

    dc.SelectObject(&m_FramePen);
    ::SelectObject(dc.m_hDC, ::GetStockObject(HOLLOW_BRUSH));
    // The right edge is drawn at w - 1 so that it falls inside the bitmap.
    dc.Rectangle(0, 0, w - 1, h);
    // The pen and brush selected at the start are restored; this also replaces the hollow brush
    // selected above.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

// The ring is inset 14 pixels at the sides and 18 at the top and bottom.
void CSimRunDlg::DrawGGPane(const CResultSample& sample)
{
    CDC& dc = m_GGDC;
    const int w = m_GGRect.Width(), h = m_GGRect.Height();
    dc.FillRect(CRect(0, 0, w, h), &m_PanelBrush);
    HGDIOBJ oldBrush = ::SelectObject(dc.m_hDC, ::GetStockObject(HOLLOW_BRUSH));
    CPen* oldPen = dc.SelectObject(&m_GGPen);
    dc.Ellipse(14, 18, w - 14, h - 18);
    const float lat = sample.Channel(CHANNEL_LATERAL_ACC);
    const float lon = sample.Channel(CHANNEL_LONG_ACC);
    int x = 0, y = 0;
    // The acceleration line from the centre is drawn only when GGLineEnd gives an end point;
    // otherwise the pane shows only the ring.
    if (GGLineEnd(w, h, lat, lon, &x, &y)) {
        dc.MoveTo(w / 2, h / 2);
        dc.LineTo(x, y);
    }
    dc.SelectObject(oldPen);
    ::SelectObject(dc.m_hDC, oldBrush);
    DrawFramedTitle(dc, w, 1, "G-Force", kGGTitleColor, &m_GGPen);

    CString value;
    // The total is the vector length, so lat 0.6 and lon 0.8 show "1.0 g".
    value.Format("%.1f g", std::sqrt(lat * lat + lon * lon));
    HGDIOBJ oldFont = ::SelectObject(dc.m_hDC, ::GetStockObject(SYSTEM_FONT));
    SIZE size;
    ::GetTextExtentPoint32A(dc.m_hDC, value, value.GetLength(), &size);
    dc.SetTextColor(kGGValueColor);
    // The value is centred across the pane, a quarter of the way down.
    dc.TextOut((w - size.cx) / 2, h / 4, value, value.GetLength());
    ::SelectObject(dc.m_hDC, oldFont);
}
