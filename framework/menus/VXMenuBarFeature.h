// VXMenuBarFeature: the plug-in of a frame that has a menu bar: it draws bitmap menus like its base, keeps
// the frame's menu bar, which the frame switches between menus through it, and makes the bar act as the
// frame's menu: Alt with an item's mnemonic opens that item's popup, Alt+Space and a click on the frame's
// icon the system menu (a double click on the icon then closes the frame), and the frame's menu selections
// and arrow keys steer the bar's tracking (VXMenuBarTracker).
#pragma once

#include "menus/VXBmpMenuPlugIn.h"

class VXMenuBar;

class VXMenuBarFeature : public VXBmpMenuPlugIn {
    DECLARE_DYNAMIC(VXMenuBarFeature)

public:
    VXMenuBarFeature();

    // Only before the feature joins its frame (debug assertion).
    void SetMenuBar(VXMenuBar* pMenuBar);
    VXMenuBar* GetMenuBar() const { return m_pMenuBar; }

    // Every Alt+character of the frame is the bar's: one that matches no item does nothing.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg LRESULT OnMenuProd(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    VXMenuBar* m_pMenuBar;  // the frame's, not owned
};
