// Status-bar pane edges and stretch sharing.
#include "toolbars/VXStatusPaneLayout.h"

std::vector<int> VXStatusPaneRightEdges(const std::vector<VXStatusPaneSpan>& panes, int cxInside, int cxBorder,
                                        int cxSpacing)
{
    // Adding one spacing first cancels the spacing charged for the first pane, which has none
    // before it: inside 100, spacing 2, panes of text 20 and 10 leave 102 - 28 - 18 = 56 spare.
    int nSpare = cxInside + cxSpacing;
    int nStretch = 0;
    for (const VXStatusPaneSpan& p : panes) {
        nSpare -= p.cxText + VXSTATUS_PANE_GAP + cxSpacing;
        if (p.bStretch)
            ++nStretch;
    }
    std::vector<int> edges;
    edges.reserve(panes.size());
    int nRight = cxBorder - cxSpacing;
    for (const VXStatusPaneSpan& p : panes) {
        nRight += cxSpacing + p.cxText + VXSTATUS_PANE_GAP;
        if (p.bStretch && nSpare > 0) {
            // Integer shares push the remainder onto later panes: 7 spare over two stretching
            // panes gives 3, then 4.
            const int nShare = nSpare / nStretch;
            nRight += nShare;
            nSpare -= nShare;
            --nStretch;
        }
        edges.push_back(nRight);
    }
    return edges;
}
