// The CG calculator dialog.
#include "CGCalcDlg_win.h"

#include "shell/Assert.h"
#include "CGCalc.h"
#include "CGGearDialogIds.h"
#include "CorvaneDoc.h"
#include "FieldSteps_win.h"
#include "shell/MessageCatalogue.h"
#include "SpecLoading.h"
#include "Units.h"

#include <cmath>
#include <limits>

namespace {

// Stands for an empty or unusable field, so the calculations below yield NaN and the results show
// "***".
const float kNoCGValue = std::numeric_limits<float>::quiet_NaN();

// What the parameter holds, NaN when it holds nothing usable.
float Held(const CSimSpecFloat& param) { return param.IsValid() ? param.GetValue() : kNoCGValue; }

}  // namespace

// Corner weights are limited to 100 to 2000 lb, jacked weights to 100 to 99999 lb and the lift to
// 1 to 100 in; each parameter also gets its metric unit and conversion factor.
CCGCalcDlg::CCGCalcDlg(CCorvaneDoc* doc, CWnd* parent)
    : CDialog(IDD_CG_CALC, parent),
      m_LFSpec("Left Front Weight", UNIT_LBS_FINE, 100.0f, 2000.0f, UNIT_KG, kKilogramsPerPound),
      m_RFSpec("Right Front Weight", UNIT_LBS_FINE, 100.0f, 2000.0f, UNIT_KG, kKilogramsPerPound),
      m_LRSpec("Left Rear Weight", UNIT_LBS_FINE, 100.0f, 2000.0f, UNIT_KG, kKilogramsPerPound),
      m_RRSpec("Right Rear Weight", UNIT_LBS_FINE, 100.0f, 2000.0f, UNIT_KG, kKilogramsPerPound),
      m_JackHeightSpec("Jacked Height", UNIT_IN, 1.0f, 100.0f, UNIT_CM, kCentimetresPerInch),
      m_FrontJackedSpec("Weight over the front when the rear is jacked", UNIT_LBS_FINE, 100.0f, 99999.0f, UNIT_KG,
                        kKilogramsPerPound),
      m_RearJackedSpec("Weight over the rear when the front is jacked", UNIT_LBS_FINE, 100.0f, 99999.0f, UNIT_KG,
                       kKilogramsPerPound),
      m_pOnFront(nullptr),
      m_pOnRear(nullptr),
      m_pDoc(doc),
      m_CGLong(0.0f),
      m_CGLat(0.0f),
      m_TotalWeight(0.0f),
      m_CGHeight(0.0f)
{
    FAIL_IF(!doc);
}

// Focus changes on edits in the id range go to the two field handlers; FieldSpec returns null for
// any id that is not one of the seven fields, so other controls are ignored.
BEGIN_MESSAGE_MAP(CCGCalcDlg, CDialog)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_CG_LF, IDC_CG_FRONT_JACKED_WEIGHT, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_CG_LF, IDC_CG_FRONT_JACKED_WEIGHT, OnKillFocusField)
    ON_BN_CLICKED(IDC_CG_ON_FRONT, OnJackedOnFront)
    ON_BN_CLICKED(IDC_CG_ON_REAR, OnJackedOnRear)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

