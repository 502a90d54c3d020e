// CAI and g_AI: the simulator's state during a lap run and after it (the car's situation on the track,
// the controls, the run-time components, lap bookkeeping, race-line tracking) and the ring of step
// records whose snapshots let the lap search go back in time.
#pragma once

#include "Aero.h"
#include "Axle.h"
#include "Corners.h"
#include "Drivetrain.h"
#include "Engine.h"
#include "MYMATH.h"
#include "Matrix.h"
#include "Results.h"
#include "RigidBody.h"
#include "Types.h"
#include "Wheel.h"

#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

// The platform's property headers (pulled in with the Windows headers) already declare a type named
// CAI; the simulator's class takes another name underneath and keeps its own in the code.
#ifdef _WIN32
#define CAI CSimulatorAI
#endif

struct CRunDocument;
class CTrack;
struct CTrackDivision;

const int AI_NUM_STEP_RECORDS = 30000;

struct CSituation {
    float distance = 0.0f;  // ft from the start line
    float lastlap_speed = 0.0f;
    float bestlap_speed = 0.0f;  // ft/s
    float Speed_avg = 0.0f;      // ft/s
    float MaxSpeed = 0.0f;       // ft/s
    float MaxRPM = 0.0f;
    float bestlap_time = 0.0f;  // s
    float lap_time = 0.0f;      // s
    float to_left = 0.0f;       // ft
    float to_right = 0.0f;      // ft
    float to_end = 0.0f;        // ft
    float from_start = 0.0f;    // ft
    float TargetSpeed = 0.0f;   // ft/s
    float Curvature = 0.0f;     // 1/ft
    float Fuel = 0.0f;
    float Steer = 0.0f;  // rad
    int seg_ID = 0;
    int last_seg = 0;
    int Start_Seg = 0;
    int CurSegment = 0;
    float SegmentTime = 0.0f;  // s
    // The segment the timed lap starts in, and the time of its part before the car first leaves it
    // (-1 while it has not): a segment that holds the start line is closed at the lap's end.
    int LapSegment = -1;
    float LapSegmentFirstPart = -1.0f;  // s
    // What rounding took off lap_time and SegmentTime at their last steps, s (AdvanceClock).
    float LapClockCarry = 0.0f;
    float SegmentClockCarry = 0.0f;
    float GearClockCarry[RESULTS_NUM_GEARS] = {};  // the same for the results' time in each gear
    CVector3 Pos;                                  // ft
    CVector3 Ang;                                  // roll, pitch, heading, rad
    CVector3 Vel;                                  // ft/s
    CVector3 AVel;
    float yaw_rate = 0.0f;  // rad/s
    float yaw = 0.0f;       // sideslip, rad
    int Laps = 0;
    int Done = 0;
};

struct CControls {
    float Throttle = 0.0f;  // 0..1
    float Brake = 0.0f;     // 0..1
    float Steer = 0.0f;     // -1..1 of the maximum steering angle
    int Gear = 0;           // 0 the first gear
};

// The run-time state of one corner's suspension, spring, damper, brake and tire.
struct CCornerSnapshot {
    CVector3 attachComp;
    float vertComp;
    float springComp, bumpStopComp, springForce;
    float damperComp, damperPrevComp, damperRate, damperForce;
    float brakePressure, brakeTq;
    float tireSteerAng, tireAngVel;
    CVector3 tireVel, tireIForce;
    // The tire's outputs of the last step: the grip limiter reads them before the tire runs again.
    CVector3 tireOForce;
    float tireSlipAng, tireSlipRatio, tireSlide, tireNormSlipA, tireNormSlipR;
    float tirePercentLon, tirePercentLat, tireSx, tireSy;
};

