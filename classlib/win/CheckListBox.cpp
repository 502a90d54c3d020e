// The check list box: item states kept beside the list's items, drawing of the check boxes, and the
// user's clicks and space bar on them.
#include "classlib/win/CheckListBox.h"

#include "classlib/win/Gdi.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

namespace {
const int kTextGap = 2;  // pixels between the check box and the item's text

// Owner-draw is required because the control paints the check boxes itself in PreDrawItem.
bool IsOwnerDraw(DWORD dwStyle)
{
    return (dwStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

// The check box's default place in an item: one pixel in from the left, centred vertically.
CRect DefaultCheckRect(const CRect& item)
{
    const int size = CCheckListBox::kCheckSize;
    // For an item 20 pixels high the box's top is (20 - 13) / 2 = 3 pixels down; in an item
    // shorter than 13 the offset is clamped to 0 and the box hangs past the bottom.
    return CRect(CPoint(item.left + 1, item.top + std::max(0, (item.Height() - size) / 2)), CSize(size, size));
}
}  // namespace

CCheckListBox::CCheckListBox() : m_nStyle(BS_AUTOCHECKBOX) {}

BOOL CCheckListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    ASSERT(IsOwnerDraw(dwStyle));
    return CListBox::Create(dwStyle, rect, pParentWnd, nID);
}

void CCheckListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    ASSERT(IsOwnerDraw(GetStyle()));
    // A subclassed control may already hold items, and each of them gets a default state here
    // (unchecked, enabled).
    SyncCount();
}

void CCheckListBox::SetCheckStyle(UINT nStyle)
{
    ASSERT(nStyle == BS_CHECKBOX || nStyle == BS_AUTOCHECKBOX || nStyle == BS_3STATE || nStyle == BS_AUTO3STATE);
    m_nStyle = nStyle;
}

// m_items is mutable so that the const getters can resize it. If the list grew, default states are
// appended at the end; if it shrank, trailing states are dropped. An LB_ERR count leaves the
// vector alone, and no window empties it.
void CCheckListBox::SyncCount() const
{
    int count = m_hWnd ? GetCount() : 0;
    if (count >= 0 && (size_t)count != m_items.size())
        m_items.resize((size_t)count);
}

void CCheckListBox::SetCheck(int nIndex, int nCheck)
{
    SyncCount();
    ASSERT(nCheck >= 0 && nCheck <= 2);
    // An index outside the list is ignored without notice.
    if (nIndex < 0 || (size_t)nIndex >= m_items.size())
        return;
    m_items[(size_t)nIndex].check = nCheck;
    InvalidateCheck(nIndex);
}

int CCheckListBox::GetCheck(int nIndex) const
{
    SyncCount();
    if (nIndex < 0 || (size_t)nIndex >= m_items.size())
        return LB_ERR;
    return m_items[(size_t)nIndex].check;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled)
{
    SyncCount();
    if (nIndex < 0 || (size_t)nIndex >= m_items.size())
        return;
    m_items[(size_t)nIndex].enabled = bEnabled;
    CRect rect;
    // The whole item is redrawn, not only the box, because the text colour also depends on the
    // enabled state.
    if (GetItemRect(nIndex, &rect) != LB_ERR)
        InvalidateRect(&rect, FALSE);
}

BOOL CCheckListBox::IsEnabled(int nIndex) const
{
    SyncCount();
    return nIndex >= 0 && (size_t)nIndex < m_items.size() && m_items[(size_t)nIndex].enabled;
}

int CCheckListBox::CalcMinimumItemHeight()
{
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hFont = (HGDIOBJ)::SendMessage(m_hWnd, WM_GETFONT, 0, 0);
    HGDIOBJ hOld = hFont ? ::SelectObject(hDC, hFont) : NULL;
    TEXTMETRIC tm = {};
    ::GetTextMetrics(hDC, &tm);
    if (hOld)
        ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    // With a 16-pixel font this gives 16; with an 8-pixel font it gives 15, which leaves one pixel
    // above and below the 13-pixel box.
    return std::max<int>(tm.tmHeight, kCheckSize + 2);
}

