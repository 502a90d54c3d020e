// The power curve dialog.
#include "PowerCurveDlg_win.h"

#include "shell/Assert.h"
#include "ChartValues.h"
#include "FieldSteps_win.h"
#include "shell/MessageCatalogue.h"
#include "PowerCurveDialogIds.h"
#include "PowerCurveEntry.h"

#include <commctrl.h>

namespace {

// Posted by the dialog to itself, wParam the entered row's control id: the value computed from it lies
// outside its limits. Shown once the focus change that entered it has finished.
const UINT WM_TORQUE_OUT_OF_RANGE = WM_USER + 112;
// Works like the torque message, for a computed power. Both handlers ignore wParam and only show a
// catalogue message.
const UINT WM_POWER_OUT_OF_RANGE = WM_USER + 113;

// Codes in the message catalogue. The two warnings must be answered with OK before the working
// curve is changed.
const ErrorCode kInfoTorqueOutOfRange = 101;
const ErrorCode kInfoPowerOutOfRange = 102;
const ErrorCode kWarnResetAll = 200;
const ErrorCode kWarnRebuildFromPeaks = 203;

// The table's controls, row i at entry i; the ranged message-map entries rely on each run going up by one.
const int kRPMLabelIds[CURVE_MAX_POINTS] = {2556, 2557, 2558, 2559, 2560, 2561, 2562, 2563, 2564, 2565,
                                            2566, 2567, 2568, 2569, 2570, 2571, 2572, 2573, 2574, 2575,
                                            2576, 2577, 2578, 2579, 2580, 2581, 2582, 2583};
// Power fields run from 2500 to 2527, torque fields from 2528 to 2555 and speed labels from 2556
// to 2583. The constructor checks that each run ends at its _LAST id.
const int kPowerIds[CURVE_MAX_POINTS] = {2500, 2501, 2502, 2503, 2504, 2505, 2506, 2507, 2508, 2509,
                                         2510, 2511, 2512, 2513, 2514, 2515, 2516, 2517, 2518, 2519,
                                         2520, 2521, 2522, 2523, 2524, 2525, 2526, 2527};
const int kTorqueIds[CURVE_MAX_POINTS] = {2528, 2529, 2530, 2531, 2532, 2533, 2534, 2535, 2536, 2537,
                                          2538, 2539, 2540, 2541, 2542, 2543, 2544, 2545, 2546, 2547,
                                          2548, 2549, 2550, 2551, 2552, 2553, 2554, 2555};
// This order matches the peaks array in FillFields and the m_PeakEdits entries.
const int kPeakIds[4] = {IDC_PC_PEAK_POWER, IDC_PC_PEAK_POWER_RPM, IDC_PC_PEAK_TORQUE, IDC_PC_PEAK_TORQUE_RPM};
// The array is indexed by the curve's type, so the types CURVE_FROM_PEAKS to CURVE_FROM_TORQUE
// must be 0 to 2, in this order.
const int kTypeRadioIds[3] = {IDC_PC_FROM_PEAKS, IDC_PC_FROM_POWER, IDC_PC_FROM_TORQUE};

// This prompt goes in the help line when the count field gets the focus, because no parameter
// describes that field.
const char kCountPrompt[] = "Select the Number of Power Curve Data Points";

// The chart: grey surround, white data area, power in red and torque in green, squares at the points.
const int kChartFontPoints = 8;
// The colours are COLORREF values, whose bytes run blue, green, red. So 0x0000FF is red, 0x008000
// green, and 0x800000 the dark blue of the point squares.
const char kChartFontFace[] = "MS Sans Serif";
const COLORREF kChartSurround = 0xC0C0C0;
const COLORREF kChartDataArea = 0xFFFFFF;
const COLORREF kPowerColor = 0x0000FF;
const COLORREF kTorqueColor = 0x008000;
const COLORREF kCurvePointColor = 0x800000;
const int kCurveWidth = 2;
const int kCurvePointSize = 3;
// The X axis is in thousands of rpm (see CollectChartPoints), so a step hint of 2.0 suggests a
// tick every 2000 rpm.
const double kChartXStep = 2.0;
// Data set indices inside m_pCurveData, which holds kPowerCurveSets sets of CURVE_MAX_POINTS
// points each.
const int kPowerSet = 0;
const int kTorqueSet = 1;
const int kPowerCurveSets = 2;

// The legend line ends this far left of its caption, pixels.
const int kLegendLineStart = 20;
// The line runs from 20 px to 5 px left of the caption, so it is 15 px long.
const int kLegendLineEnd = 5;

// Tests first <= id < first + CURVE_MAX_POINTS. For a run starting at 2500, id 2527 is inside it
// and 2528 is not.
bool InRun(int id, int first) { return id >= first && id < first + CURVE_MAX_POINTS; }

// Reads the chart's style for the set, sets line colour and width and a square marker, then stores
// the style back. Both series share the same width and marker.
void SetSeriesStyle(CHT_CHART chart, int set, COLORREF color)
{
    ChtStyle* style = ChtGetNthDataStyle(chart, set);
    FAIL_IF(!style);
    style->m_Color = color;
    style->m_Width = kCurveWidth;
    style->m_MarkerStyle = CHT_MARKER_SQUARE;
    style->m_MarkerColor = kCurvePointColor;
    style->m_MarkerSize = kCurvePointSize;
    ChtSetNthDataStyle(chart, set, style);
}

}  // namespace

