// A workbook's sheet: joining and leaving the tab row, and repainting its tab when it changes.
#include "frames/VXWorksheet.h"

#include "frames/VXWorkbook.h"
#include "frames/VXWorkbookClient.h"

IMPLEMENT_DYNCREATE(VXWorksheet, VXMDIChildWnd)

BEGIN_MESSAGE_MAP(VXWorksheet, VXMDIChildWnd)
    ON_WM_DESTROY()
    ON_WM_SHOWWINDOW()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

VXWorksheet::VXWorksheet() : m_hTabIcon(NULL), m_nTabPos(0), m_bTabPressed(FALSE) {}

VXWorkbook* VXWorksheet::GetWorkbook() const
{
    VXWorkbook* pWorkbook = dynamic_cast<VXWorkbook*>(GetMDIFrame());
    ASSERT_VALID(pWorkbook);
    return pWorkbook;
}

BOOL VXWorksheet::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    const BOOL bResult = VXMDIChildWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    if (bResult) {
        if (VXWorkbook* pWorkbook = GetWorkbook())
            pWorkbook->AddSheet(this);
        m_hTabIcon = static_cast<HICON>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource), IMAGE_ICON,
                                                    VX_WORKBOOK_ICON_SIZE, VX_WORKBOOK_ICON_SIZE, LR_DEFAULTCOLOR));
    }
    return bResult;
}

void VXWorksheet::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    VXMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
    if (VXWorkbook* pWorkbook = GetWorkbook())
        pWorkbook->InvalidateTab(this, FALSE);
}

void VXWorksheet::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    VXMDIChildWnd::OnUpdateFrameMenu(bActivate, pActivateWnd, hMenuAlt);
    // A child without a shared menu of its own (its menu comes from a menu bar, or it has none) sets no MDI
    // menu, so the client hears of no activation change: ask it for the report.
    if (!m_hMenuShared) {
        VXWorkbook* pWorkbook = GetWorkbook();
        if (pWorkbook && pWorkbook->m_hWndMDIClient)
            ::SendMessage(pWorkbook->m_hWndMDIClient, WM_WORKBOOKREFRESH, (WPARAM)-1, (LPARAM)-1);
    }
}

void VXWorksheet::OnDestroy()
{
    if (VXWorkbook* pWorkbook = GetWorkbook())
        pWorkbook->RemoveSheet(this);
    VXMDIChildWnd::OnDestroy();
}

void VXWorksheet::OnShowWindow(BOOL bShow, UINT nStatus)
{
    VXMDIChildWnd::OnShowWindow(bShow, nStatus);
    if (VXWorkbook* pWorkbook = GetWorkbook())
        pWorkbook->InvalidateTab(this, TRUE);
}

void VXWorksheet::AssertValid() const
{
    VXMDIChildWnd::AssertValid();
    ASSERT(m_nTabPos >= 0);
}

void VXWorksheet::Dump(CDumpContext& dc) const
{
    VXMDIChildWnd::Dump(dc);
    dc << "Position of tab = " << m_nTabPos << "\n";
}
