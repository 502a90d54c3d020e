// The component catalogues: the rows as listed, each row applied to a corner or axle with every value
// landing in its own parameter, the parts a row leaves alone, and every row giving a part that passes
// its check.
#include "Catalogues.h"

#include "Suspension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Every table ends with "Custom" and numbers its rows by position.
template <typename Entry, int N>
void ExpectNumberedWithCustomLast(const Entry (&table)[N])
{
    // A row's index must equal its position, and only the last row may be named "Custom".
    for (int i = 0; i < N; ++i) {
        EXPECT_EQ(i, table[i].index) << table[i].name;
        EXPECT_EQ(i == N - 1, std::strcmp(table[i].name, "Custom") == 0) << i;
    }
}

TEST(Catalogues, RowsAreNumberedByPositionAndEndWithCustom)
{
    // All five tables are checked by the same template, which takes each table's size from its
    // array type.
    ExpectNumberedWithCustomLast(g_SpringCatalog);
    ExpectNumberedWithCustomLast(g_DamperCatalog);
    ExpectNumberedWithCustomLast(g_GeometryCatalog);
    ExpectNumberedWithCustomLast(g_TireCatalog);
    ExpectNumberedWithCustomLast(g_RollbarCatalog);
}

TEST(SpringCatalog, EachRateIsTheNumberInItsName)
{
    // Custom is skipped, since it has no rate in its name. Every other rate must be strictly above
    // the rate of the row before it.
    for (int row = 0; row < SPRING_CATALOG_SIZE - 1; ++row) {
        char name[16];
        // "%.0flb" turns a rate of 200 into "200lb", which must equal the row's name.
        std::snprintf(name, sizeof name, "%.0flb", g_SpringCatalog[row].rate);
        EXPECT_STREQ(name, g_SpringCatalog[row].name);
        if (row > 0) {
            EXPECT_GT(g_SpringCatalog[row].rate, g_SpringCatalog[row - 1].rate);
        }
    }
    EXPECT_EQ(600.0f, g_SpringCatalog[30].rate);
    EXPECT_EQ(850.0f, g_SpringCatalog[35].rate);
}

TEST(GeometryCatalog, TheConnectingPointGivesTheMotionRatioInTheName)
{
    for (int row = 0; row < GEOMETRY_CATALOG_SIZE - 1; ++row) {
        const GeometryCatalogEntry& g = g_GeometryCatalog[row];
        const std::string name = g.name;
        // The name ends in the ratio after "- ". For "Race - .75 MR", stof reads ".75" and stops
        // at the space; spring D2 / D1 is 9 / 12 = 0.75.
        const float named = std::stof(name.substr(name.find("- ") + 2));
        EXPECT_NEAR(named, g.springD2 / g.springD1, 0.01f) << g.name;
        // The damper is mounted at the same point as the spring in every row.
        EXPECT_EQ(g.springD2, g.damperD2) << g.name;
        // Maximum travel is 16 for rows 0–3, 12 for rows 4–7 and 10 for all the rest.
        EXPECT_EQ(row < 4 ? 16.0f : row < 8 ? 12.0f : 10.0f, g.maxTravel) << g.name;
    }
}

// The rows whose size, width and grips are given as measured.
struct TireRow {
    int row;
    const char* name;
    float diameter, width, latGrip, lonGrip;
};

// Street rows run from 0 to 27, performance rows from 28 to 97 and race rows from 98 to 156. Each
// family's first and last rows are included.
const TireRow kMeasuredTires[] = {
    {0, "Street - 175/70R13", 22.6f, 6.9f, 0.80f, 0.80f},
    {27, "Street - 235/75R15", 28.8f, 9.4f, 0.85f, 0.85f},
    {28, "Perf. - 175/60R13", 21.4f, 6.9f, 1.05f, 1.03f},
    {97, "Perf. - 345/30ZR19", 27.4f, 13.6f, 1.17f, 1.17f},
    {98, "Race - 18.0 x 6.5-10", 18.0f, 7.4f, 1.40f, 1.35f},
    {112, "Race - 23.0 x 13.0-13", 23.0f, 16.1f, 1.51f, 1.41f},
    {135, "Race - 30.0 x 17.0-15", 33.1f, 21.8f, 1.59f, 1.57f},
    {156, "Race - 27.5 x 7.5-19", 27.7f, 5.7f, 1.41f, 1.37f},
};

