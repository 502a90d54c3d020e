// The frame's bars after a system colour change.
#include "toolbars/VXBarColors.h"

#include "docking/VXAuxData.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBar.h"

#include <set>

void VXUpdateBarSysColors(CFrameWnd* pFrame)
{
    // The shared colours are read again even when there is no frame.
    g_AuxData.UpdateSysColors();
    if (pFrame == nullptr)
        return;
    // A manager shared by several customisable toolbars is reloaded only once, because later
    // inserts of the same pointer fail.
    std::set<VXBmpMgr*> reloaded;
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
        if (pBar->IsKindOf(RUNTIME_CLASS(VXToolBar))) {
            static_cast<VXToolBar*>(pBar)->ReloadBitmap();
        } else if (pBar->IsKindOf(RUNTIME_CLASS(VXCustomToolBar))) {
            VXBmpMgr* pMgr = static_cast<VXCustomToolBar*>(pBar)->GetBmpMgr();
            if (pMgr != nullptr && reloaded.insert(pMgr).second)
                pMgr->ReloadBitmaps();
        } else {
            // Other kinds of bar are neither reloaded nor invalidated.
            continue;
        }
        // Only bars that have a window are repainted.
        if (pBar->m_hWnd != nullptr)
            pBar->Invalidate();
    }
}