// All editing happens on the copy m_Curve; *curve is written only by OnOK. The start and step
// speeds get their limits, then take their values from the curve's first two speeds.
CPowerCurveDlg::CPowerCurveDlg(CPowerCurve* curve, CWnd* parent)
    : CDialog(IDD_POWER_CURVE, parent),
      m_pCurve(curve),
      m_bCanClose(true),
      m_bLastFieldValid(true)
{
    FAIL_IF(!curve);
    m_Curve = *curve;
    SetUpStartSpeed(m_StartSpeed);
    SetUpStepSpeed(m_StepSpeed);
    SeedSpeeds(m_Curve, m_StartSpeed, m_StepSpeed);
    // AssertConsecutiveIds must return each table's last id. FieldSpec's index arithmetic and the
    // ranged message-map entries both need each id run to go up by one.
    FAIL_IF(AssertConsecutiveIds(kRPMLabelIds, CURVE_MAX_POINTS) != IDC_PC_RPM_LAST ||
            AssertConsecutiveIds(kPowerIds, CURVE_MAX_POINTS) != IDC_PC_POWER_LAST ||
            AssertConsecutiveIds(kTorqueIds, CURVE_MAX_POINTS) != IDC_PC_TORQUE_LAST);
}

CPowerCurveDlg::~CPowerCurveDlg() = default;

// The ranges cover every id between their ends, not only the numeric fields. An id with no
// parameter only clears the help line (or shows the count prompt), because FieldSpec returns null
// for it.
BEGIN_MESSAGE_MAP(CPowerCurveDlg, CDialog)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_PC_RESET_ALL, IDC_PC_PEAK_TORQUE_RPM, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_PC_RESET_ALL, IDC_PC_PEAK_TORQUE_RPM, OnKillFocusField)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_PC_POWER_FIRST, IDC_PC_TORQUE_LAST, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_PC_POWER_FIRST, IDC_PC_TORQUE_LAST, OnKillFocusField)
    ON_BN_CLICKED(IDC_PC_FROM_PEAKS, OnFromPeaks)
    ON_BN_CLICKED(IDC_PC_FROM_POWER, OnFromPower)
    ON_BN_CLICKED(IDC_PC_FROM_TORQUE, OnFromTorque)
    ON_BN_CLICKED(IDC_PC_RESET_ALL, OnResetAll)
    ON_NOTIFY(UDN_DELTAPOS, IDC_PC_COUNT_SPIN, OnDeltaPosCount)
    ON_WM_PAINT()
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
    ON_MESSAGE(WM_TORQUE_OUT_OF_RANGE, OnTorqueOutOfRange)
    ON_MESSAGE(WM_POWER_OUT_OF_RANGE, OnPowerOutOfRange)
END_MESSAGE_MAP()

void CPowerCurveDlg::DoDataExchange(CDataExchange* dx) { CDialog::DoDataExchange(dx); }

