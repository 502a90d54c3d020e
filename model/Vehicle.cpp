// The vehicle body's parameters, their check and their block in the vehicle document.
#include "Vehicle.h"

#include "shell/Assert.h"
#include "Units.h"

namespace {

// Metric factors.
const float kSquareMetresPerSquareFoot = 0.09290304f;

// Validation codes.
const short kCodeCG = 42;
// The front and rear tracks share code 46, and all six wing parameters share code 50. The caller
// can tell which group failed but not which member.
const short kCodeWeight = 43;
const short kCodeWheelbase = 44;
const short kCodeTrack = 46;
const short kCodeFrontalArea = 47;
const short kCodeDrag = 48;
const short kCodeLift = 49;
const short kCodeWing = 50;

}  // namespace

// Each parameter gets its document name, English unit, allowed range, metric unit and factor. For
// example, weight may be 100 to 99999 lbs and is paired with kilograms by 0.45359.
CVehicle::CVehicle()
    : m_Weight("Vehicle Weight", UNIT_LBS, 100.0f, 99999.0f, UNIT_KG, kKilogramsPerPound),
      m_Wheelbase("Vehicle Wheelbase", UNIT_IN, 40.0f, 500.0f, UNIT_CM, kCentimetresPerInch),
      m_FrontTrack("Vehicle Front Track", UNIT_IN, 36.0f, 96.0f, UNIT_CM, kCentimetresPerInch),
      m_RearTrack("Vehicle Rear Track", UNIT_IN, 36.0f, 96.0f, UNIT_CM, kCentimetresPerInch),
      m_FrontalArea("Vehicle Frontal Area", UNIT_SQFT, 1.0f, 99.0f, UNIT_SQM, kSquareMetresPerSquareFoot),
      m_DragCoeff("Aerodynamic Drag Coefficient", UNIT_COEFFICIENT, 0.0f, 0.99f, UNIT_COEFFICIENT, 1.0f),
      m_LiftCoeff("Aerodynamic Lift Coefficient", UNIT_COEFFICIENT, -4.0f, 0.99f, UNIT_COEFFICIENT, 1.0f),
      m_CGHeight("Vehicle CG Height above ground", UNIT_IN, 1.0f, 72.0f, UNIT_CM, kCentimetresPerInch),
      m_LongCG("Vehicle Longitudinal CG (percent over front)", UNIT_PERCENT, 10.0f, 90.0f, UNIT_PERCENT, 1.0f),
      m_LatCG("Vehicle Lateral CG (percent over left side)", UNIT_PERCENT, 10.0f, 90.0f, UNIT_PERCENT, 1.0f)
{
    // The front and rear wings get identical names and ranges, so only the array index tells the
    // two apart.
    for (int wing = 0; wing < NUM_AXLES; ++wing) {
        m_WingLength[wing].SetUp("Wing Length", UNIT_IN, 24.0f, 96.0f, UNIT_CM, kCentimetresPerInch);
        m_WingWidth[wing].SetUp("Wing Width", UNIT_IN, 6.0f, 36.0f, UNIT_CM, kCentimetresPerInch);
        m_WingAngle[wing].SetUp("Wing Angle", UNIT_DEG, 0.0f, 60.0f, UNIT_DEG, 1.0f);
    }
}

CVehicle::~CVehicle() = default;

void CVehicle::Clear()
{
    m_Weight.Invalidate();
    m_Wheelbase.Invalidate();
    m_FrontTrack.Invalidate();
    m_RearTrack.Invalidate();
    m_FrontalArea.Invalidate();
    m_DragCoeff.Invalidate();
    m_LiftCoeff.Invalidate();
    for (int wing = 0; wing < NUM_AXLES; ++wing) {
        m_WingLength[wing].Invalidate();
        m_WingWidth[wing].Invalidate();
        m_WingAngle[wing].Invalidate();
    }
    m_CGHeight.Invalidate();
    m_LongCG.Invalidate();
    m_LatCG.Invalidate();
}

BOOL CVehicle::Validate(short* code) const
{
    // The order of this table decides which code is reported. For example, with front track and
    // drag both unset, the result is 46, because the tracks come before drag. Lateral CG is
    // checked before longitudinal CG, the same order Write uses.
    const SimSpecCheck checks[] = {
        {m_Weight, kCodeWeight},
        {m_Wheelbase, kCodeWheelbase},
        {m_FrontTrack, kCodeTrack},
        {m_RearTrack, kCodeTrack},
        {m_FrontalArea, kCodeFrontalArea},
        {m_DragCoeff, kCodeDrag},
        {m_LiftCoeff, kCodeLift},
        {m_WingLength[FRONT], kCodeWing},
        {m_WingWidth[FRONT], kCodeWing},
        {m_WingAngle[FRONT], kCodeWing},
        {m_WingLength[REAR], kCodeWing},
        {m_WingWidth[REAR], kCodeWing},
        {m_WingAngle[REAR], kCodeWing},
        {m_CGHeight, kCodeCG},
        {m_LatCG, kCodeCG},
        {m_LongCG, kCodeCG},
    };
    // The element count comes from the array itself, so an added check needs no other change.
    return ValidateInOrder(checks, sizeof(checks) / sizeof(checks[0]), code);
}

void CVehicle::Write(FILE* file) const
{
    FAIL_IF(!file);
    m_Weight.Write(file);
    m_Wheelbase.Write(file);
    m_FrontTrack.Write(file);
    m_RearTrack.Write(file);
    m_FrontalArea.Write(file);
    m_DragCoeff.Write(file);
    m_LiftCoeff.Write(file);
    // The three values of one wing are written together, front wing first, rather than all lengths
    // and then all widths.
    for (int wing = FRONT; wing <= REAR; ++wing) {
        m_WingLength[wing].Write(file);
        m_WingWidth[wing].Write(file);
        m_WingAngle[wing].Write(file);
    }
    // Lateral CG is written before longitudinal CG, the reverse of the member order. Read depends
    // on this sequence.
    m_CGHeight.Write(file);
    m_LatCG.Write(file);
    m_LongCG.Write(file);
}

// Read consumes the lines in exactly the order Write produces them. Any change to one function
// must be made in the other, or values land in the wrong parameters.
void CVehicle::Read(FILE* file)
{
    FAIL_IF(!file);
    m_Weight.Read(file);
    m_Wheelbase.Read(file);
    m_FrontTrack.Read(file);
    m_RearTrack.Read(file);
    m_FrontalArea.Read(file);
    m_DragCoeff.Read(file);
    m_LiftCoeff.Read(file);
    for (int wing = FRONT; wing <= REAR; ++wing) {
        m_WingLength[wing].Read(file);
        m_WingWidth[wing].Read(file);
        m_WingAngle[wing].Read(file);
    }
    m_CGHeight.Read(file);
    m_LatCG.Read(file);
    m_LongCG.Read(file);
}