TEST(TireCatalog, MeasuredRowsApplyByMeaning)
{
    for (const TireRow& expected : kMeasuredTires) {
        CSuspension suspension;
        ApplyTireCatalogEntry(suspension, LR, expected.row);
        const CTire& tire = suspension.m_Tires[LR];
        EXPECT_STREQ(expected.name, g_TireCatalog[expected.row].name);
        EXPECT_FLOAT_EQ(expected.diameter, tire.m_Diameter) << expected.name;
        EXPECT_FLOAT_EQ(expected.width, tire.m_Width) << expected.name;
        EXPECT_FLOAT_EQ(expected.latGrip, tire.m_LatPeak) << expected.name;
        EXPECT_FLOAT_EQ(expected.lonGrip, tire.m_LonPeak) << expected.name;
        // Applying a row records it as the corner's tire preset.
        EXPECT_EQ(expected.row, suspension.m_TirePreset[LR]);
    }
}

// The seven values every row of a family shares, and the family's ranges of the four that vary.
struct TireFamily {
    int first, last;
    const char* prefix;
    float minDiameter, maxDiameter, minWidth, maxWidth, minLat, maxLat, minLon, maxLon;
    float latSlope, lonSlope, stiffness, shape, curvature, camberSlope, springRate;
};

const TireFamily kTireFamilies[] = {
    {0, 27, "Street - ", 22.6f, 28.8f, 6.9f, 9.4f, 0.80f, 0.86f, 0.80f, 0.85f, 320, 380, 0.3f, 1.3f, -1, 2.5f, 400},
    {28, 97, "Perf. - ", 21.4f, 28.4f, 6.9f, 13.9f, 1.05f, 1.17f, 1.03f, 1.17f, 300, 350, 0.3f, 1.5f, -1.4f, 3, 500},
    {98, 156, "Race - ", 18.0f, 33.1f, 5.1f, 21.8f, 1.20f, 1.59f, 1.15f, 1.57f, 300, 350, 0.35f, 1.6f, -1.2f, 3, 550},
};

TEST(TireCatalog, EachFamilySharesItsForceValuesAndKeepsWithinItsRanges)
{
    for (const TireFamily& family : kTireFamilies) {
        for (int row = family.first; row <= family.last; ++row) {
            const TireCatalogEntry& t = g_TireCatalog[row];
            SCOPED_TRACE(t.name);
            EXPECT_EQ(0, std::strncmp(t.name, family.prefix, std::strlen(family.prefix)));
            // Slopes and spring rate are whole numbers, so they are compared exactly; the
            // fractional values use FLOAT_EQ.
            EXPECT_EQ(family.latSlope, t.latSlope);
            EXPECT_EQ(family.lonSlope, t.lonSlope);
            EXPECT_FLOAT_EQ(family.stiffness, t.stiffness);
            EXPECT_FLOAT_EQ(family.shape, t.shape);
            EXPECT_FLOAT_EQ(family.curvature, t.curvature);
            EXPECT_FLOAT_EQ(family.camberSlope, t.camberSlope);
            EXPECT_EQ(family.springRate, t.springRate);
            EXPECT_GE(t.diameter, family.minDiameter);
            EXPECT_LE(t.diameter, family.maxDiameter);
            EXPECT_GE(t.width, family.minWidth);
            EXPECT_LE(t.width, family.maxWidth);
            // The small slack lets a grip stored as a float equal a family bound.
            EXPECT_GE(t.latGrip, family.minLat - 1e-6f);
            EXPECT_LE(t.latGrip, family.maxLat + 1e-6f);
            EXPECT_GE(t.lonGrip, family.minLon - 1e-6f);
            EXPECT_LE(t.lonGrip, family.maxLon + 1e-6f);
        }
    }
}

