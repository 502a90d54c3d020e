// Where the track editor's drawing area and point group controls go.
#include "TrackEditorLayout.h"

#include <gtest/gtest.h>

TEST(TrackEditorLayout, AreaLeavesRoomForToolbarScrollBarsPointGroupAndHelpLine)
{
    const TrackEditorMetrics m = {17, 17, 28, 70, 22};
    const CRect area = TrackEditorArea(CRect(0, 0, 640, 600), m);
    EXPECT_EQ(area, CRect(5, 38, 640 - 17 - 5, 600 - 17 - 70 - 22 - 10));
    // A client too small for an area gives none, so no image is made.
    EXPECT_TRUE(TrackEditorArea(CRect(0, 0, 640, 120), m).IsRectEmpty());
    EXPECT_TRUE(TrackEditorArea(CRect(0, 0, 0, 0), m).IsRectEmpty());
}

TEST(TrackEditorLayout, GroupControlsKeepTheirOffsetsAndTheSlidersStretch)
{
    const CRect group(4, 400, 636, 470);
    for (const TrackEditorGroupItem& item : kTrackEditorGroupItems) {
        const CRect r = TrackEditorGroupItemRect(item, group, 40, 20);
        EXPECT_EQ(r.top, group.top + item.y) << item.id;
        switch (item.anchor) {
        case TrackEditorGroupItem::FIXED:
            EXPECT_EQ(r, CRect(group.left + item.x, group.top + item.y, group.left + item.x + 40, group.top + item.y + 20));
            break;
        case TrackEditorGroupItem::EDIT_RIGHT:
            EXPECT_EQ(r.left, group.right - 58) << item.id;
            break;
        case TrackEditorGroupItem::SLIDER:
            EXPECT_EQ(r.left, group.left + 346) << item.id;
            EXPECT_EQ(r.right, group.right - 61) << item.id;
            break;
        }
    }
    // A group narrower than the sliders' fixed start gives them no width rather than a negative one.
    const TrackEditorGroupItem slider = {IDC_TE_FORWARD_SLIDER, TrackEditorGroupItem::SLIDER, 0, 15};
    EXPECT_EQ(TrackEditorGroupItemRect(slider, CRect(0, 0, 300, 60), 40, 20).Width(), 0);
}
