// VXCustomToolBar: construction and creation, the button list, button creation from the maps, the image
// store and the manager's notifications.
#include "toolbars/VXCustomToolBar.h"

#include "toolbars/VXToolBar.h"
#include "toolbars/VXToolBarDrawContext.h"
#include "toolbars/VXToolBarManager.h"

// Lets the framework create a VXCustomToolBar from its runtime class.
IMPLEMENT_DYNCREATE(VXCustomToolBar, VXControlBar)

BOOL VXCustomToolBar::s_bDispatching = FALSE;
BOOL g_bAltDrag = FALSE;

namespace {

// The width given to every separator this bar creates.
constexpr int kDefaultSepWidth = 8;
constexpr int kBarBorder = 3;
// Bar-style bits a customisable toolbar keeps.
constexpr DWORD kBarStyleBits = 0x0040FFFF;

}  // namespace

// The bar starts with a store of its own that holds one reference, which the destructor releases.
// An index of -1 means no such button.
VXCustomToolBar::VXCustomToolBar()
    : m_pBmpMgr(new VXBmpMgr), m_nSepWidth(kDefaultSepWidth), m_nCurButton(-1), m_nHotButton(-1),
      m_nTrackButton(-1), m_bConfigMode(FALSE), m_pDrawContext(nullptr), m_dwOrientation(0),
      m_bFloatSizeDirty(FALSE), m_bHorzSizeDirty(FALSE), m_bVertSizeDirty(FALSE), m_szHorzDock(0, 0),
      m_szVertDock(0, 0), m_szFloat(0, 0), m_dwBarFlags(0),
      m_hFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))), m_pButtonMap(nullptr),
      m_pOwnedButtonMap(nullptr), m_nMaxButtonWidth(0)
{
    m_cyTopBorder = m_cyBottomBorder = kBarBorder;
    // A narrow double grip: two 3-pixel lines 2 pixels in, 1 apart, 2 pixels of room after.
    VXBarGripper& g = m_gripper;
    g.m_cxGapBefore = g.m_cyGapBefore = 2;
    g.m_cxLine1 = g.m_cyLine1 = 3;
    g.m_cxGapBetween = g.m_cyGapBetween = 1;
    g.m_cxLine2 = g.m_cyLine2 = 3;
    g.m_cxGapAfter = g.m_cyGapAfter = 2;
    g.m_nInset = 0;
}

VXCustomToolBar::~VXCustomToolBar()
{
    // Drops only this bar's reference. A store shared through SetBmpMgr stays alive for the other
    // holders.
    m_pBmpMgr->Release();
    RemoveAllButtons();
    delete m_pDrawContext;
    delete[] m_pOwnedButtonMap;
}

// ---- creation ----

BOOL VXCustomToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszTitle)
{
    // Goes through CreateEx with no extended bar style.
    return CreateEx(0, pParentWnd, dwStyle, nID, lpszTitle);
}

