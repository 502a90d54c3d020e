// CCarSpecs: the typed parameters that name a car's component choices and its driver: the entries the
// presets set, with their names, units and limits defined here once.
#pragma once

#include "SimSpec.h"

struct CCarSpecs {
    CCarSpecs();

    CSimSpecChoice m_VehicleType;
    CSimSpecChoice m_SuspensionType;
    CSimSpecChoice m_EngineType;         // 26: custom
    CSimSpecFloat m_EngineDisplacement;  // cubic inches
    CSimSpecChoice m_TransmissionType;
    CSimSpecChoice m_CouplingType;  // 1: the clutch, the others torque converters
    CSimSpecChoice m_DriveType;     // 1 rear, 2 front
    CSimSpecChoice m_DrivingStyle;  // 4: custom
    CSimSpecFloat m_ShiftTime;      // s
    CSimSpecFloat m_SteerTime;      // deg/s
    CSimSpecFloat m_ShiftAccuracy;  // %
    CSimSpecFloat m_ShiftError;     // rpm
    CSimSpecChoice m_WeatherConditions;
};
