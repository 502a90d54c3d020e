#include "DocumentDialogs_win.h"

#include "CGCalcDlg_win.h"
#include "CorvaneDoc.h"
#include "GearChartDlg_win.h"
#include "MainFrameIds.h"
#include "shell/MessageCatalogue.h"
#include "PowerCurveDlg_win.h"
#include "Presets.h"
#include "SpecSheetIds.h"

namespace {

// The gear chart needs an engine, an axle ratio and the number of gears.
const ErrorCode kGearChartNeedsData = 105;

// A confirmed dialog: the document is marked, its derived values recomputed and every view updated.
void Refresh(CCorvaneDoc* pDoc)
{
    pDoc->SetModifiedFlag(TRUE);
    pDoc->AfterLoad();
    pDoc->NotifyViews();
}

// The power curve dialog on the document's main curve; true when it was confirmed.
bool EditPowerCurve(CCorvaneDoc* pDoc)
{
    pDoc->StopReplay();
    CPowerCurveDlg dialog(&pDoc->m_PowerCurve);
    return dialog.DoModal() == IDOK;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDocumentDialogs, CDocumentCommands)
    ON_COMMAND(ID_CG_CALC, OnCGCalc)
    ON_COMMAND(IDC_SHEET_CG_CALC, OnCGCalc)
    ON_COMMAND(ID_GEAR_CHART, OnGearChart)
    ON_COMMAND(IDC_SHEET_HP_CURVE, OnPowerCurve)
    ON_COMMAND(ID_POWER_CURVE, OnCustomEngine)
    ON_COMMAND(ID_TOOLS_ITERATORS, OnIterators)
    ON_COMMAND(ID_SUSPENSION_SETUP, OnSuspensionSetup)
    ON_COMMAND(IDC_SHEET_SETUP, OnSuspensionSetup)
    ON_COMMAND(PRESET_SUSPENSION_CUSTOM, OnCustomSuspension)
END_MESSAGE_MAP()

void CDocumentDialogs::OnCGCalc()
{
    CCorvaneDoc* pDoc = GetDocument();
    pDoc->StopReplay();
    if (!pDoc->m_VehicleType.IsValid())
        return;
    CCGCalcDlg dialog(pDoc);
    if (dialog.DoModal() == IDOK)
        Refresh(pDoc);
}

void CDocumentDialogs::OnGearChart()
{
    CCorvaneDoc* pDoc = GetDocument();
    pDoc->StopReplay();
    const CTransmission& transmission = pDoc->m_Transmission;
    if (!pDoc->m_EngineType.IsValid() || !transmission.m_AxleRatio.IsValid() || !transmission.m_NumGears.IsValid()) {
        ShowInfo(kGearChartNeedsData);
        return;
    }
    CGearChartDlg dialog;
    dialog.m_pDoc = pDoc;
    dialog.DoModal();
}

void CDocumentDialogs::OnPowerCurve()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (!EditPowerCurve(pDoc))
        return;
    // The gas curve stays as it was.
    pDoc->SetCustomEngineType();
    pDoc->SetModifiedFlag(TRUE);
    pDoc->NotifyViews();
}

void CDocumentDialogs::OnCustomEngine()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (!EditPowerCurve(pDoc))
        return;
    pDoc->OnCustomEngineConfirmed();
    pDoc->AfterLoad();
    pDoc->NotifyViews();
}
