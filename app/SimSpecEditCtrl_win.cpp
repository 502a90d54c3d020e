// The in-place parameter editor.
#include "SimSpecEditCtrl_win.h"

#include "AppMessages.h"
#include "shell/Assert.h"
#include "MainFrm_win.h"
#include "SimSpecEditDlg_win.h"

namespace {

const char kFocusStatusText[] = "Press Enter or Left Click to edit this parameter";
const char kIdleStatusText[] = "Ready";

// The editor's colour indexes in the scheme's table.
const BYTE kEditorBack = 0;
const BYTE kDisplayOnlyText = 4;
const BYTE kEditableText = 5;
const BYTE kEditorFocusText = 6;
const BYTE kEditorFocusBack = 7;
const BYTE kEditorDisabledText = 8;
const BYTE kEditorDisabledShadow = 9;

void SetMainStatusText(LPCTSTR lpszText)
{
    CWnd* pMain = AfxGetMainWnd();
    FAIL_IF(!pMain || !pMain->IsKindOf(RUNTIME_CLASS(CMainFrame)));
    static_cast<CMainFrame*>(pMain)->SetStatusText(lpszText);
}

}  // namespace

IMPLEMENT_DYNCREATE(CSimSpecEditCtrl, CPopUpStatic)

BEGIN_MESSAGE_MAP(CSimSpecEditCtrl, CPopUpStatic)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_SPECEDIT_BEGIN, OnSpecEditBegin)
END_MESSAGE_MAP()

CSimSpecEditCtrl::CSimSpecEditCtrl()
    : m_ValueKind(0),
      m_AccessLevel(0),
      m_pSpec(nullptr),
      m_MenuId(0),
      m_bEditing(false),
      m_pEditDlg(nullptr)
{
}

CSimSpecEditCtrl::~CSimSpecEditCtrl() = default;

void CSimSpecEditCtrl::Bind(int kind, CSimSpec* pSpec, int accessLevel, int menuId)
{
    m_ValueKind = kind;
    m_pSpec = pSpec;
    m_AccessLevel = accessLevel;
    m_MenuId = menuId;
    m_bEditing = false;
    m_pEditDlg = nullptr;
    SetColors(kEditorBack, accessLevel == SPEC_ACCESS_DISPLAY ? kDisplayOnlyText : kEditableText, kEditorFocusBack,
              kEditorFocusText, kEditorDisabledText, kEditorDisabledShadow);
    FAIL_IF(accessLevel != SPEC_ACCESS_DISPLAY && !(GetStyle() & SS_NOTIFY));
    FAIL_IF(!pSpec);
    if (pSpec->IsMultiLine())
        SetMultiLine();
}

bool CSimSpecEditCtrl::IsTextStale() const { return m_pSpec && IsSpecTextStale(*m_pSpec, m_Text); }

void CSimSpecEditCtrl::ShowSpecText(bool bWithUnit)
{
    if (!m_pSpec)
        return;
    CString text;
    if (bWithUnit)
        m_pSpec->FormatValueWithUnits(text);
    else
        m_pSpec->FormatValue(text);
    SetText(text);
}

void CSimSpecEditCtrl::RefreshText(bool bWithUnit)
{
    if (IsTextStale())
        ShowSpecText(bWithUnit);
}

void CSimSpecEditCtrl::GetEditText(CString& text) const
{
    FAIL_IF(!m_pSpec);
    m_pSpec->FormatValue(text);
}

SpecCommitResult CSimSpecEditCtrl::CommitText(const char* text)
{
    FAIL_IF(!text || !m_pSpec || m_AccessLevel != SPEC_ACCESS_EDIT);
    CSpecEditCrossCheck* pCrossCheck = dynamic_cast<CSpecEditCrossCheck*>(GetParent());
    FAIL_IF(!pCrossCheck);
    return CommitSpecText(*m_pSpec, text, *pCrossCheck);
}

BOOL CSimSpecEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Enter goes to the editor itself, before the dialog navigation turns it into the default button.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pMsg->hwnd == m_hWnd) {
        SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CPopUpStatic::PreTranslateMessage(pMsg);
}

void CSimSpecEditCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CPopUpStatic::OnSetFocus(pOldWnd);
    SetMainStatusText(kFocusStatusText);
}

void CSimSpecEditCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CPopUpStatic::OnKillFocus(pNewWnd);
    if (!CSimSpecEditDlg::IsDialogOpen())
        SetMainStatusText(kIdleStatusText);
}

// A strip that is open already (a double click posts twice) is not opened again.
void CSimSpecEditCtrl::PostBegin()
{
    if (!m_bEditing)
        PostMessage(WM_SPECEDIT_BEGIN, reinterpret_cast<WPARAM>(this));
}

void CSimSpecEditCtrl::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/)
{
    if (HasFocus())
        PostBegin();
    else
        SetFocus();
}

void CSimSpecEditCtrl::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
    if (!HasFocus())
        SetFocus();
    PostBegin();
}

void CSimSpecEditCtrl::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if (HasFocus() && nChar == VK_RETURN)
        PostBegin();
    else
        Default();
}

LRESULT CSimSpecEditCtrl::OnSpecEditBegin(WPARAM wParam, LPARAM /*lParam*/)
{
    FAIL_IF(reinterpret_cast<CSimSpecEditCtrl*>(wParam) != this);
    // A second request that was queued while a strip was open.
    if (m_bEditing || CSimSpecEditDlg::IsDialogOpen())
        return 0;
    const bool bAccepted = RunEditStrip();

    // The strip lay over the value: the value is drawn again at once, background and text. An edit that
    // changes nothing (a warning declined, OK on the same text) gives the sheet no new text to show.
    RepaintNow();
    CWnd* pParent = GetParent();
    FAIL_IF(!pParent);
    pParent->PostMessage(WM_SPECEDIT_DONE, reinterpret_cast<WPARAM>(this), bAccepted ? 1 : 0);
    return 0;
}

bool CSimSpecEditCtrl::RunEditStrip()
{
    FAIL_IF(!m_pSpec);
    m_bEditing = true;
    CString prompt;
    m_pSpec->GetPrompt(prompt);
    SetMainStatusText(prompt);

    m_pEditDlg = new CSimSpecEditDlg(this, m_pSpec->IsMultiLine() != FALSE, m_MenuId);
    const INT_PTR result = m_pEditDlg->DoModal();
    FAIL_IF(result == -1);
    delete m_pEditDlg;
    m_pEditDlg = nullptr;
    m_bEditing = false;
    return result == IDOK;
}
