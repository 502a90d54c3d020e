// The report's expansions and its generation: settings loaded, the template expanded in two passes,
// the images written.
#include "ReportMacros.h"

#include "shell/Assert.h"
#include "Catalogues.h"
#include "CorvaneDoc.h"
#include "shell/MessageCatalogue.h"
#include "shell/NumberFormat.h"
#include "ReportMacroIds.h"
#include "ResultsTableText.h"
#include "Units.h"

namespace {

// The version text that _VERSION shows; the expansions below use kUnknown for a value they cannot
// give (an invalid setting, a catalogue row out of range, an id outside a switch, or a lap that
// was not kept).
const char* const kVersion = "4.10";
const char* const kUnknown = "***";

// One clock for every CReportMacros, set through SetClock; while it is null, FormatClock reads the
// system time.
ReportClock g_Clock = nullptr;

// An unknown value shows as "***" alone, without a unit.
CString WithUnits(const CSimSpec& param)
{
    // Only the validity check separates the two helpers: Plain below prints the value without
    // units and leaves its invalid case to FormatValue.
    if (!param.IsValid())
        return kUnknown;
    return param.ValueWithUnits();
}

CString Plain(const CSimSpec& param)
{
    CString text;
    param.FormatValue(text);
    return text;
}

// Formats the current local time with strftime into an 80-character buffer; if localtime yields
// null, the result is an empty string.
CString FormatClock(const char* format)
{
    const std::time_t now = g_Clock ? g_Clock() : std::time(nullptr);
    char text[80] = "";
    if (const std::tm* local = std::localtime(&now))
        std::strftime(text, sizeof(text), format, local);
    return text;
}

// A catalogue row's name, "***" for a row the catalogue does not have.
template <typename Entry, int Size> CString CatalogName(const Entry (&catalog)[Size], int row)
{
    // The index is checked against the array's compile-time size, so a negative or too-large
    // preset row gives "***" instead of a read outside the catalogue.
    return row >= 0 && row < Size ? CString(catalog[row].name) : CString(kUnknown);
}

// How the report page refers to the logo: its name in the report folder, or a file URL when it lies
// elsewhere, which a browser takes where it would not take a drive path.
CString LogoReference(const CString& name)
{
    if (!IsFullReportPath(name))
        return name;
    CString url = name[0] == '/' ? "file://" : "file:///";
    for (const char* p = name; *p; ++p)
        url += *p == '\\' ? '/' : *p;
    return url;
}

// Half-open range: with first 10 and count 4, ids 10 to 13 are in the family and 14 is not.
bool InFamily(int id, int first, int count) { return id >= first && id < first + count; }

}  // namespace

// Works one character at a time up to the first NUL, so "a<b" becomes "a&lt;b". Quotes are escaped
// as well, so the result can also go inside an attribute value.
CString EscapeHtml(const CString& text)
{
    CString out;
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += *p;
            break;
        }
    }
    return out;
}

void CReportMacros::SetClock(ReportClock clock) { g_Clock = clock; }

// m_Pass starts at PASS_INCLUDES, and Generate sets it again before each pass, so Expand always
// sees the pass that is being run.
CReportMacros::CReportMacros(CCorvaneDoc* pDoc, CReportSpecs* pSpecs, ReportImageWriter writeImages)
    : m_pDoc(pDoc),
      m_pSpecs(pSpecs),
      m_WriteImages(writeImages),
      m_Pass(PASS_INCLUDES)
{
    FAIL_IF(!pDoc || !pSpecs);
}

