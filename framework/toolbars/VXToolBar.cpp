// VXToolBar: creation on the toolbar control, buttons and images from resources, button records, the
// layout per docking mode, command updates, tooltips and the non-client area.
#include "toolbars/VXToolBar.h"

#include "classlib/win/Gdi.h"
#include "docking/VXAuxData.h"
#include "docking/VXDockBar.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(VXToolBar, VXControlBar)

BEGIN_MESSAGE_MAP(VXToolBar, VXControlBar)
    ON_WM_NCHITTEST()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(TB_SETBUTTONSIZE, OnSetButtonSize)
    ON_MESSAGE(TB_SETBITMAPSIZE, OnSetBitmapSize)
    ON_WM_NCCREATE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_WINDOWPOSCHANGING()
    ON_MESSAGE(WM_SETTINGCHANGE, OnFlatStyleMessage)
    ON_MESSAGE(WM_SETFONT, OnFlatStyleMessage)
END_MESSAGE_MAP()

namespace {

const DWORD kToolBarControlStyles = CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
const int kImageToButtonX = 7;  // button = image + 7 wide, + 6 high at least (+ 7 from a resource)
const int kImageToButtonY = 6;

// Style word of a button record: style byte low, state byte (enabled bit inverted) in the high word.
UINT StyleWord(const TBBUTTON& b)
{
    // The enabled bit has already been flipped by GetButton, so a set bit in the state byte of
    // this word means disabled.
    return b.fsStyle | (static_cast<UINT>(b.fsState) << 16);
}

void SetStyleWord(TBBUTTON& b, UINT nStyle)
{
    b.fsStyle = static_cast<BYTE>(nStyle & 0xFF);
    b.fsState = static_cast<BYTE>(nStyle >> 16);
}

// The remembered layout a layout mode belongs to: docked in a top or bottom dock bar, in a left or right
// one, or floating.
int PlaceOfMode(DWORD nMode)
{
    // 0 for LM_HORZDOCK, 1 for LM_VERTDOCK, 2 otherwise; this picks the entry of m_arrPlaceWraps
    // and matches the staleness flags used in ShowLayoutOfPlace.
    return (nMode & LM_HORZDOCK) ? 0 : (nMode & LM_VERTDOCK) ? 1 : 2;
}

}  // namespace

DWORD VXToolBar::GetComCtlVersion()
{
    // The version is probed once per process; because the 4.0 default is stored before probing, a
    // failed probe is not retried either.
    static DWORD s_dwVersion = 0;
    if (s_dwVersion != 0)
        return s_dwVersion;
    s_dwVersion = 0x00040000;
    if (HMODULE hModule = ::GetModuleHandleA("comctl32.dll")) {
        struct VersionInfo {
            DWORD cbSize, dwMajorVersion, dwMinorVersion, dwBuildNumber, dwPlatformID;
        };
        typedef HRESULT(CALLBACK * GetVersionProc)(VersionInfo*);
        auto pfn = reinterpret_cast<GetVersionProc>(::GetProcAddress(hModule, "DllGetVersion"));
        VersionInfo info = {sizeof(info), 0, 0, 0, 0};
        if (pfn != nullptr && SUCCEEDED(pfn(&info)))
            s_dwVersion = MAKELONG(info.dwMinorVersion, info.dwMajorVersion);
    }
    return s_dwVersion;
}

VXToolBar::VXToolBar()
    : m_hRsrcImageWell(nullptr), m_hInstImageWell(nullptr), m_hbmImageWell(nullptr), m_bDelayedButtonLayout(TRUE),
      m_bFloatSizeStale(FALSE), m_bHorzDockSizeStale(FALSE), m_bVertDockSizeStale(FALSE), m_sizeImage(16, 15),
      m_sizeButton(23, 22), m_pStringMap(nullptr), m_nShownPlace(-1)
{
    m_cyTopBorder = m_cyBottomBorder = 3;
}

VXToolBar::~VXToolBar()
{
    // The window is destroyed first, so the control is gone before the strip it was given is
    // deleted; the string map is owned here too.
    DestroyWindow();
    if (m_hbmImageWell)
        ::DeleteObject(m_hbmImageWell);
    delete m_pStringMap;
}

BOOL VXToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The border rectangle carries left, top, right and bottom border widths, not a position; the
    // extended style is set after creation whatever the result.
    const BOOL bResult = CreateEx(pParentWnd, 0, dwStyle,
                                  CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder), nID);
    m_dwExStyle = CBRS_EX_ONEAXISSIZE;
    return bResult;
}

