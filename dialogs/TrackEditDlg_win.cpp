// The track editor dialog: set-up, commands, the point fields and how the dialog ends.
#include "TrackEditDlg_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "FieldSteps_win.h"
#include "ManualPointDlg_win.h"
#include "shell/MessageBoxSeam.h"
#include "shell/MessageCatalogue.h"
#include "Presets.h"
#include "RaceLineCar.h"
#include "SpecLoading.h"
#include "TrackEditorIds.h"
#include "TrackSetupDlg_win.h"
#include "Units.h"

#include <commctrl.h>

namespace {

// Limits of the Width Of Track field, in feet.
const float kMinWidth = 10.0f, kMaxWidth = 200.0f;  // ft
// Upper end of both curvature sliders. OnSlider uses a slider position as the curvature value
// unscaled, so position 250 sets 250.0.
const int kSliderMax = 10000;
// Information message: no start/finish line was defined; it is placed half way to the second point.
const ErrorCode kNoStartLineInfo = 108;
// A deletion that would leave fewer points than a track needs, and a Save, Save As or OK of a track that
// could not be read back from its file, are refused with the track data error.
const ErrorCode kTrackDataError = 114;

// Maps a mode command id to its editing mode for the toolbar's check marks; any other id gives -1.
int ModeOfCommand(UINT id)
{
    switch (id) {
    case ID_TE_MODE_EDIT:
        return TRACK_MODE_EDIT;
    case ID_TE_MODE_ADD:
        return TRACK_MODE_ADD;
    case ID_TE_MODE_INSERT:
        return TRACK_MODE_INSERT;
    case ID_TE_MODE_REORDER:
        return TRACK_MODE_REORDER;
    case ID_TE_MODE_START_FINISH:
        return TRACK_MODE_START_FINISH;
    case ID_TE_MODE_ZOOM:
        return TRACK_MODE_ZOOM;
    case ID_TE_MODE_MOVE:
        return TRACK_MODE_MOVE;
    default:
        return -1;
    }
}

}  // namespace

CTrackEdit::CTrackEdit(CCorvaneDoc* doc, CWnd* parent)
    : CDialog(IDD_TRACK_EDITOR, parent),
      m_CurvFwdSpec("Curvature Scale Forward", UNIT_COEFFICIENT, 0.0f, kTrackMaxCurvatureScale, UNIT_COEFFICIENT, 1.0f),
      m_CurvRevSpec("Curvature Scale Reverse", UNIT_COEFFICIENT, 0.0f, kTrackMaxCurvatureScale, UNIT_COEFFICIENT, 1.0f),
      m_DirectionSpec("Curvature Direction", UNIT_DEG, 0.0f, 360.0f, UNIT_DEG, 1.0f),
      m_WidthSpec("Width Of Track", UNIT_FT, kMinWidth, kMaxWidth, UNIT_M, kMetresPerFoot),
      m_hAccel(nullptr),
      m_CursorState(TRACK_CURSOR_DEFAULT),
      m_Cursors{},
      m_pMemDC(nullptr),
      m_pMemBitmap(nullptr),
      m_pOldBitmap(nullptr),
      m_DrawRect(0, 0, 0, 0),
      m_pDoc(doc),
      m_bInitDone(false)
{
    // The editing helper works on the document's track in place, and nothing starts out selected.
    FAIL_IF(!doc);
    m_Edit.reset(new CTrackEditing(doc->m_Track));
    doc->m_Track.ClearSelection();
}

CTrackEdit::~CTrackEdit()
{
    // Frees the off-screen image, then every cursor that was loaded; null entries, as before
    // OnInitDialog has run, are skipped.
    DeleteImage();
    for (HCURSOR& cursor : m_Cursors) {
        if (cursor)
            ::DestroyCursor(cursor);
        cursor = nullptr;
    }
}

CTrack& CTrackEdit::Track() { return m_pDoc->m_Track; }

