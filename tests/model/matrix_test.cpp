// Vector, matrix and quaternion maths checked against closed forms.
#include "Matrix.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Checks all nine entries of m one by one and names the failing index. With eps 0 the two matrices
// must match exactly.
void ExpectMatrixNear(const CMatrix3& expected, const CMatrix3& actual, float eps)
{
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(expected.m[i], actual.m[i], eps) << "element " << i;
}

void ExpectVectorNear(const CVector3& expected, const CVector3& actual, float eps)
{
    EXPECT_NEAR(expected.x, actual.x, eps);
    EXPECT_NEAR(expected.y, actual.y, eps);
    EXPECT_NEAR(expected.z, actual.z, eps);
}

// The largest deviation of R * transpose(R) from the identity, and of det R from 1.
float OrthonormalityError(const CMatrix3& r)
{
    // R times its own transpose is the identity only for an orthonormal R.
    CMatrix3 product;
    product.SetProductTranspose(r, r);
    // The determinant term catches a reflection. A reflection has det -1, but its R * transpose(R)
    // still equals the identity.
    float worst = std::fabs(r.Determinant() - 1.0f);
    for (int i = 0; i < 9; ++i)
        worst = std::fmax(worst, std::fabs(product.m[i] - kIdentityMatrix3.m[i]));
    return worst;
}

// Closed form of a rotation by `angle` about the unit axis (Rodrigues).
CMatrix3 Rodrigues(const CVector3& k, float angle)
{
    // v is 1 - cos. The result is c*I + s*[k]x + v*k*k^T written row by row, and it holds only for
    // a unit-length k.
    const float c = std::cos(angle), s = std::sin(angle), v = 1.0f - c;
    return CMatrix3(c + k.x * k.x * v, k.x * k.y * v - k.z * s, k.x * k.z * v + k.y * s, k.y * k.x * v + k.z * s,
                    c + k.y * k.y * v, k.y * k.z * v - k.x * s, k.z * k.x * v - k.y * s, k.z * k.y * v + k.x * s,
                    c + k.z * k.z * v);
}

TEST(Vector, NormalizeGivesUnitOrZeroBelowTheThreshold)
{
    // Each case pairs an input with the expected unit vector. The expected value is zero when the
    // squared length is under the threshold.
    struct Case {
        CVector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{1e-6f, 0, 0}, {0, 0, 0}},  // squared length 1e-12 < 1e-10
        {{3, 0, 4}, {0.6f, 0, 0.8f}},
        {{0, -2e-5f, 0}, {0, -1, 0}},  // squared length 4e-10 is still normalised
    };
    // Normalize in place and CopyNormalized must agree on every case. For example, (3, 0, 4) has
    // length 5 and gives (0.6, 0, 0.8).
    for (const Case& c : cases) {
        CVector3 v = c.in;
        v.Normalize();
        ExpectVectorNear(c.out, v, 1e-6f);
        CVector3 w;
        w.CopyNormalized(c.in);
        ExpectVectorNear(c.out, w, 1e-6f);
    }
}

// Both functions compare magnitudes, not signed values: (1, -2, -3) gives axis 2. On a tie MaxAxis
// keeps the lowest index and MinAxis the highest. (1, -1, 0) gives 0, (0, 0, 5) gives 1, and (2,
// 2, 2) gives 0 and 2.
TEST(Vector, AxisOfLargestAndSmallestMagnitudeBreakTiesOppositeWays)
{
    EXPECT_EQ(0, CVector3(1, -1, 0).MaxAxis());
    EXPECT_EQ(1, CVector3(0, 0, 5).MinAxis());
    EXPECT_EQ(2, CVector3(1, -2, -3).MaxAxis());
    EXPECT_EQ(0, CVector3(-1, -2, 3).MinAxis());
    EXPECT_EQ(2, CVector3(2, 2, 2).MinAxis());
    EXPECT_EQ(0, CVector3(2, 2, 2).MaxAxis());
}

