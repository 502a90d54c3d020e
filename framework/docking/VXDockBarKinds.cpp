// Class tests a dock bar makes on its bars and frames.
#include "docking/VXDockBarKinds.h"

BOOL (*g_pfnVXIsWorkbookMode)(CWnd* pFrame) = nullptr;

BOOL VXIsCustomToolBar(const CObject* pBar)
{
    static CRuntimeClass* s_pClass = nullptr;
    if (s_pClass == nullptr)
        s_pClass = CRuntimeClass::FromName("VXCustomToolBar");
    return pBar != nullptr && s_pClass != nullptr && pBar->IsKindOf(s_pClass);
}