BEGIN_MESSAGE_MAP(CTrackEdit, CDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_COMMAND(ID_TE_MODE_EDIT, OnModeEdit)
    ON_COMMAND(ID_TE_MODE_ADD, OnModeAdd)
    ON_COMMAND(ID_TE_MODE_INSERT, OnModeInsert)
    ON_COMMAND(ID_TE_MODE_REORDER, OnModeReorder)
    ON_COMMAND(ID_TE_MODE_START_FINISH, OnModeStartFinish)
    ON_COMMAND(ID_TE_MODE_ZOOM, OnModeZoom)
    ON_COMMAND(ID_TE_MODE_MOVE, OnModeMove)
    ON_UPDATE_COMMAND_UI(ID_TE_MODE_EDIT, OnUpdateMode)
    ON_UPDATE_COMMAND_UI(ID_TE_MODE_ADD, OnUpdateMode)
    ON_UPDATE_COMMAND_UI(ID_TE_MODE_INSERT, OnUpdateMode)
    ON_UPDATE_COMMAND_UI(ID_TE_MODE_REORDER, OnUpdateMode)
    ON_UPDATE_COMMAND_UI(ID_TE_MODE_START_FINISH, OnUpdateMode)
    ON_UPDATE_COMMAND_UI(ID_TE_MODE_ZOOM, OnUpdateMode)
    ON_UPDATE_COMMAND_UI(ID_TE_MODE_MOVE, OnUpdateMode)
    ON_COMMAND(ID_TE_UNDO, OnUndo)
    ON_COMMAND(ID_TE_UNDO_CHANGE, OnUndo)
    ON_UPDATE_COMMAND_UI(ID_TE_UNDO_CHANGE, OnUpdateAlways)
    ON_COMMAND(ID_TE_DELETE_POINT, OnDeletePoint)
    ON_UPDATE_COMMAND_UI(ID_TE_DELETE_POINT, OnUpdateAlways)
    ON_COMMAND(ID_TE_FULL_TRACK, OnFullTrack)
    ON_UPDATE_COMMAND_UI(ID_TE_FULL_TRACK, OnUpdateAlways)
    ON_COMMAND(ID_TE_CENTER_POINT, OnCenterPoint)
    ON_UPDATE_COMMAND_UI(ID_TE_CENTER_POINT, OnUpdateAlways)
    ON_COMMAND(ID_TE_FILE_NEW, OnNew)
    ON_COMMAND(ID_TE_FILE_OPEN, OnOpen)
    ON_COMMAND(ID_TE_FILE_SAVE, OnSave)
    ON_COMMAND(ID_TE_FILE_SAVE_AS, OnSaveAs)
    ON_COMMAND(ID_TE_FILE_EXIT, OnExit)
    ON_COMMAND(ID_TE_TRACK_SETUP, OnTrackSetup)
    ON_COMMAND(ID_TE_TRACK_SETUP_BUTTON, OnTrackSetup)
    ON_UPDATE_COMMAND_UI(ID_TE_TRACK_SETUP_BUTTON, OnUpdateAlways)
    ON_COMMAND(ID_TE_CONTEXT_SETUP, OnTrackSetup)
    ON_COMMAND(ID_TE_CALC_RACE_LINE, OnCalcRaceLine)
    ON_UPDATE_COMMAND_UI(ID_TE_CALC_RACE_LINE, OnUpdateAlways)
    ON_COMMAND(ID_TE_CONTEXT_RACE_LINE, OnCalcRaceLine)
    ON_COMMAND(ID_TE_FILL_TRACK, OnFillTrack)
    ON_COMMAND(ID_TE_POINT_NUMBERS, OnPointNumbers)
    ON_COMMAND(ID_TE_DRAW_GRID, OnDrawGrid)
    ON_COMMAND(ID_TE_SNAP_TO_GRID, OnSnapToGrid)
    ON_COMMAND(ID_TE_ADD_CORNER_POINT, OnAddCornerPoint)
    ON_COMMAND(ID_TE_MODIFY_CORNER_POINT, OnModifyCornerPoint)
    ON_BN_CLICKED(IDC_TE_MATCH_FWD, OnMatchFwd)
    ON_BN_CLICKED(IDC_TE_MATCH_REV, OnMatchRev)
    ON_BN_CLICKED(IDC_TE_FLIP, OnFlip)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_TE_WIDTH, IDC_TE_DIRECTION, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_TE_WIDTH, IDC_TE_DIRECTION, OnKillFocusField)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