DWORD VXToolBar::PrepareCreate(CWnd* pParentWnd, DWORD dwStyle, UINT nID, DWORD dwCtrlStyle)
{
    ASSERT(pParentWnd != nullptr && ::IsWindow(pParentWnd->m_hWnd));
    ASSERT(!((dwStyle & CBRS_SIZE_FIXED) && (dwStyle & CBRS_SIZE_DYNAMIC)));
    m_dwStyle = dwStyle & CBRS_ALL;
    // Only the frame's standard toolbar id gets CBRS_HIDE_INPLACE.
    if (nID == AFX_IDW_TOOLBAR)
        m_dwStyle |= CBRS_HIDE_INPLACE;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    VERIFY(::InitCommonControlsEx(&icc));
    // Called here to fill the version cache before anything compares against it.
    GetComCtlVersion();
    // Bar style bits outside CBRS_ALL go to the window; the CCS bits stop the control from moving
    // and sizing itself, leaving its geometry to the bar layout.
    return (dwStyle & ~CBRS_ALL) | kToolBarControlStyles | dwCtrlStyle;
}

BOOL VXToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    SetBorders(rcBorders.left, rcBorders.top, rcBorders.right, rcBorders.bottom);
    const DWORD dwWindowStyle = PrepareCreate(pParentWnd, dwStyle, nID, dwCtrlStyle);
    if (!CWnd::Create(TOOLBARCLASSNAME, nullptr, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    // Sizes stored while no window existed are sent to the control now.
    SetSizes(m_sizeButton, m_sizeImage);
    // All three places start stale, so the first size query of each place commits a layout.
    m_bFloatSizeStale = m_bHorzDockSizeStale = m_bVertDockSizeStale = TRUE;
    return TRUE;
}

BOOL VXToolBar::Create(CWnd* pParentWnd, LPCTSTR lpszWindowName, DWORD dwStyle, DWORD dwExStyle, UINT nID,
                       CCreateContext* pContext)
{
    ASSERT(pParentWnd != nullptr && pParentWnd->IsFrameWnd());
    const DWORD dwWindowStyle = PrepareCreate(pParentWnd, dwStyle, nID, 0);
    const DWORD kCoolStyles = CBRS_EX_FLAT | CBRS_EX_GRIPPER | CBRS_EX_HIDEBUTTON | CBRS_EX_EXPANDBUTTON;
    if (dwExStyle & kCoolStyles) {
        TRACE("Warning: VXToolBar does not support the CBRS_EX_COOL styles, \n");
        TRACE("         a customisable toolbar (VXCustomToolBar) has the flat look and the gripper.\n");
        // Only the flat bit is removed; the other bits of the mask stay in m_dwExStyle.
        dwExStyle &= ~CBRS_EX_FLAT;
    }
    m_dwExStyle = dwExStyle;
    if (!CWnd::Create(TOOLBARCLASSNAME, lpszWindowName, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID, pContext))
        return FALSE;
    if (m_dwExStyle & CBRS_EX_RECORDCHILDREN)
        RecordChildPositions();
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetWindowText(lpszWindowName);
    m_bFloatSizeStale = m_bHorzDockSizeStale = m_bVertDockSizeStale = TRUE;
    return TRUE;
}

BOOL VXToolBar::PreCreateWindow(CREATESTRUCT& cs)
{
    // The control's own style bits share values with the bar styles: keep them in the window style.
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

BOOL VXToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    ASSERT(lpszResourceName != nullptr);
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, VX_RT_TOOLBAR);
    HRSRC hRsrc = ::FindResource(hInst, lpszResourceName, VX_RT_TOOLBAR);
    if (hRsrc == nullptr)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    const WORD* pData = hGlobal ? static_cast<const WORD*>(::LockResource(hGlobal)) : nullptr;
    const DWORD cbData = ::SizeofResource(hInst, hRsrc);
    // The header is four words: version, image width, image height and count.
    if (pData == nullptr || cbData < 4 * sizeof(WORD))
        return FALSE;
    ASSERT(pData[0] == 1);
    const int nCount = pData[3];
    // A resource shorter than its count says is refused rather than read past its end.
    if (nCount < 1 || cbData < (4 + static_cast<DWORD>(nCount)) * sizeof(WORD))
        return FALSE;
    // The resource's WORD ids are widened to the UINTs SetButtons takes.
    std::vector<UINT> ids(pData + 4, pData + 4 + nCount);
    BOOL bResult = SetButtons(ids.data(), nCount);
    if (bResult) {
        const CSize sizeImage(pData[1], pData[2]);
        // A 16 by 15 image from a resource gives a 23 by 22 button, the same as the constructor's
        // defaults.
        SetSizes(CSize(sizeImage.cx + kImageToButtonX, sizeImage.cy + kImageToButtonX), sizeImage);
        bResult = LoadBitmap(lpszResourceName);
    }
    return bResult;
}

