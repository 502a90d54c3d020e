// Common dialogs: file, colour and printer dialogs.
#include "classlib/win/CommonDialogs.h"

#include "classlib/win/WinApp.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

void CCommonDialog::OnOK()
{
    // OK runs the data exchange first and passes the message to the system dialog's own handling
    // only when UpdateData succeeds; if it fails, the dialog stays open.
    if (UpdateData(TRUE))
        Default();
}

void CCommonDialog::OnCancel()
{
    // Cancel skips the data exchange and goes straight to the default handling, so the system
    // dialog ends itself.
    Default();
}

// ---- file dialog ----

namespace {
// The buffer holds one path, or a folder followed by several names; nMaxFile tells the system this
// same limit in characters.
const size_t kFileBufferSize = 4096;  // room for a multiple selection
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_fileBuffer(kFileBufferSize, '\0')
{
    // Every OPENFILENAME field not set below stays zero, so optional members such as a template
    // name or initial folder start out absent.
    memset(&m_ofn, 0, sizeof m_ofn);
    memset(m_szFileTitle, 0, sizeof m_szFileTitle);
    m_ofn.lStructSize = sizeof m_ofn;
    // lpstrFile points into m_fileBuffer, and the chosen names come back in that same buffer, so
    // the vector must not be resized after construction.
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = (DWORD)m_fileBuffer.size();
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    // The hook and explorer style are always added to the caller's flags, so HookProc sees
    // WM_INITDIALOG and the dialog's notifications can reach OnNotify.
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER;
    m_ofn.lpfnHook = HookProc;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    m_ofn.hInstance = AfxGetResourceHandle();
    if (lpszDefExt) {
        m_strDefExt = lpszDefExt;
        // lpstrDefExt points at the member string, so the extension stays valid after the caller's
        // argument is gone.
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName)
        lstrcpyn(m_fileBuffer.data(), lpszFileName, (int)m_fileBuffer.size());
    if (lpszFilter) {
        // "A|*.a|B|*.b||": every '|' becomes a zero, so the text ends with two zeros.
        m_strFilter = lpszFilter;
        int nLen = m_strFilter.GetLength();
        // Two extra characters hold the double zero that ends the list. Tracing "A|*.a||" (7
        // characters): each '|' becomes zero, giving A, *.a, then zeros, with two more zeros
        // appended.
        LPTSTR p = m_strFilter.GetBuffer(nLen + 2);
        p[nLen] = '\0';
        p[nLen + 1] = '\0';
        for (int i = 0; i < nLen; ++i)
            if (p[i] == '|')
                p[i] = '\0';
        // Releasing with nLen keeps the original length, so the embedded zeros and the trailing
        // pair stay in the buffer that lpstrFilter points at.
        m_strFilter.ReleaseBuffer(nLen);
        m_ofn.lpstrFilter = m_strFilter;
    }
}

void CFileDialog::SetDefExt(LPCTSTR lpsz)
{
    m_strDefExt = lpsz ? lpsz : "";
    m_ofn.lpstrDefExt = lpsz ? (LPCTSTR)m_strDefExt : nullptr;
}

INT_PTR CFileDialog::DoModal()
{
    // With a custom template, the resource instance falls back to the module's resource handle
    // when none was set.
    if (m_ofn.Flags & OFN_ENABLETEMPLATE)
        m_ofn.hInstance = m_ofn.hInstance ? m_ofn.hInstance : AfxGetResourceHandle();
    // The owner is looked up on every call; with none, hwndOwner is NULL.
    CWnd* pOwner = CWnd::GetSafeOwner(m_pParentWnd, nullptr);
    m_ofn.hwndOwner = pOwner ? pOwner->m_hWnd : NULL;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    // The call blocks until the dialog closes; FALSE, whether from cancel or failure, maps to
    // IDCANCEL.
    BOOL bResult = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    // Detaching clears m_hWnd, so on a later DoModal HookProc subclasses the new hook window
    // instead of skipping it.
    if (m_hWnd) {
        // The hook window was destroyed without passing through the object (should not happen).
        Detach();
    }
    return bResult ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    // Only WM_INITDIALOG is handled here; 0 leaves every other message to the system dialog, and
    // later notifications reach OnNotify through the subclassed window.
    if (message != WM_INITDIALOG)
        return 0;
    // For a hook, WM_INITDIALOG carries the OPENFILENAME passed to the call, and its lCustData
    // holds the object pointer that DoModal stored.
    auto* pOfn = reinterpret_cast<OPENFILENAME*>(lParam);
    auto* pDlg = reinterpret_cast<CFileDialog*>(pOfn->lCustData);
    if (!pDlg)
        return TRUE;
    // Explorer style: the hook window is a child of the dialog and receives its notifications; classic
    // style: it is the dialog itself.
    if (!pDlg->m_hWnd)
        pDlg->SubclassWindow(hWnd);
    // The object's OnInitDialog supplies the hook's return value.
    return pDlg->OnInitDialog();
}

BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pNotify = reinterpret_cast<OFNOTIFY*>(lParam);
    LRESULT lResult = 0;
    // A dialog procedure's return value cannot carry a notification result, so each handled code
    // stores its result as DWLP_MSGRESULT; unhandled codes go to the base class unchanged.
    switch (pNotify->hdr.code) {
    case CDN_INITDONE:
        OnInitDone();
        break;
    case CDN_SELCHANGE:
        OnFileNameChange();
        break;
    case CDN_FOLDERCHANGE:
        OnFolderChange();
        break;
    case CDN_TYPECHANGE:
        OnTypeChange();
        break;
    case CDN_FILEOK:
        // A nonzero result refuses the name and keeps the dialog open.
        lResult = OnFileNameOK();
        break;
    default:
        return CCommonDialog::OnNotify(wParam, lParam, pResult);
    }
    ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, lResult);
    *pResult = lResult;
    return TRUE;
}

