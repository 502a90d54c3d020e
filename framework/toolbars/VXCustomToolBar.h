// VXCustomToolBar: the base of customisable toolbars: a flat control bar with a thin gripper whose
// button images live in an image manager, its own or one shared with the toolbar manager.
#pragma once

#include "docking/VXControlBar.h"
#include "toolbars/VXBmpMgr.h"

class VXCustomToolBar : public VXControlBar {
    DECLARE_DYNCREATE(VXCustomToolBar)

public:
    VXCustomToolBar();

    // The bar's button images: the shared manager when one was given, else the bar's own.
    VXBmpMgr* GetBmpMgr() { return m_pBmpMgr; }
    // Shares another image manager (not owned); NULL goes back to the bar's own.
    void SetBmpMgr(VXBmpMgr* pBmpMgr) { m_pBmpMgr = pBmpMgr ? pBmpMgr : &m_bmpMgrOwn; }

protected:
    VXBmpMgr m_bmpMgrOwn;
    VXBmpMgr* m_pBmpMgr;
};
