// CSpring: the road spring of one corner, with its rate entered or computed from the dimensions of a
// coil, a torsion bar or a leaf spring, and its force with the bump stop. The three rate formulas are
// free functions shared with the anti-roll bar and the spring page.
#pragma once

#include "Types.h"

#include <cstdio>

enum SpringType {
    SPRING_RATE = 0,  // rate entered directly
    SPRING_COIL = 1,
    SPRING_TORSION_BAR = 2,
    SPRING_LEAF = 3,
};

// Bump-stop rate: the stop acts on top of the spring once the corner runs past its travel, lb/in.
const float kBumpStopRate = 4000.0f;

// Spring rates in lb/in from dimensions in inches. Each returns 0 for a shape that cannot carry a
// load (no coils or wire; no leaves, or a leaf without length, width or thickness; a torsion bar
// without length or arm, or whose inner diameter is negative or not below the outer) and for a
// result that would not be a finite number.
float CalcCoilSpringRate(float wireWidth, float coilDiameter, float coils);
float CalcTorsionBarRate(float innerDiameter, float outerDiameter, float length, float armLength);
float CalcLeafSpringRate(float thickness, float length, float width, int leafs);

class CSpring {
public:
    CSpring();
    CSpring(const CSpring& other);
    // Copies the thirteen parameters, not the run-time state.
    CSpring& operator=(const CSpring& other);

    // The rate must lie in 1 .. 4000 lb/in; otherwise stores 115 in *code (and kRateField in *field when
    // given) and returns FALSE.
    BOOL Validate(short* code, int* field = nullptr) const;
    // The rate's place among the thirteen parameters.
    static const int kRateField = 11;
    // Recomputes the rate from the dimensions of the current type; a rate entered (or an unknown
    // type) is kept.
    void CalcRate();

    // Spring force for the current compressions; called every physics step.
    void UpdateForce()
    {
        if (m_SpringComp > 0.0f)
            m_Force = m_SpringComp * m_Rate + m_BumpStopComp * kBumpStopRate;
        else
            m_Force = 0.0f;
    }

    // The thirteen-line text block; writers throw 80, readers 81 (83 for a number that is not finite).
    void Write(FILE* file) const;
    void Read(FILE* file);

    // Coil spring.
    float m_Coils;         // number of coils
    float m_CoilDiameter;  // in
    float m_WireWidth;     // in
    // Torsion bar.
    float m_BarLength;         // in
    float m_BarInnerDiameter;  // in
    float m_BarOuterDiameter;  // in
    float m_ArmLength;         // in
    // Leaf spring.
    int m_Leafs;
    float m_LeafLength;     // in
    float m_LeafWidth;      // in
    float m_LeafThickness;  // in

    float m_Rate;  // lb/in
    int m_Type;    // SpringType

    // Run-time state.
    float m_SpringComp;    // spring compression, in
    float m_BumpStopComp;  // compression beyond the corner's maximum travel, in
    float m_Force;         // lb
};