BOOL CReportMacros::Generate()
{
    // Stored settings are loaded only once; if loading fails, defaults built from the document
    // title take their place, and generation goes on.
    if (!m_pSpecs->IsLoaded() && !m_pSpecs->Load(m_pDoc->GetTitle()))
        m_pSpecs->SetDefaults(m_pDoc->GetTitle());
    const CString input = m_pSpecs->GetInputPath();
    const CString temporary = CReportSpecs::GetTempFilePath();
    const CString output = m_pSpecs->GetOutputPath();

    m_Pass = PASS_INCLUDES;
    // Pass one copies the template into the temporary file with only the include macros expanded.
    // Pass two reads that file and writes the output, and it runs only if pass one succeeded.
    BOOL written = ProcessFile(input, temporary);
    if (written) {
        m_Pass = PASS_VALUES;
        written = ProcessFile(temporary, output);
    }

    // The images are written whether or not the passes succeeded, so a failed page still leaves
    // fresh images behind; the writer's error code is shown here once.
    if (!m_WriteImages)
        return written;
    CString paths[REPORT_NUM_IMAGES];
    for (int i = 0; i < REPORT_NUM_IMAGES; ++i)
        paths[i] = CReportSpecs::GetImagePath(i);
    const ErrorCode imageFailure = m_WriteImages(*m_pDoc, paths);
    if (imageFailure != 0)
        ShowError(imageFailure);
    return written && imageFailure == 0;
}

BOOL CReportMacros::Expand(const CString& token, CString& expansion)
{
    FAIL_IF(token.IsEmpty());
    // A token that is not in the table is refused, so Expand leaves it for the macro processor to
    // handle.
    const ReportMacro* macro = FindReportMacro(token);
    if (!macro)
        return FALSE;
    const bool include =
        macro->id == MACRO_INCLUDEATBOTTOM || macro->id == MACRO_TABLEOFCONTENTS || macro->id == MACRO_GLOSSARY;
    // Included files come in whole in the first pass; every other macro waits for the second, so that
    // neither an included file nor a typed text is expanded twice.
    if (include != (m_Pass == PASS_INCLUDES))
        return FALSE;
    if (include) {
        // The page bottom is a text file, which may be any file the user chose: it shows as text, never
        // as markup of the report. The contents and glossary are the report's own HTML.
        if (macro->id == MACRO_INCLUDEATBOTTOM)
            expansion = EscapeHtml(m_pSpecs->ReadPageBottom());
        else if (macro->id == MACRO_TABLEOFCONTENTS)
            expansion = m_pSpecs->ReadContents();
        else
            expansion = m_pSpecs->ReadGlossary();
        return TRUE;
    }
    // Every value is escaped, so a document text such as a note containing "<" cannot add markup
    // to the page.
    expansion = EscapeHtml(ExpandValue(*macro));
    return TRUE;
}

CString CReportMacros::ExpandValue(const ReportMacro& macro)
{
    // This dispatch depends on the order of the macro ids: header ids come first, up to
    // MACRO_GGFILE, then vehicle ids, then engine ids from MACRO_ENGTYPE, then drivetrain ids from
    // MACRO_TRNTYPE, then corner ids from MACRO_CORNER_FIRST to MACRO_BRAKEBIAS, and run results
    // after those.
    const int id = macro.id;
    if (id <= MACRO_GGFILE)
        return ExpandHeader(id);
    if (id < MACRO_TRNTYPE)
        return id < MACRO_ENGTYPE ? ExpandVehicle(id) : ExpandEngine(id, macro.index);
    if (id < MACRO_CORNER_FIRST)
        return ExpandDrivetrain(id);
    if (id <= MACRO_BRAKEBIAS) {
        // Corner weights are calculated again for each corner macro, from the document's current
        // vehicle.
        float weights[NUM_CORNERS];
        CalcCornerWeights(m_pDoc->m_Vehicle, weights);
        return ExpandCorner(id, weights);
    }
    return ExpandRun(id, macro.index);
}

CString CReportMacros::ExpandHeader(int id) const
{
    const CReportSpecs& s = *m_pSpecs;
    switch (id) {
    case MACRO_LOGOFILE:
        return LogoReference(s.GetLogoFileName());
    case MACRO_COMPANYNAME:
        return s.m_CompanyName;
    case MACRO_ADDRESSLINE1:
        return s.m_AddressLine1;
    case MACRO_ADDRESSLINE2:
        return s.m_AddressLine2;
    case MACRO_PHONEFAX:
        return s.m_PhoneFax;
    case MACRO_EMAILWEB:
        return s.m_EmailWeb;
    case MACRO_VERSION:
        return kVersion;
    case MACRO_DATE:
        return FormatClock("%A, %B %d, %Y");
    case MACRO_TIME:
        return FormatClock("%I:%M %p");
    case MACRO_TESTVEHICLE:
        return s.m_Title;
    case MACRO_TESTEDBY:
        return s.m_TestedBy;
    case MACRO_DESIGNBY:
        return s.m_DesignedBy;
    default:
        break;
    }
    // The image file-name macros run in ReportImage order, so the id's offset from
    // MACRO_LEFTCHARTFILE is the image index passed to GetImageName.
    if (InFamily(id, MACRO_LEFTCHARTFILE, REPORT_NUM_IMAGES))
        return CReportSpecs::GetImageName(id - MACRO_LEFTCHARTFILE);
    return kUnknown;
}

