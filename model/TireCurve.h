// CTireCurve: the tire's Magic Formula force curve, D sin(C atan(Bx (1 - E) + E atan(Bx))), tabulated
// once at run start so that the force of every step costs a table lookup instead of three
// transcendental functions.
#pragma once

class CTireCurve {
public:
    // The table: cubic Hermite pieces on a uniform grid in u = B x, kStepsPerUnit nodes per unit of u,
    // kIntervals pieces, so it covers x from 0 to kIntervals / kStepsPerUnit / B (past the peak of every
    // curve the parameter ranges allow).
    static const int kIntervals = 1024;
    static const int kStepsPerUnit = 128;

    CTireCurve();

    // Tabulates the curve of these parameters (stiffness b, shape c, peak factor d, curvature e): the
    // exact value and slope at each node, worked out in double. A curve outside the ranges where the
    // table is known to be accurate (b not positive and finite, |c| > 2, |e| > 2, d not finite) is left
    // without a table.
    void Build(float b, float c, float d, float e);

    // The curve at normalised slip x for these parameters: from the table when it was built for exactly
    // them and x lies inside it, else from the formula itself (single precision, the lap run's maths).
    float Value(float x, float b, float c, float d, float e) const
    {
        if (b == m_B && c == m_C && d == m_D && e == m_E) {
            // NaN, negative and beyond-the-end slips fail this test and take the formula.
            const double position = static_cast<double>(b) * x * kStepsPerUnit;
            if (position >= 0.0 && position < kIntervals)
                return Interpolate(position);
        }
        return Formula(x, b, c, d, e);
    }

    // The formula in single precision: NaN in any input gives NaN.
    static float Formula(float x, float b, float c, float d, float e);

    // The exact curve and its slope dF/du at u = B x, in double: the nodes of the table.
    static void Exact(double u, double c, double d, double e, double* value, double* slope);

private:
    // Value and slope (per step of the grid) at one node.
    struct Node {
        double value;
        double slope;
    };

    float Interpolate(double position) const
    {
        const int i = static_cast<int>(position);
        const double t = position - i;
        const Node& n0 = m_Nodes[i];
        const Node& n1 = m_Nodes[i + 1];
        // Hermite cubic through both values with both slopes, in powers of t.
        const double rise = n1.value - n0.value;
        const double t2 = 3.0 * rise - 2.0 * n0.slope - n1.slope;
        const double t3 = n0.slope + n1.slope - 2.0 * rise;
        return static_cast<float>(n0.value + t * (n0.slope + t * (t2 + t * t3)));
    }

    // The parameters the table was built for; NaN (never equal) while there is none.
    float m_B, m_C, m_D, m_E;
    Node m_Nodes[kIntervals + 1];
};