BOOL CTrackEdit::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A toolbar that cannot be created or loaded stops here through FAIL_IF.
    FAIL_IF(!m_ToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                                CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
            !m_ToolBar.LoadToolBar(IDR_TRACK_EDITOR_TOOLBAR));
    // The toolbar takes its height at the top: every control moves down by it and the dialog grows.
    CRect client, left;
    GetClientRect(&client);
    left = client;
    // With reposQuery the bars are only measured: left becomes the client area that would remain
    // below them. A 28 pixel toolbar, for example, gives an offset of (0, 28).
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0, reposQuery, &left, &client);
    const CPoint offset(left.left - client.left, left.top - client.top);
    // Every child except the toolbar moves down by the offset, without repainting.
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetNextWindow()) {
        if (child == &m_ToolBar)
            continue;
        CRect r;
        child->GetWindowRect(&r);
        ScreenToClient(&r);
        r.OffsetRect(offset);
        child->MoveWindow(&r, FALSE);
    }
    CRect window;
    GetWindowRect(&window);
    // The window grows by the room the bars take, so the original controls keep their full space;
    // with a 28 pixel toolbar the bottom moves down 28 pixels.
    window.right += client.Width() - left.Width();
    window.bottom += client.Height() - left.Height();
    MoveWindow(&window, FALSE);
    // This call places the bars for real, at the top of the enlarged client area.
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0);
    CenterWindow();
    EnableToolTips(TRUE);
    m_hAccel = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_TRACK_EDITOR_ACCEL));

    m_CurvFwdEdit.SubclassDlgItem(IDC_TE_FORWARD, this);
    m_CurvRevEdit.SubclassDlgItem(IDC_TE_REVERSE, this);
    m_DirectionEdit.SubclassDlgItem(IDC_TE_DIRECTION, this);
    m_WidthEdit.SubclassDlgItem(IDC_TE_WIDTH, this);
    SendDlgItemMessage(IDC_TE_FORWARD_SLIDER, TBM_SETRANGE, TRUE, MAKELPARAM(0, kSliderMax));
    SendDlgItemMessage(IDC_TE_REVERSE_SLIDER, TBM_SETRANGE, TRUE, MAKELPARAM(0, kSliderMax));
    // The specs are loaded first, then the edits are enabled, then their text is written.
    ShowPointData();
    EnablePointFields();
    UpdatePointFields();

    CTrackEditing& edit = *m_Edit;
    // The editing state and the track are set together (fill on, grid drawn, snapping off, grid
    // size 100), so the toggle commands start from matching values.
    edit.m_bFillTrack = true;
    Track().SetFillTrack(TRUE);
    edit.m_bDrawGrid = true;
    edit.m_bSnapToGrid = false;
    edit.m_GridSize = 100.0f;
    Track().SetGrid(100.0f, TRUE, FALSE);

    // LayoutArea computes m_DrawRect, which the view rectangle and the fit scale depend on. The
    // first image is drawn before the scroll bars exist.
    LayoutArea();
    Track().SetViewRect(m_DrawRect);
    edit.m_Scale = Track().GetFitScale();
    Track().SetScale(edit.m_Scale);
    Redraw();

    m_VScroll.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 1, 1), this, IDC_TE_VSCROLL);
    m_HScroll.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 1, 1), this, IDC_TE_HSCROLL);
    // Each scroll range spans the drawing area in pixels.
    m_VScroll.SetScrollRange(0, m_DrawRect.Height(), FALSE);
    m_HScroll.SetScrollRange(0, m_DrawRect.Width(), FALSE);
    LayoutControls();
    // Set-up counts as complete only after the bars and controls are laid out.
    m_bInitDone = true;
    ClearHelpLine(this, IDC_TE_HELP);

    const UINT cursorIds[kTrackEditCursors] = {
        IDC_CURSOR_SELECT,    IDC_CURSOR_HANDLE,  IDC_CURSOR_DEFAULT,  IDC_CURSOR_CROSS, IDC_CURSOR_BUSY,
        IDC_CURSOR_ZOOM_RECT, IDC_CURSOR_ZOOM_IN, IDC_CURSOR_ZOOM_OUT, IDC_CURSOR_POINT, IDC_CURSOR_START_FINISH,
        IDC_CURSOR_MOVE,      IDC_CURSOR_REORDER, IDC_CURSOR_ADD};
    // Cursor i is the resource at index i of cursorIds; PreTranslateMessage relies on index 6
    // being zoom in and index 7 being zoom out.
    for (int i = 0; i < kTrackEditCursors; ++i)
        m_Cursors[i] = static_cast<HCURSOR>(
            ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(cursorIds[i]), IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR));
    edit.m_ReorderNext = -1;
    edit.m_RubberBand = false;
    edit.m_Mode = TRACK_MODE_EDIT;
    m_DotPen.CreatePen(PS_DOT, 1, RGB(0xC8, 0xC8, 0x14));
    // The undo ring starts empty, and no drag, rubber band or reorder is in progress.
    edit.ClearUndo();
    edit.m_bClickBusy = false;
    edit.m_Handle = 0;
    edit.m_DragPoint = -1;

    // The backup is the track as it stands after the settings above; OnCancel copies it back.
    m_Backup.reset(new CTrack);
    *m_Backup = Track();
    // Returning FALSE tells the framework not to set the focus.
    return FALSE;
}