BOOL VXToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    HRSRC hRsrc = ::FindResource(hInst, lpszResourceName, RT_BITMAP);
    if (hRsrc == nullptr)
        return FALSE;
    // The bitmap is loaded with its standard colours mapped to the current system colours, which
    // is why ReloadBitmap loads it again on a colour change.
    HBITMAP hbm = AfxLoadSysColorBitmap(hInst, hRsrc);
    // On success the new bitmap belongs to m_hbmImageWell; on failure it is deleted here and the
    // old strip stays.
    if (!AddReplaceBitmap(hbm)) {
        if (hbm)
            ::DeleteObject(hbm);
        return FALSE;
    }
    // Remembered so ReloadBitmap can load the same resource again.
    m_hInstImageWell = hInst;
    m_hRsrcImageWell = hRsrc;
    return TRUE;
}

BOOL VXToolBar::ReloadBitmap()
{
    if (m_hInstImageWell == nullptr || m_hRsrcImageWell == nullptr)
        return FALSE;
    HBITMAP hbm = AfxLoadSysColorBitmap(m_hInstImageWell, m_hRsrcImageWell);
    if (hbm != nullptr && AddReplaceBitmap(hbm))
        return TRUE;
    if (hbm)
        ::DeleteObject(hbm);
    return FALSE;
}

BOOL VXToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    // A strip that did not come from a resource cannot be reloaded: ReloadBitmap returns FALSE
    // from here on.
    m_hInstImageWell = nullptr;
    m_hRsrcImageWell = nullptr;
    return AddReplaceBitmap(hbmImageWell);
}

BOOL VXToolBar::AddReplaceBitmap(HBITMAP hbmImageWell)
{
    BITMAP bm;
    if (hbmImageWell == nullptr || !::GetObject(hbmImageWell, sizeof(bm), &bm) || m_sizeImage.cx <= 0)
        return FALSE;
    // Images are counted by strip width: 160 pixels wide with 16-pixel images gives 10.
    const int nButtons = bm.bmWidth / m_sizeImage.cx;
    BOOL bResult;
    // With a strip already in the control it is swapped in place, keeping image indices; otherwise
    // this is the control's first strip.
    if (m_hbmImageWell != nullptr) {
        TBREPLACEBITMAP rb = {nullptr, reinterpret_cast<UINT_PTR>(m_hbmImageWell), nullptr,
                              reinterpret_cast<UINT_PTR>(hbmImageWell), nButtons};
        bResult = static_cast<BOOL>(DefWindowProc(TB_REPLACEBITMAP, 0, reinterpret_cast<LPARAM>(&rb)));
    } else {
        TBADDBITMAP ab = {nullptr, reinterpret_cast<UINT_PTR>(hbmImageWell)};
        // The add must land at image index 0, as the first strip does; any other return counts as
        // failure.
        bResult = DefWindowProc(TB_ADDBITMAP, nButtons, reinterpret_cast<LPARAM>(&ab)) == 0;
    }
    if (bResult) {
        // The old strip is deleted only after the control has taken the new one.
        if (m_hbmImageWell)
            ::DeleteObject(m_hbmImageWell);
        m_hbmImageWell = hbmImageWell;
    }
    return bResult;
}

BOOL VXToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    ASSERT(nIDCount >= 1);
    // Every existing button is removed by deleting index 0 as many times as the control counts
    // buttons.
    for (int n = static_cast<int>(DefWindowProc(TB_BUTTONCOUNT, 0, 0)); n > 0; --n)
        VERIFY(DefWindowProc(TB_DELETEBUTTON, 0, 0));
    // Separators are 6 pixels wide with the flat style or with comctl 4.71, otherwise 8;
    // LayoutMetrics tests the same condition.
    const bool bNarrowSeparator = (GetStyle() & TBSTYLE_FLAT) || GetComCtlVersion() == kComCtlVersion471;
    int iImage = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON button;
        std::memset(&button, 0, sizeof(button));
        button.fsState = TBSTATE_ENABLED;
        button.iString = -1;
        // With no id array, nIDCount plain buttons are added with command 0 and image 0, none of
        // them separators.
        const UINT nID = lpIDArray ? lpIDArray[i] : 0;
        // Id 0 in the array marks a separator, whose width is carried in iBitmap.
        if (lpIDArray != nullptr && nID == 0) {
            button.fsStyle = TBSTYLE_SEP;
            button.iBitmap = bNarrowSeparator ? 6 : 8;
        } else {
            button.idCommand = static_cast<int>(nID);
            // Images are numbered only over real buttons, so separators skip no image: ids 10, 0,
            // 11 take images 0 and 1.
            button.iBitmap = lpIDArray ? iImage++ : 0;
        }
        if (!DefWindowProc(TB_ADDBUTTONS, 1, reinterpret_cast<LPARAM>(&button)))
            return FALSE;
    }
    m_nCount = static_cast<int>(DefWindowProc(TB_BUTTONCOUNT, 0, 0));
    // The control's own count is stored, not nIDCount.
    m_bDelayedButtonLayout = TRUE;
    return TRUE;
}

void VXToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    ASSERT(sizeButton.cx >= 1 && sizeButton.cy >= 1 && sizeImage.cx >= 1 && sizeImage.cy >= 1);
    ASSERT(sizeButton.cx - sizeImage.cx >= kImageToButtonX && sizeButton.cy - sizeImage.cy >= kImageToButtonY);
    // Before the window exists the sizes are only stored for CreateEx; afterwards the messages
    // pass through OnSetBitmapSize and OnSetButtonSize, which store them only when the control
    // accepts.
    if (m_hWnd != nullptr) {
        VERIFY(SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(sizeImage.cx, sizeImage.cy)));
        VERIFY(SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(sizeButton.cx, sizeButton.cy)));
        Invalidate();
    } else {
        m_sizeButton = sizeButton;
        m_sizeImage = sizeImage;
    }
}

LRESULT VXToolBar::OnSetButtonSize(WPARAM, LPARAM lParam)
{
    // The stored size changes only when the control accepts the new size, so m_sizeButton follows
    // the control.
    const LRESULT lResult = DefaultWithFlatStyle();
    if (lResult)
        m_sizeButton = CSize(LOWORD(lParam), HIWORD(lParam));
    return lResult;
}

LRESULT VXToolBar::OnSetBitmapSize(WPARAM, LPARAM lParam)
{
    const LRESULT lResult = DefaultWithFlatStyle();
    if (lResult)
        m_sizeImage = CSize(LOWORD(lParam), HIWORD(lParam));
    return lResult;
}

int VXToolBar::CommandToIndex(UINT nIDFind) const
{
    return static_cast<int>(::SendMessage(m_hWnd, TB_COMMANDTOINDEX, nIDFind, 0));
}

UINT VXToolBar::GetItemID(int nIndex) const
{
    TBBUTTON button;
    GetButton(nIndex, &button);
    return static_cast<UINT>(button.idCommand);
}

void VXToolBar::GetItemRect(int nIndex, LPRECT lpRect)
{
    ASSERT(m_hWnd != nullptr);
    // Reading an item rectangle ends the delayed layout state; a failed read yields an empty
    // rectangle.
    m_bDelayedButtonLayout = FALSE;
    if (!DefWindowProc(TB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(lpRect)))
        ::SetRectEmpty(lpRect);
}

void VXToolBar::GetButton(int nIndex, TBBUTTON* pButton) const
{
    std::memset(pButton, 0, sizeof(*pButton));
    VERIFY(::SendMessage(m_hWnd, TB_GETBUTTON, nIndex, reinterpret_cast<LPARAM>(pButton)));
    // The control's enabled bit is flipped, so a set bit reads as disabled in this class's style
    // words.
    pButton->fsState ^= TBSTATE_ENABLED;
}

void VXToolBar::SetButton(int nIndex, const TBBUTTON* pButton)
{
    TBBUTTON old;
    GetButton(nIndex, &old);
    // Reserved padding bytes are zeroed on both sides so the byte comparison sees only real
    // differences.
    std::memset(old.bReserved, 0, sizeof(old.bReserved));
    TBBUTTON button = *pButton;
    std::memset(button.bReserved, 0, sizeof(button.bReserved));
    if (std::memcmp(&old, &button, sizeof(TBBUTTON)) == 0)
        return;
    // Flipped back into the control's enabled bit before the button is reinserted.
    button.fsState ^= TBSTATE_ENABLED;
    const DWORD dwStyle = GetStyle();
    ::SetWindowLong(m_hWnd, GWL_STYLE, dwStyle & ~WS_VISIBLE);
    VERIFY(DefWindowProc(TB_DELETEBUTTON, nIndex, 0));
    VERIFY(DefWindowProc(TB_INSERTBUTTON, nIndex, reinterpret_cast<LPARAM>(&button)));
    ::SetWindowLong(m_hWnd, GWL_STYLE, dwStyle);
    // A separator appearing, disappearing or changing width moves every later button, so the whole
    // bar is repainted; other changes repaint just that button.
    const bool bSeparatorChanged = ((pButton->fsStyle ^ old.fsStyle) & TBSTYLE_SEP) ||
                                   ((pButton->fsStyle & TBSTYLE_SEP) && pButton->iBitmap != old.iBitmap);
    if (bSeparatorChanged) {
        Invalidate();
    } else {
        CRect rect;
        if (DefWindowProc(TB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(&rect)))
            InvalidateRect(&rect);
    }
}