// What a step changes of the engine, the drivetrain's parts and the wheels. Their set-up stays as the run's
// start left it, and what a force evaluation computes before it reads it is left out: a snapshot holds
// state, not the model.
struct CEngineState {
    float rads, Tq;
};
struct CClutchState {
    int state;
    float timeToRelease, clutchRPM, outTq, engineSpeed;
};
struct CGearboxState {
    int gear;
    float outTq;
};
struct CDiffState {
    CShaftState in, feedBack;
};
struct CAxleState {
    float disp, force;
};
struct CWheelState {
    CVector3 forces;
    float rollRes, groundZ, spinTq, spinVel, axleFzBody;
    CShaftState in, feedBack;
};

// Everything a step changes, as one plain block: saving a step is a copy.
struct CModelSnapshot {
    CResultsSamplingState sampling;
    float timeInGear[RESULTS_NUM_GEARS];
    CRigidBodyState body;
    CVector3 bodyVel, bodyAcc;
    int raceLineHint, raceLineIndex;
    CSituation s;
    CControls control;
    int randomState;
    CEngineState engine;
    float curOverallRatio, curI;
    CClutchState clutch;
    CGearboxState gearbox;
    CDiffState diff[TRANS_NUM_DIFFS];
    CAxleState axle[NUM_AXLES];
    CWheelState wheel[NUM_CORNERS];
    CCornerSnapshot corner[NUM_CORNERS];
};
static_assert(std::is_trivially_copyable<CModelSnapshot>::value, "a snapshot is a plain copy");

struct CStepRecord {
    int valid;  // 1 when the snapshot is set
    float throttle;
    float brake;
    float offLine;  // ft from the race line after the record ran
    CModelSnapshot snapshot;
};

struct CSavedControls {
    float value[4];
};

class CAI {
public:
    CAI();
    ~CAI();
    CAI(const CAI&) = delete;
    CAI& operator=(const CAI&) = delete;

    void Init(CRunDocument* doc);
    void ResetRun();
    void InitConstants();
    void SetStartPosition();
    void UpdateDivisionPosition();
    // Division, distance and maxima at the body's state. At a step's start (`stepStart`) also the step's
    // events: segment changes and start-line crossings, written into the results, and the clocks advance by
    // one time step. The Runge-Kutta stages after the first only place the car at their trial states.
    void UpdateLap(bool stepStart);
    // The race line's unit tangents and chord lengths, one per point, for TrackRaceLine and the driver:
    // at run start, once the line is calculated.
    void InitRaceLineTangents();
    // Target speed and curvature of the race line at the car, searched from point `hint`; sets
    // m_RaceLineIndex.
    void TrackRaceLine(int hint, float* targetSpeed, float* curvature);
    // m_RollCosine, m_HeadingSine and m_HeadingCosine from the body's rotation.
    void TakeAttitudeTrig() { Body.rotPos.GetEulerTrig(&m_RollCosine, &m_HeadingSine, &m_HeadingCosine); }
    // Takes the memory of records first .. end-1 from the system now rather than as a run first reaches
    // them (a first touch of huge pages can stall for milliseconds while the system makes room for them).
    void TouchRing(int first, int end);
    void SaveStep(int i);
    void RestoreStep(int i);
    // The same for a record outside the ring.
    void SaveStepTo(CStepRecord& record);
    void RestoreStepFrom(const CStepRecord& record);
    // Everything a record holds but the body's motion and the results' sampling: the situation, the
    // controls and every component's state.
    void RestoreComponentsFrom(const CStepRecord& record);
    // Writes the simulator's state, the body's and the run's components' run-time values to the debug
    // log, one labelled value a line; the document's components only while a document is bound.
    void Dump() const;

