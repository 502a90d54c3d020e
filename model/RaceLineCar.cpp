// The race line's view of the car, taken from the components.
#include "RaceLineCar.h"

#include "Aero.h"
#include "PowerCurve.h"
#include "Suspension.h"
#include "Units.h"
#include "Vehicle.h"
#include "Weather.h"

CRaceLineCar RaceLineCarFromComponents(const CVehicle& vehicle, const CSuspension& suspension,
                                       const CPowerCurve& powerCurve, const CWeather& weather)
{
    CRaceLineCar car;
    car.maxLatPeak = suspension.m_Tires[0].m_LatPeak;
    for (int c = 1; c < NUM_CORNERS; ++c)
        if (suspension.m_Tires[c].m_LatPeak > car.maxLatPeak)
            car.maxLatPeak = suspension.m_Tires[c].m_LatPeak;
    car.peakPowerHp = powerCurve.m_PeakPower.IsValid() ? powerCurve.m_PeakPower.GetValue() : 0.0f;
    car.mass = vehicle.m_Weight.GetValue() / kGravity;
    car.frontTrack = vehicle.m_FrontTrack.GetValue();
    car.rearTrack = vehicle.m_RearTrack.GetValue();
    car.cgHeight = vehicle.m_CGHeight.GetValue();

    // The body's drag factor as the run sets it up; the wings' positions do not matter to it.
    CAero aero;
    CWing wings[NUM_AXLES];
    const CVector3 attach[NUM_CORNERS] = {kZeroVector3, kZeroVector3, kZeroVector3, kZeroVector3};
    aero.InitRun(vehicle, weather, attach, wings);
    car.dragFactor = aero.dragFactor;
    return car;
}
