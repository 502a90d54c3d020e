// The saved layout of a frame's bars: one CControlBarInfo per bar (and per dock bar, with the ids of
// the bars it holds in order, 0 between rows), kept together in a CDockState that goes to and from
// the application's profile.
#pragma once

#include "classlib/win/FrameWnd.h"

class CControlBar;

class CControlBarInfo {
public:
    CControlBarInfo();
    virtual ~CControlBarInfo() = default;

    // Profile form: section "<profile>-Bar<index>". LoadState is TRUE when the record names a bar.
    BOOL SaveState(LPCTSTR lpszProfileName, int nIndex);
    BOOL LoadState(LPCTSTR lpszProfileName, int nIndex, CDockState* pDockState);

    UINT m_nBarID;
    BOOL m_bVisible;
    BOOL m_bFloating;
    BOOL m_bHorz;
    BOOL m_bDockBar;
    CPoint m_pointPos;
    int m_nMRUWidth;
    BOOL m_bDocking;
    UINT m_uMRUDockID;
    CRect m_rectMRUDockPos;
    DWORD m_dwMRUFloatStyle;
    CPoint m_ptMRUFloatPos;
    CPtrArray m_arrBarID;  // a dock bar's bars, as ids in UINT_PTR form; 0 starts a row
    CControlBar* m_pBar;
};

class CDockState : public CObject {
    DECLARE_SERIAL(CDockState)

public:
    CDockState();
    ~CDockState() override;

    void LoadState(LPCTSTR lpszProfileName);
    void SaveState(LPCTSTR lpszProfileName);
    void Clear();
    DWORD GetVersion() const { return m_dwVersion; }
    // Positions saved on a screen of another size are scaled to this one.
    void SetScreenSize(CSize& size);
    CSize GetScreenSize();
    void ScalePoint(CPoint& pt);
    void ScaleRectPos(CRect& rect);

    CPtrArray m_arrBarInfo;  // CControlBarInfo*, owned
    DWORD m_dwVersion;
    BOOL m_bScaling;
    CRect m_rectDevice;
    CRect m_rectClip;
    CSize m_sizeDevice;
};
