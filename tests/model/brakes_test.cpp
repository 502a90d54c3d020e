// Disk brakes and the brake system: derived disk values and torque against hand calculations, the
// pedal split by the bias, assignment and the text blocks.
#include "Brakes.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "TextBlockFile.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
}

TEST(Brake, DefaultDiskValues)
{
    const CBrake brake;
    // Radius in feet is half the diameter in inches over 12: a 10 in disk gives 10 / 24 = 0.41667
    // ft.
    EXPECT_NEAR(brake.m_Radius, 10.0 / 24.0, 1e-6);                                  // ft
    // Radius × pad area in sq ft × friction × 2 faces: 0.41667 × 0.022222 × 0.3 × 2 = 0.0055556.
    EXPECT_NEAR(brake.m_TorqueFactor, 10.0 / 24.0 * 3.2 / 144.0 * 0.3 * 2.0, 1e-8);  // 0.005556 ft^3
    // Solid steel cylinder: pi r^2 t x 172.8 lb/ft^3 / 32.17 ft/s^2.
    const double mass = kPiDouble * std::pow(10.0 / 24.0, 2) * (0.98 / 12.0) * 172.8 / 32.17;
    // The default thickness is 0.98 in. π × 0.17361 × 0.081667 × 172.8 / 32.17 = 0.23926 slug.
    EXPECT_NEAR(brake.m_Mass, mass, 1e-5);
    EXPECT_NEAR(brake.m_Mass, 0.239, 1e-3);
    // A solid disk: ½ m r² = 0.5 × 0.23926 × 0.17361 = 0.020769 slug-ft².
    EXPECT_NEAR(brake.m_Inertia, 0.5 * mass * std::pow(10.0 / 24.0, 2), 1e-6);
    EXPECT_NEAR(brake.m_Inertia, 0.0208, 1e-4);
    // A new brake has no pressure and no torque until a pedal is applied.
    EXPECT_EQ(brake.m_Pressure, 0.0f);
    EXPECT_EQ(brake.m_Tq, 0.0f);
}

TEST(Brake, TorqueIsPressureTimesPadAreaFrictionBothFacesAndRadius)
{
    // 100 psi on 3.2 sq in pads: 320 lb per face, x 0.3 friction x 2 faces = 192 lb at a 5 in
    // radius = 960 lb-in = 80 lb-ft.
    CBrake brake;
    brake.m_Diameter = 10.0f;
    brake.m_PadArea = 3.2f;
    brake.m_Friction = 0.3f;
    // Init derives radius, torque factor, mass and inertia from the four inputs. UpdateTorque uses
    // the torque factor, so Init must run after any of them changes.
    brake.Init();
    brake.m_Pressure = 100.0f * 144.0f;  // lb/sq ft
    brake.UpdateTorque();
    EXPECT_NEAR(brake.m_Tq, 80.0f, 1e-3);

    // 800 psi, 12 in disk, 4 sq in pads, friction 0.45: 800 x 4 x 0.45 x 2 x 6 in / 12 = 1440 lb-ft.
    brake.m_Diameter = 12.0f;
    brake.m_PadArea = 4.0f;
    brake.m_Friction = 0.45f;
    // Without this Init the torque would still use the 10 in disk's factor. The new factor is 0.5
    // × 4 / 144 × 0.45 × 2 = 0.0125, and 115200 × 0.0125 = 1440.
    brake.Init();
    brake.m_Pressure = 800.0f * 144.0f;
    brake.UpdateTorque();
    EXPECT_NEAR(brake.m_Tq, 1440.0f, 1e-2);
}

TEST(Brake, ReadingAndAssignmentLeaveTheDerivedValuesToInit)
{
    CBrake source;
    source.m_Diameter = 13.0f;
    source.m_Thickness = 1.25f;
    source.m_PadArea = 5.0f;
    source.m_Friction = 0.4f;
    source.m_Pressure = 1000.0f;

    CBrake target;
    target.m_Pressure = 5.0f;
    // Assignment copies the four inputs only: the target keeps its own pressure of 5 and its
    // default radius.
    target = source;
    EXPECT_EQ(target.m_Diameter, 13.0f);
    EXPECT_EQ(target.m_Thickness, 1.25f);
    EXPECT_EQ(target.m_PadArea, 5.0f);
    EXPECT_EQ(target.m_Friction, 0.4f);
    EXPECT_EQ(target.m_Pressure, 5.0f);
    EXPECT_NEAR(target.m_Radius, 10.0 / 24.0, 1e-6);  // until Init
    target.Init();
    EXPECT_NEAR(target.m_Radius, 13.0 / 24.0, 1e-6);

    // Copy construction differs from assignment: it gives the 13 in radius at once and starts the
    // pressure at zero.
    const CBrake copy(source);
    EXPECT_NEAR(copy.m_Radius, 13.0 / 24.0, 1e-6);
    EXPECT_EQ(copy.m_Pressure, 0.0f);
}