// Drawing and hit-testing both ask this method, so an override that moves the box keeps clicks and
// painting in step.
CRect CCheckListBox::OnGetCheckPosition(CRect, CRect rectCheckBox)
{
    return rectCheckBox;
}

CRect CCheckListBox::CheckRect(int nIndex)
{
    CRect item;
    if (GetItemRect(nIndex, &item) == LB_ERR)
        return CRect();
    return OnGetCheckPosition(item, DefaultCheckRect(item));
}

void CCheckListBox::InvalidateCheck(int nIndex)
{
    CRect rect = CheckRect(nIndex);
    // CheckRect is empty for an invalid index, and nothing is invalidated then.
    if (!rect.IsRectEmpty())
        InvalidateRect(&rect, FALSE);
}

void CCheckListBox::UserToggle(int nIndex)
{
    int check = GetCheck(nIndex);
    // BS_AUTOCHECKBOX turns 0 into 1, 1 into 0 and an indeterminate 2 into 1; BS_AUTO3STATE cycles
    // 0, 1, 2, 0. The other styles leave the check as it is.
    if (m_nStyle == BS_AUTOCHECKBOX)
        SetCheck(nIndex, check == 1 ? 0 : 1);
    else if (m_nStyle == BS_AUTO3STATE)
        SetCheck(nIndex, (check + 1) % 3);
    ::SendMessage(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), (LPARAM)m_hWnd);
}

LRESULT CCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        // Syncing first makes the vector match the old count, so the returned index is the right
        // place to insert.
        SyncCount();
        LRESULT index = CListBox::WindowProc(message, wParam, lParam);
        if (index >= 0)
            m_items.insert(m_items.begin() + std::min<size_t>((size_t)index, m_items.size()), ItemState());
        return index;
    }
    case LB_DELETESTRING: {
        SyncCount();
        LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        // wParam is the index being deleted; its state is erased only when the list reports
        // success.
        if (result != LB_ERR && wParam < m_items.size())
            m_items.erase(m_items.begin() + (ptrdiff_t)wParam);
        return result;
    }
    case LB_RESETCONTENT:
        m_items.clear();
        return CListBox::WindowProc(message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The coordinates are read as signed 16-bit values, so points left of or above the client
        // area stay negative.
        CPoint pt((short)LOWORD(lParam), (short)HIWORD(lParam));
        BOOL bOutside = TRUE;
        int nIndex = (int)ItemFromPoint(pt, bOutside);
        // The hit test runs before the base class handles the click. Because double clicks are
        // caught too, a quick double click on a box toggles it twice: once on the press, once on
        // the double click.
        bool onCheck = !bOutside && nIndex < GetCount() && CheckRect(nIndex).PtInRect(pt);
        LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        if (onCheck && IsEnabled(nIndex))
            UserToggle(nIndex);
        return result;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            int nCaret = GetCaretIndex();
            // For an empty list the caret index is not a valid item, IsEnabled is false, and the
            // space bar does nothing.
            if (IsEnabled(nCaret)) {
                UserToggle(nCaret);
                // In a multiple-selection list the selected items follow the caret item.
                if (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
                    // The selected items copy the caret item's new check whatever their own was:
                    // if the caret item goes from 0 to 1, every other selected, enabled item is
                    // set to 1.
                    int nCheck = GetCheck(nCaret);
                    for (int i = 0, n = GetCount(); i < n; ++i)
                        if (i != nCaret && GetSel(i) > 0 && IsEnabled(i))
                            SetCheck(i, nCheck);
                }
            }
            // Returning here keeps the space bar from ever reaching the list box itself.
            return 0;
        }
        break;
    default:
        break;
    }
    return CListBox::WindowProc(message, wParam, lParam);
}

