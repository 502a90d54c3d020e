// Single-precision geometry for the rigid body, the step records, the track and the results: the
// three-float vector CVector3, the row-major 3x3 matrix CMatrix3 and the rotation quaternion CQuaternion.
// Plain value types: no virtual functions, no allocation; the small operations are inline because the
// physics step calls them many times per step. Angles are in radians.
#pragma once

#include "RunMath.h"

#include <cmath>

class CMatrix3;

class CVector3 {
public:
    float x, y, z;

    constexpr CVector3() : x(0.0f), y(0.0f), z(0.0f) {}
    constexpr CVector3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    // this = a + s*b, this += s*v, this = a - s*b, this -= s*v.
    void SetAddScaled(const CVector3& a, const CVector3& b, float s)
    {
        x = a.x + s * b.x;
        y = a.y + s * b.y;
        z = a.z + s * b.z;
    }
    void AddScaled(const CVector3& v, float s) { SetAddScaled(*this, v, s); }
    void SetSubScaled(const CVector3& a, const CVector3& b, float s)
    {
        x = a.x - s * b.x;
        y = a.y - s * b.y;
        z = a.z - s * b.z;
    }
    void SubScaled(const CVector3& v, float s) { SetSubScaled(*this, v, s); }
    // this = a + s*b + t*c; this = a - s*b - t*c.
    void SetAddScaled2(const CVector3& a, const CVector3& b, float s, const CVector3& c, float t)
    {
        x = a.x + s * b.x + t * c.x;
        y = a.y + s * b.y + t * c.y;
        z = a.z + s * b.z + t * c.z;
    }
    void SetSubScaled2(const CVector3& a, const CVector3& b, float s, const CVector3& c, float t)
    {
        x = a.x - s * b.x - t * c.x;
        y = a.y - s * b.y - t * c.y;
        z = a.z - s * b.z - t * c.z;
    }
    // this = a + t*(b - a).
    void SetLerp(const CVector3& a, const CVector3& b, float t)
    {
        x = a.x + t * (b.x - a.x);
        y = a.y + t * (b.y - a.y);
        z = a.z + t * (b.z - a.z);
    }
    // The Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
    void SetCatmullRom(const CVector3& p0, const CVector3& p1, const CVector3& p2, const CVector3& p3, float t);

    void Negate() { SetNegated(*this); }
    void SetNegated(const CVector3& v)
    {
        x = -v.x;
        y = -v.y;
        z = -v.z;
    }
    void Scale(float s) { SetScaled(*this, s); }
    void SetScaled(const CVector3& v, float s)
    {
        x = s * v.x;
        y = s * v.y;
        z = s * v.z;
    }

    // this = M*v; this = transpose(M)*v; this = A*u + B*w; this += M*v; this = transpose(M)*(p - t).
    // Each is safe when v (or u, w, p, t) is this vector itself.
    inline void SetProduct(const CMatrix3& m, const CVector3& v);
    inline void SetTransposeProduct(const CMatrix3& m, const CVector3& v);
    inline void SetProductSum(const CMatrix3& a, const CVector3& u, const CMatrix3& b, const CVector3& w);
    inline void AddProduct(const CMatrix3& m, const CVector3& v);
    inline void SetInverseTransform(const CVector3& p, const CMatrix3& m, const CVector3& t);

    // Unit vector; a vector whose squared length is below 1e-10 becomes the zero vector.
    void Normalize() { SetNormalized(*this); }
    void SetNormalized(const CVector3& v)
    {
        const float lengthSquared = v.x * v.x + v.y * v.y + v.z * v.z;
        if (lengthSquared < kNormalizeMinLengthSquared) {
            x = y = z = 0.0f;
            return;
        }
        const float inverse = 1.0f / std::sqrt(lengthSquared);
        x = v.x * inverse;
        y = v.y * inverse;
        z = v.z * inverse;
    }
    void CopyNormalized(const CVector3& v) { SetNormalized(v); }

    float Length() const { return std::sqrt(LengthSquared()); }
    float Norm() const { return Length(); }
    float LengthSquared() const { return x * x + y * y + z * z; }
    float Dot(const CVector3& v) const { return x * v.x + y * v.y + z * v.z; }
    float DistanceSquaredTo(const CVector3& p) const
    {
        const float dx = p.x - x, dy = p.y - y, dz = p.z - z;
        return dx * dx + dy * dy + dz * dz;
    }
    float DistanceTo(const CVector3& p) const { return std::sqrt(DistanceSquaredTo(p)); }

