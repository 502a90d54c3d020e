// CProgressBarDlg: the plain lap run's dialog. Its worker thread prepares the run and steps it through
// two laps while the dialog shows three progress bars, the status, a few live values and a small track
// picture; Pause holds the worker, Cancel ends it.
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "RunSnapshot.h"

#include <atomic>

struct CRunDocument;
class CProgressBarDlg;

struct ProgressThreadParams {
    CProgressBarDlg* pDialog;
    BYTE running;            // 1 while the worker runs
    std::atomic<int> stop;   // set by Cancel: the worker returns at its next look
};

UINT ProgressThreadProc(LPVOID param);

// A look at the worker after each of its steps, for tests (none in the program): the hook runs on the
// worker and may hold it there, until `stop` is set for instance, so that a test decides what the run
// has done when it acts. Returns the hook it replaces.
using ProgressStepHook = void (*)(const std::atomic<int>& stop);
ProgressStepHook SetProgressStepHook(ProgressStepHook hook);

class CProgressBarDlg : public CDialog {
public:
    explicit CProgressBarDlg(CRunDocument* doc);
    ~CProgressBarDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    bool IsPaused() const { return m_bPaused != 0; }
    // How many times the worker has waited in the pause: once it has, it steps no more until resumed.
    int GetPausedWaits() const { return m_PausedWaits; }
    CRunDocument* GetDocument() const { return m_pDoc; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnPause();
    afx_msg LRESULT OnThreadFinished(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend UINT ProgressThreadProc(LPVOID param);

    void CreatePicture();
    void DrawPicture();
    // From the worker: a bar's new position, posted so that the worker never waits for this thread.
    void PostBarPosition(int id, int position) const;
    void UpdateSearchProgress() const;
    // From the worker: what the dialog shows of the run, as the run has it now.
    void PublishRun();

    CDC m_MemDC;
    CBitmap m_PictureBitmap;
    CBitmap* m_pOldBitmap;
    CRect m_PictureRect;
    int m_PictureWidth;
    int m_PictureHeight;
    CRunDocument* m_pDoc;
    // The run as the worker last published it; the car in the coordinates of the run's track, which the
    // picture draws.
    CPublishedRun m_Run;
    RunSnapshot m_Shown;  // what the last paint showed, shown again when no whole snapshot could be read
    CButton m_PauseButton;  // subclassed: the dialog's own object, not a temporary one
    CWnd* m_pPauseButton;
    std::atomic<int> m_bPaused;
    std::atomic<int> m_PausedWaits{0};
    DWORD m_PauseTick;
    ProgressThreadParams* m_pThreadParams;
    CWinThread* m_pThread;
};

// Runs the progress dialog over a prepared run document (the run entry's dialog procedure).
int RunProgressDialog(CRunDocument* doc);