BOOL CFileDialog::OnFileNameOK()
{
    // The default accepts every name.
    return FALSE;
}

void CFileDialog::OnInitDone()
{
}

void CFileDialog::OnFileNameChange()
{
}

void CFileDialog::OnFolderChange()
{
}

void CFileDialog::OnTypeChange()
{
}

void CFileDialog::SetControlText(int nID, LPCTSTR lpsz)
{
    // In explorer style the hook window is a child of the dialog, so CDM_ messages go to its
    // parent; in classic style the hook window is the dialog.
    HWND hDlg = (m_ofn.Flags & OFN_EXPLORER) ? ::GetParent(m_hWnd) : m_hWnd;
    ::SendMessage(hDlg, CDM_SETCONTROLTEXT, (WPARAM)nID, (LPARAM)lpsz);
}

void CFileDialog::HideControl(int nID)
{
    HWND hDlg = (m_ofn.Flags & OFN_EXPLORER) ? ::GetParent(m_hWnd) : m_hWnd;
    ::SendMessage(hDlg, CDM_HIDECONTROL, (WPARAM)nID, 0);
}

CString CFileDialog::GetPathName() const
{
    // With multiple selection, GetNextPathName builds the first path from the folder and the first
    // name.
    if (m_ofn.Flags & OFN_ALLOWMULTISELECT) {
        POSITION pos = GetStartPosition();
        return pos ? GetNextPathName(pos) : CString();
    }
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const
{
    CString strPath = GetPathName();
    // ReverseFind gives -1 when there is no backslash, so Mid(0) returns the whole string;
    // C:\a\b.txt gives b.txt.
    int nSlash = strPath.ReverseFind('\\');
    return strPath.Mid(nSlash + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind('.');
    // The last dot wins: b.tar.gz gives gz. A name with no dot gives an empty string.
    return nDot >= 0 ? strName.Mid(nDot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind('.');
    // b.tar.gz gives b.tar, and a name with no dot is returned whole.
    return nDot >= 0 ? strName.Left(nDot) : strName;
}

POSITION CFileDialog::GetStartPosition() const
{
    // An empty buffer yields a null position, so an iteration loop runs zero times.
    return m_ofn.lpstrFile[0] ? reinterpret_cast<POSITION>(m_ofn.lpstrFile) : nullptr;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    // A multiple selection is the folder, then each name, separated by zeros and ended by two; a single
    // choice is the whole path.
    LPTSTR lpsz = reinterpret_cast<LPTSTR>(pos);
    // Only the first call starts at the buffer head, which holds either the whole path or the
    // folder.
    if (lpsz == m_ofn.lpstrFile) {
        // A zero right after the first string means no names follow, so that string is a complete
        // path and the iteration ends.
        if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || lpsz[lstrlen(lpsz) + 1] == '\0') {
            pos = nullptr;
            return CString(lpsz);
        }
        // Steps past the folder to the first name.
        lpsz += lstrlen(lpsz) + 1;
    }
    // lpstrFile read as a string stops at its first zero, which is the folder.
    CString strPath = m_ofn.lpstrFile;
    if (strPath.IsEmpty() || strPath[strPath.GetLength() - 1] != '\\')
        strPath += '\\';
    strPath += lpsz;
    LPTSTR next = lpsz + lstrlen(lpsz) + 1;
    // A zero right after this name is the second zero of the terminating pair, so the position
    // becomes null.
    pos = *next ? reinterpret_cast<POSITION>(next) : nullptr;
    return strPath;
}

// ---- colour dialog ----

COLORREF CColorDialog::c_CustColors[16] = {
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};

// Returns the array shared by every colour dialog, so custom colours picked in one dialog appear
// in the next.
COLORREF* PASCAL CColorDialog::GetSavedCustomColors()
{
    return c_CustColors;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    memset(&m_cc, 0, sizeof m_cc);
    m_cc.lStructSize = sizeof m_cc;
    // Every instance points lpCustColors at the same static array, and the system reads and writes
    // its 16 entries.
    m_cc.lpCustColors = c_CustColors;
    // CC_RGBINIT is always set, so the dialog opens on rgbResult, which starts as clrInit.
    m_cc.Flags = dwFlags | CC_RGBINIT;
    m_cc.rgbResult = clrInit;
}

INT_PTR CColorDialog::DoModal()
{
    CWnd* pOwner = CWnd::GetSafeOwner(m_pParentWnd, nullptr);
    m_cc.hwndOwner = pOwner ? pOwner->m_hWnd : NULL;
    return ::ChooseColor(&m_cc) ? IDOK : IDCANCEL;
}

void CColorDialog::SetCurrentColor(COLORREF clr)
{
    m_cc.rgbResult = clr;
}

// ---- printer dialog ----

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    memset(&m_pd, 0, sizeof m_pd);
    m_pd.lStructSize = sizeof m_pd;
    // Set-up only shows the printer set-up dialog; otherwise PD_RETURNDC asks the system to put a
    // printer DC in hDC when the user confirms.
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nCopies = 1;
    // The range starts at page 1 to 1; pages may run from 1 up to 0xFFFF, the largest WORD.
    m_pd.nFromPage = m_pd.nToPage = 1;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
}

INT_PTR CPrintDialog::DoModal()
{
    CWnd* pOwner = CWnd::GetSafeOwner(m_pParentWnd, nullptr);
    m_pd.hwndOwner = pOwner ? pOwner->m_hWnd : NULL;
    return ::PrintDlg(&m_pd) ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    // The flags are saved and restored, so the caller's PD_RETURNDC and other choices survive the
    // query.
    DWORD dwFlags = m_pd.Flags;
    // PD_RETURNDEFAULT fills hDevMode and hDevNames for the default printer without showing a
    // dialog; PD_RETURNDC is cleared so that no DC is made.
    m_pd.Flags |= PD_RETURNDEFAULT;
    m_pd.Flags &= ~PD_RETURNDC;
    BOOL bResult = ::PrintDlg(&m_pd);
    m_pd.Flags = dwFlags;
    return bResult;
}

LPDEVMODE CPrintDialog::GetDevMode() const
{
    // The returned pointer is locked; callers unlock m_pd.hDevMode when they are done, as
    // GetCopies and CreatePrinterDC do.
    return m_pd.hDevMode ? static_cast<LPDEVMODE>(::GlobalLock(m_pd.hDevMode)) : nullptr;
}

namespace {
CString DevNamesPart(HGLOBAL hDevNames, int part)
{
    if (!hDevNames)
        return CString();
    auto* pNames = static_cast<LPDEVNAMES>(::GlobalLock(hDevNames));
    if (!pNames)
        return CString();
    // part indexes these offsets: 0 is the driver, 1 the device, 2 the output port. Each offset
    // counts characters from the start of the DEVNAMES block.
    WORD offsets[3] = {pNames->wDriverOffset, pNames->wDeviceOffset, pNames->wOutputOffset};
    // The name is taken into a CString before the block is unlocked.
    CString str(reinterpret_cast<LPCTSTR>(pNames) + offsets[part]);
    ::GlobalUnlock(hDevNames);
    return str;
}
}  // namespace

CString CPrintDialog::GetDriverName() const
{
    return DevNamesPart(m_pd.hDevNames, 0);
}

CString CPrintDialog::GetDeviceName() const
{
    return DevNamesPart(m_pd.hDevNames, 1);
}

CString CPrintDialog::GetPortName() const
{
    return DevNamesPart(m_pd.hDevNames, 2);
}

int CPrintDialog::GetCopies() const
{
    // With PD_USEDEVMODECOPIES the count is the DEVMODE's dmCopies; without that flag, or without
    // a DEVMODE, nCopies from the dialog is used.
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        LPDEVMODE pDevMode = GetDevMode();
        if (pDevMode) {
            int n = pDevMode->dmCopies;
            ::GlobalUnlock(m_pd.hDevMode);
            return n;
        }
    }
    return m_pd.nCopies;
}

HDC CPrintDialog::CreatePrinterDC()
{
    CString strDriver = GetDriverName(), strDevice = GetDeviceName(), strPort = GetPortName();
    // No DC can be made without a device name, so NULL is returned and hDC is left as it was.
    if (strDevice.IsEmpty())
        return NULL;
    LPDEVMODE pDevMode = GetDevMode();
    // The DEVMODE stays locked only for the duration of the CreateDC call.
    m_pd.hDC = ::CreateDC(strDriver, strDevice, strPort, pDevMode);
    if (pDevMode)
        ::GlobalUnlock(m_pd.hDevMode);
    return m_pd.hDC;
}
