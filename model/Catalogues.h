// The component catalogues: named springs, dampers, suspension geometries, tires and anti-roll bars
// compiled into the program, and the appliers that copy one row into a corner (or axle) of a suspension
// and record the row there. The last row of every table is "Custom": it is never applied.
#pragma once

class CSuspension;

struct SpringCatalogEntry {
    const char* name;
    int index;   // the row's own position
    float rate;  // lb/in
};

struct DamperCatalogEntry {
    const char* name;
    int index;
    float bumpForce;        // lb
    float bumpVelocity;     // in/s
    float bumpSlope;        // %
    float reboundForce;     // lb
    float reboundVelocity;  // in/s
    float reboundSlope;     // %
};

struct GeometryCatalogEntry {
    const char* name;
    int index;
    float maxTravel;    // in
    float springRatio;  // installation (bellcrank) ratio
    float springD1;     // in
    float springD2;     // in
    float damperRatio;
    float damperD1;     // in
    float damperD2;     // in
    float camber;       // deg, given to the corner's tire
    float toe;          // deg, given to the corner's tire
};

// The column order of a tire row: stiffness comes before shape here, unlike in CTire.
struct TireCatalogEntry {
    const char* name;
    int index;
    float diameter;     // in
    float width;        // in
    float latGrip;      // peak lateral friction coefficient
    float lonGrip;      // peak longitudinal friction coefficient
    float latSlope;     // lb/deg
    float lonSlope;     // lb/%
    float stiffness;    // Magic Formula B
    float shape;        // Magic Formula C
    float curvature;    // Magic Formula E
    float camberSlope;  // lb/deg
    float springRate;   // lb/in
};

struct RollbarCatalogEntry {
    const char* name;
    int index;
    float length;         // in
    float outerDiameter;  // in
    float armLength;      // in
};

const int SPRING_CATALOG_SIZE = 37;
const int DAMPER_CATALOG_SIZE = 27;
const int GEOMETRY_CATALOG_SIZE = 13;
const int TIRE_CATALOG_SIZE = 158;
const int ROLLBAR_CATALOG_SIZE = 11;

extern const SpringCatalogEntry g_SpringCatalog[SPRING_CATALOG_SIZE];
extern const DamperCatalogEntry g_DamperCatalog[DAMPER_CATALOG_SIZE];
extern const GeometryCatalogEntry g_GeometryCatalog[GEOMETRY_CATALOG_SIZE];
extern const TireCatalogEntry g_TireCatalog[TIRE_CATALOG_SIZE];
extern const RollbarCatalogEntry g_RollbarCatalog[ROLLBAR_CATALOG_SIZE];

// The appliers take a corner LF..RR (an axle FRONT or REAR for the bars) and a row of the table; they
// do not check either, and callers never pass the "Custom" row.
// Spring type "rate entered directly" with the row's rate; the dimensions stay.
void ApplySpringCatalogEntry(CSuspension& suspension, int corner, int row);
// The six damper parameters; the damper's curve is rebuilt by whoever uses it next.
void ApplyDamperCatalogEntry(CSuspension& suspension, int corner, int row);
// Travel and both mountings, and the tire's camber and toe; entered motion ratios and their flags stay.
void ApplyGeometryCatalogEntry(CSuspension& suspension, int corner, int row);
// The tire's eleven size and force parameters; toe, camber, pressure, surface and growth stay.
void ApplyTireCatalogEntry(CSuspension& suspension, int corner, int row);
// Length, outer diameter and arm, a solid bar, and the rate that follows from them.
void ApplyRollbarCatalogEntry(CSuspension& suspension, int axle, int row);