CString CReportMacros::ExpandVehicle(int id) const
{
    const CCorvaneDoc& d = *m_pDoc;
    const CVehicle& v = d.m_Vehicle;
    switch (id) {
    case MACRO_TRACK:
        return d.m_TrackType.GetText();
    case MACRO_TLENGTHM:
        return WithUnits(d.m_TrackLengthMiles);
    case MACRO_TLENGTHF:
        return WithUnits(d.m_TrackLengthFeet);
    case MACRO_NUMSEG:
        return WithUnits(d.m_SegmentCount);
    case MACRO_VEHICLE:
        return d.m_VehicleType.GetText();
    case MACRO_FTRACK:
        return WithUnits(v.m_FrontTrack);
    case MACRO_RTRACK:
        return WithUnits(v.m_RearTrack);
    case MACRO_WHEELBASE:
        return WithUnits(v.m_Wheelbase);
    case MACRO_VHWT:
        return WithUnits(v.m_Weight);
    case MACRO_CGLAT:
        return WithUnits(v.m_LatCG);
    case MACRO_CGLONG:
        return WithUnits(v.m_LongCG);
    case MACRO_CGVERT:
        return WithUnits(v.m_CGHeight);
    case MACRO_FAREA:
        return WithUnits(v.m_FrontalArea);
    case MACRO_DRAGCOEF:
        return Plain(v.m_DragCoeff);
    case MACRO_LIFTCOEF:
        return Plain(v.m_LiftCoeff);
    case MACRO_FWLEN:
        return WithUnits(v.m_WingLength[FRONT]);
    case MACRO_FWWIDTH:
        return WithUnits(v.m_WingWidth[FRONT]);
    case MACRO_FWANG:
        return WithUnits(v.m_WingAngle[FRONT]);
    case MACRO_RWLEN:
        return WithUnits(v.m_WingLength[REAR]);
    case MACRO_RWWIDTH:
        return WithUnits(v.m_WingWidth[REAR]);
    case MACRO_RWANG:
        return WithUnits(v.m_WingAngle[REAR]);
    default:
        return kUnknown;
    }
}

CString CReportMacros::ExpandEngine(int id, int point) const
{
    const CCorvaneDoc& d = *m_pDoc;
    const CPowerCurve& curve = d.m_PowerCurve;
    // Without a base (gas) curve the main curve stands for it and adds nothing to it.
    const CPowerCurve& gas = d.m_HasGasCurve ? d.m_GasPowerCurve : curve;
    switch (id) {
    case MACRO_ENGTYPE:
        return d.m_EngineType.GetText();
    case MACRO_ENGDISP:
        return WithUnits(d.m_EngineDisplacement);
    case MACRO_REDLINE:
        return WithUnits(d.m_RedlineRPM);
    case MACRO_PPWR:
        return WithUnits(curve.m_PeakPower);
    case MACRO_PPWRRPM:
        return WithUnits(curve.m_PeakPowerRPM);
    case MACRO_PTORQ:
        return WithUnits(curve.m_PeakTorque);
    case MACRO_PTORQRPM:
        return WithUnits(curve.m_PeakTorqueRPM);
    default:
        break;
    }
    // The point families are laid out as blocks of CURVE_MAX_POINTS ids. Integer division rounds
    // an id down to the first id of its block, and that first id picks the case. The point number
    // comes from the table's index, not from the id.
    const int family = (id - MACRO_RPM1) / CURVE_MAX_POINTS;
    switch (MACRO_RPM1 + family * CURVE_MAX_POINTS) {
    case MACRO_RPM1:
        return FormatNumber("%.0f", curve.GetRPM(point));
    case MACRO_HP1:
        return FormatNumber("%.0f", curve.GetPower(point));
    case MACRO_TORQ1:
        return FormatNumber("%.0f", curve.GetTorque(point));
    case MACRO_HPGAS1:
        return FormatNumber("%.0f", gas.GetPower(point));
    case MACRO_TQGAS1:
        return FormatNumber("%.0f", gas.GetTorque(point));
    case MACRO_HPNINC1:
        return d.m_HasGasCurve ? FormatNumber("%.0f", curve.GetPower(point) - gas.GetPower(point)) : CString("0");
    case MACRO_TQNINC1:
        return d.m_HasGasCurve ? FormatNumber("%.0f", curve.GetTorque(point) - gas.GetTorque(point)) : CString("0");
    default:
        return kUnknown;
    }
}

