// The larger geometry operations: Euler angles, matrix to quaternion, inverse, exponential, the Jacobi
// eigen solver, triangle weights and the array transforms.
#include "Matrix.h"
#include "RunMath.h"

void CVector3::SetCatmullRom(const CVector3& p0, const CVector3& p1, const CVector3& p2, const CVector3& p3,
                             float t)
{
    // The weights sum to 1 for every t; t = 0 leaves only w1 = 1, t = 1 only w2 = 1, and t = 0.5
    // gives -0.0625, 0.5625, 0.5625, -0.0625.
    const float t2 = t * t, t3 = t2 * t;
    const float w0 = 0.5f * (2.0f * t2 - t3 - t);
    const float w1 = 0.5f * (3.0f * t3 - 5.0f * t2 + 2.0f);
    const float w2 = 0.5f * (t + 4.0f * t2 - 3.0f * t3);
    const float w3 = 0.5f * (t3 - t2);
    x = w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x;
    y = w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y;
    z = w0 * p0.z + w1 * p1.z + w2 * p2.z + w3 * p3.z;
}

int CVector3::MaxAxis() const
{
    const float ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
    // |x| meets |y| first and the winner then meets |z|, so (1, -3, 3) gives 1.
    if (ax >= ay)
        return ax >= az ? 0 : 2;
    return ay >= az ? 1 : 2;
}

int CVector3::MinAxis() const
{
    const float ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
    if (az <= ay)
        return az <= ax ? 2 : 0;
    return ay <= ax ? 1 : 0;
}

int CVector3::CrossBelow(const CVector3& v, float eps) const
{
    CVector3 c;
    Cross(v, c);
    return c.x < eps && c.y < eps && c.z < eps;
}

void CVector3::GetBarycentric(const CVector3& a, const CVector3& b, const CVector3& c, float& wa, float& wb,
                              float& wc) const
{
    const CVector3& p = *this;
    const CVector3 ab(b.x - a.x, b.y - a.y, b.z - a.z), ac(c.x - a.x, c.y - a.y, c.z - a.z);
    const CVector3 pa(a.x - p.x, a.y - p.y, a.z - p.z), pb(b.x - p.x, b.y - p.y, b.z - p.z),
        pc(c.x - p.x, c.y - p.y, c.z - p.z);
    CVector3 cross;
    cross.SetCross(ab, ac);
    // whole is twice the triangle's area and each weight is a sub-triangle's area over it, so p =
    // a gives wa = 1, wb = wc = 0, and a point outside the triangle gives weights summing to more
    // than 1.
    const float whole = cross.Norm();
    cross.SetCross(pb, pc);
    wa = cross.Norm() / whole;
    cross.SetCross(pa, pc);
    wb = cross.Norm() / whole;
    cross.SetCross(pa, pb);
    wc = cross.Norm() / whole;
}

int CMatrix3::SetInverse(const CMatrix3& a)
{
    const float det = a.Determinant();
    if (std::fabs(det) < kSingularDeterminant)
        return kSingular;
    // Every cofactor goes into r before Assign, so a may be this matrix; diag(2, 4, 5) has
    // determinant 40 and inverse diag(0.5, 0.25, 0.2).
    const float f = 1.0f / det;
    const float* e = a.m;
    // Inverse = adjugate / determinant (the adjugate is the transposed matrix of cofactors).
    const float r[9] = {
        f * (e[4] * e[8] - e[5] * e[7]), f * (e[2] * e[7] - e[1] * e[8]), f * (e[1] * e[5] - e[2] * e[4]),
        f * (e[5] * e[6] - e[3] * e[8]), f * (e[0] * e[8] - e[2] * e[6]), f * (e[2] * e[3] - e[0] * e[5]),
        f * (e[3] * e[7] - e[4] * e[6]), f * (e[1] * e[6] - e[0] * e[7]), f * (e[0] * e[4] - e[1] * e[3])};
    Assign(r);
    return 0;
}

