// VXDockContext: the mouse loops with which the user drags a framework bar between dock bars and floating
// frames (drop feedback from the VXDockBar under the mouse, Ctrl to keep it floating) and resizes a
// floating bar, and the toggles between docked, floating and floating in the main window.
#pragma once

#include "classlib/win/DockContext.h"
#include "docking/VXControlBarRes.h"

class VXControlBarManager;
class VXDockBar;

// What a framework frame offers the drag context: its own docking and floating of bars (and saved layouts:
// its control-bar manager). A frame that derives from this is called through it; other frames through the
// class library's operations.
class VXDockingFrame {
public:
    virtual ~VXDockingFrame() = default;
    virtual VXControlBarManager* GetControlBarManager() { return nullptr; }
    // The frame's menu-bar object (its window may not exist yet), or none.
    virtual CControlBar* GetMenuBarObject() { return nullptr; }
    virtual void DockControlBarToDockBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect) = 0;
    virtual void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle) = 0;
    virtual void ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect) = 0;
    // Floating inside the main window (only MDI frames have it).
    virtual BOOL CanFloatInMDIChild() const { return FALSE; }
    virtual void FloatControlBarInMDIChild(CControlBar* /*pBar*/, CPoint /*point*/, DWORD /*dwStyle*/) {}
    virtual void ReFloatControlBar(CControlBar* /*pBar*/, CPoint /*point*/, DWORD /*dwStyle*/) {}
};

class VXDockContext : public CDockContext {
public:
    explicit VXDockContext(CControlBar* pBar);
    ~VXDockContext() override;

    void StartDrag(CPoint pt) override;
    virtual void StartResize(int nHitTest, CPoint pt);
    void ToggleDocking() override;
    virtual void ToggleMDIFloating();

    void Move(CPoint pt);
    void EndDrag();
    void Stretch(CPoint pt);
    void EndResize();
    void CancelLoop();
    void DrawFocusRect(BOOL bRemoveRect = FALSE);
    DWORD CanDock();
    // The frame's dock test: the side dock bar (of the allowed sides, in the frame's order) whose catch
    // rectangle the outline meets, reaching over the status bar to the frame's edge; 0 for none.
    DWORD SiteCanDock(const CRect& rect, DWORD dwDockStyle, CDockBar** ppDockBar = nullptr) const;
    // The modal loop; FALSE when cancelled, when the capture was lost or taken elsewhere, or on a quit request.
    BOOL Track();

    CRect m_rectLastDrop;
    CPoint m_ptDragStart;
    CPoint m_ptLastDrop;
    int m_nLastDropRow;
    const CDockBar* m_pLastDropDockBar;  // the dock bar whose row m_nLastDropRow is
    BOOL m_bPrevFloating;
    CSize m_sizeMinFloat;
    CSize m_sizeMaxFloat;

private:
    void SetPrompt(UINT nID);
    void DockAt(CDockBar* pDockBar, const CRect& rect);
    void FloatAt(CPoint point, DWORD dwStyle);
    void ReDockAt(CDockBar* pDockBar, LPCRECT lpRect);
    VXDockingFrame* FrameOps() const;
    void KeyChanged(int nChar, BOOL bDown);
};