BOOL CCGCalcDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_LFEdit.SubclassDlgItem(IDC_CG_LF, this);
    m_RFEdit.SubclassDlgItem(IDC_CG_RF, this);
    m_LREdit.SubclassDlgItem(IDC_CG_LR, this);
    m_RREdit.SubclassDlgItem(IDC_CG_RR, this);
    m_JackHeightEdit.SubclassDlgItem(IDC_CG_JACK_HEIGHT, this);
    m_FrontJackedEdit.SubclassDlgItem(IDC_CG_FRONT_JACKED_WEIGHT, this);
    m_RearJackedEdit.SubclassDlgItem(IDC_CG_REAR_JACKED_WEIGHT, this);
    // The pointers are set only after both radio buttons are attached, because ChooseJackedAxle
    // and ComputeCGHeight use them; a failed attach ends the program.
    FAIL_IF(!m_OnFrontButton.SubclassDlgItem(IDC_CG_ON_FRONT, this) ||
            !m_OnRearButton.SubclassDlgItem(IDC_CG_ON_REAR, this));
    m_pOnFront = &m_OnFrontButton;
    m_pOnRear = &m_OnRearButton;

    // The dialog opens on the vehicle's own values. The corner fields come from splitting its
    // total by its balance, and the jacked fields are predicted from its stored height at the
    // proposed 24 in lift. The corners and the lift must be set before ComputeJackedWeights reads
    // them.
    const CGResults vehicle = ReadVehicleCG(m_pDoc->m_Vehicle);
    m_TotalWeight = vehicle.totalWeight;
    m_CGLat = vehicle.latPercent;
    m_CGLong = vehicle.longPercent;
    m_CGHeight = vehicle.height;
    DistributeWeights(m_TotalWeight, m_CGLat, m_CGLong);
    m_JackHeightSpec.SetValue(kStartJackHeight);
    ComputeJackedWeights();

    // ComputeCGHeight is not called here, so the height shown at first is the vehicle's.
    ChooseJackedAxle(true);
    ShowFields();
    ShowResults();
    ClearHelpLine(this, IDC_CG_HELP);
    return FALSE;
}

void CCGCalcDlg::DistributeWeights(float total, float latPercent, float longPercent)
{
    // A corner weight the scales' fields cannot hold (a very light or heavy car) leaves its field empty.
    const CornerWeights corners = ::DistributeWeights(total, latPercent, longPercent);
    LoadSpecValue(m_LFSpec, corners.lf);
    LoadSpecValue(m_RFSpec, corners.rf);
    LoadSpecValue(m_LRSpec, corners.lr);
    LoadSpecValue(m_RRSpec, corners.rr);
}

// Uses the corner fields as they now stand; any empty field makes all three results NaN.
void CCGCalcDlg::ComputeTotals()
{
    CGResults results{};
    ::ComputeTotals(CornerWeights{Held(m_LFSpec), Held(m_RFSpec), Held(m_LRSpec), Held(m_RRSpec)}, &results);
    m_TotalWeight = results.totalWeight;
    m_CGLong = results.longPercent;
    m_CGLat = results.latPercent;
}

// "On front" means the front axle stays on the scales while the rear is lifted. The height divides
// by m_TotalWeight, so ComputeTotals must run first. The wheelbase is read from the document each
// time.
void CCGCalcDlg::ComputeCGHeight()
{
    const bool onFront = m_pOnFront->GetCheck() == BST_CHECKED;
    const float axle = onFront ? Held(m_LFSpec) + Held(m_RFSpec) : Held(m_LRSpec) + Held(m_RRSpec);
    const float jacked = Held(onFront ? m_FrontJackedSpec : m_RearJackedSpec);
    // The weight on the scales is the one the height is stored with.
    m_CGHeight =
        ::ComputeCGHeight(axle, jacked, Held(m_JackHeightSpec), ReadWheelbase(m_pDoc->m_Vehicle), m_TotalWeight);
}

// Uses the current m_CGHeight, so it predicts the readings the shown height would give.
void CCGCalcDlg::ComputeJackedWeights()
{
    const CornerWeights corners{Held(m_LFSpec), Held(m_RFSpec), Held(m_LRSpec), Held(m_RRSpec)};
    const JackedWeights jacked =
        ::ComputeJackedWeights(corners, m_CGHeight, ReadWheelbase(m_pDoc->m_Vehicle), Held(m_JackHeightSpec));
    LoadSpecValue(m_FrontJackedSpec, jacked.frontWithRearJacked);
    LoadSpecValue(m_RearJackedSpec, jacked.rearWithFrontJacked);
}

void CCGCalcDlg::ShowFields()
{
    SetItemTextFromSpec(this, IDC_CG_LF, m_LFSpec, "");
    SetItemTextFromSpec(this, IDC_CG_RF, m_RFSpec, "");
    SetItemTextFromSpec(this, IDC_CG_LR, m_LRSpec, "");
    SetItemTextFromSpec(this, IDC_CG_RR, m_RRSpec, "");
    SetItemTextFromSpec(this, IDC_CG_JACK_HEIGHT, m_JackHeightSpec, "");
    SetItemTextFromSpec(this, IDC_CG_FRONT_JACKED_WEIGHT, m_FrontJackedSpec, "");
    SetItemTextFromSpec(this, IDC_CG_REAR_JACKED_WEIGHT, m_RearJackedSpec, "");
}