// ---- the point fields ----

void CTrackEdit::ShowPointData()
{
    // Only a selected point fills the fields from its own values and becomes m_Current.
    const int i = m_Edit->SelectedPoint();
    if (i >= 0) {
        m_Edit->m_Current = i;
        const CControlPoint& point = Track().m_Points[i];
        // A stored value beyond a field's limits leaves the field empty; selecting changes nothing.
        LoadSpecValue(m_WidthSpec, point.width);
        LoadSpecValue(m_CurvFwdSpec, point.scaleForward);
        LoadSpecValue(m_CurvRevSpec, point.scaleReverse);
        LoadSpecValue(m_DirectionSpec, CompassAngle(point.dx, point.dy));
    } else {
        // With no selected point, the width field shows the track's overall width and the other
        // fields show 0.
        LoadSpecValue(m_WidthSpec, Track().m_Width);
        m_CurvFwdSpec.SetValue(0.0f);
        m_CurvRevSpec.SetValue(0.0f);
        m_DirectionSpec.SetValue(0.0f);
    }
}

void CTrackEdit::EnablePointFields()
{
    // The point fields, sliders and buttons are enabled only while SelectedPoint gives a point.
    const BOOL single = m_Edit->SelectedPoint() >= 0;
    const int ids[] = {IDC_TE_FORWARD,        IDC_TE_REVERSE,   IDC_TE_DIRECTION, IDC_TE_WIDTH, IDC_TE_FORWARD_SLIDER,
                       IDC_TE_REVERSE_SLIDER, IDC_TE_MATCH_REV, IDC_TE_MATCH_FWD, IDC_TE_FLIP};
    for (int id : ids)
        ::EnableWindow(::GetDlgItem(m_hWnd, id), single);
}

void CTrackEdit::UpdatePointFields()
{
    SetItemTextFromSpec(this, IDC_TE_FORWARD, m_CurvFwdSpec, "");
    SetItemTextFromSpec(this, IDC_TE_REVERSE, m_CurvRevSpec, "");
    SetItemTextFromSpec(this, IDC_TE_DIRECTION, m_DirectionSpec, "");
    SetItemTextFromSpec(this, IDC_TE_WIDTH, m_WidthSpec, "");
    // A slider takes its field's value truncated to an integer, or 0 when the field is not valid;
    // 1.7 puts the slider at 1.
    const int forward = m_CurvFwdSpec.IsValid() ? static_cast<int>(m_CurvFwdSpec.GetValue()) : 0;
    const int reverse = m_CurvRevSpec.IsValid() ? static_cast<int>(m_CurvRevSpec.GetValue()) : 0;
    SendDlgItemMessage(IDC_TE_FORWARD_SLIDER, TBM_SETPOS, TRUE, forward);
    SendDlgItemMessage(IDC_TE_REVERSE_SLIDER, TBM_SETPOS, TRUE, reverse);
    CString label("NA");
    // With a selection the label shows the track's current point padded to three places, for
    // example "Point:   7"; without one it shows "NA".
    if (m_Edit->SelectedPoint() >= 0)
        label.Format("Point: %3d", Track().m_CurrentPoint);
    SetDlgItemText(IDC_TE_POINT_LABEL, label);
}