    CSituation s;
    CControls Control;
    CRigidBody Body;                  // the car body
    float m_TimeStep = 0.001f;        // s
    float m_SimRate = 1.0f / 0.001f;  // Hz
    int m_RaceLineIndex = 0;          // the race-line point the car was last found at
    int m_RaceLineHint = 0;           // where the driver's next search along the race line starts
    CRandom m_Random;                 // the run's draws: the driver's shift points, the gearbox's missed shifts
    CRunDocument* m_pDoc = nullptr;
    CTrack* m_pTrack = nullptr;
    CRunDocument* m_pModelDoc = nullptr;
    float m_Weight = 0.0f, m_Mass = 0.0f;                               // lb, slug
    float m_CGHeight = 0.0f;                                            // ft
    float m_Wheelbase = 0.0f, m_FrontTrack = 0.0f, m_RearTrack = 0.0f;  // ft
    float m_MaxSteer = 0.0f;                                            // rad
    double m_PerMaxSteer = 0.0;  // its Reciprocal (Reciprocal.h), which the driver divides by
    float m_WindSpeed = 0.0f, m_WindDirection = 0.0f;
    float m_FrontalArea = 0.0f, m_DragCoeff = 0.0f;
    CVector3 m_BodyVel;  // ft/s, body axes
    CVector3 m_BodyAcc;  // velocity increment of the last step, body axes
    // Cosine of the body's roll and sine and cosine of its heading, taken from the rotation that s.Ang
    // came from (TakeAttitudeTrig) wherever the body is placed, stepped or restored: the step reads
    // these instead of working them out of the angles.
    float m_RollCosine = 1.0f, m_HeadingSine = 0.0f, m_HeadingCosine = 1.0f;
    CEngine m_Engine;
    CWheel m_Wheel[NUM_CORNERS];
    CAxle m_Axle[NUM_AXLES];
    CAero m_Aero;
    CWing m_Wing[NUM_AXLES];
    float m_PeakPowerRPM = 0.0f, m_PeakTorqueRPM = 0.0f, m_PeakPower = 0.0f, m_PeakTorque = 0.0f;
    struct FreeRing {
        void operator()(CStepRecord* p) const;
    };
    // The ring of step records, zeroed when allocated; records from m_RecordsInUse on are empty (they hold
    // no snapshot, and controls only once the run is about to reach them: until then all zero).
    std::unique_ptr<CStepRecord[], FreeRing> m_StepLog;
    int m_RecordsInUse = 0;
    std::unique_ptr<CSavedControls[]> m_SavedControls;
    // Per race-line point, the unit chord from the point before to the point after (InitRaceLineTangents).
    std::vector<float> m_LineTangentX, m_LineTangentY;
    // Per race-line point, the length of the chord to the point after (InitRaceLineTangents).
    std::vector<float> m_LineChordLength;

private:
    // What UpdateDivisionPosition works out of the car's division and the next one alone, kept while the
    // car stays in the division (a new run starts it afresh: the track may have changed).
    struct DivisionFrame {
        const CTrackDivision* division = nullptr;  // the division it belongs to
        float ux = 0.0f, uy = 0.0f, x1 = 0.0f, y1 = 0.0f, width = 0.0f;
        float length = 0.0f;                             // the division's length along its direction
        float firstDot = 0.0f, firstCross = 0.0f;        // the division's far edge against its direction
        float nextDot = 0.0f, nextCross = 0.0f;          // the same for the next division's, less the length
        double perFirstCross = 0.0, perNextCross = 0.0;  // the two crosses' Reciprocals (Reciprocal.h)
    };
    const DivisionFrame& FrameOfDivision();
    DivisionFrame m_DivisionFrame;

    void RestoreParts(const CModelSnapshot& snap);
    void FindSegment();
    // segmentChanged: the car passed into another track segment on this step.
    void CrossStartLine(bool segmentChanged);
    // The timed lap begins in, and ends by closing, the segment that holds the start line.
    void OpenLapSegment(float overshoot, bool segmentChanged);
    void CloseLapSegment(float overshoot, bool segmentChanged);
};

// The program's lap run (DefaultRun() in RunContext.h): its simulator, body, race-line place and step.
extern CAI& g_AI;
extern CRigidBody& Body;
extern int& g_RaceLineIndex;
extern int& g_RaceLineHint;
extern float& g_TimeStep;  // s
extern float& g_SimRate;   // Hz
