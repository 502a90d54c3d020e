// VXControlBar: the bar's part of a saved layout record, captured and applied.
#include "docking/VXControlBar.h"

#include "classlib/win/DockContext.h"
#include "docking/VXControlBarInfo.h"
#include "docking/VXControlBarManager.h"
#include "docking/VXDockContext.h"

void VXControlBar::GetBarInfo(CControlBarInfo* pInfo)
{
    // The class library's part is filled first. The framework's fields are filled only when the
    // record is a VXControlBarInfo.
    CControlBar::GetBarInfo(pInfo);
    auto* pInfoEx = dynamic_cast<VXControlBarInfo*>(pInfo);
    if (pInfoEx == nullptr)
        return;
    pInfoEx->m_sizeMRUFloat = m_szMRUFloat;
    pInfoEx->m_sizeMRUHorzDock = m_szMRUHorzDock;
    pInfoEx->m_sizeMRUVertDock = m_szMRUVertDock;
    pInfoEx->m_dwMRUDockingState = m_dwMRUDockingState;
    pInfoEx->m_dwDockStyle = m_dwDockStyle;
    pInfoEx->m_fPctWidth = m_fPctWidth;
    pInfoEx->m_dwStyle = m_dwStyle;
    pInfoEx->m_dwExStyle = m_dwExStyle;
    // Without a manager, the record's type id is left as it was.
    if (m_pManager != nullptr)
        pInfoEx->m_dwBarTypeID = static_cast<DWORD>(m_pManager->GetBarTypeID(this));
    CRuntimeClass* pClass = GetRuntimeClass();
    ASSERT(pClass != nullptr);
    // The runtime class name is what the record later names when the bar must be recreated.
    pInfoEx->m_strClassName = pClass ? pClass->m_lpszClassName : "";
    if (auto* pContext = dynamic_cast<VXDockContext*>(m_pDockContext))
        pInfoEx->m_bPrevFloating = pContext->m_bPrevFloating;
    // The caption is read only when the bar has a window.
    if (m_hWnd != nullptr)
        GetWindowText(pInfoEx->m_strWindowName);
    // GetBarInfoEx runs last, after every framework field is filled.
    GetBarInfoEx(pInfoEx);
}

void VXControlBar::SetBarInfo(CControlBarInfo* pInfo, CFrameWnd* pFrameWnd)
{
    auto* pInfoEx = dynamic_cast<VXControlBarInfo*>(pInfo);
    if (pInfoEx != nullptr) {
        m_nMRUWidth = pInfo->m_nMRUWidth;
        m_szMRUFloat = pInfoEx->m_sizeMRUFloat;
        m_szMRUHorzDock = pInfoEx->m_sizeMRUHorzDock;
        m_szMRUVertDock = pInfoEx->m_sizeMRUVertDock;
        m_dwMRUDockingState = pInfoEx->m_dwMRUDockingState;
        // Only the alignment bits and CBRS_FLOAT_MULTI of the stored dock style are applied.
        m_dwDockStyle = pInfoEx->m_dwDockStyle & (CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
        m_fPctWidth = pInfoEx->m_fPctWidth;
        // How the bar sizes is its own nature, not part of a layout.
        const DWORD kSizing = CBRS_SIZE_DYNAMIC | CBRS_SIZE_FIXED;
        // The stored style is cut to CBRS_ALL, and its sizing bits are replaced by the bar's own.
        // For example, a record with CBRS_SIZE_DYNAMIC applied to a CBRS_SIZE_FIXED bar keeps
        // CBRS_SIZE_FIXED.
        SetBarStyle((pInfoEx->m_dwStyle & CBRS_ALL & ~kSizing) | (m_dwStyle & kSizing));
        if (pInfoEx->m_pBarInfoEx != nullptr)
            SetBarInfoEx(pInfoEx, pFrameWnd);
    }
    // The drag context's last places, then the position (in a dock bar only) and the visibility.
    CControlBar::SetBarInfo(pInfo, pFrameWnd);
    // The previous-floating flag is restored after the class library's part has applied the drag
    // context's places, and only for a docking record.
    auto* pContext = dynamic_cast<VXDockContext*>(m_pDockContext);
    if (pInfoEx != nullptr && pInfo->m_bDocking && pContext != nullptr)
        pContext->m_bPrevFloating = pInfoEx->m_bPrevFloating;
}
