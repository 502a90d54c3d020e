// CSimRunDlg: the live run dialog "Sim Run". A worker thread steps the prepared lap run in portions
// set by the steps slider while the dialog repaints every 50 ms from the newest results sample: the
// track with the race line and the car, a cross-section of each axle, the G-G pane, three bar gauges
// and the read-outs. Pause holds the worker and the display; Cancel ends the worker; the dialog closes
// by itself when the second lap is complete.
#pragma once

#include "BarGauge_win.h"
#include "RunDisplay.h"
#include "RunSnapshot.h"
#include "classlib/win/ClassLibWin.h"

#include <atomic>
#include <vector>

struct CRunDocument;
class CResults;
struct CResultSample;
class CSimRunDlg;

struct SimRunThreadParams {
    CSimRunDlg* pDialog;
    std::atomic<int> stop;  // set by Cancel: the worker returns before its next step
};

UINT SimThreadProc(LPVOID param);

class CSimRunDlg : public CDialog {
public:
    explicit CSimRunDlg(CRunDocument* doc);
    ~CSimRunDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    bool IsPaused() const { return m_bPaused != 0; }
    // How many times the worker has waited in the pause: once it has, it steps no more until resumed.
    int GetPausedWaits() const { return m_PausedWaits; }
    bool IsFollowingCar() const { return m_bFollowCar != 0; }
    float GetTrackScale() const { return m_TrackScale; }
    int GetStepsPerCycle() const { return m_StepsPerCycle; }
    int GetShownSample() const { return m_SampleIndex; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnFullView();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnPause();
    afx_msg LRESULT OnSimFinished(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend UINT SimThreadProc(LPVOID param);
    void TakePane(int id, CRect& rect);
    void CreatePaneDC(CDC& dc, CBitmap& bitmap, CBitmap*& old, const CRect& rect);
    void ReadSlider();
    void InvalidatePanes();
    void DrawTrackPane(CDC& screen, const CResultSample& sample);
    void DrawAxlePane(int axle, const CResultSample& sample);
    void DrawGGPane(const CResultSample& sample);
    void WriteReadouts(const CResultSample& sample);
    void DrawGauges(CDC& screen, const CResultSample& sample);

    CRunDocument* m_pDoc;
    std::atomic<int> m_bRunning;
    std::atomic<int> m_bPaused;
    std::atomic<int> m_PausedWaits{0};
    SimRunThreadParams* m_pThreadParams;
    CResults* m_pResults;
    int m_SampleIndex;
    // The run's status and peaks as the worker last published them, and as the last paint showed them.
    CPublishedRun m_Run;
    RunSnapshot m_Shown;
    LiveRunPeaks m_Peaks;
    CSliderCtrl m_StepsSlider;  // subclassed: the dialog's own objects, not temporary ones
    CButton m_PauseButton;
    CSliderCtrl* m_pStepsSlider;
    std::atomic<int> m_StepsPerCycle;  // the slider's position, read by the worker without asking the slider
    CFont m_Font;
    CImageList m_ArrowImages;
    CRect m_TrackRect;
    CRect m_AxleRects[2];
    CRect m_GGRect;
    CDC m_AxleDC, m_GGDC, m_TrackDC;
    CBitmap m_AxleBitmap, m_GGBitmap, m_TrackBitmap;
    CBitmap *m_pOldAxleBitmap, *m_pOldGGBitmap, *m_pOldTrackBitmap;
    CBrush m_GroundBrush, m_SkyBrush, m_PanelBrush, m_TravelBrush;
    CPen m_FramePen, m_BodyPen, m_GGPen;
    CBarGauge m_ThrottleGauge, m_BrakeGauge, m_SteerGauge;
    CWnd* m_pPauseButton;
    DWORD m_PauseTick;
    float m_AxleScale[2];
    int m_GroundY;
    int m_bFollowCar;
    float m_TrackScale;
    CWinThread* m_pThread;
    UINT_PTR m_TimerId;
    // The read-outs as last written: a text that has not changed is not written again, so that its
    // static is not repainted 20 times a second for nothing.
    std::vector<CString> m_ShownTexts;
};

// Runs the live dialog over a prepared run document (the run entry's dialog procedure).
int RunLiveDialog(CRunDocument* doc);