void CMatrix3::SetExponential(const CMatrix3& a)
{
    const int kTerms = 100;
    const CMatrix3 source = a;
    CMatrix3 term, sum;
    term.SetIdentity();
    sum.SetIdentity();
    // After step k, term is a^k/k! (the previous term times a, divided by k); all 100 terms are
    // added with no early stop, so a = diag(1, 0, 0) gives m[0] ≈ 2.71828.
    for (int k = 1; k <= kTerms; ++k) {
        term.SetProduct(term, source);
        term.Scale(1.0f / static_cast<float>(k));
        sum.Add(term);
    }
    *this = sum;
}

void CMatrix3::SetEuler(float roll, float pitch, float yaw)
{
    CMatrix3 rx, ry, rz;
    rx.SetRotationX(roll);
    ry.SetRotationY(pitch);
    rz.SetRotationZ(yaw);
    // Rz·Ry, then Rx on the right: a vector is rolled about x, then pitched about y, then yawed
    // about z, the order GetEuler reads back.
    SetProduct(rz, ry);
    Multiply(rx);
}

void CMatrix3::GetEuler(CVector3& out) const
{
    // sin(pitch) = -m6. A rotation that has drifted can put |m6| a hair above 1: that is the same
    // vertical pitch as exactly 1, not a square root of a negative number.
    float s = -m[6];
    if (s >= 1.0f || s <= -1.0f) {
        s = s > 0.0f ? 1.0f : -1.0f;
        out.y = RunMath::Atan2(s, 0.0f);
        // With sin(pitch) = ±1, roll and yaw turn about one axis and only their combination is
        // fixed; yaw is taken as 0 and the combined turn goes to roll, whose cosine and minus sine
        // are then m4 and m5.
        out.x = RunMath::Atan2(-m[5], m[4]);
        out.z = RunMath::Atan2(0.0f, 1.0f);
        return;
    }
    // Roll and yaw: m7, m8 are cos(pitch) sin(roll), cos(pitch) cos(roll), and m3, m0 the same for the yaw;
    // cos(pitch) > 0 here, so the arc tangent of each pair needs no division by it.
    const float c = std::sqrt(1.0f - s * s);
    out.y = RunMath::Atan2(s, c);
    out.x = RunMath::Atan2(m[7], m[8]);
    out.z = RunMath::Atan2(m[3], m[0]);
}

namespace {

// Cosine and sine of atan2(y, x), worked in double and rounded once; the angle 0 for (0, 0).
void CosineAndSineOf(float y, float x, float* cosine, float* sine)
{
    const double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y);
    // The negated test also maps a NaN length to the angle 0; (y, x) = (3, 4) gives length 5,
    // cosine 0.8 and sine 0.6.
    if (!(length > 0.0)) {
        *cosine = 1.0f;
        *sine = 0.0f;
        return;
    }
    *cosine = static_cast<float>(x / length);
    *sine = static_cast<float>(y / length);
}

}  // namespace

void CMatrix3::GetEulerTrig(float* rollCosine, float* yawSine, float* yawCosine) const
{
    float rollSine;
    const float s = -m[6];
    if (s >= 1.0f || s <= -1.0f) {
        // As GetEuler: the roll from the second row, no yaw.
        CosineAndSineOf(-m[5], m[4], rollCosine, &rollSine);
        *yawSine = 0.0f;
        *yawCosine = 1.0f;
        return;
    }
    // Dividing each pair by its length cancels the positive cos(pitch) they share; rollSine is
    // worked out but not returned.
    CosineAndSineOf(m[7], m[8], rollCosine, &rollSine);
    CosineAndSineOf(m[3], m[0], yawCosine, yawSine);
}

void CMatrix3::SetAxisAngle(const CVector3& axis, float angle)
{
    // An axis with squared length below 1e-10 normalises to the zero vector, so the result is the
    // identity matrix for any angle.
    CQuaternion q;
    q.SetAxisAngle(axis, angle);
    SetRotation(q);
}

void CQuaternion::SetEuler(float roll, float pitch, float yaw)
{
    CMatrix3 rotation;
    rotation.SetEuler(roll, pitch, yaw);
    SetFromMatrix(rotation);
}