    // out = this x v; this = a x b (safe when a or b is this vector).
    void Cross(const CVector3& v, CVector3& out) const { out.SetCross(*this, v); }
    void SetCross(const CVector3& a, const CVector3& b)
    {
        const float cx = a.y * b.z - a.z * b.y;
        const float cy = a.z * b.x - a.x * b.z;
        const float cz = a.x * b.y - a.y * b.x;
        x = cx;
        y = cy;
        z = cz;
    }

    bool operator==(const CVector3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const CVector3& v) const { return !(*this == v); }
    // TRUE when every component differs from v's by at most eps.
    int IsNear(const CVector3& v, float eps) const
    {
        return std::fabs(x - v.x) <= eps && std::fabs(y - v.y) <= eps && std::fabs(z - v.z) <= eps;
    }

    // Each component replaced by the larger (smaller) of it and s; s when they are equal.
    void MaxWith(float s) { SetMaxWith(*this, s); }
    void SetMaxWith(const CVector3& v, float s)
    {
        x = v.x > s ? v.x : s;
        y = v.y > s ? v.y : s;
        z = v.z > s ? v.z : s;
    }
    void MinWith(float s) { SetMinWith(*this, s); }
    void SetMinWith(const CVector3& v, float s)
    {
        x = v.x < s ? v.x : s;
        y = v.y < s ? v.y : s;
        z = v.z < s ? v.z : s;
    }
    // The axis of the largest magnitude (the earlier on a tie); of the smallest (the later on a tie).
    int MaxAxis() const;
    int MinAxis() const;
    // TRUE when each component of this x v is below eps (signed comparison).
    int CrossBelow(const CVector3& v, float eps) const;
    // Unsigned area weights of this point in the triangle a, b, c.
    void GetBarycentric(const CVector3& a, const CVector3& b, const CVector3& c, float& wa, float& wb,
                        float& wc) const;

    static constexpr float kNormalizeMinLengthSquared = 1e-10f;
};

class CQuaternion;

// Element (row r, column c) is m[3r + c]; a matrix times a vector multiplies rows by the vector.
class CMatrix3 {
public:
    float m[9];

    constexpr CMatrix3() : m{0, 0, 0, 0, 0, 0, 0, 0, 0} {}
    constexpr CMatrix3(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8)
        : m{m0, m1, m2, m3, m4, m5, m6, m7, m8}
    {
    }

    float operator()(int row, int column) const { return m[3 * row + column]; }

    void SetIdentity()
    {
        for (int i = 0; i < 9; ++i)
            m[i] = (i % 4 == 0) ? 1.0f : 0.0f;
    }
    void Negate() { SetNegated(*this); }
    void SetNegated(const CMatrix3& a)
    {
        for (int i = 0; i < 9; ++i)
            m[i] = -a.m[i];
    }
    void Add(const CMatrix3& a) { SetSum(*this, a); }
    void SetSum(const CMatrix3& a, const CMatrix3& b)
    {
        for (int i = 0; i < 9; ++i)
            m[i] = a.m[i] + b.m[i];
    }
    void AddScaled(const CMatrix3& a, float s) { SetAddScaled(*this, a, s); }
    void SetAddScaled(const CMatrix3& a, const CMatrix3& b, float s)
    {
        for (int i = 0; i < 9; ++i)
            m[i] = a.m[i] + s * b.m[i];
    }
    void Subtract(const CMatrix3& a) { SetDifference(*this, a); }
    void SetDifference(const CMatrix3& a, const CMatrix3& b)
    {
        for (int i = 0; i < 9; ++i)
            m[i] = a.m[i] - b.m[i];
    }
    void Scale(float s) { SetScaled(*this, s); }
    void SetScaled(const CMatrix3& a, float s)
    {
        for (int i = 0; i < 9; ++i)
            m[i] = s * a.m[i];
    }

    // this = a*b, this = this*a, this = transpose(a)*b, this = a*transpose(b); safe when a or b is this.
    void SetProduct(const CMatrix3& a, const CMatrix3& b)
    {
        float r[9];
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                r[3 * row + col] = a.m[3 * row] * b.m[col] + a.m[3 * row + 1] * b.m[3 + col] +
                                   a.m[3 * row + 2] * b.m[6 + col];
        Assign(r);
    }
    void Multiply(const CMatrix3& a) { SetProduct(*this, a); }
    void SetTransposeProduct(const CMatrix3& a, const CMatrix3& b)
    {
        float r[9];
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                r[3 * row + col] = a.m[row] * b.m[col] + a.m[3 + row] * b.m[3 + col] + a.m[6 + row] * b.m[6 + col];
        Assign(r);
    }
    void SetProductTranspose(const CMatrix3& a, const CMatrix3& b)
    {
        float r[9];
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                r[3 * row + col] = a.m[3 * row] * b.m[3 * col] + a.m[3 * row + 1] * b.m[3 * col + 1] +
                                   a.m[3 * row + 2] * b.m[3 * col + 2];
        Assign(r);
    }
    void Transpose() { SetTransposed(*this); }
    void SetTransposed(const CMatrix3& a)
    {
        const float r[9] = {a.m[0], a.m[3], a.m[6], a.m[1], a.m[4], a.m[7], a.m[2], a.m[5], a.m[8]};
        Assign(r);
    }

