// VXToolBarCmdUI: style changes through VXCustomToolBar::SetButtonStyle.
#include "toolbars/VXToolBarCmdUI.h"

#include "toolbars/VXCustomToolBar.h"

void VXToolBarCmdUI::Enable(BOOL bOn)
{
    // Marks the state as handled, so MFC's command-UI pass does not disable the button as having
    // no handler.
    m_bEnableChanged = TRUE;
    // m_pOther holds the bar and m_nIndex the button's index in it.
    auto* pBar = static_cast<VXCustomToolBar*>(m_pOther);
    ASSERT(pBar != nullptr && m_nIndex < m_nIndexMax);
    const int nIndex = static_cast<int>(m_nIndex);
    const DWORD dwStyle = pBar->GetButtonStyle(nIndex);
    pBar->SetButtonStyle(nIndex, bOn ? dwStyle & ~VXTBS_DISABLED : dwStyle | VXTBS_DISABLED);
}

void VXToolBarCmdUI::SetCheck(int nCheck)
{
    ASSERT(nCheck >= 0 && nCheck <= 2);
    auto* pBar = static_cast<VXCustomToolBar*>(m_pOther);
    ASSERT(pBar != nullptr && m_nIndex < m_nIndexMax);
    const int nIndex = static_cast<int>(m_nIndex);
    // Every call makes the button a check box and clears both check bits first; nCheck 0 leaves it
    // unchecked, 1 adds checked, 2 indeterminate.
    DWORD dwStyle = (pBar->GetButtonStyle(nIndex) & ~(VXTBS_CHECKED | VXTBS_INDETERMINATE)) | VXTBS_CHECKBOX;
    if (nCheck == 1)
        dwStyle |= VXTBS_CHECKED;
    else if (nCheck == 2)
        dwStyle |= VXTBS_INDETERMINATE;
    pBar->SetButtonStyle(nIndex, dwStyle);
}
