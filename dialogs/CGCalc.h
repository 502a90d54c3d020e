// The centre of gravity from scale readings: corner weights give the total weight and the longitudinal and
// lateral balance; the weight on one axle before and after the other axle is jacked up gives the height.
// All in US units (lb, in). A value that cannot be computed is NaN.
#pragma once

#include "shell/ErrorCode.h"

#include <string>

class CVehicle;

// The lift the calculator proposes for the jacked weighing, in.
const float kStartJackHeight = 24.0f;

struct CornerWeights {
    float lf, rf, lr, rr;  // lb
};

struct CGResults {
    float totalWeight;  // lb
    float longPercent;  // % of the weight on the front axle
    float latPercent;   // % of the weight on the left side
    float height;       // in above the ground
};

struct JackedWeights {
    float frontWithRearJacked;  // lb on the front axle with the rear axle lifted
    float rearWithFrontJacked;  // lb on the rear axle with the front axle lifted
};

// The four corner weights of a total weight with the given left and front percentages.
CornerWeights DistributeWeights(float total, float latPercent, float longPercent);

// Total, front and left percentages of four corner weights (height untouched); NaN when the total is not
// positive.
void ComputeTotals(const CornerWeights& corners, CGResults* results);

// CG height from the weight transferred onto one axle when the other is lifted by jackHeight:
// h = (jacked - static) x sqrt(L^2 - J^2) x L / (W x J), in. NaN unless 0 < J < L and W > 0.
float ComputeCGHeight(float axleWeight, float jackedWeight, float jackHeight, float wheelbase, float totalWeight);

// The axle weights a car of this height would show with the other axle lifted by jackHeight (the inverse
// of ComputeCGHeight). NaN unless 0 < J < L.
JackedWeights ComputeJackedWeights(const CornerWeights& corners, float cgHeight, float wheelbase, float jackHeight);

// The vehicle's weight, balance and height as results, in US units whatever units the vehicle shows;
// NaN for a parameter that is not valid.
CGResults ReadVehicleCG(const CVehicle& vehicle);

// The vehicle's wheelbase in inches whatever units it shows; NaN when it is not valid.
float ReadWheelbase(const CVehicle& vehicle);

// Stores the four results into the vehicle, each parameter keeping the units it shows. Nothing is stored
// when a result does not fit its parameter: FALSE with 43 (weight) or 42 (a CG value) in *code.
bool StoreVehicleCG(CVehicle& vehicle, const CGResults& results, ErrorCode* code);

// One line of the results: the label, two blanks, the value as "%5.2f", a blank and the unit; "***" in
// place of a value that cannot be computed ("CG Ver:  *** in").
std::string FormatResultLine(const char* label, float value, const char* unit);