TEST(Brake, CapacityIsAQuarterOfTheGainTimesTheFactorOverTheRadius)
{
    CBrake brake;
    // 0.25 x 626550 x (3.2 / 144 x 0.3 x 2) = 2088.5 lb.
    EXPECT_NEAR(brake.GetCapacity(626550.0f), 2088.5, 0.1);
    // A zero diameter makes both the radius and the factor zero; the capacity must come out 0, not
    // NaN.
    brake.m_Diameter = 0.0f;
    brake.Init();
    EXPECT_EQ(brake.m_TorqueFactor, 0.0f);
    EXPECT_EQ(brake.GetCapacity(626550.0f), 0.0f);  // no disk, no capacity (and no 0 / 0)
}

TEST(BrakeValidate, EachValueIsCheckedAtItsInclusiveBounds)
{
    // The tire page's disk and pad limits, the set-up dialog's bias and 100 to 10000 psi of pedal gain.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        bool brakeSystem;
        // Captureless lambdas convert to this function pointer. Each one returns the one field
        // that a case probes.
        float* (*member)(CBrake&, CBrakeSystem&);
        int field;
        float lo, hi;
    } cases[] = {
        {"disk diameter", false, [](CBrake& b, CBrakeSystem&) { return &b.m_Diameter; }, 0, 5.0f, 15.0f},
        {"disk thickness", false, [](CBrake& b, CBrakeSystem&) { return &b.m_Thickness; }, 1, 0.25f, 2.0f},
        {"pad area", false, [](CBrake& b, CBrakeSystem&) { return &b.m_PadArea; }, 2, 2.5f, 20.0f},
        {"friction", false, [](CBrake& b, CBrakeSystem&) { return &b.m_Friction; }, 3, 0.2f, 0.7f},
        {"bias", true, [](CBrake&, CBrakeSystem& s) { return &s.m_Bias; }, 0, 0.2f, 0.8f},
        {"pedal gain", true, [](CBrake&, CBrakeSystem& s) { return &s.m_PedalGain; }, 1, 14400.0f, 1440000.0f},
    };
    for (const Case& c : cases) {
        const struct {
            float value;
            bool valid;
        } probes[] = {{c.lo, true},
                      {c.hi, true},
                      {std::nextafter(c.lo, -1.0e30f), false},
                      {std::nextafter(c.hi, 1.0e30f), false},
                      {1.0e20f, false},
                      {0.0f, false},
                      {nan, false}};
        for (const auto& probe : probes) {
            CBrake brake;
            CBrakeSystem system;
            *c.member(brake, system) = probe.value;
            // 42 and -1 show that a passing check writes neither output; a failing one writes 115
            // and the field's index.
            short code = 42;
            int field = -1;
            const BOOL valid = c.brakeSystem ? system.Validate(&code, &field) : brake.Validate(&code, &field);
            EXPECT_EQ(valid, probe.valid ? TRUE : FALSE) << c.what << " " << probe.value;
            EXPECT_EQ(code, probe.valid ? 42 : 115) << c.what << " " << probe.value;
            EXPECT_EQ(field, probe.valid ? -1 : c.field) << c.what << " " << probe.value;
        }
    }
    const CBrake brake;
    const CBrakeSystem system;
    short code = 0;
    // The field pointer is left out here, so Validate takes the code alone.
    EXPECT_TRUE(brake.Validate(&code)) << "the defaults";
    EXPECT_TRUE(system.Validate(&code)) << "the defaults";
}

TEST(BrakeSystem, FullPedalSplitsTheGainByTheBias)
{
    const CBrakeSystem system;
    CBrake brakes[NUM_CORNERS];
    // The default gain of 626550 lb/sq ft is split 0.6 to the front: 375930 front and 250620 rear,
    // the same on both sides of an axle.
    system.ApplyPedal(1.0f, brakes);
    EXPECT_NEAR(brakes[LF].m_Pressure, 375930.0f, 0.1f);
    EXPECT_NEAR(brakes[RF].m_Pressure, 375930.0f, 0.1f);
    EXPECT_NEAR(brakes[LR].m_Pressure, 250620.0f, 0.1f);
    EXPECT_NEAR(brakes[RR].m_Pressure, 250620.0f, 0.1f);
    for (CBrake& brake : brakes)
        brake.UpdateTorque();
    // 375930 × 0.0055556 = 2088.5 lb-ft, the same figure GetCapacity gave.
    EXPECT_NEAR(brakes[LF].m_Tq, 2088.5f, 0.1f);
    // 250620 × 0.0055556 = 1392.3 lb-ft.
    EXPECT_NEAR(brakes[RR].m_Tq, 250620.0 * 10.0 / 24.0 * 3.2 / 144.0 * 0.3 * 2.0, 0.1);
}

