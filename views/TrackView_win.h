// CTrackView: the lower view of a document's right "Graph" pane. Beside each other, drawn off screen
// and copied in one step: the track with the race line and the car at the cursor sample (left 70 %),
// and the G-G diagram of the run with the cursor's cross-hair. A strip on top holds the position bar,
// rewind, "Play"/"Stop" and the replay speed slider. Draws the track and G-G report images.
#pragma once

#include "SampleCursor.h"
#include "TrackReplay_win.h"
#include "TrackViewGeometry.h"
#include "TrackViewIds.h"
#include "classlib/win/DocView.h"

class CCorvaneDoc;
class CSplitterWnd;

// The "Scale..." dialog of the G-G diagram on a document (IDOK when confirmed); the dialogs supply it.
typedef INT_PTR (*GGScaleDialogFunction)(CCorvaneDoc* doc, CWnd* parent);

class CTrackView : public CView {
    DECLARE_DYNCREATE(CTrackView)

public:
    CTrackView();
    ~CTrackView() override;

    // Creates a track view as pane (row, col) of a splitter with the child frame's creation context,
    // at size 0 x 0: how the child frame puts it in its "Graph" pane.
    static BOOL CreateInSplitter(CSplitterWnd* pSplitter, int row, int col, CCreateContext* pContext);
    static void SetGGScaleDialog(GGScaleDialogFunction function) { s_GGScaleDialog = function; }

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = NULL) override;
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

    CCorvaneDoc* GetCorvaneDoc() const;
    // The cursor the view shows and moves: the document's chart cursor, or the view's own.
    CSampleCursor* GetCursor();
    int GetCursorSample() { return GetCursor()->GetCursorSample(); }

    void SetReplayRange(int count);
    // Hands the sample to the Data Display window unless it has an update pending.
    void UpdateDataWindow(int sample);
    void SetGGRect(int x, int y, int width, int height);
    void DrawGGDiagram(CDC* pDC);
    // Draws the G-G diagram into a rectangle of a printed page; the view's own diagram stays where it is.
    void PrintGGDiagram(CDC* pDC, const CRect& rect);
    // The report images, 600 x 550 BMP files; FALSE when the file could not be written.
    BOOL SaveTrackImage(const char* path);
    BOOL SaveGGImage(const char* path);

    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnZoomFull();
    void GGZoomIn();
    void GGZoomOut();
    afx_msg void OnBestFit();
    afx_msg void OnTracePlot();
    afx_msg void OnShowGrid();
    afx_msg void OnUpdateTracePlot(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowGrid(CCmdUI* pCmdUI);
    // Stops a running replay; the cursor stays where the replay left it.
    void StopReplay();
    BOOL IsPlaying() const { return m_bPlaying; }
    BOOL IsThreadAlive() const { return m_bThreadAlive; }

    // For the tests and the printing of the setup sheet.
    const CTrackViewLayout& GetLayout() const { return m_Layout; }
    const CGGFrame& GetGGFrame() const { return m_GG; }
    float GetScale() const { return m_Scale; }
    float GetFullScale() const { return m_FullScale; }
    BOOL IsTracePlot() const { return m_bTracePlot; }
    BOOL IsShowGrid() const { return m_bShowGrid; }
    BOOL IsShowRaceLine() const { return m_bShowRaceLine; }
    CSliderCtrl& GetSpeedSlider() { return m_SpeedSlider; }
    CButton& GetPlayButton() { return m_PlayButton; }
    CScrollBar& GetPositionBar() { return m_PositionBar; }
    const CTrackReplay& GetReplay() const { return m_Replay; }

protected:
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPlay();
    afx_msg void OnRewind();
    afx_msg void OnRaceLine();
    afx_msg void OnUpdateRaceLine(CCmdUI* pCmdUI);
    afx_msg void OnGGScale();
    afx_msg LRESULT OnReplayAdvance(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReplayFinished(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The sample the view keeps while the document has no chart cursor.
    class COwnCursor : public CSampleCursor {
    public:
        explicit COwnCursor(CTrackView& view) : m_View(view) {}
        int GetCursorSample() const override { return m_Sample; }
        void SetCursorSample(int sample) override;
        void RepaintCursor() override {}

    private:
        CTrackView& m_View;
        int m_Sample = 0;
    };

    void RecalcLayout();
    void PlaceControls();
    // Drawing steps (TrackViewDraw_win.cpp).
    void DrawTrack(CDC& dc, int sample);
    void DrawRaceLine(CDC& dc);
    void DrawCar(CDC& dc, int sample);
    void DrawGGTrace(CDC& dc, bool printing);
    BOOL SaveImage(const char* path, bool track);
    // Centres the zoomed track after a scale change.
    void CenterAfterZoom();
    int SampleCount() const;
    void MoveCursor(int sample);

    CSliderCtrl m_SpeedSlider;
    BOOL m_bPlaying;
    CDC m_MemDC;
    CBitmap m_MemBitmap;
    CBitmap* m_pOldMemBitmap;
    CTrackViewLayout m_Layout;
    CGGFrame m_GG;
    BOOL m_bTracePlot;
    BOOL m_bShowGrid;
    BOOL m_bShowRaceLine;
    CButton m_PlayButton;
    CButton m_RewindButton;
    CScrollBar m_PositionBar;
    float m_Scale;
    float m_FullScale;
    BOOL m_bThreadAlive;
    CTrackReplay m_Replay;
    BOOL m_bImageMode;
    CRect m_ImageRect;
    COwnCursor m_OwnCursor;

    static GGScaleDialogFunction s_GGScaleDialog;
    BOOL m_bLayoutReady;
};