TEST(Vector, CrossProductIsRightHandedAndSafeInPlace)
{
    CVector3 out;
    kUnitX.Cross(kUnitY, out);
    EXPECT_EQ(kUnitZ, out);
    CVector3 a(1, 2, 3);
    // a is both the target and an operand. (1,2,3) x (4,5,6) = (2*6-3*5, 3*4-1*6, 1*5-2*4) = (-3,
    // 6, -3), so every component is read before a is overwritten.
    a.SetCross(a, CVector3(4, 5, 6));
    EXPECT_EQ(CVector3(-3, 6, -3), a);
    // (1,0,0) x (0,1,0) = (0,0,1): every component below 2, but not below 1.
    EXPECT_TRUE(kUnitX.CrossBelow(kUnitY, 2.0f));
    EXPECT_FALSE(kUnitX.CrossBelow(kUnitY, 1.0f));
}

TEST(Vector, MaxAndMinWithClampEachComponent)
{
    CVector3 v(-1, 2, 0.5f);
    // Each component is raised to at least 0.5: -1 becomes 0.5, and 2 and 0.5 stay as they are.
    v.MaxWith(0.5f);
    EXPECT_EQ(CVector3(0.5f, 2, 0.5f), v);
    // Each component of the source is capped at 1, so (-1, 2, 0.5) becomes (-1, 1, 0.5).
    v.SetMinWith(CVector3(-1, 2, 0.5f), 1.0f);
    EXPECT_EQ(CVector3(-1, 1, 0.5f), v);
    // The two vectors are 0.141 apart in Euclidean distance, more than 0.11. The check still
    // passes because each component differs by at most 0.1, so nearness is judged per component.
    EXPECT_TRUE(CVector3(1, 1, 1).IsNear(CVector3(1.1f, 0.9f, 1), 0.11f));
    EXPECT_FALSE(CVector3(1, 1, 1).IsNear(CVector3(1, 1, 1.2f), 0.11f));
}

TEST(Vector, ScaledSumsAndInterpolation)
{
    const CVector3 a(1, 2, 3), b(1, 0, -1), c(0, 1, 0);
    CVector3 v;
    // a + 2b + 3c = (1+2+0, 2+0+3, 3-2+0) = (3, 5, 1).
    v.SetAddScaled2(a, b, 2, c, 3);
    EXPECT_EQ(CVector3(3, 5, 1), v);
    // a - 2b - 3c = (1-2-0, 2-0-3, 3+2-0) = (-1, -1, 5).
    v.SetSubScaled2(a, b, 2, c, 3);
    EXPECT_EQ(CVector3(-1, -1, 5), v);
    v.SetLerp(a, b, 0.5f);
    EXPECT_EQ(CVector3(1, 1, 1), v);
    // A Catmull-Rom curve through equally spaced collinear points runs along the line.
    const CVector3 p0(0, 0, 0), p1(1, 1, 0), p2(2, 2, 0), p3(3, 3, 0);
    // The curve runs from p1 at t = 0 to p2 at t = 1, so each point should be p1 + t*(p2 - p1).
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        v.SetCatmullRom(p0, p1, p2, p3, t);
        ExpectVectorNear(CVector3(1 + t, 1 + t, 0), v, 1e-6f);
    }
}

TEST(Vector, BarycentricWeightsAreAreaRatios)
{
    const CVector3 a(0, 0, 0), b(3, 0, 0), c(0, 3, 0);
    float wa, wb, wc;
    // The triangle has area 4.5. Point (1, 1) splits it into three triangles of area 1.5 each, so
    // each weight is 1/3.
    CVector3(1, 1, 0).GetBarycentric(a, b, c, wa, wb, wc);
    EXPECT_NEAR(1.0f / 3, wa, 1e-6f);
    EXPECT_NEAR(1.0f / 3, wb, 1e-6f);
    EXPECT_NEAR(1.0f / 3, wc, 1e-6f);
    // A vertex gets weight 1 for itself and 0 for the other two.
    b.GetBarycentric(a, b, c, wa, wb, wc);
    EXPECT_NEAR(0, wa, 1e-6f);
    EXPECT_NEAR(1, wb, 1e-6f);
    EXPECT_NEAR(0, wc, 1e-6f);
}

