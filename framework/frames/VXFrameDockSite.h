// VXFrameDockSite: what the framework's two frames do alike for their control bars: the side dock bars,
// docking at a side, a row and column or a rectangle, floating, showing and hiding, repainting after a
// layout, new system colours and saved bar layouts. A frame derives from it beside its class-library
// frame and calls it from its own operations; it never knows which of the two frames it serves.
#pragma once

#include "classlib/win/ControlBar.h"
#include "docking/VXDockContext.h"

#include <functional>
#include <memory>

class VXControlBar;
class VXControlBarManager;
class VXDockState;

// The frame's docking operations are what the drag context calls (VXDockingFrame).
class VXFrameDockSite : public VXDockingFrame {
public:
    // The side dock bars in creation order (and so z-order), with their ids and styles.
    struct SideDockBar {
        UINT nID;
        DWORD dwStyle;
    };
    static const SideDockBar s_sideDockBars[4];
    // What EnableDocking accepts: side bits and several bars per floating frame.
    static const DWORD kDockStyleMask = CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI;
    static const DWORD kDockBarWndStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

    explicit VXFrameDockSite(CFrameWnd* pFrame);
    ~VXFrameDockSite() override;
    VXFrameDockSite(const VXFrameDockSite&) = delete;
    VXFrameDockSite& operator=(const VXFrameDockSite&) = delete;

    VXControlBarManager* GetControlBarManager() override { return m_pControlBarManager; }
    virtual void SetControlBarManager(VXControlBarManager* pManager) { m_pControlBarManager = pManager; }
    // The first framework bar of the frame with that control id, or none.
    VXControlBar* FindControlBarByID(UINT nID) const;
    // A state for this frame's layouts: bound to its control-bar manager, with its list of the bars made
    // while a layout is applied.
    virtual std::unique_ptr<VXDockState> CreateBarState();

    CRect m_rectLastClient;                    // the client left over by the bars after the last layout
    VXControlBarManager* m_pControlBarManager;  // bar types for saved layouts; not owned
    CPtrList m_listDynamicBars;                // bars made while a saved layout was applied; owned

protected:
    // Creates, in table order, each asked-for side dock bar the frame lacks. A dock bar that cannot be
    // created throws the class library's resource exception.
    void CreateSideDockBars(DWORD dwDockStyle, const std::function<CDockBar*()>& fnCreateDockBar);
    // The side dock bar whose side bits equal the bar style's, or none.
    CDockBar* SideDockBarFor(DWORD dwBarStyle) const;
    void ShowBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void DockBarInto(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect);
    void ReDockBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect);
    // Docks at (column, row) of the dock bar with that id (the bar's side for 0), committing the length
    // and, for a framework bar, the share first.
    void DockBarAt(CControlBar* pBar, UINT nDockBarID, int nCol, int nRow, DWORD dwPosFlags, float fShare,
                   int nLength);
    // Floats a bar in a new floating frame; with bRefloat the frame's dock bar re-docks it, which keeps
    // its place holders, and the frame is always shown.
    void FloatBarInNewFrame(CControlBar* pBar, CPoint point, DWORD dwStyle, BOOL bRefloat);
    // A bar floating alone in a frame whose side bits share one with the style: that frame is moved
    // instead. TRUE when done so.
    BOOL MoveLoneFloatingFrame(CControlBar* pBar, CPoint point, DWORD dwStyle);
    // Before the class library's layout: the frame's own bars (its status bar) move ahead of the dock bars
    // in z-order, so that they take the frame's edge and the dock bars lie inside them.
    void BeforeRecalcLayout();
    // After the class library's layout: the dock bars repaint what they listed, or (first layout) the
    // whole frame is redrawn; then the client left over is remembered.
    void AfterRecalcLayout();
    // New system colours: shared drawing colours first, the frame's default handling, then the bars' images.
    void OnSysColorsChanged(const std::function<void()>& fnDefault);

    // Saved layouts (VXFrameBarState.cpp). Saving captures the frame and tidies the id lists first.
    // Loading refuses, with the frame's layout as it was, a damaged layout or a frame whose bars share an
    // id. bMainWindowFirst: the frame becomes the thread's main window (when it has none) before the layout
    // is read; otherwise once it has been read.
    BOOL SaveBarStateTo(LPCTSTR lpszProfileName);
    BOOL SaveBarStateTo(CArchive& ar);
    BOOL LoadBarStateFrom(LPCTSTR lpszProfileName, BOOL bMainWindowFirst);
    BOOL LoadBarStateFrom(CArchive& ar, BOOL bMainWindowFirst);
    BOOL CaptureBarState(VXDockState& state);
    BOOL ApplyBarState(VXDockState& state);
    CFrameWnd* DockSiteFrame() const { return m_pSite; }

private:
    BOOL LoadBarStateWith(const std::function<BOOL(VXDockState&)>& fnRead, BOOL bMainWindowFirst);
    void BecomeMainWindowIfNone();

    CFrameWnd* m_pSite;
};