TEST(BrakeSystem, PressureFollowsTheCommandAndTheBias)
{
    struct Case {
        float bias, command, front, rear;
    };
    // Front is gain × bias × command and rear is gain × (1 − bias) × command: 1000 × 0.8 × 0.25 =
    // 200 and 1000 × 0.2 × 0.25 = 50. ApplyPedal takes biases of 0 and 1 even though Validate
    // bounds the bias to 0.2–0.8.
    const Case cases[] = {
        {1.0f, 1.0f, 1000.0f, 0.0f},  // all to the front
        {0.0f, 1.0f, 0.0f, 1000.0f}, {0.5f, 0.5f, 250.0f, 250.0f},
        {0.6f, 0.0f, 0.0f, 0.0f},    {0.8f, 0.25f, 200.0f, 50.0f},
    };
    for (const Case& c : cases) {
        CBrakeSystem system;
        system.m_Bias = c.bias;
        system.m_PedalGain = 1000.0f;
        CBrake brakes[NUM_CORNERS];
        system.ApplyPedal(c.command, brakes);
        EXPECT_FLOAT_EQ(brakes[LF].m_Pressure, c.front) << c.bias << " " << c.command;
        EXPECT_FLOAT_EQ(brakes[RF].m_Pressure, c.front) << c.bias << " " << c.command;
        EXPECT_FLOAT_EQ(brakes[LR].m_Pressure, c.rear) << c.bias << " " << c.command;
        EXPECT_FLOAT_EQ(brakes[RR].m_Pressure, c.rear) << c.bias << " " << c.command;
    }
}

TEST(BrakeText, BrakeAndSystemBlocksWriteAndReadBack)
{
    CBrake brake;
    brake.m_Diameter = 11.75f;
    brake.m_Thickness = 1.25f;
    brake.m_PadArea = 4.5f;
    brake.m_Friction = 0.42f;
    CBrakeSystem system;
    system.m_Bias = 0.55f;
    system.m_PedalGain = 500000.0f;

    TextBlockFile file;
    brake.Write(file.Stream());
    system.Write(file.Stream());
    // One value a line, written with %f: the brake's diameter, thickness, pad area and friction,
    // then the system's bias and gain.
    EXPECT_EQ(file.Contents(), "11.750000\n1.250000\n4.500000\n0.420000\n0.550000\n500000.000000\n");

    CBrake readBrake;
    CBrakeSystem readSystem;
    readBrake.Read(file.Stream());
    readSystem.Read(file.Stream());
    // Reading back in the same order uses up exactly what was written.
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(readBrake.m_Diameter, 11.75f);
    EXPECT_EQ(readBrake.m_Thickness, 1.25f);
    EXPECT_EQ(readBrake.m_PadArea, 4.5f);
    EXPECT_EQ(readBrake.m_Friction, 0.42f);
    EXPECT_NEAR(readBrake.m_Radius, 10.0 / 24.0, 1e-6);  // reading does not call Init
    EXPECT_EQ(readSystem.m_Bias, 0.55f);
    EXPECT_EQ(readSystem.m_PedalGain, 500000.0f);
}

TEST(BrakeText, AMalformedBlockThrowsTheReadOrValueCode)
{
    struct Case {
        const char* what;
        const char* text;
        bool system;
        ErrorCode code;
    };
    // A missing line or a word gives the read code; a number that parses but overflows a float
    // gives the value code.
    const Case cases[] = {
        {"brake cut after three lines", "10\n0.98\n3.2\n", false, kErrorFileRead},
        {"brake with a word for the friction", "10\n0.98\n3.2\nhigh\n", false, kErrorFileRead},
        {"brake with a diameter beyond the float range", "1e39\n0.98\n3.2\n0.3\n", false, kErrorFileValue},
        {"system without its gain", "0.6\n", true, kErrorFileRead},
        {"system with a word for the bias", "front\n626550\n", true, kErrorFileRead},
    };
    for (const Case& c : cases) {
        TextBlockFile file(c.text);
        CBrake brake;
        CBrakeSystem system;
        try {
            if (c.system)
                system.Read(file.Stream());
            else
                brake.Read(file.Stream());
            ADD_FAILURE() << c.what << ": no error";
        } catch (ErrorCode code) {
            EXPECT_EQ(code, c.code) << c.what;
        }
    }
}

TEST(BrakeText, AFailedWriteThrowsTheWriteCode)
{
    for (bool system : {false, true}) {
        TextBlockFile file;
        try {
            if (system)
                CBrakeSystem().Write(file.ReopenReadOnly());
            else
                CBrake().Write(file.ReopenReadOnly());
            ADD_FAILURE() << "no error";
        } catch (ErrorCode code) {
            EXPECT_EQ(code, kErrorFileWrite);
        }
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(BrakeTextDeathTest, ANullStreamEndsTheProgram)
{
    CBrake brake;
    CBrakeSystem system;
    // Only the low eight bits of an exit status reach the parent process on POSIX, so the assert's
    // exit code is masked to match.
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    // The assert message must name Brakes.cpp on stderr, which shows the assert fired in the brake
    // code itself.
    EXPECT_EXIT(brake.Write(nullptr), assertExit, "Brakes.cpp");
    EXPECT_EXIT(brake.Read(nullptr), assertExit, "Brakes.cpp");
    EXPECT_EXIT(system.Write(nullptr), assertExit, "Brakes.cpp");
    EXPECT_EXIT(system.Read(nullptr), assertExit, "Brakes.cpp");
}
#endif