UINT VXToolBar::GetButtonStyle(int nIndex) const
{
    TBBUTTON button;
    GetButton(nIndex, &button);
    return StyleWord(button);
}

void VXToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    TBBUTTON button;
    GetButton(nIndex, &button);
    // The mask keeps only the style byte and the state byte, the two fields StyleWord fills; other
    // bits in nStyle never count as a change.
    if (StyleWord(button) == (nStyle & 0x00FF00FF))
        return;
    SetStyleWord(button, nStyle);
    SetButton(nIndex, &button);
    // The button was changed, so the next layout is marked delayed.
    m_bDelayedButtonLayout = TRUE;
}

void VXToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    TBBUTTON button;
    GetButton(nIndex, &button);
    nID = static_cast<UINT>(button.idCommand);
    nStyle = StyleWord(button);
    iImage = button.iBitmap;
}

void VXToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    TBBUTTON old;
    GetButton(nIndex, &old);
    TBBUTTON button = old;
    button.idCommand = static_cast<int>(nID);
    button.iBitmap = iImage;
    SetStyleWord(button, nStyle);
    if (std::memcmp(&old, &button, sizeof(TBBUTTON)) != 0) {
        SetButton(nIndex, &button);
        m_bDelayedButtonLayout = TRUE;
    }
}

BOOL VXToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    // A null text is stored as the empty string.
    const std::string strText = lpszText ? lpszText : "";
    if (m_pStringMap == nullptr)
        m_pStringMap = new std::map<std::string, int>;
    // Equal texts share one index, so each distinct string is added to the control only once.
    auto it = m_pStringMap->find(strText);
    int iString;
    if (it != m_pStringMap->end()) {
        iString = it->second;
    } else {
        // The control takes a list of strings ending in two zero characters.
        std::string list = strText;
        // The explicit terminator plus c_str's own zero ends the list after one string.
        list.append(2, '\0');
        iString = static_cast<int>(DefWindowProc(TB_ADDSTRING, 0, reinterpret_cast<LPARAM>(list.c_str())));
        if (iString == -1)
            return FALSE;
        (*m_pStringMap)[strText] = iString;
    }
    TBBUTTON button;
    GetButton(nIndex, &button);
    button.iString = iString;
    SetButton(nIndex, &button);
    return TRUE;
}

CString VXToolBar::GetButtonText(int nIndex) const
{
    if (m_pStringMap == nullptr)
        return CString();
    TBBUTTON button;
    GetButton(nIndex, &button);
    // Reverse lookup by string index; an index with no entry, including -1, yields an empty
    // string.
    for (const auto& entry : *m_pStringMap)
        if (entry.second == static_cast<int>(button.iString))
            return CString(entry.first.c_str());
    return CString();
}

void VXToolBar::SetHeight(int cyHeight)
{
    int cy = cyHeight;
    if (m_dwStyle & CBRS_BORDER_TOP)
        cy -= g_AuxData.cyBorder2;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        cy -= g_AuxData.cyBorder2;
    // The spare height is split, bottom getting the smaller half: height 30 with a 22-pixel button
    // gives 4 and 4; height 29 gives bottom 3, top 4.
    m_cyBottomBorder = (cy - m_sizeButton.cy) / 2;
    m_cyTopBorder = cy - m_sizeButton.cy - m_cyBottomBorder;
    // Too small a height: 20 with a 22-pixel button gives bottom -1, top -1, then bottom -2 and
    // top 0, so the button keeps its place at the top.
    if (m_cyTopBorder < 0) {
        TRACE("Warning: VXToolBar::SetHeight(%d) is smaller than button.\n", cyHeight);
        m_cyBottomBorder += m_cyTopBorder;
        m_cyTopBorder = 0;
    }
    if (m_hWnd != nullptr) {
        // SWP_FRAMECHANGED makes the non-client area be computed again with the new borders.
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Invalidate();
    }
}

