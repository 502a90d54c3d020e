// Physical constants and unit factors of the model, defined once. The model computes in feet, pounds
// (weight), slugs (mass), seconds and radians; these convert to and from what people read and type.
#pragma once

constexpr float kPi = 3.14159265f;
// pi to the full double (the double-precision maths of RunMath).
constexpr double kPiDouble = 0x1.921fb54442d18p+1;

// Angles. Both are the float nearest the exact factor.
constexpr float kDegreesToRadians = kPi / 180.0f;
constexpr float kRadiansToDegrees = 57.2957795f;

// Standard gravity, ft/s^2; also pounds (weight) per slug (mass).
constexpr float kGravity = 32.17f;
constexpr float kSlugsPerPound = 1.0f / kGravity;

// Lengths.
constexpr float kInchesPerFoot = 12.0f;
constexpr float kFeetPerInch = 1.0f / kInchesPerFoot;
constexpr float kSqInchPerSqFoot = kInchesPerFoot * kInchesPerFoot;
// The same in double: inches to feet as DivideBy (Reciprocal.h) takes it, the bits of a division by 12.
constexpr double kFeetPerInchDouble = 1.0 / kInchesPerFoot;
constexpr float kMilesPerFoot = 1.0f / 5280.0f;
constexpr float kMetresPerFoot = 0.3048f;
constexpr float kMillimetresPerInch = 25.4f;
constexpr float kCentimetresPerInch = 2.54f;

// Mass.
constexpr float kKilogramsPerPound = 0.45359f;

// Speeds: road speed (ft/s and mph) and engine speed (rad/s and rpm).
constexpr float kMphPerFtPerSec = 3600.0f / 5280.0f;
constexpr float kFtPerSecPerMph = 5280.0f / 3600.0f;
constexpr float kRpmPerRadPerSec = 30.0f / kPi;
constexpr float kRadPerSecPerRpm = kPi / 30.0f;