BOOL VXCustomToolBar::CreateEx(DWORD dwExBarStyle, CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszTitle)
{
    // Only the bits in kBarStyleBits are kept as bar style, while the full dwStyle still goes to
    // window creation.
    m_dwStyle = dwStyle & kBarStyleBits;
    // The class takes double clicks and shows the arrow cursor. Its background is the button-face
    // system colour, passed in the usual colour-index-plus-one form.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd);
    // Checked only when the parent is a frame window.
    ASSERT(pFrame == nullptr || IsUniqueBarID(pFrame, nID));
    if (!CWnd::Create(lpszClass, lpszTitle, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    m_szMRUFloat = m_szMRUHorzDock = m_szMRUVertDock = s_szDefault;
    EnableToolTips(TRUE);
    // NotifyManager needs the window handle, so the manager hears of the bar only after the window
    // exists.
    NotifyManager(VXBAR_CREATED);
    m_dwExStyle = dwExBarStyle | CBRS_EX_ONEAXISSIZE;
    m_bFloatSizeDirty = m_bHorzSizeDirty = m_bVertSizeDirty = TRUE;
    return TRUE;
}

BOOL VXCustomToolBar::CreateEx(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, UINT nID, DWORD dwStyle,
                               DWORD dwExStyle, const RECT& rect, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!VXControlBar::CreateEx(lpszClassName, lpszWindowName, nID, dwStyle, dwExStyle, rect, pParentWnd,
                                pContext))
        return FALSE;
    // Both CreateEx paths always add CBRS_EX_ONEAXISSIZE and mark all three sizes dirty.
    m_dwExStyle = dwExStyle | CBRS_EX_ONEAXISSIZE;
    m_bFloatSizeDirty = m_bHorzSizeDirty = m_bVertSizeDirty = TRUE;
    NotifyManager(VXBAR_CREATED);
    return TRUE;
}

// Does nothing when the manager is not a VXToolBarManager or there is no window. The bar is
// identified by its control id.
void VXCustomToolBar::NotifyManager(int nCode)
{
    auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
    if (pManager != nullptr && GetSafeHwnd() != nullptr)
        pManager->NotifyBar(static_cast<UINT>(GetDlgCtrlID()), nCode);
}

void VXCustomToolBar::OnDestroy()
{
    // The manager must not keep pointing at a bar that is being destroyed.
    if (auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager))
        if (pManager->m_pSelectionBar == this)
            pManager->m_pSelectionBar = nullptr;
    NotifyManager(VXBAR_DESTROYED);
    VXControlBar::OnDestroy();
}

// ---- images and maps ----

void VXCustomToolBar::SetBmpMgr(VXBmpMgr* pBmpMgr)
{
    // Takes a reference on the new store and releases the old one. A null store is asserted and
    // ignored, keeping the current one.
    VXBmpMgr::Assign(m_pBmpMgr, pBmpMgr);
}

void VXCustomToolBar::RecalcButtonSizes()
{
    // The widest-button value is reset before the buttons recalculate their sizes.
    m_nMaxButtonWidth = 0;
    for (VXToolBarButton* pButton : m_buttons)
        pButton->CalcSize();
}

int VXCustomToolBar::GetButtonHeight() const
{
    // The image height of the mode in use plus 7, raised to the tallest button. Small images of 15
    // give 22, and large images of 24 give 31.
    int cy = m_pBmpMgr->GetImageHeight() + 7;
    for (const VXToolBarButton* pButton : m_buttons)
        cy = std::max(cy, pButton->m_cy);
    return cy;
}

void VXCustomToolBar::SetButtonMap(const VXButtonMapEntry* pMap)
{
    // Must be set before a manager is attached, since with a manager CreateButton uses the
    // manager's maps instead.
    ASSERT(m_pManager == nullptr && pMap != nullptr);
    m_pButtonMap = pMap;
}

int VXCustomToolBar::GetImageIndex(UINT nID, HBITMAP* phbmStrip) const
{
    ASSERT(nID != 0);
    HBITMAP hbm = nullptr;
    int nImage = 0;
    // FALSE asks for the strip of the mode in use.
    const BOOL bFound = m_pBmpMgr->GetBitmap(nID, hbm, nImage, FALSE);
    // Every command on a bar has an image in the store; a strip that failed to load draws no image.
    ASSERT(bFound || m_pBmpMgr->HasImage(nID));
    if (phbmStrip != nullptr)
        *phbmStrip = bFound ? hbm : nullptr;
    // An id that is not found gives image 0 and a null strip.
    return bFound ? nImage : 0;
}

// ---- buttons ----

VXToolBarButton* VXCustomToolBar::GetButton(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < GetButtonCount());
    return m_buttons[static_cast<size_t>(nIndex)];
}

int VXCustomToolBar::CommandToIndex(UINT nID) const
{
    // Linear search returning the first button with the id, or -1.
    for (int i = 0; i < GetButtonCount(); ++i)
        if (m_buttons[static_cast<size_t>(i)]->m_nID == nID)
            return i;
    return -1;
}

int VXCustomToolBar::ButtonToIndex(const VXToolBarButton* pButton) const
{
    for (int i = 0; i < GetButtonCount(); ++i)
        if (m_buttons[static_cast<size_t>(i)] == pButton)
            return i;
    return -1;
}

void VXCustomToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    CRect rect;
    GetButton(nIndex)->GetRect(rect);
    *lpRect = rect;
}

void VXCustomToolBar::SetButtonStyle(int nIndex, DWORD dwStyle)
{
    VXToolBarButton* pButton = GetButton(nIndex);
    // A style that does not change causes no repaint.
    if (pButton->GetStyle() == dwStyle)
        return;
    pButton->SetStyle(dwStyle);
    pButton->Invalidate(FALSE);
}

void VXCustomToolBar::HideButton(int nIndex, BOOL bHide)
{
    VXToolBarButton* pButton = GetButton(nIndex);
    const DWORD dwStyle = pButton->GetStyle();
    // Only the hidden bit changes, and every other style bit is kept.
    pButton->SetStyle(bHide ? dwStyle | VXTBS_HIDDEN : dwStyle & ~VXTBS_HIDDEN);
    pButton->OnHiddenChanged();
}

int VXCustomToolBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetButtonCount(); ++i) {
        const VXToolBarButton* pButton = m_buttons[static_cast<size_t>(i)];
        // Hidden buttons are skipped so they never take clicks. The first visible button whose
        // rectangle holds the point wins.
        if (pButton->HasStyle(VXTBS_HIDDEN))
            continue;
        CRect rect;
        pButton->GetRect(rect);
        if (rect.PtInRect(point))
            return i;
    }
    return -1;
}

void VXCustomToolBar::RemoveAllButtons()
{
    for (VXToolBarButton* pButton : m_buttons)
        delete pButton;
    m_buttons.clear();
}

BOOL VXCustomToolBar::SetButtons(const UINT* pIDs, int nCount)
{
    ASSERT(pIDs == nullptr || nCount > 0);
    // The selection is dropped and the indexes reset before the buttons go, since both refer to
    // the old list. A null list leaves the bar empty and returns TRUE.
    DeselectButton(FALSE);
    RemoveAllButtons();
    m_nCurButton = -1;
    m_nHotButton = -1;
    if (pIDs == nullptr)
        return TRUE;
    for (int i = 0; i < nCount; ++i)
        m_buttons.push_back(pIDs[i] == 0 ? CreateSeparator() : CreateButton(pIDs[i]));
    return TRUE;
}

BOOL VXCustomToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    CSize sizeImage;
    std::vector<UINT> ids;
    // The ids are read with separators for the button list, and AddToolBar reads them again
    // without separators to map the images. {100, 0, 101} gives three buttons, with images 0 and
    // 1.
    if (!VXBmpMgr::ReadToolBarResource(lpszResourceName, TRUE, sizeImage, ids) || ids.empty() ||
        !m_pBmpMgr->AddToolBar(lpszResourceName, nullptr, TRUE))
        return FALSE;
    return SetButtons(ids.data(), static_cast<int>(ids.size()));
}

BOOL VXCustomToolBar::LoadBitmap(UINT nIDBitmap, const UINT* pIDs, int nCount)
{
    if (!m_pBmpMgr->AddBitmap(MAKEINTRESOURCE(nIDBitmap), nullptr, pIDs, nCount, TRUE))
        return FALSE;
    return SetButtons(pIDs, nCount);
}

VXToolBarButton* VXCustomToolBar::CreateFromMap(const VXButtonMapEntry* pMap, UINT nID)
{
    // A map ends at the first entry whose pButtonClass is null. The first entry with the id is
    // used.
    for (; pMap != nullptr && pMap->pButtonClass != nullptr; ++pMap) {
        if (pMap->nID != nID)
            continue;
        VXToolBarButton* pButton = nullptr;
        // A creation that throws is treated like one that returns null.
        try {
            pButton = pMap->pButtonClass->pfnCreateButton();
        } catch (...) {
            pButton = nullptr;
        }
        if (pButton == nullptr)
            return nullptr;
        pButton->SetStyle(pMap->dwStyle);
        return pButton;
    }
    return nullptr;
}

