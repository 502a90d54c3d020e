// VXDocTemplateUtils: a frame's resource id from its loading or from its document's template.
#include "workspace/VXDocTemplateUtils.h"

#include "classlib/win/DocTemplate.h"

UINT VXDocTemplateUtils::GetFrameResourceID(CWnd* pFrameWnd) const
{
    if (pFrameWnd == nullptr || !pFrameWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return 0;
    CFrameWnd* pFrame = static_cast<CFrameWnd*>(pFrameWnd);
    if (pFrame->m_nIDHelp != 0)
        return pFrame->m_nIDHelp;
    CDocument* pDoc = pFrame->GetActiveDocument();
    CDocTemplate* pTemplate = pDoc ? pDoc->GetDocTemplate() : nullptr;
    return pTemplate ? pTemplate->m_nIDResource : 0;
}
