// VXMenuBarFeature: the menu bar handed over by the frame before the feature joins it.
#include "menus/VXMenuBarFeature.h"

#include "menus/VXMenuBar.h"

IMPLEMENT_DYNAMIC(VXMenuBarFeature, VXBmpMenuPlugIn)

VXMenuBarFeature::VXMenuBarFeature() : VXBmpMenuPlugIn(TRUE), m_pMenuBar(nullptr) {}

void VXMenuBarFeature::SetMenuBar(VXMenuBar* pMenuBar)
{
    ASSERT(m_pPlugInWnd == nullptr);
    if (m_pPlugInWnd == nullptr)
        m_pMenuBar = pMenuBar;
}
