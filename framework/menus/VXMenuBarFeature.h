// VXMenuBarFeature: the plug-in of a frame that has a menu bar: it draws bitmap menus like its base and
// keeps the frame's menu bar, which the frame switches between menus through it.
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

protected:
    VXMenuBar* m_pMenuBar;  // the frame's, not owned
};