TEST(Matrix, ProductsWithVectorsFollowRowByRow)
{
    // The rows are (1,2,3), (4,5,6) and (7,8,10). Small integers keep every product exact, so
    // EXPECT_EQ can be used.
    const CMatrix3 m(1, 2, 3, 4, 5, 6, 7, 8, 10);
    CVector3 v(1, 0, -1);
    // m * (1,0,-1) = (1-3, 4-6, 7-10) = (-2, -2, -3). v is also the target, so it must be read in
    // full before any component is written.
    v.SetProduct(m, v);  // in place
    EXPECT_EQ(CVector3(-2, -2, -3), v);
    v = CVector3(1, 0, -1);
    // transpose(m) * v subtracts the third row from the first: (1-7, 2-8, 3-10) = (-6, -6, -7).
    v.SetTransposeProduct(m, v);
    EXPECT_EQ(CVector3(-6, -6, -7), v);
    v = CVector3(1, 1, 1);
    // m * (0,1,0) is the second column (2, 5, 8), which is added to (1, 1, 1).
    v.AddProduct(m, CVector3(0, 1, 0));
    EXPECT_EQ(CVector3(3, 6, 9), v);
    // m * x + I * z is the first column (1, 4, 7) plus (0, 0, 1).
    v.SetProductSum(m, kUnitX, kIdentityMatrix3, kUnitZ);
    EXPECT_EQ(CVector3(1, 4, 8), v);
}

TEST(Matrix, TransposedProductsMatchExplicitTransposes)
{
    const CMatrix3 a(1, 2, 3, 4, 5, 6, 7, 8, 10), b(0, 1, -1, 2, 0, 3, -2, 1, 1);
    CMatrix3 at, bt, expected, actual;
    at.SetTransposed(a);
    bt.SetTransposed(b);
    expected.SetProduct(at, b);
    actual.SetTransposeProduct(a, b);
    // Integer entries make every sum exact in any order, so a tolerance of zero is required.
    ExpectMatrixNear(expected, actual, 0);
    expected.SetProduct(a, bt);
    actual.SetProductTranspose(a, b);
    ExpectMatrixNear(expected, actual, 0);
    actual = a;
    // Multiply multiplies on the right: a becomes a * b.
    actual.Multiply(b);  // in place
    expected.SetProduct(a, b);
    ExpectMatrixNear(expected, actual, 0);
}

TEST(Matrix, InverseUndoesTheMatrixAndRefusesANearlySingularOne)
{
    const CMatrix3 a(2, 0, 1, 1, 3, 0, 0, 1, 4);
    // det = 2*(3*4 - 0*1) - 0 + 1*(1*1 - 3*0) = 24 + 1 = 25.
    EXPECT_FLOAT_EQ(25.0f, a.Determinant());
    CMatrix3 inverse, product;
    // A return of 0 means success.
    ASSERT_EQ(0, inverse.SetInverse(a));
    product.SetProduct(a, inverse);
    ExpectMatrixNear(kIdentityMatrix3, product, 1e-6f);

    // det = 1e-21: refused, and the target keeps its value.
    const CMatrix3 tiny(1e-7f, 0, 0, 0, 1e-7f, 0, 0, 0, 1e-7f);
    CMatrix3 kept = a;
    // After the refusal the target still equals a exactly.
    EXPECT_EQ(CMatrix3::kSingular, kept.SetInverse(tiny));
    ExpectMatrixNear(a, kept, 0);
}

TEST(Matrix, ExponentialOfACrossMatrixIsTheRotationAboutItsAxis)
{
    // 0.48^2 + 0.6^2 + 0.64^2 = 0.2304 + 0.36 + 0.4096 = 1.
    const CVector3 axis(0.48f, 0.6f, 0.64f);  // unit length
    const float angle = 1.2f;
    CMatrix3 generator, rotation;
    // The exponential of the cross matrix of w is the rotation by |w| about w / |w|, here 1.2 rad
    // about axis.
    generator.SetCrossMatrix(CVector3(axis.x * angle, axis.y * angle, axis.z * angle));
    rotation.SetExponential(generator);
    ExpectMatrixNear(Rodrigues(axis, angle), rotation, 2e-6f);

    CMatrix3 fromAxisAngle;
    // (2.4, 3.0, 3.2) is 5 times axis, so the result matches only if SetAxisAngle scales the axis
    // to unit length itself.
    fromAxisAngle.SetAxisAngle(CVector3(2.4f, 3.0f, 3.2f), angle);  // the axis need not be unit length
    ExpectMatrixNear(Rodrigues(axis, angle), fromAxisAngle, 2e-6f);
}