TEST(TireCatalog, ShapeAndStiffnessLandInTheirOwnParameters)
{
    CSuspension suspension;
    CTire& tire = suspension.m_Tires[RF];
    // These fields are not in the catalogue. They get values other than the defaults so that the
    // test can show they survive the row.
    tire.m_StaticToe = 0.25f;
    tire.m_StaticCamber = -1.5f;
    tire.m_Pressure = 28.0f;
    tire.m_PeakFactor = 0.9f;
    tire.m_GrowthPerRpm = 0.002f;

    ApplyTireCatalogEntry(suspension, RF, 0);

    // Every one of the street family's values must land in its own parameter. Shape 1.3 and
    // stiffness 0.3 would show a swap between the two.
    EXPECT_FLOAT_EQ(1.3f, tire.m_Shape);
    EXPECT_FLOAT_EQ(0.3f, tire.m_Stiffness);
    EXPECT_FLOAT_EQ(-1.0f, tire.m_Curvature);
    EXPECT_FLOAT_EQ(320.0f, tire.m_LatSlope);
    EXPECT_FLOAT_EQ(380.0f, tire.m_LonSlope);
    EXPECT_FLOAT_EQ(2.5f, tire.m_CamberSlope);
    EXPECT_FLOAT_EQ(400.0f, tire.m_SpringRate);
    // What the catalogue does not hold stays.
    EXPECT_FLOAT_EQ(0.25f, tire.m_StaticToe);
    EXPECT_FLOAT_EQ(-1.5f, tire.m_StaticCamber);
    EXPECT_FLOAT_EQ(28.0f, tire.m_Pressure);
    EXPECT_FLOAT_EQ(0.9f, tire.m_PeakFactor);
    EXPECT_FLOAT_EQ(0.002f, tire.m_GrowthPerRpm);
    // Only the chosen corner changes.
    EXPECT_EQ(0, suspension.m_TirePreset[LF]);
    EXPECT_NE(1.3f, suspension.m_Tires[LF].m_Shape);
}

TEST(SpringCatalog, ARowSetsARateEnteredDirectlyAndKeepsTheDimensions)
{
    CSuspension suspension;
    CSpring& spring = suspension.m_Spring[RR];
    // The coil and leaf dimensions are set so the test can show that a rate row keeps them.
    spring.m_Type = SPRING_COIL;
    spring.m_Coils = 7.5f;
    spring.m_WireWidth = 0.55f;
    spring.m_BarLength = 30.0f;
    spring.m_Leafs = 4;
    spring.m_LeafThickness = 0.3f;

    // Row 13 is the 200 lb spring. Applying it switches the spring to an entered rate.
    ApplySpringCatalogEntry(suspension, RR, 13);

    EXPECT_EQ(SPRING_RATE, spring.m_Type);
    EXPECT_EQ(200.0f, spring.m_Rate);
    EXPECT_EQ(13, suspension.m_SpringPreset[RR]);
    EXPECT_EQ(7.5f, spring.m_Coils);
    EXPECT_EQ(0.55f, spring.m_WireWidth);
    EXPECT_EQ(30.0f, spring.m_BarLength);
    EXPECT_EQ(4, spring.m_Leafs);
    EXPECT_EQ(0.3f, spring.m_LeafThickness);
    // Recomputing keeps a rate entered directly.
    spring.CalcRate();
    EXPECT_EQ(200.0f, spring.m_Rate);
}