BOOL CPowerCurveDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The && chain stops at the first subclassing that fails, and FAIL_IF then stops the dialog.
    // Every later handler relies on the subclassed controls.
    bool subclassed = m_StartEdit.SubclassDlgItem(IDC_PC_START_RPM, this) &&
                      m_StepEdit.SubclassDlgItem(IDC_PC_STEP_RPM, this) &&
                      m_CountSpin.SubclassDlgItem(IDC_PC_COUNT_SPIN, this);
    for (int k = 0; k < 4; ++k)
        subclassed = subclassed && m_PeakEdits[k].SubclassDlgItem(kPeakIds[k], this);
    for (int i = 0; i < CURVE_MAX_POINTS; ++i)
        subclassed = subclassed && m_PowerEdits[i].SubclassDlgItem(kPowerIds[i], this) &&
                     m_TorqueEdits[i].SubclassDlgItem(kTorqueIds[i], this);
    FAIL_IF(!subclassed);

    // The spin's range is the curve's allowed point count, but OnDeltaPosCount refuses every
    // change, so SetPos in ShowCount is what moves it.
    m_CountSpin.SetRange32(CURVE_MIN_POINTS, CURVE_MAX_POINTS);
    ShowCount();
    FillFields();
    ClearHelpLine(this, IDC_PC_HELP);
    // CreateChart must run before UpdateChart, which asserts that the curve data exists.
    CreateChart();
    UpdateChart();
    EnableFields();
    CheckTypeRadio();
    // The focus goes to the radio button of the curve's type; that is why the dialog returns
    // FALSE.
    GetDlgItem(kTypeRadioIds[m_Curve.GetType()])->SetFocus();
    return FALSE;
}

void CPowerCurveDlg::CheckTypeRadio()
{
    for (int type = CURVE_FROM_PEAKS; type <= CURVE_FROM_TORQUE; ++type)
        CheckDlgButton(kTypeRadioIds[type], type == m_Curve.GetType() ? BST_CHECKED : BST_UNCHECKED);
}

// The spin is moved by the dialog alone, so the count shown is always the curve's.
void CPowerCurveDlg::ShowCount()
{
    m_CountSpin.SetPos(m_Curve.GetNumPoints());
    CString text;
    text.Format("%d", m_Curve.GetNumPoints());
    SetDlgItemText(IDC_PC_COUNT, text);
}

// All CURVE_MAX_POINTS rows are written, including those beyond the point count, so rows that are
// dropped or still empty show what the curve holds for them.
void CPowerCurveDlg::FillFields()
{
    const CSimSpecFloat* peaks[4] = {&m_Curve.m_PeakPower, &m_Curve.m_PeakPowerRPM, &m_Curve.m_PeakTorque,
                                     &m_Curve.m_PeakTorqueRPM};
    for (int k = 0; k < 4; ++k)
        SetItemTextFromSpec(this, kPeakIds[k], *peaks[k], nullptr);
    SetItemTextFromSpec(this, IDC_PC_START_RPM, m_StartSpeed, nullptr);
    SetItemTextFromSpec(this, IDC_PC_STEP_RPM, m_StepSpeed, nullptr);
    for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
        SetItemTextFromSpec(this, kRPMLabelIds[i], m_Curve.m_RPM[i], nullptr);
        SetItemTextFromSpec(this, kPowerIds[i], m_Curve.m_Power[i], nullptr);
        SetItemTextFromSpec(this, kTorqueIds[i], m_Curve.m_Torque[i], nullptr);
    }
}

// Only a table-driven curve derives its peaks from the table; for a peak-driven curve the peaks
// are the inputs. Every caller reaches this only when the type is power or torque.
void CPowerCurveDlg::UpdatePeakFields()
{
    FAIL_IF(m_Curve.GetType() == CURVE_FROM_PEAKS);
    m_Curve.UpdatePeaks();
    SetItemTextFromSpec(this, IDC_PC_PEAK_POWER, m_Curve.m_PeakPower, nullptr);
    SetItemTextFromSpec(this, IDC_PC_PEAK_POWER_RPM, m_Curve.m_PeakPowerRPM, nullptr);
    SetItemTextFromSpec(this, IDC_PC_PEAK_TORQUE, m_Curve.m_PeakTorque, nullptr);
    SetItemTextFromSpec(this, IDC_PC_PEAK_TORQUE_RPM, m_Curve.m_PeakTorqueRPM, nullptr);
}

