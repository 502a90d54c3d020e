// Weather: air density and power correction against hand computations, the standard pressure by
// elevation, the check codes and the document block.
#include "Weather.h"

#include "shell/ErrorCode.h"
#include "TextFormFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only pressure, humidity and temperature vary between tests; a negative wind speed is a value
// Validate accepts.
void Fill(CWeather& w, float pressure, float humidity, float temperature)
{
    w.m_Pressure.SetValue(pressure);
    w.m_Humidity.SetValue(humidity);
    w.m_Elevation.SetValue(0);
    w.m_WindSpeed.SetValue(-5);
    w.m_WindDirection.SetValue(270);
    w.m_Temperature.SetValue(temperature);
}

}  // namespace

TEST(Weather, AirDensityAtStandardConditionsIsTheStandardAtmospheres)
{
    CWeather weather;
    // The values are 29.92 inHg, dry air and 59 F, the sea-level standard atmosphere.
    Fill(weather, 29.92f, 0, 59);
    // Standard atmosphere at sea level: 1.225 kg/m^3 = 0.0023769 slug/ft^3.
    EXPECT_NEAR(weather.GetAirDensity(), 0.0023769f, 0.0023769f * 0.005f);
    // 29.92 x 0.0228645 / (27 x 0.5555 + 273.15) = 0.6841058 / 288.1485
    EXPECT_NEAR(weather.GetAirDensity(), 0.00237414f, 1e-8f);

    // One degree warmer raises the absolute temperature in the divisor, so the density drops
    // slightly.
    weather.m_Temperature.SetValue(60);
    // 29.92 x 0.0228645 / 288.706
    EXPECT_NEAR(weather.GetAirDensity(), 0.0023696f, 1e-7f);
}

TEST(Weather, PowerCorrectionAgainstHandComputations)
{
    CWeather weather;
    // The reference conditions: 29.92 inHg of dry air at 68 F leave torques unchanged.
    Fill(weather, 29.92f, 0, 68);
    // CalcPowerCorrection returns true when it could compute, and stores the result for
    // GetPowerCorrection.
    EXPECT_TRUE(weather.CalcPowerCorrection());
    EXPECT_NEAR(weather.GetPowerCorrection(), 1.0f, 1e-6f);

    // 5000 ft (24.91 inHg), 90 F, 50 % humidity:
    //   vapour = 0.0652 x e^(0.0342 x 90) x 0.5 = 0.0652 x 21.7149 x 0.5 = 0.707907 inHg
    //   dry = 24.91 - 0.707907 = 24.202093 inHg
    //   divisor = sqrt((58 x 0.5555556 + 273) / 293) x 29.92 / 24.202093
    //           = sqrt(305.22222 / 293) x 1.236257 = 1.0206437 x 1.236257 = 1.261778
    Fill(weather, 24.91f, 50, 90);
    EXPECT_TRUE(weather.CalcPowerCorrection());
    EXPECT_NEAR(weather.GetPowerCorrection(), 1.261778f, 2e-5f);

    // Cold dense air gives more power: 20 F, dry, 30.5 inHg:
    //   sqrt((-12 x 0.5555556 + 273) / 293) x 29.92 / 30.5 = sqrt(266.33333 / 293) x 0.980984
    //   = 0.9534084 x 0.980984 = 0.935278
    Fill(weather, 30.5f, 0, 20);
    // The result below 1 comes from a divisor under 1: cold air and pressure above 29.92.
    weather.CalcPowerCorrection();
    EXPECT_NEAR(weather.GetPowerCorrection(), 0.935278f, 2e-5f);
}

TEST(Weather, AirWithoutDryAirIsRejectedInsteadOfDividingByIt)
{
    struct Case {
        float pressure, humidity, temperature;
    };
    // 180 F saturated: vapour = 0.0652 x e^6.156 = 30.7 inHg, above the pressure.
    const Case cases[] = {{0, 0, 68}, {29.92f, 100, 180}};
    for (const Case& c : cases) {
        CWeather weather;
        Fill(weather, c.pressure, c.humidity, c.temperature);
        short code = 0;
        EXPECT_FALSE(weather.Validate(&code)) << c.pressure << " inHg " << c.temperature << " F";
        // A valid pressure with no dry air gets the same code (73) as a missing pressure.
        EXPECT_EQ(code, 73);
        EXPECT_FALSE(weather.CalcPowerCorrection());
        // A refused computation leaves the correction at its neutral 1.0.
        EXPECT_EQ(weather.GetPowerCorrection(), 1.0f);
    }
}