TEST(DamperCatalog, TheSixValuesKeepTheirOrder)
{
    CSuspension suspension;
    ApplyDamperCatalogEntry(suspension, LF, 20);  // "Pro Shock WB5763": bump 315, rebound 200
    const CDamper& damper = suspension.m_Damper[LF];
    // Bump force, velocity and slope come first, then the rebound three. The equal 25s in both
    // halves make the two forces the values that show the order.
    EXPECT_EQ(315.0f, damper.m_BumpForce);
    EXPECT_EQ(25.0f, damper.m_BumpVelocity);
    EXPECT_EQ(25.0f, damper.m_BumpSlope);
    EXPECT_EQ(200.0f, damper.m_ReboundForce);
    EXPECT_EQ(25.0f, damper.m_ReboundVelocity);
    EXPECT_EQ(25.0f, damper.m_ReboundSlope);
    EXPECT_EQ(20, suspension.m_DamperPreset[LF]);
}

TEST(GeometryCatalog, AnEnteredMotionRatioKeepsTheWheelRate)
{
    CSuspension suspension;
    CGeometry& geometry = suspension.m_Geometry[LR];
    geometry.m_SpringCustom = 1;
    // An entered spring motion ratio of 0.6 is kept through the row, and with it the wheel rate.
    geometry.m_SpringMotionRatio = 0.6f;
    suspension.m_Spring[LR].m_Rate = 300.0f;
    suspension.m_Tires[LR].m_StaticCamber = -2.0f;
    suspension.m_Tires[LR].m_StaticToe = 0.5f;
    const float wheelRate = suspension.GetWheelRate(LR);

    ApplyGeometryCatalogEntry(suspension, LR, 11);  // "Race - .75 MR"

    EXPECT_EQ(10.0f, geometry.m_MaxTravel);
    EXPECT_EQ(12.0f, geometry.m_SpringD1);
    EXPECT_EQ(9.0f, geometry.m_SpringD2);
    EXPECT_EQ(9.0f, geometry.m_DamperD2);
    EXPECT_EQ(1, geometry.m_SpringCustom);
    EXPECT_EQ(0.6f, geometry.m_SpringMotionRatio);
    EXPECT_FLOAT_EQ(wheelRate, suspension.GetWheelRate(LR));
    // The damper has no entered ratio: it follows the new mounting.
    EXPECT_FLOAT_EQ(0.75f, geometry.GetDamperMotionRatio());
    // A geometry row also sets the corner's static camber and toe to zero.
    EXPECT_EQ(0.0f, suspension.m_Tires[LR].m_StaticCamber);
    EXPECT_EQ(0.0f, suspension.m_Tires[LR].m_StaticToe);
    EXPECT_EQ(11, suspension.m_GeometryPreset[LR]);
}

TEST(RollbarCatalog, RatesFollowTheSolidBarFormula)
{
    const struct {
        int row;
        float rate;
    } cases[] = {
        {0, 0.0f},       // "None": no arm
        {1, 7.95f},      // 0.3^4 x 1.178e6 / (48 x 5^2)
        {9, 654.7f},     // 0.7^4 x 1.178e6 / (48 x 3^2)
    };
    for (const auto& c : cases) {
        CSuspension suspension;
        // A hollow bar is set first, so the test can show that a row makes the bar solid.
        suspension.m_Rollbar[REAR].m_InnerDiameter = 0.2f;
        ApplyRollbarCatalogEntry(suspension, REAR, c.row);
        const CRollbar& bar = suspension.m_Rollbar[REAR];
        // Row 1: 0.3⁴ = 0.0081, × 1.178e6 = 9541.8, / 1200 = 7.95. Row 9: 0.2401 × 1.178e6 =
        // 282838, / 432 = 654.7.
        EXPECT_EQ(0.0f, bar.m_InnerDiameter) << c.row;
        EXPECT_NEAR(c.rate, bar.m_Rate, 0.05f) << c.row;
        EXPECT_EQ(c.row, suspension.m_RollbarPreset[REAR]);
        // Only the chosen axle's preset changes; the front stays at row 0.
        EXPECT_EQ(0, suspension.m_RollbarPreset[FRONT]);
    }
}