// The type decides which inputs are enabled. Table rows past the point count stay disabled in both
// columns.
void CPowerCurveDlg::EnableFields()
{
    const CurveFieldStates states = CurveFieldEnabling(m_Curve);
    for (int id : kPeakIds)
        GetDlgItem(id)->EnableWindow(states.peaks);
    const int speedIds[] = {IDC_PC_COUNT_SPIN, IDC_PC_COUNT, IDC_PC_START_RPM, IDC_PC_STEP_RPM};
    for (int id : speedIds)
        GetDlgItem(id)->EnableWindow(states.speeds);
    for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
        m_PowerEdits[i].EnableWindow(states.power[i]);
        m_TorqueEdits[i].EnableWindow(states.torque[i]);
    }
}

// The scope operator calls the free RebuildFromPeaks; written without it, the call would reach
// this member and recurse. The count, fields and chart are refreshed because the rebuild can
// change all three.
void CPowerCurveDlg::RebuildFromPeaks()
{
    ::RebuildFromPeaks(m_Curve);
    ShowCount();
    FillFields();
    UpdateChart();
}

// Maps a control id to the parameter it edits. A row id gives its index, for example
// IDC_PC_TORQUE_FIRST + 3 gives m_Torque[3]. Any other id gives null.
CSimSpecFloat* CPowerCurveDlg::FieldSpec(int id)
{
    switch (id) {
    case IDC_PC_PEAK_POWER:
        return &m_Curve.m_PeakPower;
    case IDC_PC_PEAK_POWER_RPM:
        return &m_Curve.m_PeakPowerRPM;
    case IDC_PC_PEAK_TORQUE:
        return &m_Curve.m_PeakTorque;
    case IDC_PC_PEAK_TORQUE_RPM:
        return &m_Curve.m_PeakTorqueRPM;
    case IDC_PC_START_RPM:
        return &m_StartSpeed;
    case IDC_PC_STEP_RPM:
        return &m_StepSpeed;
    default:
        if (InRun(id, IDC_PC_POWER_FIRST))
            return &m_Curve.m_Power[id - IDC_PC_POWER_FIRST];
        if (InRun(id, IDC_PC_TORQUE_FIRST))
            return &m_Curve.m_Torque[id - IDC_PC_TORQUE_FIRST];
        return nullptr;
    }
}

// The count field has no parameter, so it gets only the fixed prompt; its text is neither selected
// nor read.
void CPowerCurveDlg::OnSetFocusField(UINT id)
{
    if (id == IDC_PC_COUNT) {
        SetDlgItemText(IDC_PC_HELP, kCountPrompt);
        return;
    }
    CSimSpecFloat* param = FieldSpec(static_cast<int>(id));
    if (!param)
        return;
    SelectAllEditText(this, static_cast<int>(id));
    ShowSpecPrompt(this, IDC_PC_HELP, *param);
}

void CPowerCurveDlg::OnKillFocusField(UINT id)
{
    // The help line is cleared for every id, before the check for a parameter, so leaving the
    // count field clears its prompt too.
    ClearHelpLine(this, IDC_PC_HELP);
    CSimSpecFloat* param = FieldSpec(static_cast<int>(id));
    if (!param)
        return;
    // An empty field changes nothing and leaves both flags alone. A refused entry clears
    // m_bCanClose, which stops OnOK, and m_bLastFieldValid, which stops the spin. An accepted
    // entry sets m_bLastFieldValid again and updates whatever depends on the field.
    switch (ReadNumericField(this, static_cast<int>(id), *param)) {
    case FIELD_EMPTY:
        return;
    case FIELD_REJECTED:
        m_bCanClose = false;
        m_bLastFieldValid = false;
        return;
    case FIELD_ACCEPTED:
        m_bLastFieldValid = true;
        FollowUpField(static_cast<int>(id));
        return;
    }
}

void CPowerCurveDlg::FollowUpField(int id)
{
    // An entered peak rebuilds the whole table. A start or step speed respaces every row. A row
    // entry computes the other column's value for that row.
    if (id >= IDC_PC_PEAK_POWER && id <= IDC_PC_PEAK_TORQUE_RPM) {
        RebuildFromPeaks();
    } else if (id == IDC_PC_START_RPM || id == IDC_PC_STEP_RPM) {
        // ApplySpeeds refuses a peak curve or an invalid speed, and then nothing else is
        // refreshed.
        if (!ApplySpeeds(m_Curve, m_StartSpeed, m_StepSpeed))
            return;
        FillFields();
        UpdateChart();
        UpdatePeakFields();
    } else {
        FollowUpRow(id, InRun(id, IDC_PC_POWER_FIRST));
    }
}

