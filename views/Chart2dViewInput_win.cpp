// CChart2dView: the visible samples and the cursor, the mouse and the keys, the context menu and its
// commands.
#include "Chart2dView_win.h"

#include "shell/Assert.h"
#include "Chart2dPropSheet_win.h"
#include "ChartCommandIds.h"
#include "ChartCommands.h"
#include "ChartValues.h"
#include "CorvaneDoc.h"
#include "TrackView_win.h"

#include <algorithm>

void CChart2dView::SetZoom(float zoom)
{
    m_Zoom = zoom;
    // The new window is computed around the cursor sample from the sample count; the cursor itself
    // does not move. Invalidate(FALSE) redraws without erasing.
    const SampleWindow window = ZoomSampleWindow(zoom, GetSampleCount(), m_CursorSample);
    m_FirstSample = window.first;
    m_LastSample = window.last;
    Invalidate(FALSE);
}

void CChart2dView::ScrollTo(int first)
{
    // The first and last samples come back from ScrollSampleWindow, which works from the current
    // window, the requested start and the sample count.
    const SampleWindow window = ScrollSampleWindow({m_FirstSample, m_LastSample}, first, GetSampleCount());
    m_FirstSample = window.first;
    m_LastSample = window.last;
    Invalidate(FALSE);
}

void CChart2dView::SetCursorSample(int index)
{
    const int n = GetSampleCount();
    // The move returns the new cursor and, when windowMoved is set, a new window. A redraw is
    // needed only in that case.
    const CursorMove move = MoveCursorSample({m_FirstSample, m_LastSample}, m_CursorSample, index, n);
    if (move.windowMoved) {
        m_FirstSample = move.window.first;
        m_LastSample = move.window.last;
        Invalidate(FALSE);
    }
    m_CursorSample = move.cursor;
    // With no samples there is no X value, so the marker is left where it was.
    if (n != 0)
        SetChartDouble(m_Chart.m_hChart, cht::kPropXMarker, GetSampleX(move.cursor));
}

// Fast update switches the chart's full-redraw property off.
void CChart2dView::SetFastGraphUpdate(bool fast) { SetChartInt(m_Chart.m_hChart, cht::kPropFullRedraw, fast ? 0 : 1); }

// ---- mouse and keys ----

BOOL CChart2dView::PreTranslateMessage(MSG* pMsg)
{
    // The chart covers the whole view: its mouse messages are the view's.
    if (m_Chart.m_hWnd && pMsg->hwnd == m_Chart.m_hWnd &&
        (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONUP)) {
        // The message is sent synchronously to the view's own handlers and swallowed, so the chart
        // window never gets it.
        SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CView::PreTranslateMessage(pMsg);
}

void CChart2dView::MoveCursorTo(CPoint point)
{
    ChtMapResult mapped = {};
    // The X is preset so that a point ChtMap cannot map still carries CHT_NO_VALUE for the test
    // below.
    mapped.m_X = CHT_NO_VALUE;
    ChtMap(m_Chart.m_hChart, 1, point.x, point.y, &mapped);
    if (mapped.m_X != CHT_NO_VALUE) {
        // The sample whose interval holds the X value under the pointer, so that the cursor and the
        // marker name the same place.
        const int i = FindChartSample(GetXChannel(), GetSampleCount(), mapped.m_X);
        // -1 means no sample holds the value. The cursor then stays put, but the marker still
        // moves to the pointer's X.
        if (i != -1) {
            m_CursorSample = i;
            ShowCursorInTrackView();
        }
    }
    // This also runs when nothing mapped, which sets the marker to CHT_NO_VALUE.
    SetChartDouble(m_Chart.m_hChart, cht::kPropXMarker, mapped.m_X);
}

void CChart2dView::ShowCursorInTrackView()
{
    // Without a track view, only the chart's cursor changes.
    if (CTrackView* pTrackView = GetDocument()->m_pTrackView) {
        pTrackView->Invalidate(FALSE);
        pTrackView->UpdateDataWindow(m_CursorSample);
    }
}

void CChart2dView::OnLButtonDown(UINT nFlags, CPoint point)
{
    MoveCursorTo(point);
    // A press starts a drag: moves then keep the cursor under the pointer until the button is
    // released.
    m_Dragging = true;
    CView::OnLButtonDown(nFlags, point);
}

void CChart2dView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_Dragging)
        MoveCursorTo(point);
    CView::OnMouseMove(nFlags, point);
}

void CChart2dView::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_Dragging = false;
    CView::OnLButtonUp(nFlags, point);
}

void CChart2dView::OnKeyDown(UINT nChar, UINT, UINT)
{
    // The arrow keys move one sample. Reaching either end is left to SetCursorSample and
    // MoveCursorSample.
    if (nChar == VK_LEFT)
        SetCursorSample(m_CursorSample - 1);
    else if (nChar == VK_RIGHT)
        SetCursorSample(m_CursorSample + 1);
}

// ---- context menu and commands ----

void CChart2dView::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_CHART_CONTEXT_MENU))
        return;
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: at the view's top left corner.
        point = CPoint(0, 0);
        ClientToScreen(&point);
    }
    // Submenu 0 holds the commands. TPM_RIGHTBUTTON lets the right button pick an item, and the
    // chosen command goes to this view.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

