// Dialog data exchange and validation.
#include "classlib/win/DataExchange.h"

#include "classlib/win/WinApp.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Records the direction and the dialog. m_idLastControl starts at 0, which means no control has
// been prepared, so an early Fail only throws and moves no focus.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_idLastControl(0), m_bEditLastControl(FALSE)
{
    ASSERT(pDlgWnd != nullptr);
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    // IDs 0 and -1 are refused by assertion. A missing child throws a not-supported exception, so
    // callers never receive a null handle.
    ASSERT(nIDC != 0 && nIDC != -1);
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!hWndCtrl) {
        TRACE("Error: no data exchange control with ID 0x%04X.\n", nIDC);
        AfxThrowNotSupportedException();
    }
    // The ID is stored only after the lookup succeeds, so a throw keeps the previously prepared
    // control. Fail and DDV_MaxChars read this ID later.
    m_idLastControl = (UINT)nIDC;
    // Cleared so that a button or list prepared after an edit does not inherit the edit flag and
    // get sent EM_SETSEL by Fail.
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, because PrepareCtrl clears the flag.
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

// When called while loading, Fail only traces a warning and then throws the user exception anyway.
void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
        TRACE("Warning: CDataExchange::Fail called when not validating.\n");
    else if (m_idLastControl != 0) {
        HWND hWndLastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, (int)m_idLastControl);
        if (hWndLastControl) {
            ::SetFocus(hWndLastControl);
            // EM_SETSEL with 0 and -1 selects all the text, so the user can retype the rejected
            // value at once.
            if (m_bEditLastControl)
                ::SendMessage(hWndLastControl, EM_SETSEL, 0, -1);
        }
    }
    AfxThrowUserException();
}

namespace {
// The buffer is sized from GetWindowTextLength, and nLen + 1 is passed so the terminator fits.
// ReleaseBuffer then takes the length from that terminator. An empty control gives an empty
// string.
CString WindowText(HWND hWnd)
{
    CString str;
    int nLen = ::GetWindowTextLength(hWnd);
    ::GetWindowText(hWnd, str.GetBufferSetLength(nLen), nLen + 1);
    str.ReleaseBuffer();
    return str;
}

// The text without leading and trailing blanks.
CString Trimmed(HWND hWnd)
{
    CString str = WindowText(hWnd);
    str.TrimLeft();
    str.TrimRight();
    return str;
}

// Fail always throws, so this never returns and callers need no code after it.
[[noreturn]] void FailWith(CDataExchange* pDX, LPCTSTR lpszText)
{
    AfxMessageBox(lpszText, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Whole text must be a number: "12abc", "" and values outside the type's range are refused.
bool ParseSigned(const CString& str, long long minVal, long long maxVal, long long& out)
{
    if (str.IsEmpty())
        return false;
    char* end = nullptr;
    // Reset first so that an ERANGE left by earlier code is not mistaken for overflow in this
    // parse.
    errno = 0;
    long long v = strtoll(str, &end, 10);
    // The end-pointer tests refuse partial numbers: "12abc" stops at 'a'. The range test refuses
    // values the target type cannot hold: "40000" for a short is above 32767.
    if (errno == ERANGE || end == (LPCTSTR)str || *end != '\0' || v < minVal || v > maxVal)
        return false;
    out = v;
    return true;
}

bool ParseUnsigned(const CString& str, unsigned long long maxVal, unsigned long long& out)
{
    // strtoull accepts a leading minus and negates the result, so "-1" would come back as the
    // largest value. The text is already trimmed, so checking the first character is enough. "+5"
    // is still accepted.
    if (str.IsEmpty() || str[0] == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long v = strtoull(str, &end, 10);
    if (errno == ERANGE || end == (LPCTSTR)str || *end != '\0' || v > maxVal)
        return false;
    out = v;
    return true;
}

bool ParseFloating(const CString& str, double maxMagnitude, double& out)
{
    if (str.IsEmpty())
        return false;
    char* end = nullptr;
    errno = 0;
    double v = strtod(str, &end);
    // Overflow makes strtod return an infinity, and "inf" or "nan" also parse. isfinite refuses
    // all of these. For float, maxMagnitude is FLT_MAX, so "1e39" parses as a double but is still
    // refused.
    if (end == (LPCTSTR)str || *end != '\0' || !std::isfinite(v) || std::fabs(v) > maxMagnitude)
        return false;
    out = v;
    return true;
}

// A bad entry throws before the assignment, so the member keeps its old value. The cast cannot
// truncate because v was range-checked. On load, 32 chars hold any 64-bit decimal.
template <class T>
void TextSigned(CDataExchange* pDX, int nIDC, T& value, long long minVal, long long maxVal)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long v = 0;
        if (!ParseSigned(Trimmed(hWndCtrl), minVal, maxVal, v))
            FailWith(pDX, "Please enter an integer.");
        value = (T)v;
    } else {
        char text[32];
        snprintf(text, sizeof text, "%lld", (long long)value);
        ::SetWindowText(hWndCtrl, text);
    }
}

// The unsigned counterpart of TextSigned. A refused entry, including a negative one, leaves the
// member untouched.
template <class T>
void TextUnsigned(CDataExchange* pDX, int nIDC, T& value, unsigned long long maxVal)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        unsigned long long v = 0;
        if (!ParseUnsigned(Trimmed(hWndCtrl), maxVal, v))
            FailWith(pDX, "Please enter a positive integer.");
        value = (T)v;
    } else {
        char text[32];
        snprintf(text, sizeof text, "%llu", (unsigned long long)value);
        ::SetWindowText(hWndCtrl, text);
    }
}

