// Drawing of the workbook's sheet tabs and the 3-D border around its MDI client, into any device context:
// the frame's paint handler calls these through its overridable drawing operations.
#pragma once

#include "frames/WorkbookGeometry.h"

// The three pens of the tab row; all 1 pixel wide.
struct VXWorkbookPens {
    CPen* pHighlight;
    CPen* pDark;
    CPen* pShadow;
};

// The tab's face in the button colour, its shadowed and lit edges and the dark outline.
void VXDrawWorkbookTab(CDC* pDC, const POINT* pts, const VXWorkbookPens& pens);

// The icon (when given, iconSize square) and the label, cut with "..." to fit, centred in the label
// rectangle. The caller sets the background mode.
void VXDrawWorkbookTabLabel(CDC* pDC, const POINT* pts, HICON hIcon, int iconSize, LPCTSTR pszLabel,
                            CFont* pFont);

// The raised border 4 and 5 pixels outside the client rectangle and the separator across the top of the
// margin area.
void VXDrawWorkbookClientBorder(CDC* pDC, const CRect& client, const CRect& margins, const VXWorkbookPens& pens);
