// CRaceLineCar: what the race line needs to know of the car (grip, power, mass, drag, rollover
// geometry), as plain figures, and how they are taken from the document's components.
#pragma once

class CPowerCurve;
class CSuspension;
class CVehicle;
class CWeather;

struct CRaceLineCar {
    float maxLatPeak;   // largest lateral peak friction coefficient of the four tires
    float peakPowerHp;  // engine peak power, hp (not positive: unknown)
    float mass;         // slug
    float frontTrack;   // in
    float rearTrack;    // in
    float cgHeight;     // in above the ground
    float dragFactor;   // body drag, lb per (ft/s)^2: 1/2 rho Cd A
};

// The figures from the vehicle body, the four tires, the power curve's peak and the air of the weather.
CRaceLineCar RaceLineCarFromComponents(const CVehicle& vehicle, const CSuspension& suspension,
                                       const CPowerCurve& powerCurve, const CWeather& weather);
