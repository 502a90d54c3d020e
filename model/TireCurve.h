// CTireCurve: the tire's Magic Formula force curve, D sin(C atan(Bx (1 - E) + E atan(Bx))), tabulated
// once at run start so that the force of every step costs a table lookup instead of three
// transcendental functions.
#pragma once

#include <cstdint>
#include <cstring>

class CTireCurve {
public:
    // The table: cubic Hermite pieces in u = B x, kPiecesPerZone equal pieces over [0, 1) and as many over
    // each octave [1, 2), [2, 4) ... up to kEnd: the curve bends hardest near the origin and ever more
    // gently far out (a sliding tire reaches normalised slips of hundreds).
    static const int kPiecesPerZone = 128;
    static const int kOctaves = 10;
    static const int kIntervals = kPiecesPerZone * (kOctaves + 1);
    static constexpr double kEnd = 1024.0;  // 2^kOctaves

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
            const double u = static_cast<double>(b) * x;
            if (u >= 0.0 && u < kEnd)
                return Interpolate(u);
        }
        return Formula(x, b, c, d, e);
    }

    // The formula in single precision: NaN in any input gives NaN.
    static float Formula(float x, float b, float c, float d, float e);

    // The exact curve and its slope dF/du at u = B x, in double: the nodes of the table.
    static void Exact(double u, double c, double d, double e, double* value, double* slope);

private:
    // Value and slope dF/du at one node.
    struct Node {
        double value;
        double slope;
    };

    // The u of node i.
    static double NodeU(int i);

    float Interpolate(double u) const
    {
        // The zone k and the fraction m along it, from the bits of u = 2^(k-1) (1 + m) for u >= 1; every
        // step is exact. The pieces of zone k >= 1 are 2^(k-1) / kPiecesPerZone long.
        int zone = 0;
        double along = u;
        double piece = 1.0 / kPiecesPerZone;
        if (u >= 1.0) {
            uint64_t bits;
            std::memcpy(&bits, &u, sizeof bits);
            const int octave = static_cast<int>(bits >> kFractionWidth) - kExponentBias;  // k - 1
            zone = octave + 1;
            const uint64_t oneToTwo = (bits & kFractionBits) | kExponentOfOne;
            std::memcpy(&along, &oneToTwo, sizeof along);
            along -= 1.0;
            const uint64_t power = static_cast<uint64_t>(octave + kExponentBias) << kFractionWidth;
            std::memcpy(&piece, &power, sizeof piece);
            piece *= 1.0 / kPiecesPerZone;
        }
        const double position = (zone + along) * kPiecesPerZone;
        const int i = static_cast<int>(position);
        const double t = position - i;
        const Node& n0 = m_Nodes[i];
        const Node& n1 = m_Nodes[i + 1];
        // Hermite cubic through both values with both slopes (per piece), in powers of t.
        const double s0 = n0.slope * piece;
        const double s1 = n1.slope * piece;
        const double rise = n1.value - n0.value;
        const double t2 = 3.0 * rise - 2.0 * s0 - s1;
        const double t3 = s0 + s1 - 2.0 * rise;
        return static_cast<float>(n0.value + t * (s0 + t * (t2 + t * t3)));
    }

    // The layout of a double: 52 fraction bits under an exponent biased by 1023.
    static const int kFractionWidth = 52;
    static const int kExponentBias = 1023;
    static const uint64_t kFractionBits = 0x000FFFFFFFFFFFFFull;
    static const uint64_t kExponentOfOne = 0x3FF0000000000000ull;

    // The parameters the table was built for; NaN (never equal) while there is none.
    float m_B, m_C, m_D, m_E;
    Node m_Nodes[kIntervals + 1];
};
