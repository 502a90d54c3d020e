// The transmission's parameters: torque converter, number of gears, six gear ratios and the final
// drive; their check (every gear set and spaced from its neighbours), their document block, and the
// road speed in a gear. During a run the same object is the drivetrain (Drivetrain.h): coupling,
// gearbox and differentials, set up by InitRun and stepped by Update.
#pragma once

#include "Corners.h"
#include "Drivetrain.h"
#include "MYMATH.h"
#include "SimSpec.h"

#include <cmath>
#include <cstdio>

class CEngine;
class CWheel;

const int TRANS_MAX_GEARS = 6;

// What the run's set-up hands the drivetrain from the document.
struct CDrivetrainSetup {
    int couplingEntry = 1;         // "Transmission Coupling Type" entry: 1 "Clutch", others converters
    int driveEntry = 1;            // "Drive Type" entry: 1 "Rear", 2 "Front", 3 all wheels
    float shiftTime = 0.0f;        // "Shift Time", s
    float shiftAccuracy = 100.0f;  // "Percentage of time the driver shifts correctly"
};

// A shift time (s) the gearbox can run: a finite number of seconds, not below 0.
inline bool IsRunnableShiftTime(float seconds) { return std::isfinite(seconds) && seconds >= 0.0f; }

// What the physics step hands the drivetrain for one force evaluation.
struct CDrivetrainStep {
    float curveTorque = 0.0f;     // in: the power curve's torque at the engine's speed, lb-ft
    int gear = 0;                 // in: the driver's requested gear (Control.Gear)
    float throttle = 0.0f;        // in and out: Control.Throttle, held down during a manual shift
    float fuel = 0.0f;            // in and out: the situation's fuel
    CRandom* random = &g_Random;  // the generator a missed shift draws from
};

// What the drive type and the wheels fix for a whole run, worked out by InitRun: which corners are
// driven, the share of the drive each takes, their mean rolling radius, the efficiency of the driven
// differentials together, and the radius the driver's shift points use (per axle, then both axles).
struct CDriveLayout {
    bool driven[NUM_CORNERS] = {false, false, false, false};
    float drivenShare = 0.0f;  // 1 / number of driven wheels (a power of two)
    float meanRadius = 0.0f;   // mean rolling radius of the driven wheels, ft
    float diffEfficiency = 1.0f;
    float shiftRadius = 0.0f;     // ft
    double perShiftRadius = 0.0;  // its Reciprocal (Reciprocal.h)
};

class CTransmission {
public:
    CTransmission();
    ~CTransmission();

    // Marks every parameter unset.
    void Clear();
    // 16 when the number of gears is unset, 21 when one of the first n ratios is, then the gear
    // order (29..40), then 27 when the final drive is unset. The converter is not checked.
    BOOL Validate(short* code) const;
    // Each of the first n gears against its set neighbours, from the first gear.
    BOOL ValidateGearOrder(short* code) const;
    // Gear `gear` (0..5) with the ratio `ratio` against the nearest set gear on each side: a lower gear
    // must be at least 0.00999 higher (else 35 + gear), a higher gear at least 0.00999 lower (else
    // 29 + gear). The number of gears must be set.
    BOOL ValidateGearRatio(int gear, float ratio, short* code) const;

    // Eleven parameter lines: stall speed, torque multiplier, slippage, number of gears, six ratios,
    // final drive.
    void Write(FILE* file) const;
    void Read(FILE* file);

    CSimSpecFloat m_StallSpeed;        // rpm
    CSimSpecFloat m_TorqueMultiplier;  // converter torque multiplication
    CSimSpecFloat m_Slippage;          // %
    CSimSpecInt m_NumGears;
    CSimSpecFloat m_GearRatio[TRANS_MAX_GEARS];  // first gear first
    CSimSpecFloat m_AxleRatio;                   // final drive

    // Run preparation: coupling, layout, wiring of the differentials to the wheels' shafts, gearbox,
    // first gear engaged. engine must have had its InitRun; dt is the run's physics step (s). Returns
    // FALSE, and the run must not start, when a value the steps divide by would be zero or not finite:
    // the gear count or a used ratio unset, no final drive, a converter without its parameters, an
    // engine without inertia, a driven wheel without inertia, a shift time or accuracy that is not a
    // finite number, or a step that is not a positive finite number.
    BOOL InitRun(const CDrivetrainSetup& setup, const CEngine& engine, CWheel wheels[NUM_CORNERS], float dt);

    // One force evaluation: the engine's torque, the coupling, the gearbox, the driven differentials
    // and the free axle's spin.
    void Update(CEngine& engine, CWheel wheels[NUM_CORNERS], CDrivetrainStep& step);

    // TRUE when the run-time state holds only finite numbers; FiniteMarks gathers their marks (FiniteMark.h).
    BOOL IsStateFinite() const { return AreFinite(FiniteMarks()); }
    FiniteMarkBits FiniteMarks() const;

    // The differential the gearbox feeds.
    CDifferential& GetDrivenDiff();
    // Mean spin of the driven wheels as they handed it back, rad/s (per axle, then both, under
    // all-wheel drive).
    float GetDrivenSpeed() const;
    float GetTimeStep() const { return m_TimeStep; }

    // Run-time state.
    int m_DriveType = DRIVE_REAR;
    CDifferential m_Diff[TRANS_NUM_DIFFS];
    CGearbox m_Gearbox;
    CClutch m_Clutch;
    float m_CurOverallRatio = 0.0f;  // current gear ratio x final drive
    float m_CurI = 0.0f;             // inertia reflected from the engine side to the driven differential
    // Per gear: overall ratio; engine-side inertia; gear inertia (slug ft^2); efficiency.
    float m_OverallRatio[TRANS_MAX_GEARS] = {};
    float m_EngineSideI[TRANS_MAX_GEARS] = {};
    float m_GearI[TRANS_MAX_GEARS] = {};
    float m_GearEfficiency[TRANS_MAX_GEARS] = {};
    CDriveLayout m_Layout;

private:
    void InitLayout(const CWheel wheels[NUM_CORNERS]);

    float m_TimeStep = 0.0f;  // s
};

// Road speed in ft/s at an engine speed in a gear: tire radius (ft) x wheel speed (rad/s), with the
// wheel turning at rpm x 2 pi / 60 / (gear ratio x axle ratio). The tire diameter is in inches.
float CalcRoadSpeed(float gearRatio, float axleRatio, float rpm, float tireDiameter);
