#include "DocumentCommands_win.h"

namespace {

CDocumentCommands* g_pCurrent = nullptr;

}  // namespace

BOOL CDocumentCommands::RouteDocumentCommand(CCorvaneDoc* pDoc, UINT nID, int nCode, void* pExtra,
                                             AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A dialog opened by one handler runs its own loop, whose idle updates route here again (possibly
    // for another document): the document of the outer command comes back afterwards.
    CCorvaneDoc* pOuter = m_pDoc;
    m_pDoc = pDoc;
    const BOOL handled = OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    m_pDoc = pOuter;
    if (!handled && m_pNext)
        return m_pNext->RouteDocumentCommand(pDoc, nID, nCode, pExtra, pHandlerInfo);
    return handled;
}

CDocumentCommands* CDocumentCommands::Chain(CDocumentCommands* pNext)
{
    m_pNext = pNext;
    return this;
}

void CDocumentCommands::SetCurrent(CDocumentCommands* pCommands)
{
    g_pCurrent = pCommands;
}

CDocumentCommands* CDocumentCommands::GetCurrent()
{
    return g_pCurrent;
}
