// CDocumentViewCommands: the program's document commands (CDocumentDialogs) and those that reach a
// document's result views: the chart toolbar's zoom and properties on the second chart view, and the
// track editor, after which the track view shows the whole new track. Creating one also gives the track
// view its G-G "Scale..." dialog.
#pragma once

#include "DocumentDialogs_win.h"

class CDocumentViewCommands : public CDocumentDialogs {
public:
    CDocumentViewCommands();

protected:
    afx_msg void OnChartZoomIn();
    afx_msg void OnChartZoomOut();
    afx_msg void OnChartShowAll();
    afx_msg void OnChartProperties();
    afx_msg void OnEditTrack();
    afx_msg void OnCustomTrack();
    DECLARE_MESSAGE_MAP()
};