VXToolBarButton* VXCustomToolBar::CreateButton(UINT nID, VXCustomToolBar* pOwner)
{
    VXCustomToolBar* pBar = pOwner != nullptr ? pOwner : this;
    const VXButtonMapEntry* pFirst = m_pButtonMap;
    const VXButtonMapEntry* pSecond = m_pOwnedButtonMap;
    // With a manager, its two maps replace the bar's own. The second map is tried only when the
    // first gives no button.
    if (m_pManager != nullptr) {
        auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
        ASSERT(pManager != nullptr);
        pFirst = pManager ? pManager->GetButtonMap() : nullptr;
        pSecond = pManager ? pManager->GetOwnedButtonMap() : nullptr;
    }
    const DWORD_PTR* pParams = nullptr;
    VXToolBarButton* pButton = CreateFromMap(pFirst, nID);
    const VXButtonMapEntry* pMapUsed = pFirst;
    if (pButton == nullptr) {
        pButton = CreateFromMap(pSecond, nID);
        pMapUsed = pSecond;
    }
    if (pButton != nullptr) {
        // The entry that made the button is found again to pass its params to Init. A button made
        // from a map means the entry is there.
        for (; pMapUsed->pButtonClass != nullptr; ++pMapUsed)
            if (pMapUsed->nID == nID)
                break;
        pParams = pMapUsed->params;
    } else {
        // No class named for the id, or its creation failed: a standard button.
        pButton = new VXToolBarButton;
    }
    pButton->m_nID = nID;
    // Menu buttons take image 0 without a store lookup.
    pButton->m_nImage = pButton->m_nType == VXTBT_MENU ? 0 : GetImageIndex(nID);
    // pBar is the owner when one was given. The button takes that bar's orientation, not
    // necessarily this bar's.
    pButton->Init(pBar, pParams);
    pButton->SetOrientation(pBar->m_dwOrientation);
    return pButton;
}

VXToolBarButton* VXCustomToolBar::CreateSeparator(VXCustomToolBar* pOwner)
{
    VXCustomToolBar* pBar = pOwner != nullptr ? pOwner : this;
    auto* pButton = new VXToolBarButton;
    pButton->SetStyle(VXTBS_SEPARATOR);
    pButton->m_cx = m_nSepWidth;
    // The width comes from this bar's separator setting, and the height from the owning bar.
    pButton->m_cy = pBar->GetButtonHeight();
    pButton->SetOwner(pBar);
    return pButton;
}

std::vector<VXCustomToolBar*> VXCustomToolBar::ManagerBars()
{
    std::vector<VXCustomToolBar*> bars;
    auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
    // Empty when there is no VXToolBarManager or it has no frame.
    CFrameWnd* pFrame = pManager ? pManager->m_pFrameWnd : nullptr;
    if (pFrame == nullptr)
        return bars;
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        auto* pBar = dynamic_cast<VXCustomToolBar*>(static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos)));
        // Only VXCustomToolBar windows on the frame that share this bar's manager are kept.
        if (pBar != nullptr && pBar->m_pManager == m_pManager)
            bars.push_back(pBar);
    }
    return bars;
}

void VXCustomToolBar::ModifyCommandStyle(UINT nID, int nMode, const VXStyleChange& change, BOOL bAllBars)
{
    ASSERT(nMode == VXSTYLE_ADD_REMOVE);
    // Applies the change to every button carrying the id, on this bar alone or on every bar of the
    // manager.
    const std::vector<VXCustomToolBar*> bars = bAllBars ? ManagerBars() : std::vector<VXCustomToolBar*>{this};
    for (VXCustomToolBar* pBar : bars)
        for (VXToolBarButton* pButton : pBar->m_buttons)
            if (pButton->m_nID == nID)
                pButton->ModifyStyle(nMode, change);
}

void VXCustomToolBar::SetConfigMode(BOOL bConfigMode)
{
    bConfigMode = bConfigMode ? TRUE : FALSE;
    if (bConfigMode == m_bConfigMode)
        return;
    // Any selection is dropped before the mode changes.
    DeselectButton(FALSE);
    m_bConfigMode = bConfigMode;
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

BOOL VXCustomToolBar::HoldsSelection() const
{
    auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
    // The current index counts as a selection only while the manager's selection bar is this one.
    return pManager != nullptr && pManager->m_pSelectionBar == this && m_nCurButton != -1;
}

void VXCustomToolBar::RefreshAfterChange()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // The frame lays out the bars again before this bar repaints at once.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
    Invalidate();
    UpdateWindow();
}

