// VXToolBarManager: the control-bar manager of frames with customisable toolbars: the configuration
// mode (the user is customising toolbars), the image store and drawing resources the toolbars share, the
// button maps they create their buttons from, the windows told of bar events, and the type id that lets
// a saved layout re-create a customisable toolbar the frame lacks.
#pragma once

#include "docking/VXControlBarManager.h"
#include "toolbars/VXBmpMgr.h"
#include "toolbars/VXToolBarDrawContext.h"

struct VXButtonMapEntry;

// While a toolbar sends the command of a clicked button the record is active and holds the button's screen
// rectangle, so that a command handler can place a popup under the button. Reference counted.
class VXToolBarClickInfo {
public:
    void AddRef() { ++m_nRefCount; }
    void Release()
    {
        if (--m_nRefCount == 0)
            delete this;
    }
    int m_nRefCount = 1;
    CRect m_rect;
    BOOL m_bActive = FALSE;
};

// The registered message a manager sends its notify windows: wParam the bar's id, lParam the code.
UINT VXBarNotifyMessage();

class VXToolBarManager : public VXControlBarManager {
    DECLARE_DYNAMIC(VXToolBarManager)

public:
    // Type id stored in saved layouts for customisable toolbars (other bars keep 0).
    static constexpr int kCustomToolBarTypeID = 1;

    VXToolBarManager() : m_pBmpMgr(new VXBmpMgr) {}
    explicit VXToolBarManager(CFrameWnd* pFrameWnd) : VXControlBarManager(pFrameWnd), m_pBmpMgr(new VXBmpMgr) {}
    // Deletes the toolbars it created (their windows go with the frame's) and releases the store.
    ~VXToolBarManager() override;

    BOOL IsConfigMode() const { return m_bConfigMode; }
    void SetConfigMode(BOOL bConfigMode) { m_bConfigMode = bConfigMode; }
    VXBmpMgr* GetBmpMgr() { return m_pBmpMgr; }
    VXToolBarDrawContext* GetDrawContext() { return &m_drawContext; }

    // Button classes by command id for all bars of the manager; the second table is the menu bar's.
    void SetButtonMap(const VXButtonMapEntry* pMap);
    const VXButtonMapEntry* GetButtonMap() const { return m_pButtonMap; }
    const VXButtonMapEntry* GetOwnedButtonMap() const { return m_pOwnedButtonMap; }

    // A reference to the click record, for the toolbar that sends a button's command.
    VXToolBarClickInfo* BeginClick()
    {
        m_pClickInfo->AddRef();
        return m_pClickInfo;
    }
    // The clicked button's screen rectangle while its command is being sent.
    BOOL GetClickRect(CRect& rect) const
    {
        if (m_pClickInfo->m_bActive)
            rect = m_pClickInfo->m_rect;
        return m_pClickInfo->m_bActive;
    }

    // Windows that receive VXBarNotifyMessage.
    void AddNotifyWnd(CWnd* pWnd);
    void RemoveNotifyWnd(CWnd* pWnd);
    void NotifyBar(UINT nBarID, int nCode);

    // The bar holding the customize selection, or NULL.
    CControlBar* m_pSelectionBar = nullptr;

    int GetBarTypeID(CControlBar* pBar) override;
    // The title and button list of a customisable toolbar's record.
    VXControlBarInfoEx* CreateControlBarInfoEx(VXControlBarInfo* pInfo) override;
    // A customisable toolbar for a record of its type id, created in the manager's frame with the
    // record's id, style and name, sharing the manager's images and owned by the manager; NULL for other
    // records, for an id the frame already uses, or on failure.
    CControlBar* CreateControlBar(VXControlBarInfo* pInfo) override;

protected:
    BOOL m_bConfigMode = FALSE;
    VXBmpMgr* m_pBmpMgr;  // one reference held
    VXToolBarClickInfo* m_pClickInfo = new VXToolBarClickInfo;  // one reference held
    VXToolBarDrawContext m_drawContext;
    const VXButtonMapEntry* m_pButtonMap = nullptr;
    VXButtonMapEntry* m_pOwnedButtonMap = nullptr;
    CPtrArray m_notifyWnds;
    CPtrList m_listCreatedBars;
};