VXToolLayoutMetrics VXToolBar::LayoutMetrics() const
{
    VXToolLayoutMetrics m;
    m.cxButton = m_sizeButton.cx;
    m.cyButton = m_sizeButton.cy;
    m.bFullSeparatorGap = (GetStyle() & TBSTYLE_FLAT) || GetComCtlVersion() == kComCtlVersion471;
    const DWORD dwExStyle = static_cast<DWORD>(::SendMessage(m_hWnd, TB_GETEXTENDEDSTYLE, 0, 0));
    // A drop-down arrow is as wide as a menu check mark, but only when the control draws drop-down
    // arrows.
    m.cxDropDown = (dwExStyle & TBSTYLE_EX_DRAWDDARROWS) ? ::GetSystemMetrics(SM_CXMENUCHECK) : 0;
    return m;
}

std::vector<VXToolButtonRecord> VXToolBar::ReadRecords() const
{
    const int nCount = static_cast<int>(::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0));
    std::vector<VXToolButtonRecord> records;
    for (int i = 0; i < nCount; ++i) {
        TBBUTTON button;
        GetButton(i, &button);
        // Each record holds image, command id and the style word with the disabled bit.
        records.push_back({button.iBitmap, button.idCommand, StyleWord(button)});
    }
    return records;
}

void VXToolBar::WriteRecords(const std::vector<VXToolButtonRecord>& records)
{
    // Controls placed on separators: their window rectangles and their separators' places before the write.
    struct Placed {
        HWND hWnd;
        int nIndex;
        CRect rcWindow;
        CRect rcItem;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        // A separator with a nonzero command id marks a child control placed over it.
        if (!(records[i].style & VXTB_SEPARATOR) || records[i].idCommand == 0)
            continue;
        HWND hCtl = ::GetDlgItem(m_hWnd, records[i].idCommand);
        Placed p = {hCtl, i, CRect(), CRect()};
        // Controls not found or whose separator has no rectangle are left where they are.
        if (hCtl == nullptr || !DefWindowProc(TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&p.rcItem)))
            continue;
        ::GetWindowRect(hCtl, &p.rcWindow);
        placed.push_back(p);
    }
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        TBBUTTON button;
        GetButton(i, &button);
        SetStyleWord(button, records[i].style);
        // Only the style word comes from the record; image and command stay as the control has
        // them.
        SetButton(i, &button);
    }
    for (Placed& p : placed) {
        CRect rcItem;
        if (!DefWindowProc(TB_GETITEMRECT, p.nIndex, reinterpret_cast<LPARAM>(&rcItem)))
            continue;
        ScreenToClient(&p.rcWindow);
        // Each control moves by as much as its separator's item moved, keeping its offset from the
        // separator.
        p.rcWindow.OffsetRect(rcItem.left - p.rcItem.left, rcItem.top - p.rcItem.top);
        ::SetWindowPos(p.hWnd, nullptr, p.rcWindow.left, p.rcWindow.top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

CSize VXToolBar::CalcDynamicLayout(int nLength, DWORD nMode)
{
    if (!(nMode & LM_COMMIT)) {
        // Any stale place that is asked for is laid out and committed first: vertical docking with
        // length 0 (one column), others with 32767 (one row).
        const bool bStale = ((nMode & LM_HORZDOCK) && m_bHorzDockSizeStale) ||
                            ((nMode & LM_VERTDOCK) && m_bVertDockSizeStale) ||
                            ((nMode & LM_MRUWIDTH) && m_bFloatSizeStale);
        if (bStale)
            CalcLayout(nMode | LM_COMMIT, (nMode & LM_VERTDOCK) ? 0 : 32767);
    }
    const bool bLengthY = (nMode & LM_LENGTHY) != 0;
    // Queries that do not commit, and lengths given along the axis the dock does not wrap on, are
    // handled by the base class.
    if (!(nMode & LM_COMMIT) || ((nMode & LM_HORZDOCK) && bLengthY) || ((nMode & LM_VERTDOCK) && !bLengthY))
        return VXControlBar::CalcDynamicLayout(nLength, nMode);
    return CalcLayout(nMode, nLength);
}

CSize VXToolBar::CalcLayout(DWORD nMode, int nLength)
{
    ASSERT(m_hWnd != nullptr);
    std::vector<VXToolButtonRecord> records = ReadRecords();
    // The stored size of the place the mode belongs to, returned even when there are no buttons.
    CSize* pStored = (nMode & LM_HORZDOCK) ? &m_szMRUHorzDock : (nMode & LM_VERTDOCK) ? &m_szMRUVertDock : &m_szMRUFloat;
    if (!records.empty()) {
        const VXToolLayoutMetrics metrics = LayoutMetrics();
        const bool bLengthY = (nMode & LM_LENGTHY) != 0;
        if (nMode & LM_STRETCH)
            nLength = static_cast<int>(nLength * m_fPctWidth);
        CRect rcInside(0, 0, 0, 0);
        // The inside rectangle of an empty rectangle holds the bar's borders; its size converts
        // between the bar's length and the buttons' length.
        VXControlBar::CalcInsideRect(rcInside, (nMode & LM_HORZ) != 0, FALSE);
        if ((nMode & LM_COMMIT) && !(m_dwStyle & CBRS_SIZE_FIXED)) {
            // Fixed bars keep their wrapping; dynamic bars wrap to the given length, floating
            // dynamic ones to their last width, others into one row (32767) or one column (0).
            if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && nLength != -1)
                VXToolBarSize(records, metrics, nLength + (bLengthY ? rcInside.Height() : rcInside.Width()), bLengthY);
            else if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (m_dwStyle & CBRS_FLOATING))
                VXToolBarSize(records, metrics, m_nMRUWidth, false);
            else
                VXToolBarSize(records, metrics, (nMode & LM_HORZ) ? 32767 : 0, false);
        }
        const VXToolSize s = VXToolBarCalcSize(records, metrics);
        if (nMode & LM_COMMIT) {
            const int nPlace = PlaceOfMode(nMode);
            // The wrap bits of this place's committed layout are kept so ShowLayoutOfPlace can
            // show it again without laying out anew.
            m_arrPlaceWraps[nPlace].clear();
            for (const VXToolButtonRecord& r : records)
                m_arrPlaceWraps[nPlace].push_back((r.style & VXTB_WRAP) != 0);
            // Only the layout of the place the bar is in reaches its buttons: a drag measures the others too.
            if (nPlace == PlaceOfMode(VXDockBar::GetBarLayoutMode(this)))
                ShowButtons(records, nPlace);
            CSize size(s.cx - rcInside.Width(), s.cy - rcInside.Height());
            if (nMode & LM_STRETCH)
                (bLengthY ? size.cy : size.cx) = nLength;
            *pStored = size;
            if (nMode & LM_HORZDOCK)
                m_bHorzDockSizeStale = FALSE;
            else if (nMode & LM_VERTDOCK)
                m_bVertDockSizeStale = FALSE;
            else {
                m_bFloatSizeStale = FALSE;
                // Only a width-driven floating layout updates the width remembered for floating.
                if (!bLengthY)
                    m_nMRUWidth = size.cx;
            }
        }
    }
    CSize result = *pStored;
    if (IsFloating())
        result.cy -= 2;
    return result;
}

