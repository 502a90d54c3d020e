// CRollbar: the anti-roll bar of one axle, a torsion bar whose rate follows from its length, its
// outer and inner diameters and its arm length.
#pragma once

#include "Types.h"

#include <cstdio>

class CRollbar {
public:
    // The defaults: arm length 0, so rate 0 (no bar). Copying copies all five members, the rate too.
    CRollbar();

    // Bar length, outer diameter, inner diameter and arm length against their ranges, in that order;
    // the first failure stores 115 (and the member's index, 0 the rate to 4 the bar length, in *field
    // when given) and returns FALSE.
    BOOL Validate(short* code, int* field = nullptr) const;

    // The torsion-bar rate of the current dimensions, lb/in; the caller decides whether to store it.
    float CalcRate() const;

    // Bar force in lb for a deflection in inches; called every physics step.
    float GetForce(float deflection) const { return deflection * m_Rate; }

    // Four lines: bar length, inner diameter, outer diameter, arm length (the rate is not written).
    // Reading sets the rate from the dimensions read; a failed read leaves the rate as it was.
    // Writers throw 80, readers 81 (83 for a number that is not finite).
    void Write(FILE* file) const;
    void Read(FILE* file);

    float m_Rate;           // lb/in
    float m_ArmLength;      // in
    float m_InnerDiameter;  // in
    float m_OuterDiameter;  // in
    float m_BarLength;      // in
};