// Returns the spec behind each point edit, or null for any other id, which the focus handlers then
// ignore.
CSimSpecFloat* CTrackEdit::FieldSpec(int id)
{
    switch (id) {
    case IDC_TE_FORWARD:
        return &m_CurvFwdSpec;
    case IDC_TE_REVERSE:
        return &m_CurvRevSpec;
    case IDC_TE_DIRECTION:
        return &m_DirectionSpec;
    case IDC_TE_WIDTH:
        return &m_WidthSpec;
    default:
        return nullptr;
    }
}

void CTrackEdit::OnSetFocusField(UINT id)
{
    CSimSpecFloat* param = FieldSpec(static_cast<int>(id));
    if (!param)
        return;
    SelectAllEditText(this, static_cast<int>(id));
    ShowSpecPrompt(this, IDC_TE_HELP, *param);
}

void CTrackEdit::OnKillFocusField(UINT id)
{
    CSimSpecFloat* param = FieldSpec(static_cast<int>(id));
    if (!param)
        return;
    // The help line is cleared before the read, whatever its result.
    ClearHelpLine(this, IDC_TE_HELP);
    // The track changes only for an accepted value while a point is selected. An empty or rejected
    // text, or no selection, leaves the track alone and nothing is refreshed.
    if (ReadNumericField(this, static_cast<int>(id), *param) != FIELD_ACCEPTED || m_Edit->SelectedPoint() < 0)
        return;
    const float value = param->GetValue();
    switch (id) {
    case IDC_TE_FORWARD:
        m_Edit->SetCurvature(true, value);
        break;
    case IDC_TE_REVERSE:
        m_Edit->SetCurvature(false, value);
        break;
    case IDC_TE_DIRECTION:
        m_Edit->SetDirectionAngle(value);
        break;
    case IDC_TE_WIDTH:
        // Width goes straight to the track's selected points rather than through the editing
        // helper.
        Track().SetSelectedWidth(value);
        break;
    default:
        break;
    }
    // Refresh redraws and refills the fields, so they show the track's values again.
    Refresh();
}

