// VXMenuBarFeature: the plug-in of a frame that has a menu bar. It draws bitmap menus like its base and
// makes the bar act as the frame's menu through its tracker (VXMenuBarTracker): the bar's menu requests,
// Alt with a mnemonic or Space, a click on the frame's icon, the frame's menu selections and the tracker's
// prod message all come to it from the frame.
#pragma once

#include "menus/VXBmpMenuPlugIn.h"
#include "menus/VXMenuBarTracker.h"

class VXMenuBar;

class VXMenuBarFeature : public VXBmpMenuPlugIn {
    DECLARE_DYNAMIC(VXMenuBarFeature)

public:
    VXMenuBarFeature();
    ~VXMenuBarFeature() override;

    // Only before the feature joins its frame (debug assertion).
    void SetMenuBar(VXMenuBar* pMenuBar);
    VXMenuBar* GetMenuBar() const { return m_tracker.GetMenuBar(); }
    VXMenuBarTracker& GetTracker() { return m_tracker; }

    // The tracker's translation first (every Alt+character of the frame is the bar's).
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    class Tracker : public VXMenuBarTracker {
    public:
        explicit Tracker(VXMenuBarFeature* pFeature) : m_pFeature(pFeature) {}
        CWnd* GetHostWnd() const override { return m_pFeature->VXWndPlugIn::GetHostWnd(); }

    private:
        VXMenuBarFeature* m_pFeature;
    };

    // The menu requests of the bar's buttons; a request taken ends the frame's handling.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg LRESULT OnMenuProd(WPARAM wParam, LPARAM lParam);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    DECLARE_MESSAGE_MAP()

    Tracker m_tracker;
};