BOOL CCheckListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only WM_DRAWITEM is taken over; every other reflected message goes to the base class.
    if (message != WM_DRAWITEM)
        return CListBox::OnChildNotify(message, wParam, lParam, pResult);
    PreDrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

void CCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = (UINT)CalcMinimumItemHeight();
}

void CCheckListBox::PreDrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    // An item ID of -1 has no item and no check box, so only the focus rectangle is drawn.
    if (lpDIS->itemID == (UINT)-1) {  // an empty list with the focus
        if (lpDIS->itemAction & ODA_FOCUS)
            ::DrawFocusRect(lpDIS->hDC, &lpDIS->rcItem);
        return;
    }
    SyncCount();
    CRect item(lpDIS->rcItem);
    CRect box = OnGetCheckPosition(item, DefaultCheckRect(item));
    // A focus-only change skips the box, but the item is still passed on so that its focus
    // rectangle is drawn.
    if (lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        int nCheck = GetCheck((int)lpDIS->itemID);
        UINT state = DFCS_BUTTONCHECK;
        if (nCheck == 1)
            state |= DFCS_CHECKED;
        else if (nCheck == 2)
            state = DFCS_BUTTON3STATE | DFCS_CHECKED;
        if (!IsEnabled((int)lpDIS->itemID))
            state |= DFCS_INACTIVE;
        // The strip from the item's left edge to just past the box is painted with the window
        // colour, so a selection highlight is kept off the box area.
        CRect strip(item.left, item.top, box.right + kTextGap, item.bottom);
        ::FillRect(lpDIS->hDC, &strip, ::GetSysColorBrush(COLOR_WINDOW));
        ::DrawFrameControl(lpDIS->hDC, &box, DFC_BUTTON, state);
    }
    // A copy lets DrawItem see a narrowed rectangle while the caller's struct stays untouched:
    // with the item's left at 0 and the box ending at 14, the text part starts at 16.
    DRAWITEMSTRUCT text = *lpDIS;
    text.rcItem.left = box.right + kTextGap;
    DrawItem(&text);
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if (!(GetStyle() & LBS_HASSTRINGS)) {
        CListBox::DrawItem(lpDIS);  // contents other than text are the derived class's to draw
        return;
    }
    HDC hDC = lpDIS->hDC;
    CRect rect(lpDIS->rcItem);
    if (lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        bool selected = (lpDIS->itemState & ODS_SELECTED) != 0;
        COLORREF back = ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        COLORREF fore = ::GetSysColor(!IsEnabled((int)lpDIS->itemID) ? COLOR_GRAYTEXT
                                      : selected                     ? COLOR_HIGHLIGHTTEXT
                                                                     : COLOR_WINDOWTEXT);
        COLORREF oldBack = ::SetBkColor(hDC, back);
        ::ExtTextOut(hDC, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
        COLORREF oldFore = ::SetTextColor(hDC, fore);
        // In transparent mode the text does not paint its own background over the fill just made.
        int oldMode = ::SetBkMode(hDC, TRANSPARENT);
        CString str;
        GetText((int)lpDIS->itemID, str);
        CRect textRect(rect);
        // This adds a second gap: the text begins two pixels inside the already narrowed
        // rectangle, 4 pixels right of the box.
        textRect.left += kTextGap;
        ::DrawText(hDC, str, str.GetLength(), &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        ::SetBkMode(hDC, oldMode);
        ::SetTextColor(hDC, oldFore);
        ::SetBkColor(hDC, oldBack);
        // The focus rectangle is drawn after the text, so the text does not cover it.
        if (lpDIS->itemState & ODS_FOCUS)
            ::DrawFocusRect(hDC, &rect);
    } else if (lpDIS->itemAction & ODA_FOCUS) {
        ::DrawFocusRect(hDC, &rect);
    }
}
