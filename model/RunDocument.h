// CRunDocument: the model side of the document a lap run reads: the car's components, its track and
// race line, the engine and driver values, and the run options with their defaults.
#pragma once

#include "PowerCurve.h"
#include "RaceLine.h"
#include "Results.h"
#include "Steer.h"
#include "Suspension.h"
#include "Track.h"
#include "Transmission.h"
#include "Vehicle.h"
#include "Weather.h"

struct CRunDocument {
    CVehicle m_Vehicle;
    CTrack m_Track;
    CRaceLine m_RaceLine;
    CSuspension m_Suspension;
    CSteer m_Steer;
    CPowerCurve m_PowerCurve;
    CTransmission m_Transmission;
    CWeather m_Weather;
    CResults m_Results;

    int m_DriveType = 1;      // "Drive Type" entry: 1 rear, 2 front, 3 all wheels
    int m_CouplingType = 1;   // "Transmission Coupling Type" entry: 1 the clutch
    float m_EngineDisplacement = 200.0f;  // cubic inches
    float m_RedlineRPM = 6000.0f;
    float m_ShiftTime = 0.25f;       // s
    float m_SteerTime = 240.0f;      // deg/s
    float m_ShiftAccuracy = 100.0f;  // %
    float m_ShiftError = 100.0f;     // rpm

    // Run options.
    int m_SaveByInterval = 1;
    float m_SaveInterval = 0.01f;   // s
    int m_SaveByDistance = 0;
    float m_SaveDistance = 10.0f;   // ft
    int m_SimOptimization = 0;
    int m_UseRK4 = 0;
    float m_MaxBodyRoll = 0.5235988f;  // rad
    float m_RearSlipLimit = 0.0f;
    float m_YawLimit = 0.0f;           // rad
    float m_MaxOffLine = 10.0f;        // ft
    float m_YawTolerance = 0.8f;
    float m_SimRate = 1000.0f;         // Hz
};

// The preset rows a run document is built from (command ids of model/Presets.h).
struct CRunPresetIds {
    int vehicle = 33578;     // "Formula 1"
    int suspension = 33963;  // "Open Race with 50/50"
    int engine = 33474;      // "Formula 1--Race"
    int transmission = 33640;
    int coupling = 33380;    // the clutch
    int axle = 33390;
    int style = 33440;
    int weather = 33430;
};

// Fills the document from the rows (the redline at the engine curve's largest speed, the highest a
// document accepts) and reads the track file (none when the path is null); returns the track reader's
// code (0 on success).
int ApplyRunPresets(CRunDocument& doc, const CRunPresetIds& ids, const char* trackPath);
