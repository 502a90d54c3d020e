// The track setup dialog.
#include "TrackSetupDlg_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "FieldSteps_win.h"
#include "SpecLoading.h"
#include "TrackDialogIds.h"
#include "TrackReshape.h"
#include "Units.h"
#include "buttons/ButtonRes.h"

#include <commctrl.h>

#include <cmath>

namespace {

// The controls of the segment list, one entry per visible row. Edits and colour buttons are addressed
// by offset from the first, so their ids must run up by one.
const int kFirstPointLabelIds[kSegmentRows] = {IDC_SEG_FIRST_0, IDC_SEG_FIRST_1, IDC_SEG_FIRST_2, IDC_SEG_FIRST_3,
                                               IDC_SEG_FIRST_4, IDC_SEG_FIRST_5, IDC_SEG_FIRST_6, IDC_SEG_FIRST_7,
                                               IDC_SEG_FIRST_8, IDC_SEG_FIRST_9};
// The constructor checks that these run up by one to IDC_SEG_LAST_LAST. NumericSpec and
// OnKillFocusField turn an id into a row by subtraction.
const int kLastPointEditIds[kSegmentRows] = {1883, 1884, 1885, 1886, 1887, 1888, 1889, 1890, 1891, 1892};
// OnWellColor turns a colour button's id into its row by subtracting IDC_SEG_COLOR_FIRST, so these
// ids must also run up by one.
const int kColorButtonIds[kSegmentRows] = {1893, 1894, 1895, 1896, 1897, 1898, 1899, 1900, 1901, 1902};
// ShowSegmentRow writes each row's one-based segment number here.
const int kRowLabelIds[kSegmentRows] = {1841, 1842, 1843, 1844, 1845, 1846, 1847, 1848, 1849, 1850};

// The scale slider counts tenths of a foot per pixel, 0.1 to 100.
const int kScaleSliderMin = 1;
const int kScaleSliderMax = 1000;
// The slider position times this step gives the scale: position 31 gives 3.1 ft per pixel.
const float kScaleSliderStep = 0.1f;
// Grid slider positions are whole feet.
const int kGridSliderMin = 1;
const int kGridSliderMax = 1000;
// Segment last points are typed to two decimals and stored as whole points.
const int kSegmentDecimals = 2;
// Row scroll steps.
const int kRowPage = 3;

// A scale in tenths of a foot, the tenths below it: 3.14 gives 31. The small allowance keeps a typed
// 0.7 (held as 0.6999999) at 7 tenths.
int ScaleToTenths(float scale) { return static_cast<int>(std::floor(scale / kScaleSliderStep + 0.001f)); }

// Used both to show a stored last point that its spec rejects and to recognise that same text
// unchanged when the field loses focus.
CString StoredLastPointText(int last)
{
    CString text;
    text.Format("%d", last);
    return text;
}

}  // namespace

CTrackSetup::CTrackSetup(CCorvaneDoc* doc, CWnd* parent)
    : CDialog(IDD_TRACK_SETUP, parent),
      m_ScaleSpec("Scale", UNIT_FACTOR, kTrackMinScale, kTrackMaxScale, UNIT_FACTOR, 1.0f),
      m_WidthSpec("Width Of Track", UNIT_FT, 10.0f, 200.0f, UNIT_M, kMetresPerFoot),
      m_ResizeSpec("Track Resize Scale", UNIT_FACTOR, 0.5f, 2.0f, UNIT_FACTOR, 1.0f),
      m_GridSpec("Grid Scale", UNIT_FT, 1.0f, 1000.0f, UNIT_M, kMetresPerFoot),
      m_pDoc(doc),
      m_TopRow(0),
      m_bLastSegValid(true)
{
    FAIL_IF(!doc);
    // Each segment's last-point range runs from 0 to the point count at construction. A stored
    // last point above it fails LoadSpecValue in ShowSegmentRow.
    const float points = static_cast<float>(doc->m_Track.m_NumPoints);
    for (CSimSpecFloat& param : m_SegLastSpec)
        param.SetUp("Zone Max", UNIT_NUMBER, 0.0f, points, UNIT_NUMBER, 1.0f);
    // A factor of 1 leaves the track's size unchanged until the user types another.
    m_ResizeSpec.SetValue(1.0f);
    // Checks the id tables against the last ids that NumericSpec and OnWellColor use for their
    // range tests.
    FAIL_IF(AssertConsecutiveIds(kLastPointEditIds, kSegmentRows) != IDC_SEG_LAST_LAST ||
            AssertConsecutiveIds(kColorButtonIds, kSegmentRows) != IDC_SEG_COLOR_LAST);
}

