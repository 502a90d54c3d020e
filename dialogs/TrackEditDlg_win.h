// CTrackEdit: the modal "Track Editor" dialog on a document's track. The track is edited in place
// through CTrackEditing (TrackEditing.h); Cancel puts back the copy taken when the dialog opened. The
// drawing area, view and mouse handling are in TrackEditView_win.cpp, the commands and fields in
// TrackEditDlg_win.cpp.
#pragma once

#include "DlgToolBar_win.h"
#include "NumericEditCtrl_win.h"
#include "SimSpec.h"
#include "TrackEditing.h"

#include <memory>

class CCorvaneDoc;

// Cursor states of the drawing area (m_CursorState).
enum TrackEditCursorState {
    TRACK_CURSOR_DEFAULT = 1,
    TRACK_CURSOR_MOVE = 2,
    TRACK_CURSOR_SELECTED = 3,
    TRACK_CURSOR_START_FINISH = 4,
    TRACK_CURSOR_REORDER = 5,
    TRACK_CURSOR_ZOOM = 7,
    TRACK_CURSOR_ADD = 8,
    TRACK_CURSOR_HANDLE = 9,
};

const int kTrackEditCursors = 13;

class CTrackEdit : public CDialog {
public:
    explicit CTrackEdit(CCorvaneDoc* doc, CWnd* parent = nullptr);
    ~CTrackEdit() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void ShowPointData();
    void EnablePointFields();
    void UpdatePointFields();
    // Redraws the image, repaints the area, moves the scroll bars and fills the point fields.
    void Refresh();
    // Draws the track into the off-screen image; returns the drawing flags.
    int Redraw();

    CTrack& Track();
    // The cursor resource the drawing area shows in the current state, or null.
    HCURSOR CurrentCursor() const;

    CNumericEditCtrl m_CurvFwdEdit, m_CurvRevEdit, m_DirectionEdit, m_WidthEdit;
    CSimSpecFloat m_CurvFwdSpec;
    CSimSpecFloat m_CurvRevSpec;
    CSimSpecFloat m_DirectionSpec;
    CSimSpecFloat m_WidthSpec;
    CDlgToolBar m_ToolBar;
    HACCEL m_hAccel;
    int m_CursorState;
    HCURSOR m_Cursors[kTrackEditCursors];
    CPoint m_ContextPoint;
    CDC* m_pMemDC;
    CBitmap* m_pMemBitmap;
    CBitmap* m_pOldBitmap;
    CRect m_DrawRect;
    CCorvaneDoc* m_pDoc;
    std::unique_ptr<CTrack> m_Backup;
    std::unique_ptr<CTrackEditing> m_Edit;
    CScrollBar m_VScroll, m_HScroll;
    CPen m_DotPen;
    bool m_bInitDone;

protected:
    // ---- drawing area and view (TrackEditView_win.cpp) ----
    void LayoutArea();
    void LayoutControls();
    void DeleteImage();
    void UpdateScrollPositions();
    void DrawOverlay(CDC& dc);
    void DrawRubberBand();
    bool InArea(CPoint client) const;
    void AreaPixel(CPoint client, int* pixel) const;
    void ToTrack(CPoint client, float* position);
    // Both forms of a client position inside the drawing area; false outside it.
    bool ReadAreaPoint(CPoint client, int* pixel, float* position);
    // Shows the box of the point limit.
    void ShowPointLimit();
    // Clears the document's per-segment results when the segments' points had to move.
    void AfterSegmentsChanged();
    // The manual point dialog on point i after a snapshot; Cancel takes the snapshot back.
    void EditPointManually(int i);
    // The help line's read-out for a track position, and for control point i where it now lies.
    void ShowPositionHelp(const float* position);
    void ShowPointPositionHelp(int i);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnContextMenu(CWnd* wnd, CPoint point);
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM);
    afx_msg BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);

    // ---- commands and fields (TrackEditDlg_win.cpp) ----
    void SetMode(int mode);
    afx_msg void OnModeEdit();
    afx_msg void OnModeAdd();
    afx_msg void OnModeInsert();
    afx_msg void OnModeReorder();
    afx_msg void OnModeStartFinish();
    afx_msg void OnModeZoom();
    afx_msg void OnModeMove();
    afx_msg void OnUpdateMode(CCmdUI* cmdUI);
    afx_msg void OnUpdateAlways(CCmdUI* cmdUI);
    afx_msg void OnUndo();
    afx_msg void OnDeletePoint();
    afx_msg void OnFullTrack();
    afx_msg void OnCenterPoint();
    afx_msg void OnNew();
    afx_msg void OnOpen();
    afx_msg void OnSave();
    afx_msg void OnSaveAs();
    afx_msg void OnExit();
    afx_msg void OnTrackSetup();
    afx_msg void OnCalcRaceLine();
    afx_msg void OnFillTrack();
    afx_msg void OnPointNumbers();
    afx_msg void OnDrawGrid();
    afx_msg void OnSnapToGrid();
    afx_msg void OnAddCornerPoint();
    afx_msg void OnModifyCornerPoint();
    afx_msg void OnMatchFwd();
    afx_msg void OnMatchRev();
    afx_msg void OnFlip();
    afx_msg void OnSetFocusField(UINT id);
    afx_msg void OnKillFocusField(UINT id);
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    void OnSlider(CScrollBar* bar);
    void EnsureStartLineAndTell();
    // True when the reader would take the track back from its file; otherwise shows the track data error.
    bool TrackCanBeKept();
    void AfterPointDirection();
    CSimSpecFloat* FieldSpec(int id);
    DECLARE_MESSAGE_MAP()
};

// Runs the track editor modally on the document's track, as the document's Edit Track command does: the
// replay stops first; OK makes the track the custom entry, marks the document modified and updates its
// views; Cancel leaves the race line to be recomputed; in both cases the track view shows the whole
// track. Returns true when the editor was closed with OK.
bool RunTrackEditor(CCorvaneDoc* doc);