TEST(Matrix, CrossMatrixTimesAVectorIsTheCrossProduct)
{
    const CVector3 v(1, -2, 3), u(4, 0.5f, -1);
    CMatrix3 m;
    m.SetCrossMatrix(v);
    CVector3 product, cross;
    product.SetProduct(m, u);
    v.Cross(u, cross);
    // Every input and product is exact in float, so the two results must be identical.
    EXPECT_EQ(cross, product);
}

TEST(Rotation, RotationsAboutOneAxisComposeByAddingAngles)
{
    CMatrix3 a, b, product, sum;
    // 0.4 + 0.9 = 1.3 rad, and rotations about one axis commute.
    a.SetRotationZ(0.4f);
    b.SetRotationZ(0.9f);
    product.SetProduct(a, b);
    sum.SetRotationZ(1.3f);
    ExpectMatrixNear(sum, product, 1e-6f);

    // A quarter turn about z takes x to y; about y takes z to x; about x takes y to z.
    CVector3 v;
    a.SetRotationZ(kPi / 2);
    v.SetProduct(a, kUnitX);
    ExpectVectorNear(kUnitY, v, 1e-6f);
    a.SetRotationY(kPi / 2);
    v.SetProduct(a, kUnitZ);
    ExpectVectorNear(kUnitX, v, 1e-6f);
    a.SetRotationX(kPi / 2);
    v.SetProduct(a, kUnitY);
    ExpectVectorNear(kUnitZ, v, 1e-6f);
}

TEST(Rotation, QuaternionProductComposesLikeMatrixProduct)
{
    CQuaternion qa, qb, qab;
    // The axes have lengths 3 and 5. The quaternion product qa * qb must give the same rotation as
    // the matrix product Ra * Rb, in that order.
    qa.SetAxisAngle(CVector3(1, 2, 2), 0.7f);
    qb.SetAxisAngle(CVector3(-3, 0, 4), -1.1f);
    qab.SetProduct(qa, qb);
    CMatrix3 ra, rb, expected, actual;
    ra.SetRotation(qa);
    rb.SetRotation(qb);
    expected.SetProduct(ra, rb);
    actual.SetRotation(qab);
    ExpectMatrixNear(expected, actual, 1e-6f);
}

TEST(Rotation, EulerMatrixIsYawTimesPitchTimesRoll)
{
    const float roll = 0.1f, pitch = 0.2f, yaw = 0.3f;
    CMatrix3 euler;
    euler.SetEuler(roll, pitch, yaw);
    // Builds Rz(yaw) * Ry(pitch) * Rx(roll). Multiply appends on the right, so roll is applied to
    // a vector first.
    const CMatrix3 expected = [&] {
        CMatrix3 r = Rodrigues(kUnitZ, yaw), p = Rodrigues(kUnitY, pitch), q = Rodrigues(kUnitX, roll);
        r.Multiply(p);
        r.Multiply(q);
        return r;
    }();
    ExpectMatrixNear(expected, euler, 1e-6f);
}