    // Expansion along the first row.
    float Determinant() const
    {
        return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
               m[2] * (m[3] * m[7] - m[4] * m[6]);
    }
    // Returns 0, or kSingular with this matrix unchanged when |det a| < 1e-20.
    int SetInverse(const CMatrix3& a);
    // I + a + a^2/2! + ... + a^100/100!.
    void SetExponential(const CMatrix3& a);

    void SetRotationX(float angle)
    {
        float s, c;
        RunMath::SinCos(angle, &s, &c);
        Set(1, 0, 0, 0, c, -s, 0, s, c);
    }
    void SetRotationY(float angle)
    {
        float s, c;
        RunMath::SinCos(angle, &s, &c);
        Set(c, 0, s, 0, 1, 0, -s, 0, c);
    }
    void SetRotationZ(float angle)
    {
        float s, c;
        RunMath::SinCos(angle, &s, &c);
        Set(c, -s, 0, s, c, 0, 0, 0, 1);
    }
    // Rz(yaw) * Ry(pitch) * Rx(roll), and back: roll, pitch and yaw into out.x, out.y, out.z.
    void SetEuler(float roll, float pitch, float yaw);
    void GetEuler(CVector3& out) const;
    // The cosine of GetEuler's roll and the sine and cosine of its yaw, taken from the matrix without the
    // angles: each is a matrix entry over the length of its pair.
    void GetEulerTrig(float* rollCosine, float* yawSine, float* yawCosine) const;
    void SetAxisAngle(const CVector3& axis, float angle);
    // The matrix whose product with u is v x u.
    void SetCrossMatrix(const CVector3& v) { Set(0, -v.z, v.y, v.z, 0, -v.x, -v.y, v.x, 0); }
    // Rotation of a unit quaternion; SetRotationScaled divides by s (the quaternion's squared length), so
    // that a quaternion that has drifted from unit length still gives a rotation.
    inline void SetRotation(const CQuaternion& q);
    inline void SetRotationScaled(const CQuaternion& q, float s);

    // Cyclic Jacobi eigen decomposition of the symmetric matrix a (left unchanged): eigenvectors as the
    // columns of `vectors`, eigenvalues (in no particular order) in values[0..2]. Returns 0, or
    // kNotConverged after kJacobiMaxSweeps sweeps.
    static int JacobiEigen(const CMatrix3& a, CMatrix3& vectors, float* values);

    static constexpr int kSingular = 20;
    static constexpr int kNotConverged = 20;
    static constexpr int kJacobiMaxSweeps = 50;
    static constexpr float kSingularDeterminant = 1e-20f;

private:
    void Assign(const float* r)
    {
        for (int i = 0; i < 9; ++i)
            m[i] = r[i];
    }
    void Set(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8)
    {
        const float r[9] = {m0, m1, m2, m3, m4, m5, m6, m7, m8};
        Assign(r);
    }
};

// A rotation quaternion: vector part x, y, z first, scalar w last; (0, 0, 0, 1) is no rotation.
class CQuaternion {
public:
    float x, y, z, w;

    constexpr CQuaternion() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}
    constexpr CQuaternion(float aw, float ax, float ay, float az) : x(ax), y(ay), z(az), w(aw) {}

    // The axis is normalised by the vector rule (a tiny axis gives no rotation).
    void SetAxisAngle(const CVector3& axis, float angle)
    {
        CVector3 unit;
        unit.SetNormalized(axis);
        float s;
        RunMath::SinCos(0.5f * angle, &s, &w);
        x = s * unit.x;
        y = s * unit.y;
        z = s * unit.z;
    }
    void SetEuler(float roll, float pitch, float yaw);
    // Hamilton product a*b (safe when a or b is this quaternion).
    void SetProduct(const CQuaternion& a, const CQuaternion& b)
    {
        const float rw = a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z;
        const float rx = a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y;
        const float ry = a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x;
        const float rz = a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w;
        w = rw;
        x = rx;
        y = ry;
        z = rz;
    }
    // Unit quaternion of a rotation matrix, with w >= 0 when a vector component was the pivot.
    void SetFromMatrix(const CMatrix3& a);
    void Normalize()
    {
        const float inverse = 1.0f / Length();
        x *= inverse;
        y *= inverse;
        z *= inverse;
        w *= inverse;
    }
    float Length() const { return std::sqrt(LengthSquared()); }
    float LengthSquared() const { return x * x + y * y + z * z + w * w; }
};

