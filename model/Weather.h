// The ambient conditions of a run: pressure, humidity, elevation, wind and temperature as typed
// parameters, with the air density for the aerodynamics and the engine power correction.
#pragma once

#include "SimSpec.h"

#include <cstdio>

class CWeather {
public:
    CWeather();
    ~CWeather();
    // Copies the six parameters, not the power correction.
    CWeather& operator=(const CWeather& other);

    // Marks the six parameters unset.
    void Clear();
    // First failure: pressure 73 (also when the air would hold no dry air at this humidity and
    // temperature), humidity 74, elevation 75, wind speed or direction 76, temperature 77.
    BOOL Validate(short* code) const;
    // Six parameter lines in member order.
    void Write(FILE* file) const;
    void Read(FILE* file);

    void FormatPressure(CString& out) const { m_Pressure.FormatValueWithUnits(out); }
    void FormatHumidity(CString& out) const { m_Humidity.FormatValueWithUnits(out); }
    void FormatTemperature(CString& out) const { m_Temperature.FormatValueWithUnits(out); }

    // Air density, slug/ft^3.
    float GetAirDensity() const;
    // Sets the divisor of the engine's torque for these conditions. Returns FALSE, and leaves the
    // divisor at 1, when the vapour pressure reaches the barometric pressure (no dry air to burn).
    BOOL CalcPowerCorrection();
    float GetPowerCorrection() const { return m_PowerCorrection; }

    CSimSpecFloat m_Pressure;       // inHg
    CSimSpecFloat m_Humidity;       // %
    CSimSpecFloat m_Elevation;      // ft
    CSimSpecFloat m_WindSpeed;      // mph
    CSimSpecFloat m_WindDirection;  // deg
    CSimSpecFloat m_Temperature;    // degrees Fahrenheit

private:
    // Pressure of the dry air, inHg: barometric pressure less the water vapour's.
    float DryAirPressure() const;

    float m_PowerCorrection;  // divides every torque read from the power curve
};

// The standard barometric pressure at an elevation in ft, inHg.
float CalcStandardPressure(float elevation);