// %.*g prints nDigits significant digits. With the 6 digits FLT_DIG gives, 1234567.0f shows as
// "1.23457e+06", so a load followed by a save stores 1234570.
template <class T>
void TextFloating(CDataExchange* pDX, int nIDC, T& value, double maxMagnitude, int nDigits)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!ParseFloating(Trimmed(hWndCtrl), maxMagnitude, v))
            FailWith(pDX, "Please enter a number.");
        value = (T)v;
    } else {
        char text[64];
        snprintf(text, sizeof text, "%.*g", nDigits, (double)value);
        ::SetWindowText(hWndCtrl, text);
    }
}
}  // namespace

// Each overload passes the full range of its member type. BYTE is therefore capped at 255.
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    TextUnsigned(pDX, nIDC, value, 255);
}

void DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    TextSigned(pDX, nIDC, value, SHRT_MIN, SHRT_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    TextSigned(pDX, nIDC, value, INT_MIN, INT_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    TextUnsigned(pDX, nIDC, value, UINT_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    TextSigned(pDX, nIDC, value, LONG_MIN, LONG_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    TextUnsigned(pDX, nIDC, value, 0xFFFFFFFFull);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    TextFloating(pDX, nIDC, value, FLT_MAX, FLT_DIG);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    TextFloating(pDX, nIDC, value, DBL_MAX, DBL_DIG);
}

// The text is stored untrimmed and unchecked, so this overload never fails.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(hWndCtrl);
    else
        ::SetWindowText(hWndCtrl, value);
}

// BM_GETCHECK gives 0, 1 or 2 (unchecked, checked, indeterminate). On load, anything else is
// traced and written back into the member as 0.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = (int)::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0);
    } else {
        if (value < 0 || value > 2) {
            TRACE("Warning: dialog data checkbox value (%d) out of range.\n", value);
            value = 0;
        }
        ::SendMessage(hWndCtrl, BM_SETCHECK, (WPARAM)value, 0);
    }
}

// nIDC must be the first button of its group. The loop walks the next windows until one with
// WS_GROUP starts a new group. Only windows answering DLGC_RADIOBUTTON advance the index. Example:
// three radios with the second checked save 1. If none is checked, the result is -1.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    ASSERT(::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & WS_GROUP);  // the first button of its group
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int iButton = 0;
    do {
        if (::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                // If several buttons are checked, the last one wins.
                if (::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0) != 0)
                    value = iButton;
            } else {
                ::SendMessage(hWndCtrl, BM_SETCHECK, iButton == value, 0);
            }
            iButton++;
        }
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl && !(::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

// On save, this yields the selected item's text, or an empty string with no selection.
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int nIndex = (int)::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0);
        if (nIndex != LB_ERR) {
            int nLen = (int)::SendMessage(hWndCtrl, LB_GETTEXTLEN, (WPARAM)nIndex, 0);
            ::SendMessage(hWndCtrl, LB_GETTEXT, (WPARAM)nIndex, (LPARAM)value.GetBufferSetLength(nLen));
            value.ReleaseBuffer();
        } else {
            value = "";
        }
    } else if (::SendMessage(hWndCtrl, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCTSTR)value) == LB_ERR) {
        ::SendMessage(hWndCtrl, LB_SETCURSEL, (WPARAM)-1, 0);
    }
}

// Loading requires a whole-string match through LB_FINDSTRINGEXACT. Saving is the same as
// DDX_LBString.
void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        DDX_LBString(pDX, nIDC, value);
    } else {
        int i = (int)::SendMessage(hWndCtrl, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)(LPCTSTR)value);
        ::SendMessage(hWndCtrl, LB_SETCURSEL, (WPARAM)(i < 0 ? -1 : i), 0);
    }
}