void CCGCalcDlg::ShowResults()
{
    // Example: a height of 5.393 shows as "CG Ver:   5.39 in".
    SetDlgItemText(IDC_CG_TOTAL, FormatResultLine("Total Weight:", m_TotalWeight, "lbs").c_str());
    SetDlgItemText(IDC_CG_LONG, FormatResultLine("CG Long:", m_CGLong, "%").c_str());
    SetDlgItemText(IDC_CG_LAT, FormatResultLine("CG Lat:", m_CGLat, "%").c_str());
    SetDlgItemText(IDC_CG_HEIGHT, FormatResultLine("CG Ver:", m_CGHeight, "in").c_str());
}

// Only the chosen axle's jacked-weight field can be edited; the other field keeps its value, but
// ComputeCGHeight ignores it.
void CCGCalcDlg::ChooseJackedAxle(bool front)
{
    m_pOnFront->SetCheck(front ? BST_CHECKED : BST_UNCHECKED);
    m_pOnRear->SetCheck(front ? BST_UNCHECKED : BST_CHECKED);
    GetDlgItem(IDC_CG_FRONT_JACKED_WEIGHT)->EnableWindow(front);
    GetDlgItem(IDC_CG_REAR_JACKED_WEIGHT)->EnableWindow(!front);
}

CSimSpecFloat* CCGCalcDlg::FieldSpec(int id)
{
    switch (id) {
    case IDC_CG_LF:
        return &m_LFSpec;
    case IDC_CG_RF:
        return &m_RFSpec;
    case IDC_CG_LR:
        return &m_LRSpec;
    case IDC_CG_RR:
        return &m_RRSpec;
    case IDC_CG_JACK_HEIGHT:
        return &m_JackHeightSpec;
    case IDC_CG_FRONT_JACKED_WEIGHT:
        return &m_FrontJackedSpec;
    case IDC_CG_REAR_JACKED_WEIGHT:
        return &m_RearJackedSpec;
    default:
        return nullptr;
    }
}

void CCGCalcDlg::OnSetFocusField(UINT id)
{
    CSimSpecFloat* param = FieldSpec(static_cast<int>(id));
    if (!param)
        return;
    SelectAllEditText(this, static_cast<int>(id));
    ShowSpecPrompt(this, IDC_CG_HELP, *param);
}

// After the text is read into its parameter, the totals are recomputed before the height, because
// the height uses the new total. The jacked fields are not recomputed, so the user's readings stay
// as typed.
void CCGCalcDlg::OnKillFocusField(UINT id)
{
    CSimSpecFloat* param = FieldSpec(static_cast<int>(id));
    if (!param)
        return;
    ReadNumericField(this, static_cast<int>(id), *param);
    ClearHelpLine(this, IDC_CG_HELP);
    ComputeTotals();
    ComputeCGHeight();
    ShowResults();
}

void CCGCalcDlg::OnJackedOnFront()
{
    // Switching axles changes only which reading feeds the height; the totals stay as they are.
    ChooseJackedAxle(true);
    ComputeCGHeight();
    ShowResults();
}

void CCGCalcDlg::OnJackedOnRear()
{
    ChooseJackedAxle(false);
    ComputeCGHeight();
    ShowResults();
}

// The message carries the edit's id in WPARAM; it beeps and returns focus to that edit.
LRESULT CCGCalcDlg::OnFieldInvalid(WPARAM id, LPARAM)
{
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

// Stores the values as shown. A "***" result is NaN, which fails FitsEnglish, so an error is shown
// and the dialog stays open; a NaN total gives code 43.
void CCGCalcDlg::OnOK()
{
    if (!OkMayClose(this))
        return;
    ErrorCode code = 0;
    const CGResults results{m_TotalWeight, m_CGLong, m_CGLat, m_CGHeight};
    if (!StoreVehicleCG(m_pDoc->m_Vehicle, results, &code)) {
        ShowError(code);
        return;
    }
    EndDialog(IDOK);
}
