// The track editor's layout arithmetic.
#include "TrackEditorLayout.h"

namespace {

// Pixels between the area and the client's left edge, and between the area and the vertical scroll
// bar on the right.
const int kAreaMargin = 5;
// Pixels between the toolbar and the area's top, and between the area's bottom and the horizontal
// scroll bar, point group and help line below it.
const int kAreaGap = 10;
// The curvature edits' left edge is this many pixels in from the group's right edge, so the edits
// follow that edge when the group is resized.
const int kEditFromRight = 58;
// Sliders start this far in from the group's left edge and end kSliderFromRight pixels short of
// its right edge.
const int kSliderLeft = 346;
const int kSliderFromRight = 61;

}  // namespace

// The count must match the 21 in the header's declaration. FIXED entries use both x and y;
// EDIT_RIGHT and SLIDER entries carry x only as a placeholder.
const TrackEditorGroupItem kTrackEditorGroupItems[21] = {
    {IDC_TE_POINT_LABEL, TrackEditorGroupItem::FIXED, 4, 18},
    {IDC_TE_WIDTH_LABEL, TrackEditorGroupItem::FIXED, 4, 39},
    {IDC_TE_WIDTH, TrackEditorGroupItem::FIXED, 38, 40},
    {IDC_TE_DIRECTION_LABEL, TrackEditorGroupItem::FIXED, 110, 19},
    {IDC_TE_DIRECTION, TrackEditorGroupItem::FIXED, 160, 15},
    {IDC_TE_DEG_LABEL, TrackEditorGroupItem::FIXED, 208, 19},
    {IDC_TE_MATCH_REV, TrackEditorGroupItem::FIXED, 98, 38},
    {IDC_TE_FLIP, TrackEditorGroupItem::FIXED, 157, 38},
    {IDC_TE_MATCH_FWD, TrackEditorGroupItem::FIXED, 180, 38},
    {IDC_TE_CURVATURE_LABEL, TrackEditorGroupItem::FIXED, 240, 21},
    {IDC_TE_SCALE_LABEL, TrackEditorGroupItem::FIXED, 257, 35},
    {IDC_TE_BRACKET_1, TrackEditorGroupItem::FIXED, 284, 35},
    {IDC_TE_BRACKET_4, TrackEditorGroupItem::FIXED, 290, 23},
    {IDC_TE_BRACKET_2, TrackEditorGroupItem::FIXED, 292, 23},
    {IDC_TE_BRACKET_3, TrackEditorGroupItem::FIXED, 292, 45},
    {IDC_TE_FORWARD_LABEL, TrackEditorGroupItem::FIXED, 302, 16},
    {IDC_TE_REVERSE_LABEL, TrackEditorGroupItem::FIXED, 300, 41},
    {IDC_TE_FORWARD, TrackEditorGroupItem::EDIT_RIGHT, 0, 14},
    {IDC_TE_REVERSE, TrackEditorGroupItem::EDIT_RIGHT, 0, 38},
    {IDC_TE_FORWARD_SLIDER, TrackEditorGroupItem::SLIDER, 0, 15},
    {IDC_TE_REVERSE_SLIDER, TrackEditorGroupItem::SLIDER, 0, 40},
};

CRect TrackEditorArea(const CRect& client, const TrackEditorMetrics& m)
{
    // Worked example: client (0,0,800,600), toolbar 30, vertical bar 16, horizontal bar 16, group
    // 70, help 20 gives the area (5, 40, 779, 484), since 600-16-70-20-10 = 484.
    CRect area(client.left + kAreaMargin, client.top + m.toolbarHeight + kAreaGap,
               client.right - m.vscrollWidth - kAreaMargin,
               client.bottom - m.hscrollHeight - m.groupHeight - m.helpHeight - kAreaGap);
    // An empty client, or one whose bars and boxes leave no room, gives an empty rectangle, so
    // callers never see a negative width or height.
    if (client.Width() <= 0 || client.Height() <= 0 || area.Width() <= 0 || area.Height() <= 0)
        return CRect(0, 0, 0, 0);
    return area;
}

CRect TrackEditorGroupItemRect(const TrackEditorGroupItem& item, const CRect& group, int width, int height)
{
    switch (item.anchor) {
    case TrackEditorGroupItem::EDIT_RIGHT: {
        // Only item.y counts here. The edit's left edge is taken from the right edge, and its own
        // width extends it to the right.
        const int left = group.right - kEditFromRight;
        return CRect(left, group.top + item.y, left + width, group.top + item.y + height);
    }
    case TrackEditorGroupItem::SLIDER: {
        const int left = group.left + kSliderLeft;
        const int right = group.right - kSliderFromRight;
        // A group narrower than 346+61 pixels gives a zero-width slider instead of an inverted
        // rectangle. For a group from 0 to 300, left is 346, right is 239, so right becomes 346.
        return CRect(left, group.top + item.y, right > left ? right : left, group.top + item.y + height);
    }
    default:
        // FIXED items use both offsets from the group's top-left corner and the control's own
        // size.
        return CRect(group.left + item.x, group.top + item.y, group.left + item.x + width,
                     group.top + item.y + height);
    }
}