// Only controls whose ids lie between IDC_TRACK_NAME and IDC_TRACK_RESIZE get these focus
// handlers; the handlers then sort them out by id.
BEGIN_MESSAGE_MAP(CTrackSetup, CDialog)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_TRACK_NAME, IDC_TRACK_RESIZE, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_TRACK_NAME, IDC_TRACK_RESIZE, OnKillFocusField)
    ON_BN_CLICKED(IDC_TRACK_SHOW_SEGMENTS, OnShowSegments)
    ON_BN_CLICKED(IDC_TRACK_RESIZE_BUTTON, OnResizeTrack)
    ON_BN_CLICKED(IDC_TRACK_REVERSE, OnReverseTrack)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SEG_SPIN, OnDeltaPosCount)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_WELLCOLOR, OnWellColor)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

CTrack& CTrackSetup::Track() { return m_pDoc->m_Track; }

BOOL CTrackSetup::OnInitDialog()
{
    CDialog::OnInitDialog();
    CTrack& track = Track();
    SetDlgItemText(IDC_TRACK_NAME, track.m_TrackName);
    SetDlgItemText(IDC_TRACK_DESCRIPTION, track.m_Description);
    // The limits are one less than the buffer sizes, which leaves room for the terminating
    // character.
    SendDlgItemMessage(IDC_TRACK_NAME, EM_LIMITTEXT, kTrackNameSize - 1, 0);
    SendDlgItemMessage(IDC_TRACK_DESCRIPTION, EM_LIMITTEXT, kTrackDescriptionSize - 1, 0);

    for (int r = 0; r < kSegmentRows; ++r) {
        FAIL_IF(!m_SegEdits[r].SubclassDlgItem(kLastPointEditIds[r], this) ||
                !m_ColorButtons[r].AttachButton(kColorButtonIds[r], this));
        // The buttons first get the track's first ten segment colours. FillFields then replaces
        // them with the working copy's colours for the visible rows.
        m_ColorButtons[r].SetColor(track.m_Segments[r].color);
        m_ColorButtons[r].SetOtherButton(TRUE);
    }
    // All segment edits work on this copy; the track's segments change only in OnOK.
    m_Segments.Load(track);

    const int points = track.m_NumPoints;
    FAIL_IF(!m_RowScroll.SubclassDlgItem(IDC_SEG_ROWS, this) || !m_CountSpin.SubclassDlgItem(IDC_SEG_SPIN, this) ||
            !m_GridSlider.SubclassDlgItem(IDC_TRACK_GRID_SLIDER, this) ||
            !m_ScaleSlider.SubclassDlgItem(IDC_TRACK_SCALE_SLIDER, this));
    // Example: 25 points gives a row range of 0 to 15.
    m_RowScroll.SetScrollRange(0, MaxSegmentTopRow(points), FALSE);
    m_RowScroll.SetScrollPos(0);
    m_CountSpin.SetRange32(0, points);
    ShowSegmentCount();

    m_GridEdit.SubclassDlgItem(IDC_TRACK_GRID, this);
    LoadSpecValue(m_GridSpec, track.m_GridSize);
    m_GridSlider.SetRange(kGridSliderMin, kGridSliderMax, TRUE);

    LoadSpecValue(m_ScaleSpec, track.m_Scale);
    m_ScaleEdit.SubclassDlgItem(IDC_TRACK_SCALE, this);
    m_ScaleSlider.SetRange(kScaleSliderMin, kScaleSliderMax, TRUE);
    // The scale is clamped before conversion, so the slider position stays within the spec's
    // range. A scale of 3.14 gives position 31.
    m_ScaleSlider.SetPos(ScaleToTenths(ClampToRange(track.m_Scale, kTrackMinScale, kTrackMaxScale)));

    m_ResizeEdit.SubclassDlgItem(IDC_TRACK_RESIZE, this);
    m_ResizeSpec.SetValue(1.0f);
    m_WidthEdit.SubclassDlgItem(IDC_TRACK_WIDTH, this);
    LoadSpecValue(m_WidthSpec, track.m_Width);

    CheckDlgButton(IDC_TRACK_DRAW_GRID, track.m_ShowGrid ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TRACK_SNAP_TO_GRID, track.m_SnapToGrid ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TRACK_SHOW_SEGMENTS, track.m_ColorSegments ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TRACK_FILL, track.m_FillTrack ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TRACK_POINT_NUMBERS, track.m_ShowPointNumbers ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TRACK_SET_ALL_POINTS, BST_UNCHECKED);

    m_TopRow = 0;
    FillFields(false);
    // Returning FALSE tells Windows not to give the focus to the first control.
    return FALSE;
}

