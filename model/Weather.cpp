// Weather parameters, air density, power correction and the standard pressure by elevation.
#include "Weather.h"

#include "shell/Assert.h"
#include "RunMath.h"
#include "Units.h"

#include <cmath>

namespace {

// Validation codes.
const short kCodePressure = 73;
const short kCodeHumidity = 74;
const short kCodeElevation = 75;
const short kCodeWind = 76;
const short kCodeTemperature = 77;

// Air density = P x 0.0228645 / T(K): slug/ft^3 from inHg and kelvin.
const float kDensityPerInHgKelvin = 0.0228645f;
// Saturated vapour pressure = 0.0652 x e^(0.0342 x F), inHg.
const float kVapourPressureBase = 0.0652f;
const float kVapourPressureExponent = 0.0342f;
const float kE = 2.7182817f;
// The reference conditions of the power correction: 29.92 inHg of dry air at 293 K (68 F).
const float kReferencePressure = 29.92f;
const float kPerReferenceKelvin = 0.0034129692f;  // 1 / 293

}  // namespace

CWeather::CWeather()
    : m_Pressure("Barometric Pressure", UNIT_INHG, 0.0f, 100.0f, UNIT_INHG, 1.0f),
      m_Humidity("Humidity", UNIT_PERCENT, 0.0f, 100.0f, UNIT_PERCENT, 1.0f),
      m_Elevation("Elevation above Sea Level", UNIT_FT, -2000.0f, 30000.0f, UNIT_M, kMetresPerFoot),
      m_WindSpeed("Wind Speed", UNIT_MPH, -200.0f, 200.0f, UNIT_MPH, 1.0f),
      m_WindDirection("Wind Direction", UNIT_DEG, 0.0f, 359.0f, UNIT_DEG, 1.0f),
      m_Temperature("Temperature", UNIT_F, -50.0f, 180.0f, UNIT_F, 1.0f),
      m_PowerCorrection(1.0f)
{
}

CWeather::~CWeather() = default;

CWeather& CWeather::operator=(const CWeather& other)
{
    m_Pressure = other.m_Pressure;
    m_Humidity = other.m_Humidity;
    m_Elevation = other.m_Elevation;
    m_WindSpeed = other.m_WindSpeed;
    m_WindDirection = other.m_WindDirection;
    m_Temperature = other.m_Temperature;
    return *this;
}

void CWeather::Clear()
{
    m_Pressure.Invalidate();
    m_Humidity.Invalidate();
    m_Elevation.Invalidate();
    m_WindSpeed.Invalidate();
    m_WindDirection.Invalidate();
    m_Temperature.Invalidate();
}

BOOL CWeather::Validate(short* code) const
{
    const SimSpecCheck checks[] = {
        {m_Pressure, kCodePressure}, {m_Humidity, kCodeHumidity},  {m_Elevation, kCodeElevation},
        {m_WindSpeed, kCodeWind},    {m_WindDirection, kCodeWind}, {m_Temperature, kCodeTemperature},
    };
    if (!ValidateInOrder(checks, sizeof(checks) / sizeof(checks[0]), code))
        return FALSE;
    // The power correction divides by the dry-air pressure: a pressure at or below the vapour
    // pressure (0 inHg, or hot saturated air) cannot be run.
    if (!(DryAirPressure() > 0.0f)) {
        *code = kCodePressure;
        return FALSE;
    }
    return TRUE;
}

void CWeather::Write(FILE* file) const
{
    FAIL_IF(!file);
    m_Pressure.Write(file);
    m_Humidity.Write(file);
    m_Elevation.Write(file);
    m_WindSpeed.Write(file);
    m_WindDirection.Write(file);
    m_Temperature.Write(file);
}

void CWeather::Read(FILE* file)
{
    FAIL_IF(!file);
    m_Pressure.Read(file);
    m_Humidity.Read(file);
    m_Elevation.Read(file);
    m_WindSpeed.Read(file);
    m_WindDirection.Read(file);
    m_Temperature.Read(file);
}

float CWeather::GetAirDensity() const
{
    // Celsius as (F - 32) x 0.5555, kelvin with 273.15.
    float kelvin = (m_Temperature.GetValue() - 32.0f) * 0.5555f + 273.15f;
    return m_Pressure.GetValue() * kDensityPerInHgKelvin / kelvin;
}

float CWeather::DryAirPressure() const
{
    float fahrenheit = m_Temperature.GetValue();
    float vapour =
        kVapourPressureBase * RunMath::Pow(kE, kVapourPressureExponent * fahrenheit) * m_Humidity.GetValue() / 100.0f;
    return m_Pressure.GetValue() - vapour;
}

BOOL CWeather::CalcPowerCorrection()
{
    float dry = DryAirPressure();
    if (!(dry > 0.0f)) {
        m_PowerCorrection = 1.0f;
        return FALSE;
    }
    // divisor = sqrt(T / 293 K) x 29.92 / dry pressure, with Celsius as (F - 32) x 0.5555556 and
    // kelvin with 273.
    float kelvin = (m_Temperature.GetValue() - 32.0f) * 0.5555556f + 273.0f;
    m_PowerCorrection = std::sqrt(kelvin * kPerReferenceKelvin) * kReferencePressure / dry;
    return TRUE;
}

float CalcStandardPressure(float elevation)
{
    // P(h) = 29.919 - 0.0011 h + 2e-8 h^2 - 1e-13 h^3 - 1e-18 h^4 + 2e-22 h^5 - 6e-27 h^6, h in ft.
    const double coefficients[] = {29.919, -0.0011, 2e-8, -1e-13, -1e-18, 2e-22, -6e-27};
    double h = elevation;
    double pressure = 0.0;
    for (int i = 6; i >= 0; --i)
        pressure = pressure * h + coefficients[i];
    return static_cast<float>(pressure);
}