TEST(Rotation, EulerAnglesSurviveMatrixAndQuaternionRoundTrips)
{
    // Each vector is (roll, pitch, yaw). Every pitch lies inside (-pi/2, pi/2), where the
    // decomposition is unique and the round trip must return the same angles.
    const CVector3 angles[] = {{0.1f, 0.2f, 0.3f}, {-2.5f, 1.2f, 3.0f}, {0.0f, -1.5f, -0.7f}, {3.1f, 0.0f, -3.1f}};
    for (const CVector3& a : angles) {
        CMatrix3 m;
        m.SetEuler(a.x, a.y, a.z);
        CVector3 back;
        m.GetEuler(back);
        ExpectVectorNear(a, back, 2e-5f);

        CQuaternion q;
        q.SetEuler(a.x, a.y, a.z);
        EXPECT_NEAR(1.0f, q.Length(), 1e-6f);
        // SetEuler returns the one of q and -q whose scalar is not negative.
        EXPECT_GE(q.w, 0.0f);
        // The same rotation as the product of the three axis quaternions, up to sign.
        CQuaternion qx, qy, qz, expected;
        qx.SetAxisAngle(kUnitX, a.x);
        qy.SetAxisAngle(kUnitY, a.y);
        qz.SetAxisAngle(kUnitZ, a.z);
        // The order z, y, x matches the matrix order yaw * pitch * roll. The second product reuses
        // expected as both target and operand.
        expected.SetProduct(qz, qy);
        expected.SetProduct(expected, qx);
        // q and -q are the same rotation, so expected is flipped to a non-negative scalar before
        // comparing.
        const float sign = expected.w < 0 ? -1.0f : 1.0f;
        EXPECT_NEAR(sign * expected.x, q.x, 2e-6f);
        EXPECT_NEAR(sign * expected.y, q.y, 2e-6f);
        EXPECT_NEAR(sign * expected.z, q.z, 2e-6f);
        EXPECT_NEAR(sign * expected.w, q.w, 2e-6f);

        m.SetRotation(q);
        m.GetEuler(back);
        // The looser bound allows for the extra conversion through the quaternion.
        ExpectVectorNear(a, back, 5e-5f);
    }
}

TEST(Rotation, EulerOfIdentityIsZero)
{
    // The 9s show that GetEuler writes every component.
    CVector3 angles(9, 9, 9);
    kIdentityMatrix3.GetEuler(angles);
    EXPECT_EQ(kZeroVector3, angles);
}

TEST(Rotation, VerticalPitchReportsTheRestAsRollWithZeroYaw)
{
    // Ry(90 degrees) exactly, times Rx(0.3): -m6 is exactly 1.
    const CMatrix3 pitchUp(0, 0, 1, 0, 1, 0, -1, 0, 0);
    CMatrix3 rollPart, m;
    rollPart.SetRotationX(0.3f);
    m.SetProduct(pitchUp, rollPart);
    // This is the vertical pitch, where roll and yaw cannot be told apart.
    ASSERT_EQ(1.0f, -m.m[6]);
    CVector3 angles;
    m.GetEuler(angles);
    EXPECT_NEAR(0.3f, angles.x, 1e-6f);
    EXPECT_NEAR(kPi / 2, angles.y, 1e-6f);
    // All of the remaining turn is reported as roll, with the yaw exactly 0.
    EXPECT_EQ(0.0f, angles.z);

    // A matrix that drifted a hair past vertical gives the same angles, not a NaN.
    m.m[6] = -1.0000001f;
    m.GetEuler(angles);
    EXPECT_NEAR(0.3f, angles.x, 1e-6f);
    EXPECT_NEAR(kPi / 2, angles.y, 1e-6f);
    EXPECT_EQ(0.0f, angles.z);
}

TEST(Rotation, EulerTrigIsTheCosineAndSineOfTheAnglesWithoutTakingThem)
{
    // Rotations from quaternions (as the body's are), with steep pitches where cos(pitch) is small, rolls
    // and yaws in every quadrant, and the vertical pitch where the roll comes from the second row.
    const CVector3 angles[] = {{0.0f, 0.0f, 0.0f},     {0.03f, -0.02f, 2.9f},   {-0.1f, 0.05f, -3.1f},
                               {2.5f, 1.2f, -1.7f},    {-2.9f, -1.4f, 0.6f},    {0.4f, 1.5703f, -2.0f},
                               {1.0f, -1.5704f, 3.0f}, {0.2f, 0.0f, 1.5707964f}};
    for (const CVector3& a : angles) {
        CQuaternion q;
        q.SetEuler(a.x, a.y, a.z);
        CMatrix3 m;
        m.SetRotation(q);
        CVector3 back;
        m.GetEuler(back);
        // The 9s force GetEulerTrig to write all three outputs.
        float rollCosine = 9.0f, yawSine = 9.0f, yawCosine = 9.0f;
        m.GetEulerTrig(&rollCosine, &yawSine, &yawCosine);
        // Checked against the angles GetEuler returns, in double, to 3e-7. This holds for every
        // case, including steep pitches and yaws near +/-pi.
        EXPECT_NEAR(std::cos(static_cast<double>(back.x)), rollCosine, 3e-7) << a.x << " " << a.y << " " << a.z;
        EXPECT_NEAR(std::sin(static_cast<double>(back.z)), yawSine, 3e-7) << a.x << " " << a.y << " " << a.z;
        EXPECT_NEAR(std::cos(static_cast<double>(back.z)), yawCosine, 3e-7) << a.x << " " << a.y << " " << a.z;
    }
    // Exactly vertical: no yaw, and the roll of the second row.
    const CMatrix3 pitchUp(0, 0, 1, 0, 1, 0, -1, 0, 0);
    CMatrix3 rollPart, m;
    rollPart.SetRotationX(0.3f);
    m.SetProduct(pitchUp, rollPart);
    // Any output left unwritten would keep its preset value and fail at least one check.
    float rollCosine = 0.0f, yawSine = 9.0f, yawCosine = 0.0f;
    m.GetEulerTrig(&rollCosine, &yawSine, &yawCosine);
    EXPECT_NEAR(std::cos(0.3), rollCosine, 1e-7);
    EXPECT_EQ(0.0f, yawSine);
    EXPECT_EQ(1.0f, yawCosine);
}

