// The car's body: weight, wheelbase, tracks, aerodynamics, two wings and the centre of gravity, held
// as typed parameters, checked before a run and stored as a block of the vehicle document.
#pragma once

#include "Corners.h"
#include "SimSpec.h"

#include <cstdio>

class CVehicle {
public:
    CVehicle();
    ~CVehicle();

    // Marks every parameter unset.
    void Clear();
    // The first parameter that is not valid gives the code: weight 43, wheelbase 44, tracks 46,
    // frontal area 47, drag 48, lift 49, wings 50, centre of gravity 42.
    BOOL Validate(short* code) const;
    // Sixteen parameter lines in English units; the order differs from the member order.
    void Write(FILE* file) const;
    void Read(FILE* file);

    CSimSpecFloat m_Weight;        // lbs
    CSimSpecFloat m_Wheelbase;     // in
    CSimSpecFloat m_FrontTrack;    // in
    CSimSpecFloat m_RearTrack;     // in
    CSimSpecFloat m_FrontalArea;   // sqft
    CSimSpecFloat m_DragCoeff;
    CSimSpecFloat m_LiftCoeff;
    CSimSpecFloat m_WingLength[NUM_AXLES];  // in, indexed FRONT and REAR
    CSimSpecFloat m_WingWidth[NUM_AXLES];   // in
    CSimSpecFloat m_WingAngle[NUM_AXLES];   // deg
    CSimSpecFloat m_CGHeight;      // in above the ground
    CSimSpecFloat m_LongCG;        // % of the weight on the front axle
    CSimSpecFloat m_LatCG;         // % of the weight on the left side
};