void CTrackSetup::FillFields(bool withCount)
{
    SetItemTextFromSpec(this, IDC_TRACK_GRID, m_GridSpec, "");
    // The slider follows only a valid grid value, truncated to whole feet: 12.7 gives 12.
    if (m_GridSpec.IsValid())
        m_GridSlider.SetPos(static_cast<int>(m_GridSpec.GetValue()));
    SetItemTextFromSpec(this, IDC_TRACK_SCALE, m_ScaleSpec, "");
    SetItemTextFromSpec(this, IDC_TRACK_WIDTH, m_WidthSpec, "");
    SetItemTextFromSpec(this, IDC_TRACK_RESIZE, m_ResizeSpec, "");
    // Only withCount shows the count and re-enables its spin and edit.
    if (withCount) {
        ShowSegmentCount();
        m_CountSpin.EnableWindow(TRUE);
        GetDlgItem(IDC_SEG_COUNT)->EnableWindow(TRUE);
    }
    m_RowScroll.SetScrollPos(m_TopRow);
    // Every row is rewritten, because the rows show segments m_TopRow .. m_TopRow+9 and any of
    // them may have changed.
    for (int r = 0; r < kSegmentRows; ++r)
        ShowSegmentRow(r);
}

void CTrackSetup::ShowSegmentRow(int r)
{
    // Row r shows segment m_TopRow + r. ClampSegmentTopRow keeps m_TopRow at most
    // kTrackMaxSegments-10, so k stays within the arrays. Example: top row 5, r 2 gives segment 7,
    // labelled " 8:".
    const int k = m_TopRow + r;
    const int editId = kLastPointEditIds[r];
    const bool inUse = k < m_Segments.m_SegCount;
    CString text;
    if (inUse) {
        text.Format("%2d", m_Segments.m_SegFirst[k]);
        SetDlgItemText(kFirstPointLabelIds[r], text);
        // A last point beyond the track's points (left over after points were deleted) is shown as it
        // is stored and kept unless the user types another.
        if (LoadSpecValue(m_SegLastSpec[r], static_cast<float>(m_Segments.m_SegLast[k])))
            SetItemTextFromSpec(this, editId, m_SegLastSpec[r], "");
        else
            SetDlgItemText(editId, StoredLastPointText(m_Segments.m_SegLast[k]));
    } else {
        // Leaves this row's spec without a value from a segment it showed before.
        m_SegLastSpec[r].Invalidate();
        SetDlgItemText(kFirstPointLabelIds[r], "NA");
        SetDlgItemText(editId, "");
    }
    m_SegEdits[r].EnableWindow(inUse);
    m_ColorButtons[r].EnableWindow(inUse);
    // The colour is set even for a row that is out of use, from the working copy's slot.
    m_ColorButtons[r].SetColor(m_Segments.m_SegColor[k]);
    m_ColorButtons[r].Invalidate();
    text.Format("%2d:", k + 1);
    SetDlgItemText(kRowLabelIds[r], text);
}

void CTrackSetup::ShowSegmentCount()
{
    // The spin and the edit both show the count that is kept.
    m_CountSpin.SetPos(m_Segments.m_SegCount);
    CString text;
    text.Format("%d", m_Segments.m_SegCount);
    SetDlgItemText(IDC_SEG_COUNT, text);
}

CSimSpecFloat* CTrackSetup::NumericSpec(int id)
{
    switch (id) {
    case IDC_TRACK_SCALE:
        return &m_ScaleSpec;
    case IDC_TRACK_WIDTH:
        return &m_WidthSpec;
    case IDC_TRACK_RESIZE:
        return &m_ResizeSpec;
    case IDC_TRACK_GRID:
        return &m_GridSpec;
    default:
        // Segment edits map to their row's spec by offset. The name, the description and any other
        // id get null.
        if (id >= IDC_SEG_LAST_FIRST && id <= IDC_SEG_LAST_LAST)
            return &m_SegLastSpec[id - IDC_SEG_LAST_FIRST];
        return nullptr;
    }
}

void CTrackSetup::OnSetFocusField(UINT id)
{
    // The name and description have no spec, so their text is selected without a prompt.
    if (id == IDC_TRACK_NAME || id == IDC_TRACK_DESCRIPTION) {
        SelectAllEditText(this, static_cast<int>(id));
        return;
    }
    CSimSpecFloat* param = NumericSpec(static_cast<int>(id));
    if (!param)
        return;
    SelectAllEditText(this, static_cast<int>(id));
    ShowSpecPrompt(this, IDC_TRACK_HELP, *param);
}

