// VXToolBarsDlgCore: the Toolbars dialog's and page's shared logic: the check list of bars, the name field,
// renaming, new toolbars, reset and delete, visibility and the bar notifications.
#include "toolbars/VXToolBarsDlg.h"

#include "docking/VXDockContext.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBarManager.h"
#include "toolbars/VXToolBarsRes.h"

namespace {
constexpr UINT kDlgTopDockBarID = 0xE81B;  // AFX_IDW_DOCKBAR_TOP
// Room between a new toolbar and the corner it floats beside.
constexpr int kNewBarOffset = 5;
}  // namespace

VXToolBarsDlgCore::VXToolBarsDlgCore()
    : m_bToolTips(TRUE), m_bCoolLook(FALSE), m_bLargeButtons(FALSE), m_bOrigToolTips(TRUE), m_bOrigCoolLook(FALSE),
      m_bOrigLargeButtons(FALSE), m_pManager(nullptr), m_pWnd(nullptr)
{
}

void VXToolBarsDlgCore::SetManager(VXControlBarManager* pManager)
{
    // A manager that is not a VXToolBarManager leaves m_pManager null and the settings at their
    // constructor values: tooltips on, the others off.
    m_pManager = dynamic_cast<VXToolBarManager*>(pManager);
    ASSERT(m_pManager != nullptr);
    if (m_pManager == nullptr)
        return;
    // The current and initial copies start equal; Restore goes back to the initial ones.
    m_bToolTips = m_bOrigToolTips = m_pManager->IsToolTips();
    m_bCoolLook = m_bOrigCoolLook = m_pManager->IsCoolLook();
    m_bLargeButtons = m_bOrigLargeButtons = m_pManager->IsLargeButtons();
}

void VXToolBarsDlgCore::Apply()
{
    m_pManager->EnableToolTips(m_bToolTips);
    m_pManager->EnableCoolLook(m_bCoolLook, VXToolBarManager::kCoolLookBits);
    m_pManager->EnableLargeButtons(m_bLargeButtons);
}

void VXToolBarsDlgCore::Restore()
{
    m_pManager->EnableToolTips(m_bOrigToolTips);
    m_pManager->EnableCoolLook(m_bOrigCoolLook, VXToolBarManager::kCoolLookBits);
    m_pManager->EnableLargeButtons(m_bOrigLargeButtons);
}

void VXToolBarsDlgCore::SubclassList()
{
    VERIFY(m_list.SubclassDlgItem(VX_IDC_TB_LIST, m_pWnd));
    // Every item gets the check list box's minimum height.
    m_list.SetItemHeight(0, m_list.CalcMinimumItemHeight());
}

BOOL VXToolBarsDlgCore::IsUserToolBarID(UINT nID)
{
    // User toolbars are those with an id above the reserved range, other than the menu bar's id;
    // only they can be renamed or deleted.
    return nID > VXToolBarManager::kLastReservedID && nID != VX_MENUBAR_ID;
}

// ---- the list ----

int VXToolBarsDlgCore::FindItem(UINT nID) const
{
    // Items are matched by the bar id kept as item data; the result is -1 when there is no match.
    for (int i = 0; i < m_list.GetCount(); ++i)
        if (m_list.GetItemData(i) == nID)
            return i;
    return -1;
}

void VXToolBarsDlgCore::AddItem(int nIndex, CControlBar* pBar)
{
    CString strTitle;
    pBar->GetWindowText(strTitle);
    const int nItem = m_list.InsertString(nIndex, strTitle);
    // The item data is the bar's control id, which this class uses to find the bar again through
    // the frame.
    m_list.SetItemData(nItem, static_cast<DWORD_PTR>(pBar->GetDlgCtrlID()));
    m_list.SetCheck(nItem, (pBar->GetStyle() & WS_VISIBLE) ? 1 : 0);
}

void VXToolBarsDlgCore::FillList()
{
    m_list.ResetContent();
    for (CControlBar* pBar : m_pManager->GetToolBars())
        AddItem(-1, pBar);
    // The first bar is selected so the name field has something to show.
    if (m_list.GetCount() > 0)
        m_list.SetCurSel(0);
    UpdateNameField();
}

BOOL VXToolBarsDlgCore::GetSelectedBar(CControlBar*& pBar, UINT& nID)
{
    const int nSel = m_list.GetCurSel();
    if (nSel == LB_ERR)
        return FALSE;
    nID = static_cast<UINT>(m_list.GetItemData(nSel));
    // The bar is looked up by id each time, so an item whose bar is gone yields FALSE.
    pBar = m_pManager->m_pFrameWnd->GetControlBar(nID);
    ASSERT(pBar != nullptr);
    return pBar != nullptr;
}