TEST(Rotation, RollAndYawOfASteepPitchFollowTheirMatrixEntries)
{
    // cos(pitch) is about 5e-4 here: the roll and yaw are the arc tangents of their entry pairs, whatever
    // the pairs' common factor.
    CMatrix3 m;
    // cos(1.5703) is about 4.96e-4.
    m.SetEuler(0.4f, 1.5703f, -2.0f);
    CVector3 angles;
    m.GetEuler(angles);
    // m7 and m8 are cos(pitch)*sin(roll) and cos(pitch)*cos(roll), so their arc tangent is the
    // roll. m3 and m0 give the yaw the same way.
    EXPECT_NEAR(std::atan2(static_cast<double>(m.m[7]), static_cast<double>(m.m[8])), angles.x, 2e-7);
    EXPECT_NEAR(std::atan2(static_cast<double>(m.m[3]), static_cast<double>(m.m[0])), angles.z, 3e-7);
    // The looser bound against the angles set allows for rounding in entries scaled by about 5e-4.
    EXPECT_NEAR(0.4, angles.x, 2e-3);
    EXPECT_NEAR(-2.0, angles.z, 2e-3);
}

TEST(Rotation, QuaternionFromMatrixOfIdentityAndHalfTurns)
{
    struct Case {
        CMatrix3 m;
        CQuaternion q;  // (w, x, y, z)
    } cases[] = {
        {kIdentityMatrix3, {1, 0, 0, 0}},
        {{1, 0, 0, 0, -1, 0, 0, 0, -1}, {0, 1, 0, 0}},  // half turn about x
        {{-1, 0, 0, 0, 1, 0, 0, 0, -1}, {0, 0, 1, 0}},  // about y
        {{-1, 0, 0, 0, -1, 0, 0, 0, 1}, {0, 0, 0, 1}},  // about z
    };
    for (const Case& c : cases) {
        // A preset that is not zero makes each of the four components prove it was written.
        CQuaternion q(0.5f, 0.5f, 0.5f, 0.5f);
        // Each half turn has a zero scalar, so the quaternion must come from the diagonal term of
        // the largest entry. Exact equality is expected.
        q.SetFromMatrix(c.m);
        EXPECT_EQ(c.q.x, q.x);
        EXPECT_EQ(c.q.y, q.y);
        EXPECT_EQ(c.q.z, q.z);
        EXPECT_EQ(c.q.w, q.w);
    }
}