void CTrackSetup::OnKillFocusField(UINT id)
{
    CSimSpecFloat* param = NumericSpec(static_cast<int>(id));
    if (!param)
        return;
    // Segment edits take their own path, which keeps an out-of-range stored value and rounds what
    // is typed. The other fields are read directly into their spec.
    if (id >= IDC_SEG_LAST_FIRST && id <= IDC_SEG_LAST_LAST)
        OnKillFocusSegment(static_cast<int>(id) - IDC_SEG_LAST_FIRST);
    else
        OnKillFocusNumeric(static_cast<int>(id), *param);
    // Cleared on either path, matching the prompt shown on focus.
    ClearHelpLine(this, IDC_TRACK_HELP);
}

void CTrackSetup::OnKillFocusNumeric(int id, CSimSpecFloat& param)
{
    // Only an accepted value refills the fields. On any other result the typed text stays as it
    // is.
    if (ReadNumericField(this, id, param) != FIELD_ACCEPTED)
        return;
    if (id == IDC_TRACK_SCALE)
        SyncScaleToSlider();
    FillFields(false);
}

// A typed scale keeps one decimal, truncated: the slider's tenth below it.
void CTrackSetup::SyncScaleToSlider()
{
    // Example: a typed 3.14 puts the slider at 31 and the spec at 3.1; 0.7 gives 7 and 0.7.
    m_ScaleSlider.SetPos(ScaleToTenths(m_ScaleSpec.GetValue()));
    m_ScaleSpec.SetValue(ClampToRange(m_ScaleSlider.GetPos() * kScaleSliderStep, kTrackMinScale, kTrackMaxScale));
}

void CTrackSetup::OnKillFocusSegment(int r)
{
    const int k = m_TopRow + r;
    const int id = IDC_SEG_LAST_FIRST + r;
    CString text;
    // A row out of use, or a field for which GetTrimmedItemText gives no text, is ignored.
    if (k >= m_Segments.m_SegCount || !GetTrimmedItemText(this, id, text))
        return;
    // A spec without a value here means ShowSegmentRow could not load the stored last point,
    // because it lies beyond the spec's range.
    if (!m_SegLastSpec[r].IsValid()) {
        // A stored last point beyond the track's points, left as shown: kept.
        if (text == StoredLastPointText(m_Segments.m_SegLast[k])) {
            m_bLastSegValid = true;
            return;
        }
    }
    // A rejected entry clears the flag, which blocks count changes until this row accepts a value.
    if (ReadNumericFieldRounded(this, id, m_SegLastSpec[r], kSegmentDecimals) != FIELD_ACCEPTED) {
        m_bLastSegValid = false;
        return;
    }
    // The accepted value is truncated to a whole point: 7.5 gives 7. SetLast then renormalises, so
    // the following segments' first points move with it.
    m_Segments.SetLast(k, static_cast<int>(m_SegLastSpec[r].GetValue()));
    m_bLastSegValid = true;
    FillFields(false);
}

void CTrackSetup::OnShowSegments()
{
    // Written to the track at once. OnOK writes the checkbox's state again.
    Track().m_ColorSegments = IsDlgButtonChecked(IDC_TRACK_SHOW_SEGMENTS) == BST_CHECKED ? 1 : 0;
}

// Resizes the track's points at once, not on OK, by the factor last accepted.
void CTrackSetup::OnResizeTrack() { ResizeTrackPoints(Track(), m_ResizeSpec.GetValue()); }

// Reverses the track at once; a second press reverses it back.
void CTrackSetup::OnReverseTrack() { ReverseTrackPoints(Track()); }

// The dialog moves the spin itself (the notification is always refused), so that the count shown is
// the count kept whatever the control would have stepped to.
void CTrackSetup::OnDeltaPosCount(NMHDR* header, LRESULT* result)
{
    *result = 1;
    // No count change while a segment edit holds rejected text.
    if (!m_bLastSegValid)
        return;
    const NMUPDOWN* updown = reinterpret_cast<const NMUPDOWN*>(header);
    // Example: count 3 with delta -1 gives 2. SetCount then renormalises the ranges.
    m_Segments.SetCount(StepSegmentCount(m_Segments.m_SegCount, updown->iDelta, Track().m_NumPoints));
    FillFields(false);
    // FillFields(false) leaves the count alone, so it is shown here.
    ShowSegmentCount();
}