TEST(RollbarCatalog, AShorterArmGivesAStifferBar)
{
    // Rows 0 ("None") and the last ("Custom") are skipped. The rest come in threes, starting at
    // row 1.
    for (int row = 1; row < ROLLBAR_CATALOG_SIZE - 1; ++row) {
        CSuspension suspension;
        ApplyRollbarCatalogEntry(suspension, FRONT, row);
        const float rate = suspension.m_Rollbar[FRONT].m_Rate;
        EXPECT_GT(rate, 0.0f) << row;
        // Within each three the rate must rise from one row to the next. The first row of each
        // three is not compared with the row before it.
        if ((row - 1) % 3 != 0) {
            ApplyRollbarCatalogEntry(suspension, FRONT, row - 1);
            EXPECT_LT(suspension.m_Rollbar[FRONT].m_Rate, rate) << row;
        }
    }
}

// Every row but "Custom", applied to every corner (axle), gives a part that passes its check.
TEST(Catalogues, EveryRowGivesAPartThatPassesItsCheck)
{
    for (int corner = 0; corner < NUM_CORNERS; ++corner) {
        // One suspension per corner takes every row in turn, so each part is checked as the row
        // before it left it, overwritten by the new row.
        CSuspension suspension;
        short code = 0;
        for (int row = 0; row < SPRING_CATALOG_SIZE - 1; ++row) {
            ApplySpringCatalogEntry(suspension, corner, row);
            EXPECT_TRUE(suspension.m_Spring[corner].Validate(&code)) << g_SpringCatalog[row].name;
        }
        for (int row = 0; row < DAMPER_CATALOG_SIZE - 1; ++row) {
            ApplyDamperCatalogEntry(suspension, corner, row);
            EXPECT_TRUE(suspension.m_Damper[corner].Validate(&code)) << g_DamperCatalog[row].name;
        }
        for (int row = 0; row < GEOMETRY_CATALOG_SIZE - 1; ++row) {
            ApplyGeometryCatalogEntry(suspension, corner, row);
            EXPECT_TRUE(suspension.m_Geometry[corner].Validate(&code)) << g_GeometryCatalog[row].name;
            // Geometry rows also change the tire's static camber and toe, so the tire is checked
            // again.
            EXPECT_TRUE(suspension.m_Tires[corner].Validate(&code)) << g_GeometryCatalog[row].name;
        }
        for (int row = 0; row < TIRE_CATALOG_SIZE - 1; ++row) {
            ApplyTireCatalogEntry(suspension, corner, row);
            EXPECT_TRUE(suspension.m_Tires[corner].Validate(&code)) << g_TireCatalog[row].name;
        }
        // The whole suspension is checked after the last row of every table; on failure the code
        // is printed.
        EXPECT_TRUE(suspension.Validate(&code)) << code;
    }
    for (int axle = 0; axle < NUM_AXLES; ++axle) {
        // Rollbars are applied per axle, not per corner.
        CSuspension suspension;
        short code = 0;
        for (int row = 0; row < ROLLBAR_CATALOG_SIZE - 1; ++row) {
            ApplyRollbarCatalogEntry(suspension, axle, row);
            EXPECT_TRUE(suspension.m_Rollbar[axle].Validate(&code)) << g_RollbarCatalog[row].name;
        }
    }
}

// Names that the report macros print must be unique within a table, or two choices read alike.
TEST(TireCatalog, NamesAreUnique)
{
    // Every pair is compared once, Custom included.
    for (int a = 0; a < TIRE_CATALOG_SIZE; ++a) {
        for (int b = a + 1; b < TIRE_CATALOG_SIZE; ++b)
            EXPECT_STRNE(g_TireCatalog[a].name, g_TireCatalog[b].name) << a << " " << b;
    }
}

}  // namespace