TEST(Rotation, QuaternionFromMatrixTurnsANegativeScalarPositive)
{
    // 4 rad about x: x^2 = sin^2(2) beats w^2 = cos^2(2), and w = (m7 - m5)/(4x) = sin 4/(4x) < 0, so all
    // four flip: (cos 2, sin 2, 0, 0) = (-0.416, 0.909, 0, 0) becomes (0.416, -0.909, 0, 0).
    CMatrix3 m = Rodrigues(kUnitX, 4.0f);
    CQuaternion q;
    q.SetFromMatrix(m);
    // The result is -(cos 2, sin 2, 0, 0), i.e. (0.416, -0.909, 0, 0), with the scalar now
    // positive.
    EXPECT_NEAR(-std::cos(2.0f), q.w, 1e-6f);
    EXPECT_NEAR(-std::sin(2.0f), q.x, 1e-6f);
    EXPECT_EQ(0.0f, q.y);
    EXPECT_EQ(0.0f, q.z);
    CMatrix3 back;
    back.SetRotation(q);
    // q and -q give the same matrix, so the flipped quaternion still rebuilds m.
    ExpectMatrixNear(m, back, 1e-6f);
}

TEST(Rotation, DriftedQuaternionStillGivesAnOrthonormalRotation)
{
    CQuaternion unit;
    unit.SetAxisAngle(CVector3(1, 1, 0), 0.8f);
    // Scaling by 1.5 makes the squared length 2.25.
    CQuaternion scaled(unit.w * 1.5f, unit.x * 1.5f, unit.y * 1.5f, unit.z * 1.5f);
    CMatrix3 expected, actual;
    expected.SetRotation(unit);
    // Given the squared length 2.25, the scaled quaternion gives the same matrix as the unit one.
    actual.SetRotationScaled(scaled, scaled.LengthSquared());
    ExpectMatrixNear(expected, actual, 1e-6f);
}

TEST(Rotation, StaysOrthonormalAfterManySmallRotations)
{
    // 20000 steps of 0.0005 rad about a fixed tilted axis: 10 rad in all, integrated the way the rigid
    // body does, by quaternion products without renormalising.
    const CVector3 axis(0.267261f, 0.534522f, 0.801784f);  // (1, 2, 3) / sqrt(14)
    const int kSteps = 20000;
    const float kStep = 0.0005f;
    // q starts from the default quaternion. The expected 10 rad rotation needs that default to be
    // the identity.
    CQuaternion step, q;
    step.SetAxisAngle(axis, kStep);
    for (int i = 0; i < kSteps; ++i)
        q.SetProduct(step, q);
    CMatrix3 r;
    r.SetRotationScaled(q, q.LengthSquared());
    // Length drift in q must not show up as scale or shear in r.
    EXPECT_LT(OrthonormalityError(r), 1e-5f);
    // 20000 * 0.0005 = 10 rad. The loose 5e-3 bound allows for error piling up over the steps.
    ExpectMatrixNear(Rodrigues(axis, kSteps * kStep), r, 5e-3f);

    q.Normalize();
    CQuaternion back;
    back.SetFromMatrix(r);
    // The absolute dot product is near 1 when back equals q or -q.
    EXPECT_NEAR(1.0f, std::fabs(back.x * q.x + back.y * q.y + back.z * q.z + back.w * q.w), 1e-5f);
}

TEST(Eigen, DiagonalMatrixConvergesAtOnce)
{
    const CMatrix3 a(3, 0, 0, 0, -1, 0, 0, 0, 7);
    // The 9s and zeros are presets that JacobiEigen must overwrite.
    CMatrix3 vectors(9, 9, 9, 9, 9, 9, 9, 9, 9);
    float values[3] = {0, 0, 0};
    EXPECT_EQ(0, CMatrix3::JacobiEigen(a, vectors, values));
    // For a diagonal input the eigenvalues come back in diagonal order, exactly, and the vectors
    // are exactly the identity.
    EXPECT_EQ(3.0f, values[0]);
    EXPECT_EQ(-1.0f, values[1]);
    EXPECT_EQ(7.0f, values[2]);
    ExpectMatrixNear(kIdentityMatrix3, vectors, 0);
}