void VXToolBar::ShowButtons(const std::vector<VXToolButtonRecord>& records, int nPlace)
{
    const BOOL bDelayed = m_bDelayedButtonLayout;
    // The delayed flag keeps its value across the write.
    m_bDelayedButtonLayout = FALSE;
    WriteRecords(records);
    m_bDelayedButtonLayout = bDelayed;
    // Records which place's layout the control now shows, so ShowLayoutOfPlace returns early for
    // that place.
    m_nShownPlace = nPlace;
}

void VXToolBar::ShowLayoutOfPlace()
{
    const DWORD nMode = VXDockBar::GetBarLayoutMode(this);
    const int nPlace = PlaceOfMode(nMode);
    if (m_hWnd == nullptr || nPlace == m_nShownPlace)
        return;
    // Never laid out for this place: the first query of its size, which the place's layout makes next,
    // lays the buttons out and shows them.
    const BOOL bStale = nPlace == 0 ? m_bHorzDockSizeStale : nPlace == 1 ? m_bVertDockSizeStale : m_bFloatSizeStale;
    if (bStale)
        return;
    std::vector<VXToolButtonRecord> records = ReadRecords();
    if (m_arrPlaceWraps[nPlace].size() != records.size()) {
        // The buttons changed since that layout: laid out again as a first query does.
        CalcLayout(nMode | LM_COMMIT, (nMode & LM_VERTDOCK) ? 0 : 32767);
        return;
    }
    for (size_t i = 0; i < records.size(); ++i) {
        // Every button's wrap bit is replaced by the one stored for this place, leaving other
        // style bits as the control has them now.
        records[i].style &= ~VXTB_WRAP;
        if (m_arrPlaceWraps[nPlace][i])
            records[i].style |= VXTB_WRAP;
    }
    ShowButtons(records, nPlace);
}

void VXToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    VXToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(DefWindowProc(TB_BUTTONCOUNT, 0, 0));
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        TBBUTTON button;
        GetButton(static_cast<int>(state.m_nIndex), &button);
        // Separators, including those carrying controls, get no command update.
        if (button.fsStyle & TBSTYLE_SEP)
            continue;
        state.m_nID = static_cast<UINT>(button.idCommand);
        // The toolbar's own map answers before the frame does.
        if (CWnd::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        // Otherwise the frame's handlers update the button through VXToolCmdUI, with disabling
        // when none answers if asked.
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    // Child controls on the bar, such as those placed on separators, are updated too.
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

BOOL VXToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    // Gadgets of the base bar are tested before the buttons.
    const int nGadget = VXControlBar::OnToolHitTest(point, pTI);
    if (nGadget != -1)
        return nGadget;
    const int nCount = static_cast<int>(::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        CRect rect;
        if (!::SendMessage(m_hWnd, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rect)))
            continue;
        // Widened by one pixel to the right and bottom so a point on the edge still hits.
        rect.right += 1;
        rect.bottom += 1;
        TBBUTTON button;
        GetButton(i, &button);
        if (!rect.PtInRect(point) || (button.fsStyle & TBSTYLE_SEP))
            continue;
        const int nHit = button.idCommand;
        if (pTI != nullptr && pTI->cbSize >= 40) {
            pTI->hwnd = m_hWnd;
            pTI->rect = rect;
            pTI->uId = static_cast<UINT_PTR>(nHit);
            pTI->lpszText = LPSTR_TEXTCALLBACK;
        }
        // A button with command 0 gives no tool; the first button under the point decides.
        return nHit != 0 ? nHit : -1;
    }
    return -1;
}

LRESULT VXToolBar::OnNcHitTest(CPoint)
{
    // The whole window, borders included, answers as client area.
    return HTCLIENT;
}

void VXToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    CRect rect(0, 0, 0, 0);
    VXControlBar::CalcInsideRect(rect, (m_dwStyle & CBRS_ORIENT_HORZ) != 0, FALSE);
    // Before comctl 4.71 the top border is taken two pixels smaller, and is asserted to be at
    // least two.
    if (GetComCtlVersion() < kComCtlVersion471) {
        ASSERT(rect.top >= 2);
        rect.top -= 2;
    }
    lpncsp->rgrc[0].left += rect.left;
    lpncsp->rgrc[0].top += rect.top;
    lpncsp->rgrc[0].right += rect.right;
    lpncsp->rgrc[0].bottom += rect.bottom;
}

void VXToolBar::OnNcPaint()
{
    EraseNonClient();
}

void VXToolBar::OnPaint()
{
    // Painting ends the delayed layout state before the control paints.
    m_bDelayedButtonLayout = FALSE;
    Default();
}

BOOL VXToolBar::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void VXToolCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    VXToolBar* pBar = static_cast<VXToolBar*>(m_pOther);
    ASSERT(pBar != nullptr && m_nIndex < m_nIndexMax);
    // The disabled bit is cleared first, so enabling just leaves it off.
    UINT nStyle = pBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~VXTB_DISABLED;
    ASSERT(!(nStyle & VXTB_SEPARATOR));
    // Disabling also releases a pressed button.
    if (!bOn)
        nStyle = (nStyle | VXTB_DISABLED) & ~VXTB_PRESSED;
    pBar->SetButtonStyle(static_cast<int>(m_nIndex), nStyle);
}

void VXToolCmdUI::SetCheck(int nCheck)
{
    ASSERT(nCheck >= 0 && nCheck <= 2);
    VXToolBar* pBar = static_cast<VXToolBar*>(m_pOther);
    ASSERT(pBar != nullptr && m_nIndex < m_nIndexMax);
    UINT nStyle = pBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(VXTB_CHECKED | VXTB_INDETERMINATE);
    if (nCheck == 1)
        nStyle |= VXTB_CHECKED;
    else if (nCheck == 2)
        nStyle |= VXTB_INDETERMINATE;
    // The checkbox style is always added, so a button that is checked once keeps it; 0 clears both
    // check bits.
    pBar->SetButtonStyle(static_cast<int>(m_nIndex), nStyle | VXTB_CHECKBOX);
}
