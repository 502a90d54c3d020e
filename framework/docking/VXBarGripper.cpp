// Gripper metrics and gadget tooltip texts.
#include "docking/VXBarGripper.h"

namespace {

// If the string resource fails to load, the built-in English text is used, so the tip is never
// empty.
CString LoadTip(UINT nID, LPCTSTR lpszFallback)
{
    CString s;
    if (!s.LoadString(nID))
        s = lpszFallback;
    return s;
}

}  // namespace

// With these defaults, a gripper measures 4 + 3 + 1 + 3 + 6 = 17 pixels across in either
// direction.
VXBarGripper::VXBarGripper()
    : m_cxGapBefore(4), m_cxLine1(3), m_cxGapBetween(1), m_cxLine2(3), m_cxGapAfter(6), m_cyGapBefore(4),
      m_cyLine1(3), m_cyGapBetween(1), m_cyLine2(3), m_cyGapAfter(6), m_nInset(3),
      m_strHideTip(LoadTip(VX_IDS_HIDE_DOCKED, "Hide docked window")),
      m_strExpandTip(LoadTip(VX_IDS_EXPAND_DOCKED, "Expand docked window")),
      m_strContractTip(LoadTip(VX_IDS_CONTRACT_DOCKED, "Contract docked window"))
{
}