CString CReportMacros::ExpandDrivetrain(int id) const
{
    const CCorvaneDoc& d = *m_pDoc;
    const CTransmission& t = d.m_Transmission;
    const CWeather& w = d.m_Weather;
    // Both families are located by offset. The gear offset picks one of TRANS_MAX_GEARS ratios,
    // and the wheel-rate offset picks one of NUM_CORNERS corners.
    if (InFamily(id, MACRO_TRNGEAR1, TRANS_MAX_GEARS))
        return Plain(t.m_GearRatio[id - MACRO_TRNGEAR1]);
    if (InFamily(id, MACRO_LFWRATE, NUM_CORNERS))
        return FormatNumber("%.2f", d.m_Suspension.GetWheelRate(id - MACRO_LFWRATE));
    switch (id) {
    case MACRO_TRNTYPE:
        return d.m_TransmissionType.GetText();
    case MACRO_TRNGEARS:
        return Plain(t.m_NumGears);
    case MACRO_TRNCOUPL:
        return d.m_CouplingType.GetText();
    case MACRO_CONVSTALL:
        return WithUnits(t.m_StallSpeed);
    case MACRO_CONVMULT:
        return Plain(t.m_TorqueMultiplier);
    case MACRO_CONVSLIP:
        return WithUnits(t.m_Slippage);
    case MACRO_REARATIO:
        return Plain(t.m_AxleRatio);
    case MACRO_DRIVEWLOC:
        return d.m_DriveType.GetText();
    case MACRO_SUSTYPE:
        return d.m_SuspensionType.GetText();
    case MACRO_DRTYPE:
        return d.m_DrivingStyle.GetText();
    case MACRO_SHIFTTIME:
        return WithUnits(d.m_ShiftTime);
    case MACRO_STEERTIME:
        return WithUnits(d.m_SteerTime);
    case MACRO_SHIFTACC:
        return WithUnits(d.m_ShiftAccuracy);
    case MACRO_SHIFTERR:
        return WithUnits(d.m_ShiftError);
    case MACRO_WEATHER:
        return d.m_WeatherConditions.GetText();
    case MACRO_TEMP:
        return WithUnits(w.m_Temperature);
    case MACRO_HUMIDITY:
        return WithUnits(w.m_Humidity);
    case MACRO_WNDSPEED:
        return WithUnits(w.m_WindSpeed);
    case MACRO_EQIUVELV:
        return WithUnits(w.m_Elevation);
    case MACRO_WINDDIR:
        return WithUnits(w.m_WindDirection);
    case MACRO_BARPRESS:
        return WithUnits(w.m_Pressure);
    case MACRO_NOTES:
        return Plain(d.m_Notes);
    default:
        return kUnknown;
    }
}