void ExpectEigenDecomposition(const CMatrix3& a, float expectedSmall, float expectedMiddle, float expectedLarge)
{
    CMatrix3 vectors;
    float values[3];
    // The copy shows that a is left unchanged by the call.
    const CMatrix3 copy = a;
    ASSERT_EQ(0, CMatrix3::JacobiEigen(a, vectors, values));
    ExpectMatrixNear(copy, a, 0);  // input untouched
    float sorted[3] = {values[0], values[1], values[2]};
    // Sorted because the checks do not depend on the order in which JacobiEigen returns the
    // values.
    std::sort(sorted, sorted + 3);
    EXPECT_NEAR(expectedSmall, sorted[0], 1e-5f);
    EXPECT_NEAR(expectedMiddle, sorted[1], 1e-5f);
    EXPECT_NEAR(expectedLarge, sorted[2], 1e-5f);
    EXPECT_LT(OrthonormalityError(vectors), 1e-5f);  // a product of plane rotations
    // Each column v_i satisfies a * v_i = values[i] * v_i.
    for (int i = 0; i < 3; ++i) {
        // Entries i, 3+i and 6+i form column i. Column i is paired with values[i].
        const CVector3 v(vectors.m[i], vectors.m[3 + i], vectors.m[6 + i]);
        CVector3 av;
        av.SetProduct(a, v);
        ExpectVectorNear(CVector3(values[i] * v.x, values[i] * v.y, values[i] * v.z), av, 1e-5f);
    }
}

TEST(Eigen, TwoByTwoBlockHasEigenvaluesOneAndThree)
{
    // [[2, 1], [1, 2]] has eigenvalues 2 -/+ 1 on (1, -1) and (1, 1).
    ExpectEigenDecomposition(CMatrix3(2, 1, 0, 1, 2, 0, 0, 0, 5), 1, 3, 5);
}

TEST(Eigen, MixedSignOffDiagonalsAreDiagonalisedToo)
{
    // R * diag(1, 4, 9) * transpose(R) for a rotation R: symmetric, off-diagonals of both signs.
    const CMatrix3 r = Rodrigues(CVector3(0.48f, -0.6f, 0.64f), 0.9f);
    CMatrix3 a(1, 0, 0, 0, 4, 0, 0, 0, 9);
    // These two products form R * D * transpose(R), reusing a as both target and operand.
    a.SetProduct(r, a);
    a.SetProductTranspose(a, r);
    // Rounding in the two products can leave the mirrored entries unequal, so the lower half is
    // copied from the upper.
    a.m[3] = a.m[1];  // exactly symmetric
    a.m[6] = a.m[2];
    a.m[7] = a.m[5];
    bool positive = false, negative = false;
    // Entries 1, 2 and 5 are the upper off-diagonals. At least one must exceed 0.01 in each sign.
    for (int i : {1, 2, 5}) {
        positive = positive || a.m[i] > 0.01f;
        negative = negative || a.m[i] < -0.01f;
    }
    ASSERT_TRUE(positive && negative);
    ExpectEigenDecomposition(a, 1, 4, 9);
}

TEST(Eigen, InertiaTensorOfABoxWithProducts)
{
    // Known closed form: [[4, -2, 0], [-2, 4, 0], [0, 0, 1]] has eigenvalues 2, 6 and 1.
    ExpectEigenDecomposition(CMatrix3(4, -2, 0, -2, 4, 0, 0, 0, 1), 1, 2, 6);
}

TEST(ArrayTransforms, InverseTransformUndoesTransform)
{
    // (0, 0.6, 0.8) is a unit axis.
    const CMatrix3 r = Rodrigues(CVector3(0, 0.6f, 0.8f), 0.5f);
    const CVector3 t(10, -5, 2);
    CVector3 points[3] = {{1, 2, 3}, {-4, 0, 1}, {0, 0, 0}};
    const CVector3 original[3] = {points[0], points[1], points[2]};
    CVector3 moved[3];
    TransformPoints(points, moved, 3, r, t);
    CVector3 single;
    TransformPoint(single, points[1], r, t);
    // Transforming one point gives exactly the same result as the array version for that point.
    EXPECT_EQ(single, moved[1]);
    // The inverse writes back into points, which must return to the originals.
    InverseTransformPoints(moved, points, 3, r, t);
    for (int i = 0; i < 3; ++i)
        ExpectVectorNear(original[i], points[i], 1e-5f);

    // Input and output are the same array, for both the rotation and its inverse.
    RotateVectors(points, points, 3, r);  // in place
    InverseRotateVectors(points, points, 3, r);
    for (int i = 0; i < 3; ++i)
        ExpectVectorNear(original[i], points[i], 1e-5f);
}

}  // namespace
