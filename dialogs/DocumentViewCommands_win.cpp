#include "DocumentViewCommands_win.h"

#include "shell/Assert.h"
#include "Chart2dView_win.h"
#include "ChartCommandIds.h"
#include "CorvaneDoc.h"
#include "GGScaleDlg_win.h"
#include "MainFrameIds.h"
#include "Presets.h"
#include "SimSpecEditDlg_win.h"
#include "SpecSheetIds.h"
#include "TrackEditDlg_win.h"
#include "TrackView_win.h"

namespace {

// The second chart view runs one of its own context menu's commands.
void SendToSecondChart(CCorvaneDoc* pDoc, UINT nID)
{
    FAIL_IF(!pDoc->m_pChartView2);
    pDoc->m_pChartView2->SendMessage(WM_COMMAND, nID, 0);
}

// The track editor on the document, then the whole track in the track view; true on OK.
bool EditTrack(CCorvaneDoc* pDoc)
{
    FAIL_IF(!pDoc->m_pTrackView);
    const bool ok = RunTrackEditor(pDoc);
    pDoc->m_pTrackView->OnZoomFull();
    return ok;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDocumentViewCommands, CDocumentDialogs)
    ON_COMMAND(ID_CHART_ZOOM_IN, OnChartZoomIn)
    ON_COMMAND(ID_CHART_ZOOM_OUT, OnChartZoomOut)
    ON_COMMAND(ID_CHART_SHOW_ALL, OnChartShowAll)
    ON_COMMAND(ID_CHART_PROPERTIES, OnChartProperties)
    ON_COMMAND(ID_EDIT_TRACK, OnEditTrack)
    ON_COMMAND(IDC_SHEET_EDIT_TRACK, OnEditTrack)
    ON_COMMAND(PRESET_TRACK_CUSTOM, OnCustomTrack)
END_MESSAGE_MAP()

CDocumentViewCommands::CDocumentViewCommands() { InstallGGScaleDialog(); }

void CDocumentViewCommands::OnChartZoomIn() { SendToSecondChart(GetDocument(), ID_CHART_MENU_ZOOM_IN); }

void CDocumentViewCommands::OnChartZoomOut() { SendToSecondChart(GetDocument(), ID_CHART_MENU_ZOOM_OUT); }

void CDocumentViewCommands::OnChartShowAll() { SendToSecondChart(GetDocument(), ID_CHART_MENU_RESET_ZOOM); }

void CDocumentViewCommands::OnChartProperties()
{
    CCorvaneDoc* pDoc = GetDocument();
    pDoc->StopReplay();
    SendToSecondChart(pDoc, ID_CHART_MENU_PROPERTIES);
}

void CDocumentViewCommands::OnEditTrack() { EditTrack(GetDocument()); }

void CDocumentViewCommands::OnCustomTrack()
{
    // The "CUSTOM" row of the track presets: the old run does not fit the edited track.
    CCorvaneDoc* pDoc = GetDocument();
    if (EditTrack(pDoc)) {
        pDoc->m_Results.Free();
        pDoc->ResetChartCursors();
        pDoc->NotifyViews();
    }
    if (CSimSpecEditDlg::IsDialogOpen())
        CSimSpecEditDlg::CloseOpenDialog();
}