void VXToolBarsDlgCore::UpdateNameField()
{
    CWnd* pEdit = m_pWnd->GetDlgItem(VX_IDC_TB_NAME);
    CControlBar* pBar = nullptr;
    UINT nID = 0;
    CString strTitle;
    const BOOL bSelected = GetSelectedBar(pBar, nID);
    if (bSelected)
        pBar->GetWindowText(strTitle);
    pEdit->SetWindowText(strTitle);
    // Only user toolbars get an editable name and a Delete button; the others show Reset.
    const BOOL bUserBar = bSelected && IsUserToolBarID(nID);
    pEdit->EnableWindow(bUserBar);
    m_pWnd->GetDlgItem(VX_IDC_TB_NAME_LABEL)->EnableWindow(bUserBar);
    CString strButton;
    VERIFY(strButton.LoadString(bUserBar ? VX_IDS_DELETE : VX_IDS_RESET));
    m_pWnd->GetDlgItem(VX_IDC_TB_RESET)->SetWindowText(strButton);
    // Clearing the modify flag keeps Rename from treating this text, set by code, as a user edit.
    pEdit->SendMessage(EM_SETMODIFY, FALSE);
}

LRESULT VXToolBarsDlgCore::OnBarNotify(UINT nBarID, int nCode)
{
    const int nItem = FindItem(nBarID);
    switch (nCode) {
    case VXBAR_SHOWN:
    case VXBAR_HIDDEN:
        if (nItem != -1)
            m_list.SetCheck(nItem, nCode == VXBAR_SHOWN ? 1 : 0);
        break;
    case VXBAR_CREATED: {
        // A created bar goes before the first item with a larger id, keeping the list in id order
        // if it already was: with ids 100 and 300, a new 200 goes to index 1.
        ASSERT(nItem == -1);
        CControlBar* pBar = m_pManager->m_pFrameWnd->GetControlBar(nBarID);
        ASSERT(pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(VXCustomToolBar)));
        if (nItem != -1 || pBar == nullptr)
            break;
        int nBefore = -1;
        for (int i = 0; i < m_list.GetCount() && nBefore == -1; ++i)
            if (m_list.GetItemData(i) > nBarID)
                nBefore = i;
        AddItem(nBefore, pBar);
        break;
    }
    case VXBAR_DESTROYED: {
        if (nItem == -1)
            break;
        const BOOL bSelected = m_list.GetCurSel() == nItem;
        m_list.DeleteString(nItem);
        if (bSelected) {
            const int nCount = m_list.GetCount();
            // The selection moves to the item that took the deleted one's place, or else to the
            // last item: deleting index 2 of 3 leaves 2 items and selects index 1.
            if (nCount > 0)
                m_list.SetCurSel(nItem < nCount ? nItem : nCount - 1);
            // The name field is refreshed even when the list is now empty.
            UpdateNameField();
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

// ---- the user's changes ----

void VXToolBarsDlgCore::Rename()
{
    CWnd* pEdit = m_pWnd->GetDlgItem(VX_IDC_TB_NAME);
    CControlBar* pBar = nullptr;
    UINT nID = 0;
    // A name is applied only when the field is enabled, was changed by the user and a bar is
    // selected.
    if (!pEdit->IsWindowEnabled() || !pEdit->SendMessage(EM_GETMODIFY) || !GetSelectedBar(pBar, nID))
        return;
    CString strName;
    pEdit->GetWindowText(strName);
    if (strName.GetLength() > kMaxToolBarName) {
        strName = strName.Left(kMaxToolBarName);
        pEdit->SetWindowText(strName);
    }
    pBar->SetWindowText(strName);
    // A floating bar's frame window and its dock bar take the new name as well.
    if (pBar->IsFloating()) {
        if (CFrameWnd* pFloatFrame = pBar->GetParentFrame())
            pFloatFrame->SetWindowText(strName);
        if (pBar->m_pDockBar != nullptr)
            pBar->m_pDockBar->SetWindowText(strName);
    }
    pEdit->SendMessage(EM_SETMODIFY, FALSE);
    const int nSel = m_list.GetCurSel();
    const int nCheck = m_list.GetCheck(nSel);
    // The item is deleted and reinserted to change its text, so its data, check and selection must
    // be put back.
    m_list.DeleteString(nSel);
    m_list.InsertString(nSel, strName);
    m_list.SetItemData(nSel, nID);
    m_list.SetCheck(nSel, nCheck);
    m_list.SetCurSel(nSel);
}

BOOL VXToolBarsDlgCore::OnNew()
{
    // Customize mode is left while the New Toolbar dialog runs and entered again afterwards,
    // whatever the result.
    m_pManager->LeaveConfigMode();
    VXNewToolBarDlg dlg(m_pWnd);
    const INT_PTR nResult = dlg.DoModal();
    m_pManager->EnterConfigMode();
    if (nResult != IDOK)
        return FALSE;
    CFrameWnd* pFrame = m_pManager->m_pFrameWnd;
    VXCustomToolBar* pBar = m_pManager->CreateUserToolBar(dlg.m_strName);
    if (pBar == nullptr)
        return FALSE;
    CPoint point;
    // The new bar floats just below the top dock bar's left edge, or at the frame client's
    // top-left when there is none, offset by 5 pixels: a dock bar with its bottom-left at (0,60)
    // gives (5,65).
    if (CControlBar* pTopDockBar = pFrame->GetControlBar(kDlgTopDockBarID)) {
        CRect rect;
        pTopDockBar->GetWindowRect(&rect);
        point = CPoint(rect.left, rect.bottom);
    } else {
        point = CPoint(0, 0);
        pFrame->ClientToScreen(&point);
    }
    point.Offset(kNewBarOffset, kNewBarOffset);
    // A VXDockingFrame uses its own FloatControlBar; other frames use CFrameWnd's.
    if (auto* pOps = dynamic_cast<VXDockingFrame*>(pFrame))
        pOps->FloatControlBar(pBar, point, CBRS_ALIGN_TOP);
    else
        pFrame->FloatControlBar(pBar, point, CBRS_ALIGN_TOP);
    return TRUE;
}

void VXToolBarsDlgCore::OnReset()
{
    CControlBar* pBar = nullptr;
    UINT nID = 0;
    if (!GetSelectedBar(pBar, nID))
        return;
    if (IsUserToolBarID(nID)) {
        // The list is not changed here; OnBarNotify removes the item when VXBAR_DESTROYED arrives.
        pBar->DestroyWindow();
        return;
    }
    auto* pCustom = dynamic_cast<VXCustomToolBar*>(pBar);
    if (nID == VX_MENUBAR_ID) {
        // The menu bar resets itself, to the manager's menu-bar buttons.
        ASSERT(pCustom != nullptr);
        if (pCustom != nullptr) {
            pCustom->DeselectButton(FALSE);
            pCustom->ResetButtons(FALSE);
        }
        return;
    }
    int nCount = 0;
    const UINT* pIDs = nullptr;
    // A bar without a default list keeps its buttons.
    if (pCustom == nullptr || !m_pManager->GetDefaultToolBarButtons(nID, nCount, pIDs))
        return;
    pCustom->DeselectButton(FALSE);
    pCustom->SetButtons(pIDs, nCount);
    // After the new buttons are set, the button sizes, the frame layout and the painting are
    // redone in this order.
    pCustom->RecalcButtonSizes();
    if (CFrameWnd* pParentFrame = pCustom->GetParentFrame())
        pParentFrame->RecalcLayout();
    pCustom->Invalidate();
    pCustom->UpdateWindow();
}

void VXToolBarsDlgCore::OnCheckChange()
{
    CFrameWnd* pFrame = m_pManager->m_pFrameWnd;
    CControlBar* pMenuBar = m_pManager->GetMenuBar();
    for (int i = 0; i < m_list.GetCount(); ++i) {
        CControlBar* pBar = pFrame->GetControlBar(static_cast<UINT>(m_list.GetItemData(i)));
        ASSERT(pBar != nullptr);
        if (pBar == nullptr)
            continue;
        const BOOL bChecked = m_list.GetCheck(i) != 0;
        const BOOL bVisible = (pBar->GetStyle() & WS_VISIBLE) != 0;
        if (bChecked == bVisible)
            continue;
        // The menu bar cannot be hidden, so its check is set again.
        if (pBar == pMenuBar) {
            m_list.SetCheck(i, 1);
            continue;
        }
        // Each changed bar is shown or hidden without delay, and the layout is redone at once.
        pFrame->ShowControlBar(pBar, bChecked, FALSE);
        pFrame->RecalcLayout();
    }
}
