// The two buttons a VXMDIMenuBar embeds for a maximised MDI child: its icon (which drops the child's system
// menu through the bar's tracking) and one cell with its minimise, restore and close buttons. Neither can be
// dragged in customise mode, and neither is ever saved with the bar's buttons.
#pragma once

#include "toolbars/VXMenuButtonMap.h"
#include "toolbars/VXToolBarMenuButton.h"

// The command id both buttons carry (the high bit keeps it apart from every real command).
constexpr UINT VX_MDI_BUTTON_ID = 0x80000000;

class VXMDIFrameButtons : public VXToolBarButton {
public:
    static const VXButtonClass classVXMDIFrameButtons;
    static VXToolBarButton* CreateObject() { return new VXMDIFrameButtons; }

    VXMDIFrameButtons();

    // The child's styles masked with WS_SYSMENU, WS_MINIMIZEBOX and WS_MAXIMIZEBOX; shown with WS_SYSMENU.
    DWORD m_dwChildStyle;
    // The part being pressed: -1 none, 0 minimise, 1 restore, 2 close.
    int m_nPressedPart;

    static int PartWidth() { return ::GetSystemMetrics(SM_CXSIZE) - 2; }
    static int PartHeight() { return ::GetSystemMetrics(SM_CYSIZE) - 4; }
    // A part's rectangle in the bar's client coordinates.
    CRect GetPartRect(int nPart) const;
    // The part at a point of the bar's client area, or -1; minimise and restore count only with the child's
    // minimise box, and nothing counts while hidden.
    int HitTestPart(CPoint point) const;

    void CalcSize() override;
    BOOL CanDrag() const override { return FALSE; }
    BOOL OnLButtonDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void Cancel() override;
    // Posts the pressed part's system command to the active child; never a command of its own.
    UINT OnLButtonUp(int x, int y) override;
    void Paint(CDC* pScreenDC, VXToolBarDrawContext* pContext) override;
    const VXButtonClass* GetButtonClass() const override { return &classVXMDIFrameButtons; }
};

class VXMDIIconButton : public VXToolBarMenuButton {
public:
    static const VXButtonClass classVXMDIIconButton;
    static VXToolBarButton* CreateObject() { return new VXMDIIconButton; }

    VXMDIIconButton();

    HICON m_hIcon;  // the child's small icon, not owned

    void Init(VXCustomToolBar* pBar, const DWORD_PTR* pParams) override;
    void CalcSize() override;
    BOOL CanDrag() const override { return FALSE; }
    void Paint(CDC* pScreenDC, VXToolBarDrawContext* pContext) override;
    // Asks the bar's owner to track the maximised child's system menu (Close its default when it has none).
    void DropMenu() override;
    const VXButtonClass* GetButtonClass() const override { return &classVXMDIIconButton; }
};