// On save, the index is LB_ERR (-1) when nothing is selected. On load, -1 clears the selection.
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0);
    else
        ::SendMessage(hWndCtrl, LB_SETCURSEL, (WPARAM)index, 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // The low two style bits hold the combo type. Only a drop-down list has no edit field.
    bool editable = (::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & 0x3) != CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate) {
        if (editable) {
            // An editable combo saves whatever is typed, even text that matches no item.
            value = WindowText(hWndCtrl);
        } else {
            int nIndex = (int)::SendMessage(hWndCtrl, CB_GETCURSEL, 0, 0);
            if (nIndex != CB_ERR) {
                int nLen = (int)::SendMessage(hWndCtrl, CB_GETLBTEXTLEN, (WPARAM)nIndex, 0);
                ::SendMessage(hWndCtrl, CB_GETLBTEXT, (WPARAM)nIndex, (LPARAM)value.GetBufferSetLength(nLen));
                value.ReleaseBuffer();
            } else {
                value = "";
            }
        }
    } else if (::SendMessage(hWndCtrl, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCTSTR)value) == CB_ERR) {
        // On a failed prefix match, an editable combo shows the text as typed, while a drop-down
        // list is left with no selection.
        if (editable)
            ::SetWindowText(hWndCtrl, value);
        else
            ::SendMessage(hWndCtrl, CB_SETCURSEL, (WPARAM)-1, 0);
    }
}

// Like DDX_CBString, but a load selects only an item equal to the whole value.
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        DDX_CBString(pDX, nIDC, value);
        return;
    }
    int i = (int)::SendMessage(hWndCtrl, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)(LPCTSTR)value);
    if (i < 0) {
        if ((::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & 0x3) != CBS_DROPDOWNLIST)
            ::SetWindowText(hWndCtrl, value);
        else
            ::SendMessage(hWndCtrl, CB_SETCURSEL, (WPARAM)-1, 0);
    } else {
        ::SendMessage(hWndCtrl, CB_SETCURSEL, (WPARAM)i, 0);
    }
}

// On save, the index is CB_ERR (-1) when nothing is selected.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessage(hWndCtrl, CB_GETCURSEL, 0, 0);
    else
        ::SendMessage(hWndCtrl, CB_SETCURSEL, (WPARAM)index, 0);
}

void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // The position is taken from the control's own scroll bar (SB_CTL). On load, TRUE redraws it.
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(hWndCtrl, SB_CTL);
    else
        ::SetScrollPos(hWndCtrl, SB_CTL, value, TRUE);
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // TBM_SETPOS with TRUE redraws the slider at the new position.
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessage(hWndCtrl, TBM_GETPOS, 0, 0);
    else
        ::SendMessage(hWndCtrl, TBM_SETPOS, TRUE, value);
}

// Only the first exchange subclasses. Later calls do nothing, not even PrepareCtrl, so the last
// prepared control is unchanged.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd == NULL) {
        HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
        if (!rControl.SubclassWindow(hWndCtrl)) {
            TRACE("Error: DDX_Control could not subclass control 0x%04X.\n", nIDC);
            AfxThrowNotSupportedException();
        }
    }
}

namespace {
// While loading, this returns at once. The format must match T for snprintf. Example:
// DDV_MinMaxInt with 150, 1, 100 shows "Please enter an integer between 1 and 100." and then Fail
// focuses the last prepared control, so each DDV call must directly follow its DDX call.
template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, LPCTSTR lpszFormat)
{
    ASSERT(minVal <= maxVal);
    if (!pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal) {
        char text[128];
        snprintf(text, sizeof text, lpszFormat, minVal, maxVal);
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}
}  // namespace

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    // BYTE arguments are widened to unsigned so they match %u.
    CheckRange<unsigned>(pDX, value, minVal, maxVal, "Please enter an integer between %u and %u.");
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal)
{
    CheckRange<int>(pDX, value, minVal, maxVal, "Please enter an integer between %d and %d.");
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange<int>(pDX, value, minVal, maxVal, "Please enter an integer between %d and %d.");
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckRange<long>(pDX, value, minVal, maxVal, "Please enter an integer between %ld and %ld.");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange<unsigned>(pDX, value, minVal, maxVal, "Please enter an integer between %u and %u.");
}

void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    CheckRange<unsigned long>(pDX, value, minVal, maxVal, "Please enter an integer between %lu and %lu.");
}

void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal)
{
    // Float values are widened to double, which is what %g reads.
    CheckRange<double>(pDX, value, minVal, maxVal, "Please enter a number between %g and %g.");
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    CheckRange<double>(pDX, value, minVal, maxVal, "Please enter a number between %g and %g.");
}

// GetLength counts characters, so with nChars 5 the six-character "abcdef" fails.
void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    ASSERT(nChars >= 1);
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            char text[96];
            snprintf(text, sizeof text, "Please enter no more than %d characters.", nChars);
            AfxMessageBox(text, MB_ICONEXCLAMATION);
            pDX->Fail();
        }
    } else if (pDX->m_idLastControl != 0 && pDX->m_bEditLastControl) {
        // The edit then refuses longer input itself.
        ::SendDlgItemMessage(pDX->m_pDlgWnd->m_hWnd, (int)pDX->m_idLastControl, EM_LIMITTEXT, (WPARAM)nChars, 0);
    }
}