namespace {

// The item whose table value matches is checked and all others unchecked. A value in no entry
// leaves every item unchecked; a value in two entries checks both.
void CheckOnly(CMenu* pMenu, int table, int value)
{
    const ChartCommandTable t = GetChartCommandTable(table);
    for (int k = 0; k < t.count; ++k)
        pMenu->CheckMenuItem(t.commands[k].id,
                             MF_BYCOMMAND | (t.commands[k].value == value ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

void CChart2dView::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CView::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    if (bSysMenu || !pPopupMenu)
        return;
    // The first item's command id tells which submenu is opening. Unrecognized submenus still get
    // the X range checks below.
    const UINT first = pPopupMenu->GetMenuItemID(0);
    const UINT comboEnable = MF_BYCOMMAND | (m_MultiDocument ? MF_GRAYED : MF_ENABLED);
    if (first == ID_CHART_XDATA_FIRST) {
        CheckOnly(pPopupMenu, CHART_CMDS_X_DATA, m_XAxis.m_DataType);
    } else if (first == ID_CHART_Y1DATA_FIRST) {
        // These two fixed offsets in the Y1 list are greyed in multi-document mode. In the Y2 list
        // the pair sits one place further on, at 69 and 70.
        pPopupMenu->EnableMenuItem(ID_CHART_Y1DATA_FIRST + 68, comboEnable);
        pPopupMenu->EnableMenuItem(ID_CHART_Y1DATA_FIRST + 69, comboEnable);
        CheckOnly(pPopupMenu, CHART_CMDS_Y1_DATA, m_YAxis.m_DataType);
    } else if (first == ID_CHART_Y2DATA_FIRST) {
        pPopupMenu->EnableMenuItem(ID_CHART_Y2DATA_FIRST + 69, comboEnable);
        pPopupMenu->EnableMenuItem(ID_CHART_Y2DATA_FIRST + 70, comboEnable);
        CheckOnly(pPopupMenu, CHART_CMDS_Y2_DATA, m_Y2Axis.m_DataType);
    } else if (first == ID_CHART_Y1RANGE_FIRST) {
        CheckOnly(pPopupMenu, CHART_CMDS_Y1_RANGE, m_YAxis.m_RangeMode);
    } else if (first == ID_CHART_Y2RANGE_FIRST) {
        CheckOnly(pPopupMenu, CHART_CMDS_Y2_RANGE, m_Y2Axis.m_RangeMode);
    }
    // "Auto-Range" of the X range shows whether every sample is in view; the other X ranges never.
    const ChartCommandTable xRange = GetChartCommandTable(CHART_CMDS_X_RANGE);
    // The comparison is exact, so only a zoom of exactly 1.0, as Reset Zoom sets, checks the first
    // X range item.
    for (int k = 0; k < xRange.count; ++k)
        pPopupMenu->CheckMenuItem(xRange.commands[k].id,
                                  MF_BYCOMMAND | (k == 0 && m_Zoom == 1.0f ? MF_CHECKED : MF_UNCHECKED));
}

void CChart2dView::ApplyCommand(int table, UINT nID)
{
    int value = 0;
    // An id missing from the table fails the assertion, and value stays 0.
    FAIL_IF(!FindChartCommandValue(table, static_cast<int>(nID), &value));
    switch (table) {
    case CHART_CMDS_X_DATA:
        m_XAxis.SetDataType(value);
        break;
    case CHART_CMDS_Y1_DATA:
        m_YAxis.SetDataType(value);
        break;
    case CHART_CMDS_Y2_DATA:
        m_Y2Axis.SetDataType(value);
        break;
    case CHART_CMDS_X_RANGE:
        // An X range change sets the zoom as well as the axis's range mode.
        SetZoom(ZoomForXRangeMode(value));
        m_XAxis.SetRangeMode(value);
        break;
    case CHART_CMDS_Y1_RANGE:
        m_YAxis.SetRangeMode(value);
        break;
    case CHART_CMDS_Y2_RANGE:
        m_Y2Axis.SetRangeMode(value);
        break;
    default:
        AssertFailed(__FILE__, __LINE__);
    }
    // Every command stores the settings, marks the document modified and redraws through OnUpdate.
    StoreSettings();
    SetDocumentModified();
    OnUpdate(NULL, 0, NULL);
}

void CChart2dView::OnXData(UINT nID) { ApplyCommand(CHART_CMDS_X_DATA, nID); }

void CChart2dView::OnY1Data(UINT nID) { ApplyCommand(CHART_CMDS_Y1_DATA, nID); }

void CChart2dView::OnY2Data(UINT nID) { ApplyCommand(CHART_CMDS_Y2_DATA, nID); }

void CChart2dView::OnXRange(UINT nID) { ApplyCommand(CHART_CMDS_X_RANGE, nID); }

void CChart2dView::OnY1Range(UINT nID) { ApplyCommand(CHART_CMDS_Y1_RANGE, nID); }

void CChart2dView::OnY2Range(UINT nID) { ApplyCommand(CHART_CMDS_Y2_RANGE, nID); }

void CChart2dView::OnZoomIn() { SetZoom(ZoomInFraction(m_Zoom)); }

void CChart2dView::OnZoomOut() { SetZoom(ZoomOutFraction(m_Zoom)); }

void CChart2dView::OnResetZoom() { SetZoom(1.0f); }

void CChart2dView::OnProperties()
{
    // The sheet requires set 0 to be this view's own document.
    FAIL_IF(m_DataSets[0].m_pDocument != GetDocument());
    CChart2dPropSheet sheet(this, this, 0);
    // Only OK redraws here, since Apply Now redraws inside the sheet. Changes applied before a
    // Cancel stay applied.
    if (sheet.DoModal() == IDOK)
        OnUpdate(NULL, 0, NULL);
}
