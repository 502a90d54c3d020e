/*
 * Builds the car specification entries: each choice takes option numbers from 1 to its last, and
 * each float a unit, bounds, a display unit and a factor.
 */
#include "CarSpecs.h"

CCarSpecs::CCarSpecs()
    : m_VehicleType("Vehicle Type", 1, 60),
      m_SuspensionType("Suspension Type", 1, 16),
      m_EngineType("Engine Type", 1, 26),
      m_EngineDisplacement("Engine Displacement Volume", UNIT_CI, 5.0f, 1500.0f, UNIT_CC, 16.38706f),
      m_TransmissionType("Transmission Type", 1, 71),
      m_CouplingType("Transmission Coupling Type", 1, 9),
      m_DriveType("Drive Type", 1, 2),
      m_DrivingStyle("Driving Style", 1, 4),
      m_ShiftTime("Shift Time", UNIT_SECS, 0.0f, 9.999f, UNIT_SECS, 1.0f),
      m_SteerTime("Steer Time", UNIT_DEG_PER_SEC, 100.0f, 359.9f, UNIT_DEG_PER_SEC, 1.0f),
      m_ShiftAccuracy("Percentage of time the driver shifts correctly", UNIT_PERCENT, 40.0f, 100.0f, UNIT_PERCENT,
                      1.0f),
      m_ShiftError("Range of RPM erorr on a missed shift", UNIT_RPM, 10.0f, 1000.0f, UNIT_RPM, 1.0f),
      m_WeatherConditions("Weather Conditions", 1, 8)
{
}