BOOL VXCustomToolBar::InsertButton(int nIndex, UINT nID, BOOL bSeparator, BOOL bNoUpdate)
{
    // An index out of range appends. Both -1 and count + 5 insert at the end.
    if (nIndex < 0 || nIndex > GetButtonCount())
        nIndex = GetButtonCount();
    VXToolBarButton* pButton = bSeparator ? CreateSeparator() : CreateButton(nID);
    m_buttons.insert(m_buttons.begin() + nIndex, pButton);
    // A floating bar grows instead of wrapping.
    m_nMRUWidth += pButton->m_cx;
    // Indexes at or after the insertion point move up. A current button of 2 becomes 3 when a
    // button is inserted at 1.
    if (HoldsSelection() && m_nCurButton >= nIndex) {
        ++m_nCurButton;
        if (GetSafeHwnd() != nullptr)
            Invalidate();
    }
    // The hot index is tracked only in the cool look.
    if (IsCoolLook() && m_nHotButton != -1 && m_nHotButton >= nIndex)
        ++m_nHotButton;
    UpdateButton(nIndex);
    // bNoUpdate lets a caller insert several buttons and refresh once.
    if (!bNoUpdate)
        RefreshAfterChange();
    return TRUE;
}

BOOL VXCustomToolBar::RemoveButton(int nIndex, BOOL bNoUpdate)
{
    ASSERT(nIndex >= 0 && nIndex < GetButtonCount());
    if (nIndex < 0 || nIndex >= GetButtonCount())
        return FALSE;
    // The selected and hot indexes follow their buttons: each removal before them moves them back by one
    // (a separator removed after them leaves them where they are).
    auto erase = [this](int i) {
        delete m_buttons[static_cast<size_t>(i)];
        m_buttons.erase(m_buttons.begin() + i);
        if (HoldsSelection()) {
            if (m_nCurButton == i) {
                // HoldsSelection has already found the manager to be a VXToolBarManager.
                static_cast<VXToolBarManager*>(m_pManager)->m_pSelectionBar = nullptr;
                m_nCurButton = -1;
            } else if (m_nCurButton > i) {
                --m_nCurButton;
            }
        }
        if (IsCoolLook() && m_nHotButton != -1) {
            if (m_nHotButton == i) {
                m_nHotButton = -1;
                // The hot button is gone, so its hot-track timer stops.
                if (GetSafeHwnd() != nullptr)
                    KillTimer(kHotTrackTimerID);
            } else if (m_nHotButton > i) {
                --m_nHotButton;
            }
        }
    };
    erase(nIndex);
    const int nCount = GetButtonCount();
    // Separators left leading, trailing or doubled go with the button.
    if (nCount > 0) {
        // At most one separator follows the button. Removing B from [A, sep, B] leaves [A].
        // Removing A from [A, sep, B] leaves [B]. Removing B from [A, sep, B, sep, C] leaves [A,
        // sep, C].
        if (nIndex == 0 && GetButton(0)->IsSeparator())
            erase(0);
        else if (GetButton(nCount - 1)->IsSeparator())
            erase(nCount - 1);
        else if (nIndex > 0 && nIndex < nCount && GetButton(nIndex - 1)->IsSeparator() &&
                 GetButton(nIndex)->IsSeparator())
            erase(nIndex);
    }
    const BOOL bRemain = !m_buttons.empty();
    if (!bNoUpdate) {
        const UINT nBarID = GetSafeHwnd() != nullptr ? static_cast<UINT>(GetDlgCtrlID()) : 0;
        // A user bar left empty destroys its window and returns FALSE. With bNoUpdate nothing is
        // destroyed, and the result only tells whether buttons remain.
        if (!bRemain && nBarID >= VX_FIRST_USER_BAR_ID && nBarID <= VX_LAST_USER_BAR_ID) {
            DestroyWindow();
            return FALSE;
        }
        RefreshAfterChange();
    }
    return bRemain;
}
