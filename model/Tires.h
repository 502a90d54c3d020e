// CTire: the tire of one corner. Its sixteen parameters and their text block, the slip of the contact
// patch, the combined-slip Magic Formula forces, rolling resistance and the slips of the peak forces.
#pragma once

#include "Matrix.h"
#include "RunMath.h"
#include "TireCurve.h"
#include "Types.h"

#include <cstdio>

class CTire {
public:
    // The number of parameters: they come first, in this order, in memory and in the text block.
    static const int kParameterCount = 16;

    CTire();
    CTire(const CTire&) = default;
    // Copies the sixteen parameters only; the run-time state stays as it is.
    CTire& operator=(const CTire& other);

    // The sixteen parameters against their valid ranges, bounds inclusive, in order (the peak factor
    // 0.5 .. 1.5 and the growth 0 .. 1, as the tire page has them). The first failure stores 51 in *code
    // (and the parameter's index, 0 to 15, in *field when given) and returns FALSE.
    BOOL Validate(short* code, int* field = nullptr) const;

    // The text block: one parameter per line, "%f\n". Write throws ErrorCode 80 and Read 81; a failed
    // Read keeps the parameters read before the failure. Read applies no range test.
    void Write(FILE* file) const;
    void Read(FILE* file);

    // Slip angle and slip ratio from m_Vel, m_SteerAng and m_AngVel.
    void UpdateSlip();
    // m_OForce from the load m_IForce.z, m_SlipAng and m_SlipRatio. BuildForceCurve must have run
    // since the last change of a curve parameter (shape, stiffness, curvature, peak factor).
    void CalcForces();
    // Rolling resistance force, lb, for the load m_IForce.z and the spin m_AngVel.
    float GetRollingResistance() const;

    // Samples the normalised force curve once and keeps the normalised slip of its largest sample, and
    // tabulates the curve for the forces. The wheel model calls it at run start: it is the only
    // parameter-dependent work the forces need.
    void BuildForceCurve();
    // Slip angle (deg) and slip ratio (%) of the largest lateral and longitudinal force at a 500 lb load.
    // Both build the force curve and leave load, slips, forces and slide at the sweep's last values.
    float GetPeakSlipAngle();
    float GetPeakSlipRatio();

    // The normalised slip at which the sampled curve peaks (0 before BuildForceCurve, and for a curve
    // with no positive sample).
    float GetPeakNormSlip() const { return m_PeakNormSlip; }

    // The contact patch's speed over the ground (ft/s) as the last UpdateSlip took it, and its Reciprocal
    // (Reciprocal.h; 0 below the speed at which the wheel counts as standing).
    float GetContactSpeed() const { return m_Speed; }
    double GetPerContactSpeed() const { return m_PerSpeed; }

    // Parameters.
    float m_LatPeak;       // lateral peak friction coefficient
    float m_LonPeak;       // longitudinal peak friction coefficient
    float m_LatSlope;      // lateral force per degree of slip angle, lb/deg
    float m_LonSlope;      // longitudinal force per percent of slip ratio, lb/%
    float m_Shape;         // Magic Formula shape factor C
    float m_Stiffness;     // Magic Formula stiffness factor B
    float m_Curvature;     // Magic Formula curvature factor E
    float m_CamberSlope;   // lateral force per degree of camber, lb/deg
    float m_SpringRate;    // vertical spring rate, lb/in
    float m_Diameter;      // in
    float m_Width;         // in
    float m_StaticToe;     // deg
    float m_StaticCamber;  // deg
    float m_Pressure;      // inflation pressure, psi
    float m_PeakFactor;    // Magic Formula peak factor D (the surface coefficient)
    float m_GrowthPerRpm;  // reserved: stored and copied, read by no computation

    // Run-time state.
    float m_SteerAng;    // steer angle of the wheel, deg (front tires, from the steering)
    float m_AngVel;      // wheel spin, rad/s
    CVector3 m_Vel;      // contact-patch velocity in the wheel's frame, ft/s: x forward, y lateral, z
    CVector3 m_IForce;   // input force, lb; z is the vertical load
    CVector3 m_OForce;   // output force, lb: x longitudinal, y lateral, z always 0
    float m_SlipAng;     // deg
    float m_SlipRatio;   // %
    float m_Slide;       // combined normalised slip / peak normalised slip; 1000 while unloaded
    float m_NormSlipA;   // lateral normalised slip (slip-angle term plus camber term)
    float m_NormSlipR;   // longitudinal normalised slip
    float m_PercentLon;  // share of the combined slip along the wheel
    float m_PercentLat;  // share of the combined slip across the wheel
    float m_Sx;          // slip ratio as a fraction
    float m_Sy;          // sine of the slip angle

    // Sine and cosine of the wheel's heading (steer plus toe, rad). Kept for the last heading asked: a
    // rear wheel's heading is its constant toe, and the tire's force is turned by the same heading after
    // the slip was taken with it.
    void GetHeadingSinCos(float heading, float* sine, float* cosine)
    {
        if (!(heading == m_HeadingKept)) {
            RunMath::SinCos(heading, &m_HeadingSine, &m_HeadingCosine);
            m_HeadingKept = heading;
        }
        *sine = m_HeadingSine;
        *cosine = m_HeadingCosine;
    }

private:
    // Sweeps *swept over the peak-search angles at a 500 lb load with *held at 0 and returns the value
    // that gives the largest m_OForce.*component.
    float SweepForPeak(float CTire::*swept, float CTire::*held, float CVector3::*component);
    // No force, fully sliding: an unloaded tire, or one whose force has no finite value.
    void ClearForce();

    float m_PeakNormSlip;  // normalised slip of the sampled curve's largest value
    double m_PerPeakNormSlip;  // its reciprocal, 0 while it is 0
    float m_Speed;             // contact-patch speed of the last UpdateSlip, ft/s
    double m_PerSpeed;         // its reciprocal, 0 while standing
    // Width over pressure for the rolling resistance, worked out at BuildForceCurve for the width and
    // pressure kept beside it (NaN, which equals nothing, until then).
    float m_RollWidth, m_RollPressure, m_RollPerPressure;
    // The force curve tabulated for the parameters it was built for: not run state, so neither the
    // assignment nor the step records carry it (a curve built for other parameters is not used).
    CTireCurve m_Curve;
    float m_HeadingKept, m_HeadingSine, m_HeadingCosine;
};

// Overall diameter (in) of a tire given by its metric size: section width (mm), aspect ratio (%) and
// rim diameter (in).
float CalcTireDiameter(float sectionWidth, float aspectRatio, float rimDiameter);