void CQuaternion::SetFromMatrix(const CMatrix3& a)
{
    const float* e = a.m;
    // For the rotation of a unit quaternion these are w², x², y², z², e.g. xx = (1 + m0 - m4 -
    // m8)/4; the identity gives ww = 1 and the other three 0.
    const float ww = (e[0] + e[4] + e[8] + 1.0f) * 0.25f;
    const float xx = ww - (e[4] + e[8]) * 0.5f;
    const float yy = ww - (e[0] + e[8]) * 0.5f;
    const float zz = ww - (e[0] + e[4]) * 0.5f;

    // The largest candidate is the pivot; a tie falls to the later candidate of each comparison.
    enum { W, X, Y, Z } pivot;
    // The pivot's root becomes the divisor below: the four squares sum to 1, so 4·sqrt of the
    // largest is at least 2; a half turn about x, diag(1, -1, -1), has ww = 0 and picks X with xx
    // = 1.
    if (ww > xx) {
        if (ww > yy)
            pivot = ww > zz ? W : Z;
        else
            pivot = yy > zz ? Y : Z;
    } else {
        if (xx > yy)
            pivot = xx > zz ? X : Z;
        else
            pivot = yy > zz ? Y : Z;
    }

    switch (pivot) {
    case W: {
        w = std::sqrt(ww);
        const float f = 1.0f / (4.0f * w);
        // Each mirrored pair's sum or difference is four times a product with the pivot, e.g. m7 -
        // m5 = 4wx, so dividing by 4w leaves x.
        x = f * (e[7] - e[5]);
        y = f * (e[2] - e[6]);
        z = f * (e[3] - e[1]);
        break;
    }
    case X: {
        x = std::sqrt(xx);
        const float f = 1.0f / (4.0f * x);
        w = f * (e[7] - e[5]);
        y = f * (e[3] + e[1]);
        z = f * (e[6] + e[2]);
        break;
    }
    case Y: {
        y = std::sqrt(yy);
        const float f = 1.0f / (4.0f * y);
        w = f * (e[2] - e[6]);
        x = f * (e[3] + e[1]);
        z = f * (e[7] + e[5]);
        break;
    }
    case Z: {
        z = std::sqrt(zz);
        const float f = 1.0f / (4.0f * z);
        w = f * (e[3] - e[1]);
        x = f * (e[6] + e[2]);
        y = f * (e[7] + e[5]);
        break;
    }
    }
    // q and -q give the same rotation; the W pivot's w is a square root and so already >= 0.
    if (pivot != W && w < 0.0f) {
        x = -x;
        y = -y;
        z = -z;
        w = -w;
    }
    Normalize();
}

namespace {

// One Jacobi rotation of the pair of elements (i, j) and (k, l) of a row-major matrix.
inline void RotatePair(float* e, int i, int j, int k, int l, float s, float tau)
{
    const float g = e[3 * i + j];
    const float h = e[3 * k + l];
    // Both values are read before either is written; since s·tau = 1 - c, these equal g·c - h·s
    // and h·c + g·s.
    e[3 * i + j] = g - s * (h + g * tau);
    e[3 * k + l] = h + s * (g - h * tau);
}

}  // namespace

