// Right edges of the status-bar panes: each pane's text width plus its gap, and the spare width shared
// out among the stretching panes. No window involved.
#pragma once

#include <vector>

// Gap around a pane's text, including its one-pixel border: three pixels on each side.
const int VXSTATUS_PANE_GAP = 6;

struct VXStatusPaneSpan {
    int cxText;
    bool bStretch;
};

// Right edge of every pane for an inside width, the control's horizontal border and part spacing.
// Spare width is handed out to the stretching panes in order, each taking an even share of what is left.
std::vector<int> VXStatusPaneRightEdges(const std::vector<VXStatusPaneSpan>& panes, int cxInside, int cxBorder,
                                        int cxSpacing);