// The other value of the row from the entered one, at the row's speed.
void CPowerCurveDlg::FollowUpRow(int id, bool powerEntered)
{
    // The row index comes from the column's first id. For example, the torque field at
    // IDC_PC_TORQUE_FIRST + 5 gives i = 5.
    const int i = id - (powerEntered ? IDC_PC_POWER_FIRST : IDC_PC_TORQUE_FIRST);
    FAIL_IF(i < 0 || i >= CURVE_MAX_POINTS);
    if (powerEntered) {
        // When the computation fails, its message is posted so it appears after the focus change.
        // The row's other field is still rewritten with whatever value the curve holds.
        if (!m_Curve.ComputeTorque(i))
            PostMessage(WM_TORQUE_OUT_OF_RANGE, static_cast<WPARAM>(id), 0);
        SetItemTextFromSpec(this, kTorqueIds[i], m_Curve.m_Torque[i], nullptr);
    } else {
        if (!m_Curve.ComputePower(i))
            PostMessage(WM_POWER_OUT_OF_RANGE, static_cast<WPARAM>(id), 0);
        SetItemTextFromSpec(this, kPowerIds[i], m_Curve.m_Power[i], nullptr);
    }
    // Each row entry can move the peaks, so the chart and the peak fields are refreshed together.
    UpdateChart();
    UpdatePeakFields();
}

