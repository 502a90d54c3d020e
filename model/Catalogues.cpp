// The spring, damper, geometry and anti-roll-bar catalogues and the five catalogue appliers (the tire
// rows are in TireCatalogue.cpp).
#include "Catalogues.h"

#include "Suspension.h"

// Rows 0 to 35 are named by their rate.
const SpringCatalogEntry g_SpringCatalog[SPRING_CATALOG_SIZE] = {
    {"25lb", 0, 25.0f},    {"45lb", 1, 45.0f},    {"65lb", 2, 65.0f},    {"80lb", 3, 80.0f},
    {"95lb", 4, 95.0f},    {"105lb", 5, 105.0f},  {"115lb", 6, 115.0f},  {"125lb", 7, 125.0f},
    {"140lb", 8, 140.0f},  {"150lb", 9, 150.0f},  {"165lb", 10, 165.0f}, {"175lb", 11, 175.0f},
    {"185lb", 12, 185.0f}, {"200lb", 13, 200.0f}, {"225lb", 14, 225.0f}, {"240lb", 15, 240.0f},
    {"250lb", 16, 250.0f}, {"275lb", 17, 275.0f}, {"300lb", 18, 300.0f}, {"325lb", 19, 325.0f},
    {"350lb", 20, 350.0f}, {"375lb", 21, 375.0f}, {"400lb", 22, 400.0f}, {"425lb", 23, 425.0f},
    {"450lb", 24, 450.0f}, {"475lb", 25, 475.0f}, {"500lb", 26, 500.0f}, {"525lb", 27, 525.0f},
    {"550lb", 28, 550.0f}, {"575lb", 29, 575.0f}, {"600lb", 30, 600.0f}, {"650lb", 31, 650.0f},
    {"700lb", 32, 700.0f}, {"750lb", 33, 750.0f}, {"800lb", 34, 800.0f}, {"850lb", 35, 850.0f},
    {"Custom", 36, 0.0f},
};

// Bump force, velocity, slope; rebound force, velocity, slope.
const DamperCatalogEntry g_DamperCatalog[DAMPER_CATALOG_SIZE] = {
    {"Generic Soft", 0, 150, 25, 50, 160, 25, 50},
    {"Generic Street", 1, 200, 25, 50, 250, 25, 50},
    {"Generic Racing", 2, 300, 25, 50, 320, 25, 50},
    {"AFCO 1275FB", 3, 287, 25, 25, 306, 25, 25},
    {"AFCO 1276FB", 4, 355, 25, 25, 364, 25, 25},
    {"AFCO 1277FB", 5, 370, 25, 25, 390, 25, 25},
    {"AFCO 1278FB", 6, 450, 25, 25, 475, 25, 25},
    {"AFCO 1295FB", 7, 287, 25, 25, 306, 25, 25},
    {"AFCO 1296FB", 8, 355, 25, 25, 364, 25, 25},
    {"AFCO 1297FB", 9, 370, 25, 25, 390, 25, 25},
    {"Carrera 2175", 10, 265, 25, 25, 265, 25, 25},
    {"Carrera 2176", 11, 320, 25, 25, 320, 25, 25},
    {"Carrera 2173/6", 12, 320, 25, 25, 220, 25, 25},
    {"Carrera 2177", 13, 380, 25, 25, 380, 25, 25},
    {"Carrera 2195", 14, 265, 25, 25, 265, 25, 25},
    {"Carrera 2195/3", 15, 220, 25, 25, 265, 25, 25},
    {"Carrera 2196", 16, 320, 25, 25, 320, 25, 25},
    {"Carrera 2197", 17, 380, 25, 25, 380, 25, 25},
    {"Pro Shock WB575", 18, 260, 25, 25, 360, 25, 25},
    {"Pro Shock WB576", 19, 315, 25, 25, 430, 25, 25},
    {"Pro Shock WB5763", 20, 315, 25, 25, 200, 25, 25},
    {"Pro Shock WB577", 21, 370, 25, 25, 500, 25, 25},
    {"Pro Shock WB578", 22, 370, 25, 25, 500, 25, 25},
    {"Pro Shock WB595", 23, 260, 25, 25, 360, 25, 25},
    {"Pro Shock WB596", 24, 315, 25, 25, 430, 25, 25},
    {"Pro Shock WB597", 25, 370, 25, 25, 500, 25, 25},
    {"Custom", 26, 1, 0, 0, 0, 0, 0},
};