void CTrackSetup::OnHScroll(UINT, UINT, CScrollBar* bar)
{
    // Both sliders share this handler and are told apart by window handle. A null bar, meaning the
    // dialog's own scroll bar, matches neither.
    const HWND from = bar ? bar->GetSafeHwnd() : nullptr;
    if (from == m_GridSlider.GetSafeHwnd())
        m_GridSpec.SetValue(static_cast<float>(m_GridSlider.GetPos()));
    else if (from == m_ScaleSlider.GetSafeHwnd())
        m_ScaleSpec.SetValue(ClampToRange(m_ScaleSlider.GetPos() * kScaleSliderStep, kTrackMinScale, kTrackMaxScale));
    else
        return;
    FillFields(false);
}

void CTrackSetup::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    // Only the segment row scroll bar moves the rows.
    if (!bar || bar->GetSafeHwnd() != m_RowScroll.GetSafeHwnd())
        return;
    int row = m_TopRow;
    switch (code) {
    case SB_LINEUP:
        row -= 1;
        break;
    case SB_LINEDOWN:
        row += 1;
        break;
    case SB_PAGEUP:
        row -= kRowPage;
        break;
    case SB_PAGEDOWN:
        row += kRowPage;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        row = static_cast<int>(pos);
        break;
    // Any other code leaves the row as it is, but it is still clamped and the fields refilled.
    default:
        break;
    }
    // Limits the row to 0 .. MaxSegmentTopRow: a 12-point track allows rows 0 to 2.
    m_TopRow = ClampSegmentTopRow(row, Track().m_NumPoints);
    FillFields(false);
}

LRESULT CTrackSetup::OnWellColor(WPARAM id, LPARAM)
{
    const int r = static_cast<int>(id) - IDC_SEG_COLOR_FIRST;
    FAIL_IF(r < 0 || r >= kSegmentRows);
    // The colour goes to the segment the row shows, not to the row's index.
    m_Segments.m_SegColor[m_TopRow + r] = m_ColorButtons[r].GetColor();
    return 0;
}

LRESULT CTrackSetup::OnFieldInvalid(WPARAM id, LPARAM)
{
    // Beeps and puts the focus back on the invalid field.
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

void CTrackSetup::OnOK()
{
    // Nothing is written to the track when OkMayClose refuses.
    if (!OkMayClose(this))
        return;
    CTrack& track = Track();
    // Each numeric value is written only when its spec holds a valid value; otherwise the track
    // keeps its own.
    if (m_GridSpec.IsValid())
        track.m_GridSize = m_GridSpec.GetValue();
    track.m_ShowGrid = IsDlgButtonChecked(IDC_TRACK_DRAW_GRID) == BST_CHECKED;
    track.m_SnapToGrid = IsDlgButtonChecked(IDC_TRACK_SNAP_TO_GRID) == BST_CHECKED;
    track.m_ShowPointNumbers = IsDlgButtonChecked(IDC_TRACK_POINT_NUMBERS) == BST_CHECKED;
    track.m_FillTrack = IsDlgButtonChecked(IDC_TRACK_FILL) == BST_CHECKED;
    if (m_WidthSpec.IsValid())
        track.m_Width = m_WidthSpec.GetValue();
    CString text;
    // The name and description are set only when GetTrimmedItemText gives text.
    if (GetTrimmedItemText(this, IDC_TRACK_NAME, text))
        track.SetName(text);
    if (GetTrimmedItemText(this, IDC_TRACK_DESCRIPTION, text))
        track.SetDescription(text);
    if (m_ScaleSpec.IsValid())
        track.SetScale(m_ScaleSpec.GetValue());

    // The comparison is with the track's old count, before Store overwrites it. A changed count
    // clears the per-segment results.
    if (m_Segments.m_SegCount != track.m_NumSegments)
        m_pDoc->m_Results.ClearSegments();
    m_Segments.Store(track);
    track.m_ColorSegments = IsDlgButtonChecked(IDC_TRACK_SHOW_SEGMENTS) == BST_CHECKED;

    // Gives every point the track width, then rebuilds the divisions because they depend on the
    // widths.
    if (IsDlgButtonChecked(IDC_TRACK_SET_ALL_POINTS) == BST_CHECKED && m_WidthSpec.IsValid()) {
        for (int i = 0; i < track.m_NumPoints; ++i)
            track.m_Points[i].width = m_WidthSpec.GetValue();
        track.BuildDivisions();
    }
    EndDialog(IDOK);
}