LRESULT CTrackEdit::OnFieldInvalid(WPARAM id, LPARAM)
{
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

void CTrackEdit::OnSlider(CScrollBar* bar)
{
    // Any bar other than the forward slider is treated as the reverse one.
    const bool forward = bar->GetDlgCtrlID() == IDC_TE_FORWARD_SLIDER;
    if (m_Edit->SelectedPoint() < 0)
        return;
    const int pos = static_cast<int>(bar->SendMessage(TBM_GETPOS, 0, 0));
    CSimSpecFloat& param = forward ? m_CurvFwdSpec : m_CurvRevSpec;
    // The slider position becomes the spec's value unscaled before it reaches the point.
    param.SetValue(static_cast<float>(pos));
    m_Edit->SetCurvature(forward, param.GetValue());
    Refresh();
}

void CTrackEdit::AfterPointDirection()
{
    // A match or flip changes only the point's direction, so only the direction spec is reloaded
    // from the point's dx and dy; Refresh writes it out.
    const int i = m_Edit->SelectedPoint();
    if (i < 0)
        return;
    LoadSpecValue(m_DirectionSpec, CompassAngle(Track().m_Points[i].dx, Track().m_Points[i].dy));
    Refresh();
}

void CTrackEdit::OnMatchFwd()
{
    m_Edit->MatchForward();
    AfterPointDirection();
}

void CTrackEdit::OnMatchRev()
{
    m_Edit->MatchReverse();
    AfterPointDirection();
}

void CTrackEdit::OnFlip()
{
    m_Edit->Flip();
    AfterPointDirection();
}

// ---- modes ----

void CTrackEdit::SetMode(int mode)
{
    m_Edit->SetMode(mode);
    // Only zoom mode changes the cursor state here. Reorder and start/finish modes repaint at
    // once; the other modes wait for the next redraw.
    if (mode == TRACK_MODE_ZOOM)
        m_CursorState = TRACK_CURSOR_ZOOM;
    if (mode == TRACK_MODE_REORDER || mode == TRACK_MODE_START_FINISH)
        Refresh();
}

void CTrackEdit::OnModeEdit() { SetMode(TRACK_MODE_EDIT); }
void CTrackEdit::OnModeAdd() { SetMode(TRACK_MODE_ADD); }
void CTrackEdit::OnModeInsert() { SetMode(TRACK_MODE_INSERT); }
void CTrackEdit::OnModeReorder() { SetMode(TRACK_MODE_REORDER); }
void CTrackEdit::OnModeStartFinish() { SetMode(TRACK_MODE_START_FINISH); }
void CTrackEdit::OnModeZoom() { SetMode(TRACK_MODE_ZOOM); }
void CTrackEdit::OnModeMove() { SetMode(TRACK_MODE_MOVE); }

void CTrackEdit::OnUpdateMode(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    // Checks the button whose mode is the current one; ids that ModeOfCommand does not know give
    // -1.
    cmdUI->SetCheck(ModeOfCommand(cmdUI->m_nID) == m_Edit->m_Mode);
}

void CTrackEdit::OnUpdateAlways(CCmdUI* cmdUI) { cmdUI->Enable(TRUE); }

// ---- editing commands ----

void CTrackEdit::AfterSegmentsChanged()
{
    // The flag is consumed: the document's per-segment results are cleared once per change and the
    // flag is reset.
    if (!m_Edit->m_bSegmentsChanged)
        return;
    m_pDoc->m_Results.ClearSegments();
    m_Edit->m_bSegmentsChanged = false;
}

void CTrackEdit::OnUndo()
{
    // Divisions are rebuilt only when a snapshot was popped; the view refreshes either way.
    if (m_Edit->PopUndo()) {
        Track().BuildDivisions();
        AfterSegmentsChanged();
    }
    Refresh();
}

void CTrackEdit::OnDeletePoint()
{
    // Only a completed deletion marks the race line dirty and redraws. Too few points left shows
    // the track data error, and no selection does nothing.
    switch (m_Edit->DeleteSelected()) {
    case CTrackEditing::DELETE_DONE:
        m_pDoc->m_RaceLine.m_Dirty = 1;
        AfterSegmentsChanged();
        Refresh();
        break;
    case CTrackEditing::DELETE_TOO_FEW_LEFT:
        ShowError(kTrackDataError);
        break;
    case CTrackEditing::DELETE_NOTHING_SELECTED:
        break;
    }
    // The rubber band ends whatever the outcome.
    m_Edit->m_RubberBand = false;
}

void CTrackEdit::ShowPointLimit()
{
    ShowMessageBox(
        {"Error", "Maximum Control points reached.", MB_OK | MB_ICONINFORMATION, MessageBoxOwner::FocusWindow});
}

void CTrackEdit::EditPointManually(int i)
{
    CTrack& track = Track();
    // The dialog works on a copy of the position; the point moves only on OK.
    float position[2] = {track.m_Points[i].x, track.m_Points[i].y};
    CManualPointDlg dialog(position, this);
    if (dialog.DoModal() == IDOK) {
        track.m_Points[i].x = position[0];
        track.m_Points[i].y = position[1];
        track.BuildDivisions();
        Refresh();
        ShowPointPositionHelp(i);
        return;
    }
    // Cancel pops the snapshot the caller pushed, so every caller must PushUndo first. For
    // OnAddCornerPoint this also takes back the point just added.
    m_Edit->PopUndo();
    AfterSegmentsChanged();
    Refresh();
}

void CTrackEdit::OnAddCornerPoint()
{
    m_Edit->PushUndo();
    float position[2];
    // The position is where the context menu was opened, converted to track coordinates.
    ToTrack(m_ContextPoint, position);
    // The current point count is passed as the position. A false result means the point limit was
    // reached, and no dialog opens.
    if (!m_Edit->AddPoint(position, Track().m_NumPoints)) {
        ShowPointLimit();
        Refresh();
        return;
    }
    EditPointManually(m_Edit->m_Current);
}

void CTrackEdit::OnModifyCornerPoint()
{
    const int i = m_Edit->SelectedPoint();
    // Without a selected point, no snapshot is pushed and no dialog opens.
    if (i < 0)
        return;
    m_Edit->PushUndo();
    EditPointManually(i);
}

void CTrackEdit::OnNew()
{
    m_Edit->New();
    // A new track invalidates the race line and marks it dirty.
    m_pDoc->m_RaceLine.Invalidate();
    m_pDoc->m_RaceLine.m_Dirty = 1;
    AfterSegmentsChanged();
    Refresh();
}

void CTrackEdit::OnOpen()
{
    CString path;
    // A cancelled file dialog changes nothing: the segments and the undo ring stay.
    if (!CTrack::RunFileDialog(true, path))
        return;
    // ShowIfFailed shows the error of a failed open, and nothing else changes.
    if (ShowIfFailed(Track().OpenChosenFile(TRUE, path)) != 0)
        return;
    m_Edit->AfterOpen();
    m_pDoc->m_RaceLine.m_Dirty = 1;
    AfterSegmentsChanged();
    Refresh();
}

void CTrackEdit::EnsureStartLineAndTell()
{
    // EnsureStartLine returns true only when it had to place the line, and only then is the
    // information shown.
    if (m_Edit->EnsureStartLine())
        ShowInfo(kNoStartLineInfo);
}

bool CTrackEdit::TrackCanBeKept()
{
    // CheckTrackData returns 0 when the track can be kept; any other value shows the track data
    // error.
    if (Track().CheckTrackData() == 0)
        return true;
    ShowError(kTrackDataError);
    return false;
}

void CTrackEdit::OnSaveAs()
{
    // Refused before a file name is asked for.
    if (!TrackCanBeKept())
        return;
    // The start line is placed only after the check succeeds.
    EnsureStartLineAndTell();
    ShowIfFailed(Track().SaveFileAs());
}

void CTrackEdit::OnSave()
{
    // A track that was never saved has no path, so Save acts as Save As, which does its own check.
    if (Track().m_FilePath.IsEmpty()) {
        OnSaveAs();
        return;
    }
    if (!TrackCanBeKept())
        return;
    EnsureStartLineAndTell();
    ShowIfFailed(Track().WriteFile(Track().m_FilePath));
}

void CTrackEdit::OnExit() { OnCancel(); }

void CTrackEdit::OnTrackSetup()
{
    CTrackSetup dialog(m_pDoc, this);
    const INT_PTR result = dialog.DoModal();
    // Reverse Track and Resize Track act at once, also when the set-up is cancelled.
    m_Edit->FitSegmentsToPoints();
    AfterSegmentsChanged();
    // On Cancel only the refresh follows; the set-up's other settings are not read back.
    if (result != IDOK) {
        Refresh();
        return;
    }
    CTrack& track = Track();
    CTrackEditing& edit = *m_Edit;
    // On OK the editing state takes the track's fill, grid, snap and scale settings, so later
    // toggles start from them.
    edit.m_bFillTrack = track.m_FillTrack != 0;
    edit.m_bDrawGrid = track.m_ShowGrid != 0;
    edit.m_bSnapToGrid = track.m_SnapToGrid != 0;
    edit.m_GridSize = track.m_GridSize;
    edit.m_Scale = track.GetScale();
    // The scale is applied again and the divisions rebuilt before the view refreshes.
    track.SetScale(edit.m_Scale);
    track.BuildDivisions();
    Refresh();
}

void CTrackEdit::OnCalcRaceLine()
{
    // The command needs the off-screen image; before that exists it does nothing.
    if (!m_pMemDC)
        return;
    // The track is redrawn first, and its drawing flags are kept for the second pass below.
    const int flags = Redraw();
    CCorvaneDoc& doc = *m_pDoc;
    // The race line car is built from the document's vehicle, suspension, power curve and weather.
    const CRaceLineCar car =
        RaceLineCarFromComponents(doc.m_Vehicle, doc.m_Suspension, doc.m_PowerCurve, doc.m_Weather);
    // Lanes are prepared on the off-screen DC and the area is painted. The track is then drawn
    // again with the same flags, and the optimised line is drawn over it before a final paint.
    doc.m_RaceLine.PrepareLanes(&Track(), car, m_pMemDC->m_hDC);
    InvalidateRect(&m_DrawRect, TRUE);
    UpdateWindow();
    Track().Draw(flags, m_pMemDC->m_hDC);
    doc.m_RaceLine.OptimizeAndDraw(m_pMemDC->m_hDC);
    InvalidateRect(&m_DrawRect, TRUE);
}

void CTrackEdit::OnFillTrack()
{
    m_Edit->m_bFillTrack = !m_Edit->m_bFillTrack;
    Track().SetFillTrack(m_Edit->m_bFillTrack);
    Refresh();
}

void CTrackEdit::OnPointNumbers()
{
    // Toggles between 0 and 1.
    Track().m_ShowPointNumbers = Track().m_ShowPointNumbers ? 0 : 1;
    Refresh();
}

void CTrackEdit::OnDrawGrid()
{
    m_Edit->m_bDrawGrid = !m_Edit->m_bDrawGrid;
    // Grid display and snapping both go through SetGrid together with the other current settings.
    Track().SetGrid(m_Edit->m_GridSize, m_Edit->m_bDrawGrid, m_Edit->m_bSnapToGrid);
    Refresh();
}

void CTrackEdit::OnSnapToGrid()
{
    m_Edit->m_bSnapToGrid = !m_Edit->m_bSnapToGrid;
    Track().SetGrid(m_Edit->m_GridSize, m_Edit->m_bDrawGrid, m_Edit->m_bSnapToGrid);
    Refresh();
}

void CTrackEdit::OnFullTrack()
{
    m_Edit->FullView();
    Refresh();
}

void CTrackEdit::OnCenterPoint()
{
    m_Edit->CenterAroundPoint();
    Refresh();
}

// ---- how the dialog ends ----

void CTrackEdit::OnOK()
{
    // OkMayClose runs first; after that, a track that could not be read back keeps the dialog
    // open.
    if (!OkMayClose(this) || !TrackCanBeKept())
        return;
    if (m_Edit->m_bChanged) {
        EnsureStartLineAndTell();
        // The start line lies on the road's edge, which may reach past the farthest position a file holds.
        if (!TrackCanBeKept())
            return;
        // Results are freed only when the track was changed; the views are notified in both cases.
        m_pDoc->m_Results.Free();
    }
    m_pDoc->NotifyViews();
    EndDialog(IDOK);
}

void CTrackEdit::OnCancel()
{
    // Without a backup, the track is left as it is; the Exit command also ends here.
    if (m_Backup)
        Track() = *m_Backup;
    CDialog::OnCancel();
}

BOOL CTrackEdit::PreTranslateMessage(MSG* pMsg)
{
    // In zoom mode with no rubber band, each key press or release shows the zoom out cursor while
    // Ctrl is held and zoom in otherwise.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) && m_CursorState == TRACK_CURSOR_ZOOM &&
        !m_Edit->m_RubberBand) {
        const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
        ::SetCursor(m_Cursors[ctrl ? 7 : 6]);
    }
    // Accelerators are translated before the dialog's own handling, so their keys never reach the
    // controls.
    if (m_hAccel && ::TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

bool RunTrackEditor(CCorvaneDoc* doc)
{
    FAIL_IF(!doc);
    // The replay stops before the editor touches the track.
    doc->StopReplay();
    CTrackEdit editor(doc, AfxGetMainWnd());
    const bool ok = editor.DoModal() == IDOK;
    if (ok) {
        // On OK the document's track type becomes the custom preset; a missing preset or a failed
        // SetValue stops through FAIL_IF.
        const ComponentPreset* custom = FindComponentPreset(PRESET_TRACK_CUSTOM);
        FAIL_IF(!custom || !doc->m_TrackType.SetValue(custom->index, custom->name, FALSE));
        doc->SetModifiedFlag(TRUE);
        doc->AfterLoad();
        doc->NotifyViews();
    } else {
        // On Cancel the track has already been restored from the backup, and the race line is
        // invalidated.
        doc->m_RaceLine.Invalidate();
    }
    return ok;
}
