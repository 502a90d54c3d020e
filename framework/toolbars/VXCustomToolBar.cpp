// VXCustomToolBar: a thinner gripper than other bars (two lines, 11 pixels, no inset) and the image manager.
#include "toolbars/VXCustomToolBar.h"

IMPLEMENT_DYNCREATE(VXCustomToolBar, VXControlBar)

VXCustomToolBar::VXCustomToolBar() : m_pBmpMgr(&m_bmpMgrOwn)
{
    VXBarGripper& g = m_gripper;
    g.m_cxGapBefore = g.m_cyGapBefore = 2;
    g.m_cxLine1 = g.m_cyLine1 = 3;
    g.m_cxGapBetween = g.m_cyGapBetween = 1;
    g.m_cxLine2 = g.m_cyLine2 = 3;
    g.m_cxGapAfter = g.m_cyGapAfter = 2;
    g.m_nInset = 0;
}