// Spring and damper mountings are alike: ratio 1, arm 12 in, and the connecting point that gives the
// motion ratio in the name (12, 11, 10, 9 in for 1.0, .92, .83, .75).
const GeometryCatalogEntry g_GeometryCatalog[GEOMETRY_CATALOG_SIZE] = {
    {"Street - 1.0 MR", 0, 16, 1, 12, 12, 1, 12, 12, 0, 0},
    {"Street - .92 MR", 1, 16, 1, 12, 11, 1, 12, 11, 0, 0},
    {"Street - .83 MR", 2, 16, 1, 12, 10, 1, 12, 10, 0, 0},
    {"Street - .75 MR", 3, 16, 1, 12, 9, 1, 12, 9, 0, 0},
    {"Hi-Pref. - 1.0 MR", 4, 12, 1, 12, 12, 1, 12, 12, 0, 0},
    {"Hi-Pref. - .92 MR", 5, 12, 1, 12, 11, 1, 12, 11, 0, 0},
    {"Hi-Perf. - .83 MR", 6, 12, 1, 12, 10, 1, 12, 10, 0, 0},
    {"Hi-Perf. - .75 MR", 7, 12, 1, 12, 9, 1, 12, 9, 0, 0},
    {"Race - 1.0 MR", 8, 10, 1, 12, 12, 1, 12, 12, 0, 0},
    {"Race - .92 MR", 9, 10, 1, 12, 11, 1, 12, 11, 0, 0},
    {"Race - .83 MR", 10, 10, 1, 12, 10, 1, 12, 10, 0, 0},
    {"Race - .75 MR", 11, 10, 1, 12, 9, 1, 12, 9, 0, 0},
    {"Custom", 12, 1, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Bar length, outer diameter, arm length; a shorter arm gives a stiffer bar, no arm no bar.
const RollbarCatalogEntry g_RollbarCatalog[ROLLBAR_CATALOG_SIZE] = {
    {"None", 0, 48, 0.4f, 0},
    {"Street - Soft", 1, 48, 0.3f, 5},
    {"Street - Medium", 2, 48, 0.3f, 4},
    {"Street - Stiff", 3, 48, 0.3f, 3},
    {"Hi-Perf. - Soft", 4, 48, 0.5f, 5},
    {"Hi-Perf. - Medium", 5, 48, 0.5f, 4},
    {"Hi-Perf. - Stiff", 6, 48, 0.5f, 3},
    {"Race - Soft", 7, 48, 0.7f, 5},
    {"Race - Medium", 8, 48, 0.7f, 4},
    {"Race - Stiff", 9, 48, 0.7f, 3},
    {"Custom", 10, 1, 0, 0},
};

// The row is a raw index into g_SpringCatalog, valid from 0 to SPRING_CATALOG_SIZE - 1; for
// example, row 13 gives 200 lb/in.
void ApplySpringCatalogEntry(CSuspension& suspension, int corner, int row)
{
    // A reference, so each write lands in the suspension's own spring rather than in a copy.
    CSpring& spring = suspension.m_Spring[corner];
    // The rate takes effect only once the type is switched to SPRING_RATE; the spring's dimension
    // fields are left untouched.
    spring.m_Type = SPRING_RATE;
    spring.m_Rate = g_SpringCatalog[row].rate;
    // Only the row index is kept, so the preset stays meaningful only while the tables keep their
    // row order; every applier stores it last.
    suspension.m_SpringPreset[corner] = row;
}

// Row 2, "Generic Racing", gives bump 300 lb at 25 in/s with a 50 % slope and rebound 320 lb at 25
// in/s, also 50 %.
void ApplyDamperCatalogEntry(CSuspension& suspension, int corner, int row)
{
    const DamperCatalogEntry& entry = g_DamperCatalog[row];
    CDamper& damper = suspension.m_Damper[corner];
    // Only the six inputs change here: m_Kb1, m_Kb2, m_Fb and the rebound values still describe
    // the old damper until BuildCurve runs.
    damper.m_BumpForce = entry.bumpForce;
    damper.m_BumpVelocity = entry.bumpVelocity;
    damper.m_BumpSlope = entry.bumpSlope;
    damper.m_ReboundForce = entry.reboundForce;
    damper.m_ReboundVelocity = entry.reboundVelocity;
    damper.m_ReboundSlope = entry.reboundSlope;
    suspension.m_DamperPreset[corner] = row;
}

// Row 9, "Race - .92 MR", gives 10 in of travel, ratio 1 with 12 in and 11 in points on both
// mountings, and 0 deg camber and toe.
void ApplyGeometryCatalogEntry(CSuspension& suspension, int corner, int row)
{
    const GeometryCatalogEntry& entry = g_GeometryCatalog[row];
    CGeometry& geometry = suspension.m_Geometry[corner];
    // Travel is 16, 12 or 10 in by family (Street, Hi-Perf., Race); within a family only the
    // connecting point D2 varies.
    geometry.m_MaxTravel = entry.maxTravel;
    geometry.m_SpringBellcrank = entry.springRatio;
    geometry.m_SpringD1 = entry.springD1;
    geometry.m_SpringD2 = entry.springD2;
    geometry.m_DamperBellcrank = entry.damperRatio;
    geometry.m_DamperD1 = entry.damperD1;
    geometry.m_DamperD2 = entry.damperD2;
    // Camber and toe are stored on the tire, so this also writes into m_Tires; the tire applier
    // leaves these two fields alone, so geometry and tire rows can be applied in either order.
    CTire& tire = suspension.m_Tires[corner];
    tire.m_StaticCamber = entry.camber;
    tire.m_StaticToe = entry.toe;
    suspension.m_GeometryPreset[corner] = row;
}

// Each field is copied by name, so the entry's stiffness-before-shape column order matters only
// when writing table rows, not here.
void ApplyTireCatalogEntry(CSuspension& suspension, int corner, int row)
{
    const TireCatalogEntry& entry = g_TireCatalog[row];
    CTire& tire = suspension.m_Tires[corner];
    tire.m_Diameter = entry.diameter;
    tire.m_Width = entry.width;
    tire.m_LatPeak = entry.latGrip;
    tire.m_LonPeak = entry.lonGrip;
    tire.m_LatSlope = entry.latSlope;
    tire.m_LonSlope = entry.lonSlope;
    tire.m_Shape = entry.shape;
    tire.m_Stiffness = entry.stiffness;
    tire.m_Curvature = entry.curvature;
    tire.m_CamberSlope = entry.camberSlope;
    tire.m_SpringRate = entry.springRate;
    suspension.m_TirePreset[corner] = row;
}

// Row 9, "Race - Stiff", gives a 48 in bar of 0.7 in outer diameter on 3 in arms; row 0, "None",
// has 0 in arms.
void ApplyRollbarCatalogEntry(CSuspension& suspension, int axle, int row)
{
    const RollbarCatalogEntry& entry = g_RollbarCatalog[row];
    CRollbar& bar = suspension.m_Rollbar[axle];
    bar.m_BarLength = entry.length;
    bar.m_OuterDiameter = entry.outerDiameter;
    // Any inner diameter the bar held before is cleared, so a hollow custom bar becomes solid.
    bar.m_InnerDiameter = 0.0f;
    bar.m_ArmLength = entry.armLength;
    // The rate is stored rather than computed on read, so it is set only after all four dimensions
    // are in place; changing one of them later leaves m_Rate out of date until CalcRate runs
    // again.
    bar.m_Rate = bar.CalcRate();
    suspension.m_RollbarPreset[axle] = row;
}
