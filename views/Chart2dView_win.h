// CChart2dView: the results of a document's last run as a line chart over time or distance, with a
// second Y axis, data zones, overlays of up to three other documents, a cursor shared with the track
// view, zoom and scrolling through the samples, a context menu of axis, range and zoom commands, the
// properties sheet, printing on a page and export as a BMP image. A child frame puts one in a pane with
// CreateChartView (below) or through its document template's view class.
#pragma once

#include "ChartAxis.h"
#include "ChartHandles.h"
#include "ChartSampleWindow.h"
#include "ChartSettings.h"
#include "ChartViewData.h"
#include "DefaultPrinter_win.h"
#include "SampleCursor.h"
#include "ZoneChart2D_win.h"
#include "classlib/win/DocView.h"

class CCorvaneDoc;

// A chart view's overlaid document: title, legends and the document with its id when chosen.
struct CChartDataSet {
    CChartDataSet() { Clear(); }
    void Clear();

    CString m_Title;
    CString m_YLegend;
    CString m_Y2Legend;
    CCorvaneDoc* m_pDocument;
    int m_DocumentId;
};

class CChart2dView : public CView {
    DECLARE_DYNCREATE(CChart2dView)

public:
    CChart2dView();
    ~CChart2dView() override;

    // Creates the view window, registers it as the document's first or second chart view (a third
    // registers nowhere) and creates its chart over the whole view.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CCorvaneDoc* GetDocument() const;
    BOOL IsChartView1() const;
    BOOL IsChartView2() const;

    // ---- settings (the properties sheet works on copies and asks for Refresh) ----
    void GetAxes(CChartAxis* x, CChartAxis* y, CChartAxis* y2) const;
    void SetAxes(const CChartAxis& x, const CChartAxis& y, const CChartAxis& y2);
    CChartDataSet GetDataSet(int index) const;
    void SetDataSet(int index, const CChartDataSet& set);
    int GetMultiDocument() const { return m_MultiDocument; }
    void SetMultiDocument(int multi);
    void GetZoneSet(CDataZoneSet* set) const { *set = m_ZoneSet; }
    void SetZoneSet(const CDataZoneSet& set);
    void Refresh() { OnUpdate(NULL, 0, NULL); }
    void SetDocumentModified();
    // The chart settings block of the document file (11 lines); Read throws 81 or 83 and leaves the view
    // as it was.
    void WriteSettings(FILE* file) const;
    void ReadSettings(FILE* file);

    // ---- the visible samples and the cursor ----
    void SetZoom(float zoom);
    float GetZoom() const { return m_Zoom; }
    void ScrollTo(int first);
    void SetCursorSample(int index);
    int GetCursorSample() const { return m_CursorSample; }
    SampleWindow GetSampleWindow() const { return {m_FirstSample, m_LastSample}; }
    // Property 256: the chart repaints its cursor from a kept picture while the flag is set.
    void SetFastGraphUpdate(bool fast);
    // The cursor as the track view and its replay move it.
    CSampleCursor& GetSampleCursor() { return m_SampleCursor; }

    // ---- printing and images ----
    // Draws the chart on a printed page (the DC must be printing), white with black lines.
    void PrintChart(CDC* pDC);
    // Writes the chart as a 600 x 550 BMP file, drawn on the default printer's terms or, without a
    // printer, the screen's; FALSE when the file could not be written.
    BOOL SaveImage(LPCTSTR path, PrintDialogFunction printDialog = ::PrintDlgA);

    CZoneChart2D& GetChart() { return m_Chart; }
    CHT_DATA GetYData() const { return m_pYData ? m_pYData->GetHandle() : 0; }
    CHT_DATA GetY2Data() const { return m_pY2Data ? m_pY2Data->GetHandle() : 0; }

    // The cursor's sample index: the track view and its replay thread read it directly.
    int m_CursorSample;

protected:
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnChartDrawn(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnXData(UINT nID);
    afx_msg void OnY1Data(UINT nID);
    afx_msg void OnY2Data(UINT nID);
    afx_msg void OnXRange(UINT nID);
    afx_msg void OnY1Range(UINT nID);
    afx_msg void OnY2Range(UINT nID);
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnResetZoom();
    afx_msg void OnProperties();
    DECLARE_MESSAGE_MAP()

private:
    // The view's cursor behind the interface the track view moves it through.
    class CChartCursor : public CSampleCursor {
    public:
        explicit CChartCursor(CChart2dView& view) : m_View(view) {}
        int GetCursorSample() const override { return m_View.m_CursorSample; }
        void SetCursorSample(int sample) override { m_View.SetCursorSample(sample); }
        void RepaintCursor() override { m_View.Invalidate(TRUE); }

    private:
        CChart2dView& m_View;
    };

    void InitChart();
    void ApplyColors();
    // The axis titles' text colour: the scheme's on screen, black on paper and in images.
    void ColorTitles(COLORREF color);
    static COLORREF ScreenTitleColor();
    // Draws the chart into a printer's or an image's context: titles in black, no cursor line.
    void DrawOnWhite(CDC* pDC);
    void SetSeriesStyles();
    int GetSampleCount() const;
    const float* GetXChannel() const;
    double GetSampleX(int index) const;
    void BuildData();
    void MatchZones();
    void LayOutChart(CDC* pDC, const CRect& area);
    void SetAxisLimits();
    void PlaceTitles();
    void UseFonts(HFONT font);
    void MoveCursorTo(CPoint point);
    // The track view and the Data Display show the cursor sample the mouse chose.
    void ShowCursorInTrackView();
    // The document's settings block of this view (NULL for a third view), kept equal to the view's.
    CChartSettings* GetSettingsBlock() const;
    void StoreSettings();
    void LoadSettings(const CChartSettings& settings);
    void ApplyCommand(int table, UINT nID);

    int m_ColorScheme;
    CFont m_Font;
    CZoneChart2D m_Chart;
    CRect m_PrintRect;
    bool m_DrawingImage;
    CRect m_ImageRect;
    CChartTextArea* m_pXTitle;
    CChartTextArea* m_pYTitle;
    CChartTextArea* m_pY2Title;
    const char* m_TitleLines[3][2];
    int m_MultiDocument;
    CChartData* m_pYData;
    CChartData* m_pY2Data;
    const char* m_YLegends[CHART_MAX_DATA_SETS + 1];
    const char* m_Y2Legends[CHART_MAX_DATA_SETS + 1];
    CChartAxis m_XAxis;
    CChartAxis m_YAxis;
    CChartAxis m_Y2Axis;
    CChartDataSet m_DataSets[CHART_MAX_DATA_SETS];
    CDataZoneSet m_ZoneSet;
    bool m_Dragging;
    float m_Zoom;
    int m_FirstSample;
    int m_LastSample;
    CChartCursor m_SampleCursor;
};

// Creates a chart view of the document in a pane window (a tab window's page or a splitter pane) with
// the given control id, as a frame's CreateView does, and returns it (NULL when it could not be made).
// The view registers in the document as its next chart view; the frame sends it its initial update.
CChart2dView* CreateChartView(CWnd* pParent, CCorvaneDoc* pDoc, UINT nID);

// The document's chart cursor: its second chart view's, or null while it has none (the lookup that
// SetChartCursorLookup takes).
CSampleCursor* FindChartViewCursor(CCorvaneDoc* pDoc);