int CMatrix3::JacobiEigen(const CMatrix3& a, CMatrix3& vectors, float* values)
{
    const int kThresholdSweeps = 3;  // sweeps 0..2 skip elements below the threshold
    const int kUnderflowSweep = 5;   // from this sweep on, elements below the diagonal's precision are zeroed
    const float kThresholdFactor = 0.2f / 9.0f;

    // Only w's upper off-diagonal entries 1, 2 and 5 are read or rotated and the diagonal is kept
    // in d, so a is left unchanged.
    float w[9];
    for (int i = 0; i < 9; ++i)
        w[i] = a.m[i];
    vectors.SetIdentity();
    float b[3], d[3], z[3];
    for (int i = 0; i < 3; ++i) {
        // b is the diagonal at a sweep's start, d the running diagonal and z the sweep's summed
        // change, added to b only after the sweep.
        b[i] = d[i] = w[4 * i];
        z[i] = 0.0f;
        values[i] = d[i];
    }

    for (int sweep = 0; sweep < kJacobiMaxSweeps; ++sweep) {
        const float sm = std::fabs(w[1]) + std::fabs(w[2]) + std::fabs(w[5]);
        if (sm == 0.0f)
            return 0;
        // In sweeps 0 to 2 only entries above 0.2·sm/9 are rotated, e.g. 0.02 for sm = 0.9; later
        // sweeps rotate every nonzero one.
        const float threshold = sweep < kThresholdSweeps ? kThresholdFactor * sm : 0.0f;
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                float& apq = w[3 * p + q];
                const float g = 100.0f * std::fabs(apq);
                // 100·|apq| vanishing when added to both |d[p]| and |d[q]| means apq is below
                // their precision.
                if (sweep >= kUnderflowSweep && std::fabs(d[p]) + g == std::fabs(d[p]) &&
                    std::fabs(d[q]) + g == std::fabs(d[q])) {
                    apq = 0.0f;
                    continue;
                }
                if (!(std::fabs(apq) > threshold))
                    continue;
                float h = d[q] - d[p];
                float t;
                // When |h| swallows g, theta is so large that 1/(2·theta) = apq/h is the root.
                if (std::fabs(h) + g == std::fabs(h)) {
                    t = apq / h;
                } else {
                    const float theta = 0.5f * h / apq;
                    // t, the tangent of the rotation angle, is the smaller root of t² + 2·theta·t
                    // - 1 = 0, so |t| <= 1; d[p] = d[q] = 1 with apq = 1 gives t = 1 and moves
                    // d[p], d[q] to 0 and 2.
                    t = 1.0f / (std::fabs(theta) + std::sqrt(1.0f + theta * theta));
                    if (theta < 0.0f)
                        t = -t;
                }
                const float c = 1.0f / std::sqrt(1.0f + t * t);
                const float s = t * c;
                const float tau = s / (1.0f + c);
                h = t * apq;
                z[p] -= h;
                z[q] += h;
                d[p] -= h;
                d[q] += h;
                apq = 0.0f;
                // These rotate the other entries of rows and columns p and q, the index order
                // chosen to stay in the upper triangle for j < p, p < j < q and j > q.
                for (int j = 0; j < p; ++j)
                    RotatePair(w, j, p, j, q, s, tau);
                for (int j = p + 1; j < q; ++j)
                    RotatePair(w, p, j, j, q, s, tau);
                for (int j = q + 1; j < 3; ++j)
                    RotatePair(w, p, j, q, j, s, tau);
                // Columns p and q of vectors accumulate every rotation, so its columns end as the
                // eigenvectors.
                for (int j = 0; j < 3; ++j)
                    RotatePair(vectors.m, j, p, j, q, s, tau);
            }
        }
        for (int i = 0; i < 3; ++i) {
            b[i] += z[i];
            d[i] = b[i];
            z[i] = 0.0f;
            values[i] = d[i];
        }
    }
    return kNotConverged;
}

void TransformPoints(const CVector3* in, CVector3* out, int n, const CMatrix3& m, const CVector3& t)
{
    // TransformPoint reads in[i] into a temporary before out[i] is written, so in and out may be
    // the same array.
    for (int i = 0; i < n; ++i)
        TransformPoint(out[i], in[i], m, t);
}

void InverseTransformPoints(const CVector3* in, CVector3* out, int n, const CMatrix3& m, const CVector3& t)
{
    for (int i = 0; i < n; ++i)
        out[i].SetInverseTransform(in[i], m, t);
}

void RotateVectors(const CVector3* in, CVector3* out, int n, const CMatrix3& m)
{
    for (int i = 0; i < n; ++i)
        out[i].SetProduct(m, in[i]);
}

void InverseRotateVectors(const CVector3* in, CVector3* out, int n, const CMatrix3& m)
{
    for (int i = 0; i < n; ++i)
        out[i].SetTransposeProduct(m, in[i]);
}
