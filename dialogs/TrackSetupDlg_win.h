// CTrackSetup: the modal "Track Setup" dialog on a document's track: name and description, view scale,
// default width, grid, view flags and up to 30 colour segments. Resize Track, Reverse Track and Show
// Segments act on the track at once; everything else is written to it when OK succeeds.
#pragma once

#include "NumericEditCtrl_win.h"
#include "SimSpec.h"
#include "TrackSegments.h"
#include "buttons/VXWellButton.h"

class CCorvaneDoc;

class CTrackSetup : public CDialog {
public:
    explicit CTrackSetup(CCorvaneDoc* doc, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Every field from the parameters and the working segments; withCount also moves the count's spin.
    void FillFields(bool withCount);
    void NormalizeSegments() { m_Segments.Normalize(); }

    CNumericEditCtrl m_ScaleEdit;
    CSimSpecFloat m_ScaleSpec;
    CSimSpecFloat m_WidthSpec;
    CNumericEditCtrl m_WidthEdit;
    CSimSpecFloat m_ResizeSpec;
    CNumericEditCtrl m_ResizeEdit;
    CSimSpecFloat m_GridSpec;
    CNumericEditCtrl m_GridEdit;
    CCorvaneDoc* m_pDoc;
    CSliderCtrl m_ScaleSlider;
    CSliderCtrl m_GridSlider;
    CScrollBar m_RowScroll;
    CSpinButtonCtrl m_CountSpin;
    CNumericEditCtrl m_SegEdits[kSegmentRows];
    CSimSpecFloat m_SegLastSpec[kSegmentRows];
    CTrackSegmentTable m_Segments;
    int m_TopRow;
    VXWellButton m_ColorButtons[kSegmentRows];
    bool m_bLastSegValid;

protected:
    CTrack& Track();
    CSimSpecFloat* NumericSpec(int id);
    void ShowSegmentRow(int row);
    void ShowSegmentCount();
    void SyncScaleToSlider();
    void OnKillFocusSegment(int row);
    void OnKillFocusNumeric(int id, CSimSpecFloat& param);

    afx_msg void OnSetFocusField(UINT id);
    afx_msg void OnKillFocusField(UINT id);
    afx_msg void OnShowSegments();
    afx_msg void OnResizeTrack();
    afx_msg void OnReverseTrack();
    afx_msg void OnDeltaPosCount(NMHDR* header, LRESULT* result);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg LRESULT OnWellColor(WPARAM id, LPARAM color);
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};