LRESULT CPowerCurveDlg::OnFieldInvalid(WPARAM id, LPARAM)
{
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

LRESULT CPowerCurveDlg::OnTorqueOutOfRange(WPARAM, LPARAM)
{
    ShowInfo(kInfoTorqueOutOfRange);
    return 0;
}

LRESULT CPowerCurveDlg::OnPowerOutOfRange(WPARAM, LPARAM)
{
    ShowInfo(kInfoPowerOutOfRange);
    return 0;
}

void CPowerCurveDlg::OnFromPower()
{
    // Switching between power and torque only changes which column accepts entries; no values are
    // recomputed.
    m_Curve.SetType(CURVE_FROM_POWER);
    EnableFields();
}

void CPowerCurveDlg::OnFromTorque()
{
    m_Curve.SetType(CURVE_FROM_TORQUE);
    EnableFields();
}

// Choosing peaks again does nothing. Leaving a table curve needs the warning's OK; on any other
// answer, the radio buttons show the kept type again and it gets the focus back.
void CPowerCurveDlg::OnFromPeaks()
{
    if (m_Curve.GetType() == CURVE_FROM_PEAKS)
        return;
    if (ShowWarning(kWarnRebuildFromPeaks) != IDOK) {
        CheckTypeRadio();
        GetDlgItem(kTypeRadioIds[m_Curve.GetType()])->SetFocus();
        return;
    }
    // SwitchToPeaks resets the speeds and drops peak pairs below them. The member rebuild then
    // refreshes the count, fields and chart, and EnableFields switches input over to the peak
    // fields.
    SwitchToPeaks(m_Curve, m_StartSpeed, m_StepSpeed);
    RebuildFromPeaks();
    EnableFields();
}

// The reset leaves the type, the count and the enabled fields alone; it clears the curve's values
// through InvalidateValues and shows the result.
void CPowerCurveDlg::OnResetAll()
{
    if (ShowWarning(kWarnResetAll) != IDOK)
        return;
    m_Curve.InvalidateValues();
    FillFields();
    UpdateChart();
}

// PM_NOREMOVE only looks at the queue, so a waiting WM_FIELD_INVALID is still delivered and its
// field still gets the beep and the focus.
bool CPowerCurveDlg::FieldComplaintWaiting() const
{
    MSG pending;
    return ::PeekMessage(&pending, m_hWnd, WM_FIELD_INVALID, WM_FIELD_INVALID, PM_NOREMOVE) != FALSE;
}

// The dialog moves the spin itself (the notification is always refused), so the count shown is the
// curve's. A rejected field blocks it until a field is accepted again.
void CPowerCurveDlg::OnDeltaPosCount(NMHDR* header, LRESULT* result)
{
    *result = 1;
    // The spin is blocked while the last field read was refused, while a refusal is still queued,
    // and for a peak curve, whose count comes from the peaks.
    if (!m_bLastFieldValid || FieldComplaintWaiting() || m_Curve.GetType() == CURVE_FROM_PEAKS)
        return;
    const NMUPDOWN* updown = reinterpret_cast<const NMUPDOWN*>(header);
    // StepPointCount moves the count by at most one and fills any new rows; everything that shows
    // the count or the rows is then refreshed.
    const CountStep step = StepPointCount(m_Curve, updown->iDelta, m_StepSpeed);
    ShowCount();
    FillFields();
    UpdateChart();
    EnableFields();
    UpdatePeakFields();
    // The message names the last row's entered field. For example, a power curve grown to 12
    // points names kPowerIds[11], id 2511.
    if (step.computedOutOfRange) {
        const int last = m_Curve.GetNumPoints() - 1;
        if (m_Curve.GetType() == CURVE_FROM_POWER)
            PostMessage(WM_TORQUE_OUT_OF_RANGE, static_cast<WPARAM>(kPowerIds[last]), 0);
        else
            PostMessage(WM_POWER_OUT_OF_RANGE, static_cast<WPARAM>(kTorqueIds[last]), 0);
    }
}

// Moving the focus to OK reads the field that had it; a rejected field keeps the dialog open, and so
// does a click on OK that arrives while the complaint of the field it left is still waiting.
void CPowerCurveDlg::OnOK()
{
    // m_bCanClose is reset before the focus moves. SetFocus makes the field being left read its
    // text, and a refusal there clears the flag again before the check below.
    m_bCanClose = true;
    HWND ok = ::GetDlgItem(m_hWnd, IDOK);
    FAIL_IF(!ok);
    if (::GetFocus() != ok)
        ::SetFocus(ok);
    if (!m_bCanClose || FieldComplaintWaiting())
        return;
    short code = 0;
    // Validate gives the catalogue code of the first problem it finds; the dialog stays open with
    // the working copy unchanged.
    if (!m_Curve.Validate(&code)) {
        ShowError(static_cast<ErrorCode>(code));
        return;
    }
    *m_pCurve = m_Curve;
    CDialog::OnOK();
}

// The chart takes over the placeholder's position and size in client coordinates; the placeholder
// is destroyed so only the chart is left there.
void CPowerCurveDlg::CreateChart()
{
    CWnd* holder = GetDlgItem(IDC_PC_CHART_HOLDER);
    FAIL_IF(!holder);
    CRect rect;
    holder->GetWindowRect(&rect);
    ScreenToClient(&rect);
    holder->DestroyWindow();
    FAIL_IF(rect.Width() <= 0 || rect.Height() <= 0);
    FAIL_IF(!m_Chart.Create("", WS_CHILD | WS_VISIBLE, rect, this, 0));

    CHT_CHART chart = m_Chart.m_hChart;
    SetChartInt(chart, cht::kPropShowGrid, 1);
    SetChartInt(chart, kPropPlotStyle, 0);
    SetChartInt(chart, cht::kPropBackColor, kChartSurround);
    SetChartInt(chart, cht::kPropPlotBackColor, kChartSurround);
    SetChartInt(chart, cht::kPropDataAreaColor, kChartDataArea);
    SetChartInt(chart, cht::kPropShowFrame, 1);
    // The plotting area covers the whole chart window, from 0,0 to its width and height.
    SetChartInt(chart, cht::kPropPlotLeft, 0);
    SetChartInt(chart, cht::kPropPlotTop, 0);
    SetChartInt(chart, cht::kPropPlotWidth, rect.Width());
    SetChartInt(chart, cht::kPropPlotHeight, rect.Height());

    int labelSize = 0;
    HFONT font = nullptr;
    // CreatePointFont takes tenths of a point, so 80 means 8 pt. At 96 dpi the label height is 8 *
    // 96 / 72 = 10 px after integer division.
    if (m_ChartFont.CreatePointFont(kChartFontPoints * 10, kChartFontFace)) {
        font = static_cast<HFONT>(m_ChartFont.GetSafeHandle());
        CClientDC screen(nullptr);
        labelSize = kChartFontPoints * screen.GetDeviceCaps(LOGPIXELSY) / 72;
    } else {
        // With the stock system font, labelSize stays 0, so the margins below keep their defaults.
        font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    }
    SetChartPointer(chart, cht::kPropFont, font);

    SetChartInt(chart, cht::kPropShowXAxis, 1);
    SetChartInt(chart, cht::kPropShowYAxis, 1);
    SetChartDouble(chart, cht::kPropXMin, 0.0);
    SetChartDouble(chart, cht::kPropXStepHint, kChartXStep);
    SetChartDouble(chart, cht::kPropYMin, 0.0);
    SetSeriesStyle(chart, kPowerSet, kPowerColor);
    SetSeriesStyle(chart, kTorqueSet, kTorqueColor);

    // The curve data always has CURVE_MAX_POINTS points per set, whatever the count, and
    // UpdateChart asserts that size. The 1 x 1 dummy is what the chart shows until UpdateChart
    // first runs.
    m_pCurveData.reset(new CChartData(kPowerCurveSets, CURVE_MAX_POINTS));
    m_pDummyData.reset(new CChartData(1, 1));
    SetChartPointer(chart, cht::kPropYData, m_pDummyData->GetHandle());

    // Margins only shrink: the top to one label height and the bottom to two. At 10 px, a default
    // top of 15 becomes 10 and a bottom of 30 becomes 20.
    const int top = GetChartInt(chart, cht::kPropTopMargin);
    if (labelSize > 0 && labelSize < top)
        SetChartInt(chart, cht::kPropTopMargin, labelSize);
    const int bottom = GetChartInt(chart, cht::kPropBottomMargin);
    if (labelSize > 0 && 2 * labelSize < bottom)
        SetChartInt(chart, cht::kPropBottomMargin, 2 * labelSize);
}

// The Y maximum is made automatic again on every update, so the axis follows the current values.
void CPowerCurveDlg::UpdateChart()
{
    FAIL_IF(!m_pCurveData || m_pCurveData->GetPointCount() != CURVE_MAX_POINTS);
    CHT_CHART chart = m_Chart.m_hChart;
    CHT_DATA data = m_pCurveData->GetHandle();
    SetChartInt(chart, cht::kPropYMaxAuto, 1);
    CurveChartPoint points[CURVE_MAX_POINTS];
    // Only valid points are collected, packed from index 0, so each set is shown from 0 to n - 1.
    // When none are valid, both sets are hidden.
    const int n = CollectChartPoints(m_Curve, points);
    for (int k = 0; k < n; ++k) {
        ChtDataSetXElement(data, kPowerSet, k, points[k].krpm);
        ChtDataSetYElement(data, kPowerSet, k, points[k].power);
        ChtDataSetXElement(data, kTorqueSet, k, points[k].krpm);
        ChtDataSetYElement(data, kTorqueSet, k, points[k].torque);
    }
    for (int set = 0; set < kPowerCurveSets; ++set) {
        if (n == 0) {
            ChtDataSetDisplay(data, set, CHT_DISPLAY_OFF);
            continue;
        }
        ChtDataSetDisplay(data, set, CHT_DISPLAY_SHOWN);
        ChtDataSetFirstPoint(data, set, 0);
        ChtDataSetLastPoint(data, set, n - 1);
    }
    // Pointing the Y data at the curve data, once more on every call, replaces the dummy after the
    // first update.
    SetChartPointer(chart, cht::kPropYData, data);
}

void CPowerCurveDlg::OnPaint()
{
    // The CPaintDC validates the dialog's update region; the child controls paint themselves, and
    // only the two legend lines are drawn here.
    CPaintDC dc(this);
    DrawLegendLine(dc, IDC_PC_POWER_LEGEND, kPowerColor);
    DrawLegendLine(dc, IDC_PC_TORQUE_LEGEND, kTorqueColor);
}

void CPowerCurveDlg::DrawLegendLine(CDC& dc, int captionId, COLORREF color)
{
    CWnd* caption = GetDlgItem(captionId);
    FAIL_IF(!caption);
    CRect rect;
    caption->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The line sits at the caption's vertical middle in dialog client coordinates, to the left of
    // the caption, in the series' colour and width.
    const int y = (rect.top + rect.bottom) / 2;
    CPen pen(PS_SOLID, kCurveWidth, color);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(rect.left - kLegendLineStart, y);
    dc.LineTo(rect.left - kLegendLineEnd, y);
    // The old pen is selected back before the local pen is destroyed at the end of the method.
    dc.SelectObject(old);
}
