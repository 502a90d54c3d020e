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
    // One piece in powers of t, its fraction (0..1): value + t (s0 + t (t2 + t t3)), the Hermite cubic
    // through both end nodes with both slopes scaled to the piece's length, worked out at Build.
    struct Piece {
        double value;
        double s0;
        double t2;
        double t3;
    };

    // The u of node i.
    static double NodeU(int i);

    float Interpolate(double u) const
    {
        // The piece i and the fraction t along it. Below 1 the pieces are 1 / kPiecesPerZone long; above,
        // u = 2^(k-1) (1 + m) lies in zone k, whose pieces are 2^(k-1) / kPiecesPerZone long, so the
        // exponent and the fraction's leading kPieceBits bits name the piece and the fraction's other bits
        // are t. Every step is exact: u = B x has at most 48 significant bits.
        int i;
        double t;
        if (u >= 1.0) {
            uint64_t bits;
            std::memcpy(&bits, &u, sizeof bits);
            i = static_cast<int>(bits >> kAlongWidth) - kZoneOneIndex;
            const uint64_t oneToTwo = ((bits & kAlongBits) << kPieceBits) | kExponentOfOne;
            std::memcpy(&t, &oneToTwo, sizeof t);
            t -= 1.0;
        } else {
            const double position = u * kPiecesPerZone;
            i = static_cast<int>(position);
            t = position - i;
        }
        const Piece& p = m_Pieces[i];
        return static_cast<float>(p.value + t * (p.s0 + t * (p.t2 + t * p.t3)));
    }

    // The layout of a double: 52 fraction bits under an exponent biased by 1023. The top kPieceBits of the
    // fraction pick one of the kPiecesPerZone pieces of a zone; the kAlongWidth bits below are the
    // fraction along it. Bits above kAlongWidth read as a piece index offset by kZoneOneIndex: the
    // exponent of 1 (zone 1) is 1023, and zone 1 starts at piece kPiecesPerZone.
    static const int kFractionWidth = 52;
    static const int kExponentBias = 1023;
    static const int kPieceBits = 7;
    static const int kAlongWidth = kFractionWidth - kPieceBits;
    static const int kZoneOneIndex = (kExponentBias << kPieceBits) - kPiecesPerZone;
    static const uint64_t kAlongBits = (uint64_t(1) << kAlongWidth) - 1;
    static const uint64_t kExponentOfOne = 0x3FF0000000000000ull;
    static_assert(kPiecesPerZone == 1 << kPieceBits, "the pieces of a zone are the fraction's top bits");

    // The parameters the table was built for; NaN (never equal) while there is none.
    float m_B, m_C, m_D, m_E;
    Piece m_Pieces[kIntervals];
};
