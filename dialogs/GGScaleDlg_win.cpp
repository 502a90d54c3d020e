// The G-G diagram scale dialog.
#include "GGScaleDlg_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "FieldSteps_win.h"
#include "SpecLoading.h"
#include "TrackDialogIds.h"
#include "TrackView_win.h"

namespace {

const int kMinScale = 1;   // g
const int kMaxScale = 10;  // g

}  // namespace

// The scale is a plain factor from 1 to 10; the spec stays invalid until OnInitDialog loads the
// document's value.
CGGScaleDlg::CGGScaleDlg(CCorvaneDoc* doc, CWnd* parent)
    : CDialog(IDD_GG_SCALE, parent),
      m_ScaleSpec("Scale", UNIT_FACTOR, static_cast<float>(kMinScale), static_cast<float>(kMaxScale), UNIT_FACTOR,
                  1.0f),
      m_pDoc(doc)
{
    FAIL_IF(!doc);
}

BEGIN_MESSAGE_MAP(CGGScaleDlg, CDialog)
    ON_EN_SETFOCUS(IDC_GG_SCALE, OnSetFocusScale)
    ON_EN_KILLFOCUS(IDC_GG_SCALE, OnKillFocusScale)
    ON_WM_HSCROLL()
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

BOOL CGGScaleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A scale the field cannot hold leaves it empty; the slider stands at the nearest whole g.
    LoadSpecValue(m_ScaleSpec, m_pDoc->m_GGScale);
    m_ScaleEdit.SubclassDlgItem(IDC_GG_SCALE, this);
    FAIL_IF(!m_Slider.SubclassDlgItem(IDC_GG_SLIDER, this));
    m_Slider.SetRange(kMinScale, kMaxScale, TRUE);
    // The document's value is clamped to 1..10 and then truncated: 12.7 gives 10, and 3.6 gives 3.
    const float start = ClampToRange(m_pDoc->m_GGScale, static_cast<float>(kMinScale), static_cast<float>(kMaxScale));
    m_Slider.SetPos(static_cast<int>(start));
    ShowScale();
    ClearHelpLine(this, IDC_GG_HELP);
    // Returning FALSE tells Windows not to set the default focus.
    return FALSE;
}

void CGGScaleDlg::ShowScale() { SetItemTextFromSpec(this, IDC_GG_SCALE, m_ScaleSpec, ""); }

void CGGScaleDlg::OnSetFocusScale()
{
    SelectAllEditText(this, IDC_GG_SCALE);
    ShowSpecPrompt(this, IDC_GG_HELP, m_ScaleSpec);
}

void CGGScaleDlg::OnKillFocusScale()
{
    ReadNumericField(this, IDC_GG_SCALE, m_ScaleSpec);
    // A rejected or empty entry leaves both the slider and the text as they were.
    if (m_ScaleSpec.IsValid()) {
        // Whole g only: the slider takes the whole part and the scale follows the slider.
        m_Slider.SetPos(static_cast<int>(m_ScaleSpec.GetValue()));
        m_ScaleSpec.SetValue(static_cast<float>(m_Slider.GetPos()));
        ShowScale();
    }
    ClearHelpLine(this, IDC_GG_HELP);
}

void CGGScaleDlg::OnHScroll(UINT, UINT, CScrollBar* bar)
{
    // Scroll messages from any other bar are ignored.
    if (!bar || bar->GetSafeHwnd() != m_Slider.GetSafeHwnd())
        return;
    m_ScaleSpec.SetValue(static_cast<float>(m_Slider.GetPos()));
    ShowScale();
}

LRESULT CGGScaleDlg::OnFieldInvalid(WPARAM id, LPARAM)
{
    // Handles the complaint that ReadNumericField posted: beep, and the focus goes back to the
    // field named by id.
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

void CGGScaleDlg::OnOK()
{
    if (!OkMayClose(this))
        return;
    // An invalid scale leaves the document's scale unchanged, but OK still ends the dialog.
    if (m_ScaleSpec.IsValid())
        m_pDoc->m_GGScale = m_ScaleSpec.GetValue();
    EndDialog(IDOK);
}

namespace {

INT_PTR RunGGScaleDialog(CCorvaneDoc* doc, CWnd* parent)
{
    CGGScaleDlg dialog(doc, parent);
    return dialog.DoModal();
}

}  // namespace

void InstallGGScaleDialog() { CTrackView::SetGGScaleDialog(RunGGScaleDialog); }

// Static initialisation installs the dialog when this source is loaded, before any command object
// exists.
const bool g_GGScaleDialogInstalled = (InstallGGScaleDialog(), true);