CString CReportMacros::ExpandCorner(int id, const float weights[]) const
{
    CSuspension& s = m_pDoc->m_Suspension;
    switch (id) {
    case MACRO_FRONTROLL:
        return FormatNumber("%.2f", s.m_Rollbar[FRONT].m_Rate);
    case MACRO_REARROLL:
        return FormatNumber("%.2f", s.m_Rollbar[REAR].m_Rate);
    case MACRO_BRAKEBIAS:
        return FormatNumber("%.2f", s.m_BrakeSystem.m_Bias);
    default:
        break;
    }
    // Each corner has a block of CORNER_MACRO_COUNT ids. The quotient picks the corner and the
    // remainder picks the field: offset 2*CORNER_MACRO_COUNT + CORNER_DAMP gives corner 2's damper
    // name. Any remaining field falls to the default case, the corner weight.
    const int corner = (id - MACRO_CORNER_FIRST) / CORNER_MACRO_COUNT;
    switch ((id - MACRO_CORNER_FIRST) % CORNER_MACRO_COUNT) {
    case CORNER_SUSTYPE:
        return CatalogName(g_GeometryCatalog, s.m_GeometryPreset[corner]);
    case CORNER_SPRATE:
        return CatalogName(g_SpringCatalog, s.m_SpringPreset[corner]);
    case CORNER_DAMP:
        return CatalogName(g_DamperCatalog, s.m_DamperPreset[corner]);
    case CORNER_BRTIRE:
        return CatalogName(g_TireCatalog, s.m_TirePreset[corner]);
    case CORNER_WHLRATE:
        return FormatNumber("%.2f", s.GetWheelRate(corner));
    case CORNER_PGRP:
        return FormatNumber("%2.1fg", s.m_Tires[corner].m_LatPeak);
    case CORNER_PGRPD:
        return FormatNumber("%2.1f deg", s.m_Tires[corner].GetPeakSlipAngle());
    default:
        // weights holds the NUM_CORNERS values that ExpandValue calculated, indexed by the same
        // corner number.
        return FormatNumber("%.2f lbs", weights[corner]);
    }
}

CString CReportMacros::ExpandRun(int id, int index) const
{
    const CResults& results = m_pDoc->m_Results;
    const CLapSummary& lap = results.LapSummary;
    // The segment families: a blank beyond the track's segments.
    if (id >= MACRO_ET1 && (index >= m_pDoc->m_Track.m_NumSegments || index >= RESULTS_NUM_SEGMENTS))
        return " ";
    // A lap that was not kept has no time to print, as its tables show none.
    if (results.HoldsUnfinishedLap())
        return kUnknown;
    switch (id) {
    case MACRO_LAPET:
        return FormatTableTime(lap.lapTime);
    case MACRO_AVESPEED:
        // The lap speeds are multiplied by kMphPerFtPerSec before printing with "mph". The segment
        // speeds below are printed as stored, without that factor.
        return FormatNumber("%.1f mph", lap.averageSpeed * kMphPerFtPerSec);
    case MACRO_VEHSPDPEAK:
        return FormatNumber("%.1f mph", lap.topSpeed * kMphPerFtPerSec);
    case MACRO_ENGSPDPEAK:
        return FormatNumber("%.1f rpm", lap.topEngineSpeed);
    default:
        break;
    }
    // The time-in-gear macros use the table's index as the gear number, and that index has already
    // passed the segment test above.
    if (InFamily(id, MACRO_TINGEAR1, RESULTS_NUM_GEARS))
        return FormatTableTime(results.TimeInGear[index]);
    const CSegmentData& segment = results.SegmentData[index];
    // The same rounding as in ExpandEngine: each segment family is a block of RESULTS_NUM_SEGMENTS
    // ids, and an id is rounded down to the first id of its block.
    switch (MACRO_ET1 + (id - MACRO_ET1) / RESULTS_NUM_SEGMENTS * RESULTS_NUM_SEGMENTS) {
    case MACRO_ET1:
        return FormatTableTime(segment.time);
    case MACRO_VS1:
        return FormatNumber("%.1f", segment.averageSpeed);
    case MACRO_ES1:
        return FormatNumber("%.1f", segment.entrySpeed);
    case MACRO_XS1:
        return FormatNumber("%.1f", segment.exitSpeed);
    case MACRO_AR1:
        // The mean of the entry and exit engine speeds: 5000 and 6000 rpm print as "5500.0".
        return FormatNumber("%.1f", (segment.entryRPM + segment.exitRPM) * 0.5);
    case MACRO_ER1:
        return FormatInteger(segment.entryRPM);
    case MACRO_XR1:
        return FormatInteger(segment.exitRPM);
    default:
        return kUnknown;
    }
}