TEST(Weather, StandardPressureByElevation)
{
    // At sea level the standard pressure is the polynomial's constant term.
    EXPECT_FLOAT_EQ(CalcStandardPressure(0), 29.919f);
    // 29.919 - 5.5 + 0.5 - 0.0125 - 0.000625 + 0.000625 - 0.00009375
    EXPECT_NEAR(CalcStandardPressure(5000), 24.906406f, 1e-5f);
    // 29.919 + 1.1 + 0.02 + 0.0001 - 0.000001 - 0.0000002 - 0.000000006
    EXPECT_NEAR(CalcStandardPressure(-1000), 31.039099f, 1e-5f);
}

TEST(Weather, ChecksInOrderWithTheWindSharingOneCode)
{
    struct Case {
        const char* what;
        // A plain pointer-to-member is enough here, since the weather has no array parameters.
        CSimSpecFloat CWeather::*param;
        short code;
    };
    const Case cases[] = {
        {"pressure", &CWeather::m_Pressure, 73},
        {"humidity", &CWeather::m_Humidity, 74},
        {"elevation", &CWeather::m_Elevation, 75},
        {"wind speed", &CWeather::m_WindSpeed, 76},
        {"wind direction", &CWeather::m_WindDirection, 76},
        {"temperature", &CWeather::m_Temperature, 77},
    };
    for (const Case& c : cases) {
        CWeather weather;
        Fill(weather, 29.92f, 40, 70);
        short code = 0;
        // This confirms the baseline passes, so the failure below comes only from the invalidated
        // parameter.
        EXPECT_TRUE(weather.Validate(&code));
        (weather.*c.param).Invalidate();
        EXPECT_FALSE(weather.Validate(&code)) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
    }
    // With nothing set, pressure is checked first and gives 73.
    CWeather weather;
    short code = 0;
    EXPECT_FALSE(weather.Validate(&code));
    EXPECT_EQ(code, 73);
}

TEST(Weather, AssignmentCopiesTheParametersOnly)
{
    CWeather hot;
    Fill(hot, 24.91f, 50, 90);
    hot.CalcPowerCorrection();
    CWeather copy;
    copy = hot;
    EXPECT_EQ(copy.m_Temperature.GetValue(), 90.0f);
    EXPECT_TRUE(copy.m_Humidity.IsValid());
    // The assignment copies parameters but not the computed correction: hot holds about 1.26,
    // while copy keeps the default 1.0.
    EXPECT_EQ(copy.GetPowerCorrection(), 1.0f);
}

TEST(Weather, BlockReadsBackWithElevationInEnglishUnits)
{
    CWeather weather;
    Fill(weather, 29.92f, 40, 70);
    weather.m_Elevation.SetValue(5000);
    weather.m_WindDirection.Invalidate();
    TextFormFile file;
    weather.Write(file.ForWriting());
    // Order: pressure, humidity, elevation in feet, wind speed, wind direction (flag 0, value
    // kept), temperature.
    EXPECT_EQ(file.Contents(), "1 29.920000\n1 40.000000\n1 5000.000000\n1 -5.000000\n0 270.000000\n1 70.000000\n");
    CWeather back;
    back.Read(file.ForReading());
    EXPECT_FLOAT_EQ(back.m_Pressure.GetValue(), 29.92f);
    EXPECT_EQ(back.m_Elevation.GetValue(), 5000.0f);
    EXPECT_FALSE(back.m_WindDirection.IsValid());
    short code = 0;
    EXPECT_FALSE(back.Validate(&code));
    EXPECT_EQ(code, 76);

    CString text;
    back.FormatPressure(text);
    // Pressure shows two decimals; humidity and temperature show one.
    EXPECT_STREQ(text, "29.92 inHg");
    back.FormatHumidity(text);
    EXPECT_STREQ(text, "40.0 %");
    back.FormatTemperature(text);
    EXPECT_STREQ(text, "70.0 f");
    back.m_Elevation.SetUnits(FALSE);
    back.m_Elevation.FormatValueWithUnits(text);
    // 5000 ft x 0.3048 = 1524.00 m, shown with two decimals.
    EXPECT_STREQ(text, "1524.00 m");
}

TEST(Weather, MalformedBlockGivesTheReadersCodes)
{
    auto read = [](FILE* f) {
        CWeather weather;
        weather.Read(f);
    };
    // Zero elevation and zero wind are accepted values.
    EXPECT_EQ(ReadErrorOf("1 29.92\n1 40\n1 0\n1 0\n1 0\n1 70\n", read), 0);
    // Without the temperature line the reader runs out of lines.
    EXPECT_EQ(ReadErrorOf("1 29.92\n1 40\n1 0\n1 0\n1 0\n", read), kErrorFileRead);
    // A direction of 360 is rejected, while 270 is read back elsewhere.
    EXPECT_EQ(ReadErrorOf("1 29.92\n1 40\n1 0\n1 0\n1 360\n1 70\n", read), kErrorFileValue);
    // A humidity of 140 % is rejected as a value.
    EXPECT_EQ(ReadErrorOf("1 29.92\n1 140\n1 0\n1 0\n1 0\n1 70\n", read), kErrorFileValue);
}