inline void CVector3::SetProduct(const CMatrix3& a, const CVector3& v)
{
    const float rx = a.m[0] * v.x + a.m[1] * v.y + a.m[2] * v.z;
    const float ry = a.m[3] * v.x + a.m[4] * v.y + a.m[5] * v.z;
    const float rz = a.m[6] * v.x + a.m[7] * v.y + a.m[8] * v.z;
    x = rx;
    y = ry;
    z = rz;
}

inline void CVector3::SetTransposeProduct(const CMatrix3& a, const CVector3& v)
{
    const float rx = a.m[0] * v.x + a.m[3] * v.y + a.m[6] * v.z;
    const float ry = a.m[1] * v.x + a.m[4] * v.y + a.m[7] * v.z;
    const float rz = a.m[2] * v.x + a.m[5] * v.y + a.m[8] * v.z;
    x = rx;
    y = ry;
    z = rz;
}

inline void CVector3::SetProductSum(const CMatrix3& a, const CVector3& u, const CMatrix3& b, const CVector3& w)
{
    CVector3 first, second;
    first.SetProduct(a, u);
    second.SetProduct(b, w);
    x = first.x + second.x;
    y = first.y + second.y;
    z = first.z + second.z;
}

inline void CVector3::AddProduct(const CMatrix3& a, const CVector3& v)
{
    CVector3 product;
    product.SetProduct(a, v);
    x += product.x;
    y += product.y;
    z += product.z;
}

inline void CVector3::SetInverseTransform(const CVector3& p, const CMatrix3& a, const CVector3& t)
{
    const CVector3 relative(p.x - t.x, p.y - t.y, p.z - t.z);
    SetTransposeProduct(a, relative);
}

inline void CMatrix3::SetRotationScaled(const CQuaternion& q, float s)
{
    const float f = 2.0f / s;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float xw = q.x * q.w, yw = q.y * q.w, zw = q.z * q.w;
    Set(1.0f - f * (yy + zz), f * (xy - zw), f * (xz + yw),
        f * (xy + zw), 1.0f - f * (xx + zz), f * (yz - xw),
        f * (xz - yw), f * (yz + xw), 1.0f - f * (xx + yy));
}

inline void CMatrix3::SetRotation(const CQuaternion& q) { SetRotationScaled(q, 1.0f); }

// out = M*in + t for one point.
inline void TransformPoint(CVector3& out, const CVector3& in, const CMatrix3& m, const CVector3& t)
{
    CVector3 rotated;
    rotated.SetProduct(m, in);
    out.x = rotated.x + t.x;
    out.y = rotated.y + t.y;
    out.z = rotated.z + t.z;
}

// Arrays of n vectors (input and output may be the same array): out = M*in + t; out = transpose(M)*(in - t);
// out = M*in; out = transpose(M)*in.
void TransformPoints(const CVector3* in, CVector3* out, int n, const CMatrix3& m, const CVector3& t);
void InverseTransformPoints(const CVector3* in, CVector3* out, int n, const CMatrix3& m, const CVector3& t);
void RotateVectors(const CVector3* in, CVector3* out, int n, const CMatrix3& m);
void InverseRotateVectors(const CVector3* in, CVector3* out, int n, const CMatrix3& m);

inline constexpr CMatrix3 kZeroMatrix3{};
inline constexpr CMatrix3 kIdentityMatrix3{1, 0, 0, 0, 1, 0, 0, 0, 1};
inline constexpr CVector3 kZeroVector3{};
inline constexpr CVector3 kUnitX{1, 0, 0};
inline constexpr CVector3 kUnitY{0, 1, 0};
inline constexpr CVector3 kUnitZ{0, 0, 1};
inline constexpr CVector3 kUnitNegX{-1, 0, 0};
inline constexpr CVector3 kUnitNegY{0, -1, 0};
inline constexpr CVector3 kUnitNegZ{0, 0, -1};
inline constexpr CQuaternion kIdentityQuaternion{1, 0, 0, 0};

static_assert(sizeof(CVector3) == 3 * sizeof(float), "CVector3 is three consecutive floats");
static_assert(sizeof(CMatrix3) == 9 * sizeof(float), "CMatrix3 is nine consecutive floats");
static_assert(sizeof(CQuaternion) == 4 * sizeof(float), "CQuaternion is four consecutive floats");
