// A tab of the 3-D strip.
#include "tabs/VX3DTab.h"

IMPLEMENT_DYNAMIC(VX3DTab, VXTab)

namespace {
const int VX3DTAB_DEFAULT_WIDTH = 90;
}

VX3DTab::VX3DTab() : m_rectTab(0, 0, 0, 0), m_hIcon(NULL), m_bEnabled(TRUE)
{
    // A new tab starts 90 wide and 0 high. RecalcLayout of the 3-D strip later overwrites both
    // with the tab's laid-out sizes.
    m_bWidth = VX3DTAB_DEFAULT_WIDTH;
    m_bHeight = 0;
}

void VX3DTab::Dump(CDumpContext& dc) const
{
    VXTab::Dump(dc);
    dc << "m_hIcon = " << (const void*)m_hIcon << "\n";
}
