// A full curve from the four peak values: three torque parabolas joined at the torque and power
// peaks, sampled every 500 rpm from 1000 rpm while the values stay within their limits.
#include "PowerCurve.h"

#include "shell/Assert.h"

#include <cmath>

namespace {

// torque x rpm / 5252.113 = hp, and its inverse.
const double kTorqueTimesRPMPerHP = 5252.113;
const double kHPPerTorqueTimesRPM = 0.00019039955918694057;

// The torque falls to 0 at this speed below the torque peak, rpm.
const double kZeroTorqueLowRPM = 400.0;
// ... and at this multiple of the power peak's speed above it.
const double kZeroTorqueHighFactor = 1.75;

const double kFirstRPM = 1000.0;
const double kStepRPM = 500.0;

// Far beyond every limit yet safe to narrow to float (steep parabolas of near-equal peak speeds).
bool FitsFloat(double value) { return std::fabs(value) < 1.0e9; }

// The torque between the parabolas' joints, lb-ft at rpm.
struct TorqueParabolas {
    double nt, np, t;   // torque peak speed and torque, power peak speed
    double a1;          // below nt: a1 (n - nt)^2 + t, 0 at 400 rpm
    double a2;          // nt..np: a2 (n - nt)^2 + t, through (np, K / np)
    double a3, e3, c3;  // above np: a3 n^2 + e3 n + c3, level power at np, 0 at 1.75 np

    // False when the peaks pin no curve (a joint would divide by zero).
    bool Fit(double power, double powerRPM, double torque, double torqueRPM)
    {
        nt = torqueRPM;
        np = powerRPM;
        t = torque;
        if (nt == kZeroTorqueLowRPM || nt == np)
            return false;
        const double k = power * kTorqueTimesRPMPerHP;  // torque x speed at the power peak
        const double n2 = kZeroTorqueHighFactor * np;
        const double d1 = kZeroTorqueLowRPM * kZeroTorqueLowRPM - 2.0 * kZeroTorqueLowRPM * nt + nt * nt;
        const double d2 = np * np * np - 2.0 * np * np * nt + nt * nt * np;
        const double d3 = np * np * np - n2 * n2 * np;
        if (d1 == 0.0 || d2 == 0.0 || d3 == 0.0)
            return false;
        a1 = -t / d1;
        a2 = (k - t * np) / d2;
        e3 = k * (3.0 * np * np - n2 * n2) / (np * np * (np - n2) * (np - n2));
        a3 = (k + (n2 - np) * np * e3) / d3;
        c3 = -a3 * n2 * n2 - e3 * n2;
        return std::isfinite(a1) && std::isfinite(a2) && std::isfinite(a3) && std::isfinite(e3) && std::isfinite(c3);
    }

    double At(double n) const
    {
        if (n < nt)
            return a1 * (n - nt) * (n - nt) + t;
        if (n <= np)
            return a2 * (n - nt) * (n - nt) + t;
        return (a3 * n + e3) * n + c3;
    }
};

}  // namespace

BOOL CPowerCurve::BuildFromPeaks()
{
    FAIL_IF(!m_PeakPower.IsValid() || !m_PeakPowerRPM.IsValid() || !m_PeakTorque.IsValid() ||
            !m_PeakTorqueRPM.IsValid());
    for (int i = 0; i < CURVE_MAX_POINTS; ++i)
        UnsetPoint(i);
    m_NumPoints = 0;
    DropLookup();

    TorqueParabolas curve;
    if (!curve.Fit(m_PeakPower.GetValue(), m_PeakPowerRPM.GetValue(), m_PeakTorque.GetValue(),
                   m_PeakTorqueRPM.GetValue())) {
        m_PeakTorqueRPM.Invalidate();
        return FALSE;
    }
    for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
        const double rpm = kFirstRPM + kStepRPM * i;
        double torque = curve.At(rpm);
        double power = rpm * torque * kHPPerTorqueTimesRPM;
        if (torque < 0.0)
            torque = 0.0;
        if (power < 0.0)
            power = 0.0;
        if (!FitsFloat(torque) || !FitsFloat(power) || !m_Torque[i].IsInRange(static_cast<float>(torque)) ||
            !m_Power[i].IsInRange(static_cast<float>(power)))
            break;
        m_RPM[i].SetValue(static_cast<float>(rpm));
        m_Power[i].SetValue(static_cast<float>(power));
        m_Torque[i].SetValue(static_cast<float>(torque));
        m_NumPoints = i + 1;
    }
    return TRUE;
}
