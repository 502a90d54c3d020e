// CCarData: the car a vehicle document describes and a lap run drives (its components and the run
// options). A document holds one; a run copies it whole at its start, because the run keeps its own
// state in the components (spring compressions, brake pressures, the gear).
#pragma once

#include "PowerCurve.h"
#include "Steer.h"
#include "Suspension.h"
#include "Track.h"
#include "Transmission.h"
#include "Vehicle.h"
#include "Weather.h"

struct CCarData {
    CVehicle m_Vehicle;
    CTrack m_Track;
    CSuspension m_Suspension;
    CSteer m_Steer;
    CPowerCurve m_PowerCurve;
    CTransmission m_Transmission;
    CWeather m_Weather;

    // Run options.
    int m_SaveByInterval = 1;
    float m_SaveInterval = 0.01f;  // s
    int m_SaveByDistance = 0;
    float m_SaveDistance = 10.0f;  // ft
    int m_SimOptimization = 0;
    int m_UseRK4 = 0;
    float m_MaxBodyRoll = 0.5235988f;  // rad
    float m_RearSlipLimit = 0.0f;
    float m_YawLimit = 0.0f;      // rad
    float m_MaxOffLine = 10.0f;   // ft
    float m_YawTolerance = 0.8f;  // 0..1
    float m_SimRate = 1000.0f;    // Hz
    int m_RunThreads = 1;         // threads a run uses, 1..kMaxRunThreads (SimSpeculation.h)
};
