// One tab of a tab strip.
#include "tabs/VXTab.h"

IMPLEMENT_DYNAMIC(VXTab, CObject)

VXTab::VXTab()
    : m_bWidth(0), m_bHeight(0), m_bSelected(FALSE), m_pClient(NULL), m_dwExtra1(0), m_dwExtra2(0)
{
}

void VXTab::AssertValid() const
{
    CObject::AssertValid();
    // A width set by the strip's layout is label extent plus padding, so it is never negative; the
    // height is not checked here.
    ASSERT(m_bWidth >= 0);
    ASSERT(m_bSelected == FALSE || m_bSelected == TRUE);
}

void VXTab::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    dc << "Tab \"" << m_strLabel << "\"";
    dc << "\nm_bWidth = " << m_bWidth;
    dc << "\nm_bSelected = " << m_bSelected;
    // Printed only as an address, since the tab does not own the client window.
    dc << "\nm_pClient = " << (const void*)m_pClient;
    dc << "\n";
}
