// The drivetrain's run-time parts between the engine and the wheels: the shaft state the wheels and the
// drivetrain pass each other, the differentials, the gearbox with its shift time and missed shifts, the
// clutch or torque converter, and the reference gear table. CTransmission (Transmission.h) owns them and
// runs them every force evaluation: plain data, no allocation, no virtual functions.
#pragma once

#include "FiniteMark.h"
#include "Types.h"

#include <limits>

struct CRandom;

class CEngine;
class CTransmission;

// One shaft as the drivetrain and the wheels see it.
struct CShaftState {
    float spinVel = 0.0f;  // rad/s
    float Tq = 0.0f;       // lb-ft
    float brkTq = 0.0f;    // brake torque, lb-ft
    float I = 0.0f;        // inertia, slug ft^2
};

static_assert(sizeof(CShaftState) == 4 * sizeof(float), "a shaft is a block of floats");

// The marks of the shaft's four values (FiniteMark.h).
inline FiniteMarkBits ShaftFiniteMarks(const CShaftState& s) { return BlockFiniteMarks(s); }

enum DriveType { DRIVE_REAR = 0, DRIVE_FRONT = 1, DRIVE_ALL = 2 };
enum TransDiffIndex { TRANS_FRONT_DIFF = 0, TRANS_REAR_DIFF = 1, TRANS_CENTRAL_DIFF = 2 };
const int TRANS_NUM_DIFFS = 3;
// The two sides of a differential.
enum DiffSide { LEFT = 0, RIGHT = 1 };

// Inertia (slug ft^2) and efficiency of a gear of ratio r from the six reference gears: r = 0 gives no
// inertia and efficiency 1; below the first and from the last reference ratio on, that row; otherwise
// the two rows around r interpolated linearly.
void LookupGearData(float ratio, float* inertia, float* efficiency);

class CDifferential {
public:
    // Torque-split models.
    enum { TYPE_CENTRE = 0, TYPE_AXLE = 1, TYPE_BIAS = 2, TYPE_LOCKING = 3, TYPE_EXPONENTIAL = 4 };
    // Kinds for Init: 0 and 1 an axle differential with the final drive (rear and front), 2 the centre.
    enum { KIND_REAR = 0, KIND_FRONT = 1, KIND_CENTRE = 2 };

    // Ratio, efficiency and type of the kind (anything outside 0..2 is an internal error), the model
    // constants, shafts at rest, and the inertia handed back up: both sides' inertia through the
    // efficiency plus the differential's own, reflected through its ratio. The axes must be wired.
    void Init(int kind, float axleRatio);

    // One step of dt: splits m_In.Tq between the sides, moves each side's speed by its share against
    // the torque it returned, brakes it (a brake stops a side but never turns it back), and writes the
    // outputs. driven = 1 for the differential the gearbox feeds: the engine then follows the wheels.
    void Update(int driven, CTransmission& trans, CEngine& engine, float dt);

    float m_Ratio = 1.0f;
    float m_OwnI = kOwnInertia;  // slug ft^2
    float m_Efficiency = 1.0f;
    CShaftState m_In;                                // from the gearbox (or the centre differential)
    CShaftState m_FeedBack;                          // handed back up
    CShaftState* m_InAxis[2] = {nullptr, nullptr};   // what comes back from each side
    CShaftState* m_OutAxis[2] = {nullptr, nullptr};  // what this differential drives on each side
    int m_Type = TYPE_AXLE;
    // Constants of the torque-split models 2 to 4.
    float m_Bias = 0.1f;
    float m_MinShare = 0.05f;
    float m_Range = 0.75f;
    float m_LockFraction = 0.2f;
    float m_TorqueLimit = 300.0f;  // lb-ft
    float m_ExpFactor = 2.0f;
    float m_Normaliser = 0.8646647f;  // 1 - e^-2

    static constexpr float kOwnInertia = 0.0488f;  // slug ft^2

private:
    // dt / I for each side's driven shaft, kept from the last step: I changes only with the gear. The
    // keys start as NaN, which equals nothing, and hold only positive values, whose bits equality fixes.
    struct StepScale {
        float I = std::numeric_limits<float>::quiet_NaN();
        float dt = std::numeric_limits<float>::quiet_NaN();
        float dtOverI = 0.0f;
    };
    float DtOverI(int side, float I, float dt);
    StepScale m_StepScale[2];

    // The shares of tin for the two sides; FALSE when the model leaves the step alone.
    BOOL SplitTorque(float tin, float& wl, float& wr, float& left, float& right) const;
};

class CGearbox {
public:
    // Per gear of the transmission: overall ratio, engine-side and gear inertia, efficiency, from the
    // driven path's final ratio and efficiency and the engine's inertia; the shift time (s) and the
    // driver's accuracy (% of shifts made correctly) for the shifts to come. A zero ratio is an internal
    // error.
    void Init(CTransmission& trans, float engineInertia, float shiftTime, float shiftAccuracy);

    // The driver's requested gear, then the torque into the driven differential from the coupling's; a
    // missed shift draws from `random`.
    void Update(CTransmission& trans, float couplingTorque, int requestedGear, CRandom& random);

    // Puts the gearbox in gear g (0 <= g < number of gears, else an internal error) and reflects the
    // inertia of the engine side through it onto the driven shafts.
    void SetGear(CTransmission& trans, int gear);

    int m_Gear = 0;        // current gear, 0 the first
    int m_LowestGear = 0;  // lowest selectable gear
    int m_NumGears = 0;
    float m_OutTq = 0.0f;  // lb-ft into the driven differential

private:
    float m_ShiftTime = 0.0f;   // s
    float m_MissFactor = 0.0f;  // share of shifts missed: (100 - accuracy) / 100
};

class CClutch {
public:
    enum { TYPE_MANUAL = 0, TYPE_CONVERTER = 1 };
    enum { STATE_ENGAGED = 0, STATE_RELEASED = 2 };

    // Coupling type and, for a converter, its stall speed (rpm), torque multiplier and slippage (%).
    void Init(int type, float stallRpm, float multiplier, float slippagePercent);

    // One step with the engine's torque T (lb-ft): the speed the driven wheels imply, the torque out of
    // the coupling and the engine speed it sets. During a manual shift the throttle is held down to
    // the engine's braking coefficient and no torque passes.
    void Update(CTransmission& trans, const CEngine& engine, float engineTorque, float& throttle, float dt);

    int m_Type = TYPE_MANUAL;
    int m_State = STATE_ENGAGED;
    float m_TimeToRelease = 0.0f;  // s left in the current shift
    float m_ClutchRPM = 0.0f;      // engine speed the driven wheels imply, rpm
    float m_OutTq = 0.0f;          // lb-ft
    float m_EngineSpeed = 0.0f;    // engine speed set by the coupling, rad/s
    float m_Efficiency = kEfficiency;

    static constexpr float kEfficiency = 0.99f;

private:
    float m_StallRpm = 0.0f;
    float m_Multiplier = 1.0f;
    float m_InvSlip = 1.0f;          // 1 / (1 - slippage)
    float m_MultiplierSlope = 0.0f;  // (M - 1) / (1 - slippage)
};
