// VXToolBarManager: the control-bar manager of frames with customisable toolbars: the configuration
// mode (the user is customising toolbars), the button images the toolbars and menus share, and the
// type id that lets a saved layout re-create a customisable toolbar the frame lacks.
#pragma once

#include "docking/VXControlBarManager.h"
#include "toolbars/VXBmpMgr.h"

class VXToolBarManager : public VXControlBarManager {
    DECLARE_DYNAMIC(VXToolBarManager)

public:
    // Type id stored in saved layouts for customisable toolbars (other bars keep 0).
    static constexpr int kCustomToolBarTypeID = 1;

    VXToolBarManager() = default;
    explicit VXToolBarManager(CFrameWnd* pFrameWnd) : VXControlBarManager(pFrameWnd) {}
    // Deletes the toolbars it created (their windows go with the frame's).
    ~VXToolBarManager() override;

    BOOL IsConfigMode() const { return m_bConfigMode; }
    void SetConfigMode(BOOL bConfigMode) { m_bConfigMode = bConfigMode; }
    VXBmpMgr* GetBmpMgr() { return &m_bmpMgr; }

    int GetBarTypeID(CControlBar* pBar) override;
    // A customisable toolbar for a record of its type id, created in the manager's frame with the
    // record's id, style and name, sharing the manager's images and owned by the manager; NULL for other
    // records, for an id the frame already uses, or on failure.
    CControlBar* CreateControlBar(VXControlBarInfo* pInfo) override;

protected:
    BOOL m_bConfigMode = FALSE;
    VXBmpMgr m_bmpMgr;
    CPtrList m_listCreatedBars;
};
