// The rigid body's set-up and single steps: shape presets, combining bodies, principal axes, refused
// set-ups, placement, damping and gravity, force input, point queries, quaternion renormalisation and
// the finite-state check.
#include "RigidBodyFixture.h"
#include "NonFinite.h"
#include "Units.h"

#include <cmath>
#include <limits>

namespace {

// A point mass: a solid sphere of radius 0.
CRigidBody PointMass(float mass)
{
    CRigidBody body;
    // Radius 0 gives mass with no moments of its own, so ComputePrincipal refuses such a body on
    // its own; once combined into another body, all its moments come from where it is placed.
    body.SetSolidSphere(0.0f, mass);
    return body;
}

}  // namespace

TEST(RigidBody, ShapePresetsSetMassAndMoments)
{
    struct Case {
        const char* what;
        void (*make)(CRigidBody&);
        float mass, ixx, iyy, izz;
    };
    // The hand values show that the sizes are half-extents and that the cylinder's axis is x: box
    // m(b² + c²)/3 = 3(4 + 9)/3 = 13, cylinder axial m r²/2 = 3·4/2 = 6 and transverse m(3r² +
    // L²)/12 = 3(12 + 36)/12 = 12, sphere 0.4·5·4 = 8, shell 2/3·2·9 = 12.
    const Case cases[] = {
        {"box (1, 2, 3) of mass 3", [](CRigidBody& b) { b.SetBox(1.0f, 2.0f, 3.0f, 3.0f); }, 3.0f, 13.0f, 10.0f, 5.0f},
        {"cylinder r 2, L 6, m 3", [](CRigidBody& b) { b.SetCylinder(2.0f, 6.0f, 3.0f); }, 3.0f, 6.0f, 12.0f, 12.0f},
        {"solid sphere r 2, m 5", [](CRigidBody& b) { b.SetSolidSphere(2.0f, 5.0f); }, 5.0f, 8.0f, 8.0f, 8.0f},
        {"spherical shell r 3, m 2", [](CRigidBody& b) { b.SetSphericalShell(3.0f, 2.0f); }, 2.0f, 12.0f, 12.0f, 12.0f},
    };
    for (const Case& c : cases) {
        CRigidBody body;
        // The body starts with mass, first moments and an Ixy left by the offset point mass, so
        // each check shows the preset replaces the whole mass state rather than adding to it.
        body.SetCylinder(1.0f, 1.0f, 1.0f);
        body.Combine(PointMass(2.0f), kIdentityMatrix3, CVector3(1.0f, 1.0f, 0.0f));  // leaves products behind
        c.make(body);
        EXPECT_FLOAT_EQ(body.GetMass(), c.mass) << c.what;
        EXPECT_NEAR(body.GetIxx(), c.ixx, 1e-5) << c.what;
        EXPECT_NEAR(body.GetIyy(), c.iyy, 1e-5) << c.what;
        EXPECT_NEAR(body.GetIzz(), c.izz, 1e-5) << c.what;
        EXPECT_EQ(body.GetIxy(), 0.0f) << c.what;
        // A preset puts its centre of gravity at the reference point, so first moments and offset
        // both come back exactly zero.
        EXPECT_EQ(body.GetFirstMoments(), kZeroVector3) << c.what;
        EXPECT_EQ(body.GetCGOffset(), kZeroVector3) << c.what;
    }
}

TEST(RigidBody, CombiningPointMassesGivesTheirMomentsProductsAndFirstMoments)
{
    // Masses 1, 2, 3 at (1, 2, 0), (-1, 0, 3), (0, -2, -1): sums by hand.
    CRigidBody body;
    // Reset leaves zero mass, so the three Combine calls are the only contributions.
    body.Reset();
    body.Combine(PointMass(1.0f), kIdentityMatrix3, CVector3(1.0f, 2.0f, 0.0f));
    body.Combine(PointMass(2.0f), kIdentityMatrix3, CVector3(-1.0f, 0.0f, 3.0f));
    body.Combine(PointMass(3.0f), kIdentityMatrix3, CVector3(0.0f, -2.0f, -1.0f));
    EXPECT_FLOAT_EQ(body.GetMass(), 6.0f);
    // First moments are the mass-weighted positions: 1·(1, 2, 0) + 2·(−1, 0, 3) + 3·(0, −2, −1) =
    // (−1, −4, 3); the offset is that divided by the total mass 6.
    ExpectVectorNear(body.GetFirstMoments(), CVector3(-1.0f, -4.0f, 3.0f), 1e-6);
    ExpectVectorNear(body.GetCGOffset(), CVector3(-1.0f / 6.0f, -4.0f / 6.0f, 3.0f / 6.0f), 1e-6);
    // These moments are about the reference point, not the centre of gravity: no parallel-axis
    // term is taken off until ComputePrincipal moves the reference.
    EXPECT_NEAR(body.GetIxx(), 1 * 4 + 2 * 9 + 3 * (4 + 1), 1e-5);  // sum m (y^2 + z^2)
    EXPECT_NEAR(body.GetIyy(), 1 * 1 + 2 * (1 + 9) + 3 * 1, 1e-5);  // sum m (z^2 + x^2)
    EXPECT_NEAR(body.GetIzz(), 1 * (1 + 4) + 2 * 1 + 3 * 4, 1e-5);  // sum m (x^2 + y^2)
    // Products are kept as plain positive sums of m x y; the tensor built in the principal-axes
    // test negates them off the diagonal.
    EXPECT_NEAR(body.GetIxy(), 1 * 2, 1e-5);                        // sum m x y
    EXPECT_NEAR(body.GetIxz(), 2 * -3, 1e-5);                       // sum m x z
    EXPECT_NEAR(body.GetIyz(), 3 * 2, 1e-5);                        // sum m y z
}

TEST(RigidBody, CombiningATurnedAndMovedCompositeEqualsCombiningItsPartsDirectly)
{
    // A composite whose reference point is not its centre of gravity, so its first moments enter the
    // cross terms, placed turned and moved; against the same masses placed one by one.
    const CVector3 parts[2] = {CVector3(1.0f, 0.5f, 0.0f), CVector3(0.0f, -1.0f, 2.0f)};
    const float masses[2] = {1.5f, 2.5f};
    // The composite's reference stays at the box centre while the point masses pull its centre of
    // gravity away, so its first moments are nonzero.
    CRigidBody composite;
    composite.SetBox(0.5f, 1.0f, 1.5f, 2.0f);
    for (int i = 0; i < 2; ++i)
        composite.Combine(PointMass(masses[i]), kIdentityMatrix3, parts[i]);

    CMatrix3 r;
    r.SetEuler(0.3f, -0.4f, 1.1f);
    const CVector3 p(2.0f, -1.0f, 0.5f);
    CRigidBody placed;
    placed.Reset();
    // Placing the composite turns its tensor by r and shifts it by p; because its first moments
    // are not zero, the shift has cross terms between p and the turned first moments, which the
    // direct build below checks.
    placed.Combine(composite, r, p);

    CRigidBody direct;
    CRigidBody box;
    box.SetBox(0.5f, 1.0f, 1.5f, 2.0f);
    direct.Reset();
    direct.Combine(box, r, p);
    for (int i = 0; i < 2; ++i) {
        CVector3 where;
        // Each part's spot after the same turn by r and move by p, so direct holds the same masses
        // without a nested composite.
        TransformPoint(where, parts[i], r, p);
        direct.Combine(PointMass(masses[i]), kIdentityMatrix3, where);
    }
    EXPECT_FLOAT_EQ(placed.GetMass(), direct.GetMass());
    ExpectVectorNear(placed.GetFirstMoments(), direct.GetFirstMoments(), 1e-5);
    ExpectVectorNear(placed.GetCGOffset(), direct.GetCGOffset(), 1e-5);
    // Moments get 1e-4 because the two builds sum the same terms in a different order, one of them
    // through a rotated tensor.
    EXPECT_NEAR(placed.GetIxx(), direct.GetIxx(), 1e-4);
    EXPECT_NEAR(placed.GetIyy(), direct.GetIyy(), 1e-4);
    EXPECT_NEAR(placed.GetIzz(), direct.GetIzz(), 1e-4);
    EXPECT_NEAR(placed.GetIxy(), direct.GetIxy(), 1e-4);
    EXPECT_NEAR(placed.GetIxz(), direct.GetIxz(), 1e-4);
    EXPECT_NEAR(placed.GetIyz(), direct.GetIyz(), 1e-4);
}

TEST(RigidBody, TheCarsBoxHasItsOwnAxesAsPrincipalAxes)
{
    const CRigidBody body = MakeBox(2.5f, 0.9f, 4.5f, 100.0f, kGravity);
    // A lone box has no products, so the axes are exactly the identity and are compared bit for
    // bit. The principal moments keep the x, y, z order (about 702, 883 and 235 here) rather than
    // being sorted by size.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(body.GetPrincipalAxes().m[i], kIdentityMatrix3.m[i]);
    // The half-extents are 2.5, 0.9 and 4.5, so moment 0 is m(0.9² + 4.5²)/3, and the other two
    // follow round the axes.
    EXPECT_FLOAT_EQ(body.GetPrincipalMoment(0), 100.0f * (0.81f + 20.25f) / 3.0f);
    EXPECT_FLOAT_EQ(body.GetPrincipalMoment(1), 100.0f * (20.25f + 6.25f) / 3.0f);
    EXPECT_FLOAT_EQ(body.GetPrincipalMoment(2), 100.0f * (0.81f + 6.25f) / 3.0f);
    EXPECT_EQ(body.GetPrincipalOffset(), kZeroVector3);
}

TEST(RigidBody, PrincipalAxesDiagonaliseTheTensorAboutTheCentreOfGravity)
{
    CRigidBody body;
    body.SetBox(1.0f, 2.0f, 3.0f, 3.0f);
    body.Combine(PointMass(1.0f), kIdentityMatrix3, CVector3(2.0f, 1.0f, -1.0f));
    // The step constants are static and shared by every body in the run, so tests set them
    // explicitly instead of relying on what an earlier test left.
    ASSERT_TRUE(CRigidBody::SetStepConstants(kTestStep, kGravity));
    ASSERT_TRUE(body.ComputePrincipal());

    // Reference moved to the centre of gravity, which was at (2, 1, -1) / 4.
    ExpectVectorNear(body.GetFirstMoments(), kZeroVector3, 1e-5);
    const CMatrix3& axes = body.GetPrincipalAxes();
    CMatrix3 tensor(body.GetIxx(), -body.GetIxy(), -body.GetIxz(), -body.GetIxy(), body.GetIyy(), -body.GetIyz(),
                    -body.GetIxz(), -body.GetIyz(), body.GetIzz());
    CMatrix3 diagonal;
    // The rows of axes are the principal directions, so axes · I · axesᵀ must be diagonal, with
    // the principal moments in index order; the second call uses diagonal as both input and
    // output.
    diagonal.SetProduct(axes, tensor);
    diagonal.SetProductTranspose(diagonal, axes);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double expected = i == j ? body.GetPrincipalMoment(i) : 0.0;
            EXPECT_NEAR(diagonal(i, j), expected, 1e-4) << i << "," << j;
        }
    }
    CMatrix3 orthogonal;
    // axes · axesᵀ equal to the identity shows the axes are orthonormal, so the turn they describe
    // has no scaling.
    orthogonal.SetProductTranspose(axes, axes);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(orthogonal.m[i], kIdentityMatrix3.m[i], 1e-5);

    // Placed with its reference point at X, still and unturned: the centre of gravity at X + (2, 1, -1)/4.
    const CVector3 x(10.0f, 20.0f, 1.0f);
    ASSERT_TRUE(body.SetState(x, kZeroVector3, kIdentityQuaternion, kZeroVector3, 0.0f, 0.0f));
    // SetState takes the reference point's position and stores the centre of gravity's: (10, 20,
    // 1) + (0.5, 0.25, −0.25) = (10.5, 20.25, 0.75).
    ExpectVectorNear(body.linPos, CVector3(10.5f, 20.25f, 0.75f), 1e-5);
}

TEST(RigidBody, SetUpsThatWouldGiveInfiniteFactorsAreRefused)
{
    struct Case {
        const char* what;
        void (*make)(CRigidBody&);
    };
    const Case cases[] = {
        {"no mass", [](CRigidBody& b) { b.Reset(); }},
        {"negative mass", [](CRigidBody& b) { b.SetBox(1.0f, 1.0f, 1.0f, -2.0f); }},
        {"mass not a number", [](CRigidBody& b) { b.SetBox(1.0f, 1.0f, 1.0f, kNaN); }},
        {"infinite mass", [](CRigidBody& b) { b.SetBox(1.0f, 1.0f, 1.0f, kInf); }},
        {"a point mass (no inertia)", [](CRigidBody& b) { b.SetSolidSphere(0.0f, 1.0f); }},
        {"a flat box (one zero moment)", [](CRigidBody& b) { b.SetBox(0.0f, 0.0f, 1.0f, 1.0f); }},
        {"a thin rod", [](CRigidBody& b) { b.SetCylinder(0.0f, 2.0f, 1.0f); }},
        {"extent not a number", [](CRigidBody& b) { b.SetBox(kNaN, 1.0f, 1.0f, 1.0f); }},
    };
    ASSERT_TRUE(CRigidBody::SetStepConstants(kTestStep, kGravity));
    for (const Case& c : cases) {
        CRigidBody body;
        c.make(body);
        // ComputePrincipal returns false for non-positive or non-finite mass and for a zero or
        // non-finite principal moment. The flat box has Izz = m(0 + 0)/3 = 0, and the rod of
        // radius 0 has axial Ixx = 0.
        EXPECT_FALSE(body.ComputePrincipal()) << c.what;
    }
    // A unit cube of mass 1 is the control: the same constants and the same call succeed when
    // nothing is degenerate.
    CRigidBody good;
    good.SetBox(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(good.ComputePrincipal());
}

TEST(RigidBody, StepConstantsMustBeAPositiveFiniteStepAndAFiniteGravity)
{
    ASSERT_TRUE(CRigidBody::SetStepConstants(0.002f, 9.81f));
    // Zero, negative, NaN and infinite steps are each refused.
    const float badSteps[] = {0.0f, -0.001f, kNaN, kInf};
    for (float h : badSteps)
        EXPECT_FALSE(CRigidBody::SetStepConstants(h, kGravity)) << h;
    // Gravity only has to be finite: zero is accepted, as the offset-body test below uses it.
    EXPECT_FALSE(CRigidBody::SetStepConstants(kTestStep, kNaN));
    EXPECT_FALSE(CRigidBody::SetStepConstants(kTestStep, kInf));
    EXPECT_EQ(CRigidBody::GetStep(), 0.002f);  // refused calls keep the old constants
    EXPECT_EQ(CRigidBody::GetGravity(), 9.81f);
    // Restores the values the other tests expect, since the constants outlive this test.
    EXPECT_TRUE(CRigidBody::SetStepConstants(kTestStep, kGravity));
}

TEST(RigidBody, SetStateRefusesAStateThatIsNotFinite)
{
    CRigidBody body = MakeBox(1.0f, 1.0f, 1.0f, 1.0f);
    const CQuaternion zero(0.0f, 0.0f, 0.0f, 0.0f);
    // An all-zero quaternion has no direction to normalise to, so it is refused like NaN or
    // infinite entries; the last two arguments, the damping factors, must be finite too.
    EXPECT_FALSE(body.SetState(kZeroVector3, kZeroVector3, zero, kZeroVector3, 0.0f, 0.0f));
    EXPECT_FALSE(
        body.SetState(CVector3(kNaN, 0.0f, 0.0f), kZeroVector3, kIdentityQuaternion, kZeroVector3, 0.0f, 0.0f));
    EXPECT_FALSE(
        body.SetState(kZeroVector3, kZeroVector3, kIdentityQuaternion, CVector3(0.0f, kInf, 0.0f), 0.0f, 0.0f));
    EXPECT_FALSE(body.SetState(kZeroVector3, kZeroVector3, kIdentityQuaternion, kZeroVector3, kNaN, 0.0f));
    EXPECT_TRUE(body.SetState(kZeroVector3, kZeroVector3, kIdentityQuaternion, kZeroVector3, 0.0f, 0.0f));
}

TEST(RigidBody, SetStatePlacesTurnsAndMovesTheBody)
{
    CRigidBody body = MakeBox(2.0f, 1.0f, 4.0f, 50.0f);
    CQuaternion q;
    q.SetEuler(0.1f, -0.05f, 2.0f);
    const CVector3 position(100.0f, -30.0f, 1.5f), velocity(60.0f, 10.0f, 0.0f), spin(0.0f, 0.0f, 0.4f);
    // The last two arguments are the linear and angular damping factors that ClearForces applies;
    // they do not affect placement.
    ASSERT_TRUE(body.SetState(position, velocity, q, spin, 0.001f, 0.01f));
    CMatrix3 expected;
    expected.SetRotation(q);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(body.rotPos.m[i], expected.m[i], 1e-6);
    EXPECT_NEAR(body.qRotPos.LengthSquared(), 1.0, 1e-6);
    // Exact equality holds because this box's centre of gravity is its reference point, so no
    // offset is added.
    EXPECT_EQ(body.linPos, position);
    EXPECT_EQ(body.linVel, velocity);
    EXPECT_EQ(body.rotVel, spin);
    // SetState clears the previous step's velocity increment.
    EXPECT_EQ(body.linAcc, kZeroVector3);
}

TEST(RigidBody, TheReferencePointOfAnOffsetBodyMovesWithTheGivenVelocity)
{
    CRigidBody body;
    body.SetBox(1.0f, 2.0f, 3.0f, 3.0f);
    body.Combine(PointMass(1.0f), kIdentityMatrix3, CVector3(2.0f, 1.0f, -1.0f));
    ASSERT_TRUE(CRigidBody::SetStepConstants(kTestStep, 0.0f));
    ASSERT_TRUE(body.ComputePrincipal());
    CQuaternion q;
    q.SetEuler(0.2f, 0.1f, -0.7f);
    const CVector3 position(5.0f, 6.0f, 7.0f), velocity(3.0f, -2.0f, 1.0f);
    ASSERT_TRUE(body.SetState(position, velocity, q, CVector3(0.5f, -1.0f, 2.0f), 0.0f, 0.0f));

    CVector3 reference, referenceVelocity;
    // The principal offset locates the reference point in the body's principal frame. Querying it
    // therefore gives back exactly the position and velocity handed to SetState, even though the
    // spin moves the centre of gravity differently.
    body.GetBodyPointWorldPositionAndVelocity(reference, referenceVelocity, body.GetPrincipalOffset());
    ExpectVectorNear(reference, position, 1e-5);
    ExpectVectorNear(referenceVelocity, velocity, 1e-5);
    // The body was turned by q: its world spin is q's rotation of the spin given in its own axes.
    CMatrix3 turn;
    turn.SetRotation(q);
    CVector3 expectedSpin, spin;
    expectedSpin.SetProduct(turn, CVector3(0.5f, -1.0f, 2.0f));
    body.GetWorldAngularVelocity(spin);
    ExpectVectorNear(spin, expectedSpin, 1e-5);
}

TEST(RigidBody, ClearForcesLeavesDampingAndGravity)
{
    CRigidBody body = MakeBox(1.0f, 2.0f, 3.0f, 3.0f, kGravity);
    ASSERT_TRUE(body.SetState(kZeroVector3, CVector3(100.0f, -10.0f, 2.0f), kIdentityQuaternion,
                              CVector3(1.0f, 2.0f, -3.0f), 0.001f, 0.01f));
    // The force added before ClearForces must vanish entirely; only damping and weight remain.
    body.AddForceAtPoint(CVector3(5.0f, 5.0f, 5.0f), CVector3(1.0f, 0.0f, 0.0f));
    body.ClearForces();
    // Linear: -(0.001 m v) + (0, 0, -g m); angular: -(0.01 I w) with I = 13, 10, 5.
    ExpectVectorNear(body.linForce, CVector3(-0.3f, 0.03f, -0.006f - kGravity * 3.0f), 1e-4);
    // With w = (1, 2, −3): −0.01·(13·1, 10·2, 5·(−3)) = (−0.13, −0.2, 0.15); the linear z picks up
    // −0.001·3·2 = −0.006 on top of the weight.
    ExpectVectorNear(body.rotForce, CVector3(-0.13f, -0.2f, 0.15f), 1e-6);
}

TEST(RigidBody, OneEulerStepWithoutForcesMovesByHTimesTheVelocity)
{
    CRigidBody body = MakeBox(1.0f, 1.0f, 1.0f, 2.0f);
    ASSERT_TRUE(body.SetState(CVector3(1.0f, 2.0f, 3.0f), CVector3(40.0f, -20.0f, 10.0f), kIdentityQuaternion,
                              kZeroVector3, 0.0f, 0.0f));
    body.ClearForces();
    body.EulerStep();
    // The expected position gives kTestStep = 0.001: 1 + 40·0.001 = 1.04, 2 − 20·0.001 = 1.98 and
    // 3 + 10·0.001 = 3.01.
    ExpectVectorNear(body.linPos, CVector3(1.04f, 1.98f, 3.01f), 1e-6);
    EXPECT_EQ(body.linVel, CVector3(40.0f, -20.0f, 10.0f));
    // linAcc is the step's velocity change, which is zero when there is no net force.
    EXPECT_EQ(body.linAcc, kZeroVector3);
}

TEST(RigidBody, OneEulerStepUnderGravityGainsMinusGH)
{
    CRigidBody body = MakeBox(1.0f, 1.0f, 1.0f, 2.0f, kGravity);
    body.ClearForces();
    body.EulerStep();
    // linAcc holds the step's velocity change −g·h, not the acceleration −g; since the velocity
    // starts at zero, it ends equal to linAcc.
    EXPECT_FLOAT_EQ(body.linAcc.z, -kGravity * kTestStep);
    EXPECT_FLOAT_EQ(body.linVel.z, -kGravity * kTestStep);
    EXPECT_EQ(body.linPos, kZeroVector3);  // position moves with the step-start velocity, 0
}

TEST(RigidBody, ARungeKuttaStepAlsoLeavesItsVelocityIncrement)
{
    CRigidBody body = MakeBox(1.0f, 1.0f, 1.0f, 2.0f, kGravity);
    ASSERT_TRUE(
        body.SetState(kZeroVector3, CVector3(30.0f, 0.0f, 0.0f), kIdentityQuaternion, kZeroVector3, 0.0f, 0.0f));
    // 2 ft/s^2 of braking.
    Step(body, true, [](CRigidBody& b, float) { b.AddForceAtPoint(CVector3(-4.0f, 0.0f, 0.0f), kZeroVector3); });
    // Force and gravity are the same at every stage, so the Runge-Kutta increment is exactly h
    // times the acceleration: −4/2 = −2 along x and −g along z.
    ExpectVectorNear(body.linAcc, CVector3(-2.0f * kTestStep, 0.0f, -kGravity * kTestStep), 1e-7);
    ExpectVectorNear(body.linVel, CVector3(30.0f - 2.0f * kTestStep, 0.0f, -kGravity * kTestStep), 1e-6);
}

TEST(RigidBody, ForcesAtPointsAddTheirTorques)
{
    CRigidBody body = MakeBox(1.0f, 1.0f, 1.0f, 1.0f);
    CQuaternion q;
    q.SetEuler(0.0f, 0.0f, 1.5707964f);  // body x along world y
    ASSERT_TRUE(body.SetState(CVector3(10.0f, 0.0f, 0.0f), kZeroVector3, q, kZeroVector3, 0.0f, 0.0f));

    // Body force (0, 0, 10) at the body's nose (2, 0, 0): torque (0, -20, 0), world force (0, 0, 10).
    body.ClearForces();
    // linForce is kept in world axes and rotForce in body axes, so every torque check below is
    // stated in body coordinates.
    body.AddForceAtPoint(CVector3(0.0f, 0.0f, 10.0f), CVector3(2.0f, 0.0f, 0.0f));
    ExpectVectorNear(body.linForce, CVector3(0.0f, 0.0f, 10.0f), 1e-5);
    ExpectVectorNear(body.rotForce, CVector3(0.0f, -20.0f, 0.0f), 1e-5);

    // A world force along world x (body -y) at the nose: body torque (2,0,0) x (0,-F,0) = (0,0,-2F).
    body.ClearForces();
    body.AddWorldForceAtBodyPoint(CVector3(3.0f, 0.0f, 0.0f), CVector3(2.0f, 0.0f, 0.0f));
    ExpectVectorNear(body.linForce, CVector3(3.0f, 0.0f, 0.0f), 1e-6);
    ExpectVectorNear(body.rotForce, CVector3(0.0f, 0.0f, -6.0f), 1e-5);

    // The same force at the nose given as a world point (10, 2, 0).
    body.ClearForces();
    // With body x along world y, the nose (2, 0, 0) of a body at (10, 0, 0) sits at world (10, 2,
    // 0), so this call must match the previous one in effect.
    body.AddWorldForceAtWorldPoint(CVector3(3.0f, 0.0f, 0.0f), CVector3(10.0f, 2.0f, 0.0f));
    ExpectVectorNear(body.linForce, CVector3(3.0f, 0.0f, 0.0f), 1e-6);
    ExpectVectorNear(body.rotForce, CVector3(0.0f, 0.0f, -6.0f), 1e-5);

    // A world torque about world x is a torque about body -y.
    body.ClearForces();
    body.AddWorldTorque(CVector3(4.0f, 0.0f, 0.0f));
    ExpectVectorNear(body.rotForce, CVector3(0.0f, -4.0f, 0.0f), 1e-5);
}

TEST(RigidBody, AGatheredLoadActsAsItsForcesAddedEachAtItsPoint)
{
    // A body turned about all three axes, and forces at the four corners and the origin as the physics step
    // gives them (tire and suspension forces, drag and lift).
    CRigidBody one = MakeBox(2.0f, 1.0f, 0.5f, 30.0f, kGravity), gathered = one;
    CQuaternion q;
    q.SetEuler(0.05f, -0.03f, 2.4f);
    ASSERT_TRUE(one.SetState(CVector3(100.0f, -50.0f, 1.0f), CVector3(80.0f, 3.0f, 0.0f), q, CVector3(0.1f, 0.0f, 0.4f),
                             0.001f, 0.01f));
    // gathered is copied after SetState, so both bodies share state, damping and weight before any
    // force is added.
    gathered = one;
    const CVector3 points[] = {
        {4.5f, 2.5f, -1.0f}, {4.5f, -2.5f, -0.9f}, {-4.5f, 2.6f, -1.1f}, {-4.5f, -2.6f, -1.0f}, {0.0f, 0.0f, 0.0f}};
    const CVector3 forces[] = {{-120.0f, 900.0f, 1400.0f},
                               {-90.0f, 850.0f, 1100.0f},
                               {300.0f, 1200.0f, 1800.0f},
                               {280.0f, 1100.0f, 1500.0f},
                               {-400.0f, 0.0f, -650.0f}};
    one.ClearForces();
    gathered.ClearForces();
    CBodyLoad load;
    for (int i = 0; i < 5; ++i) {
        one.AddForceAtPoint(forces[i], points[i]);
        load.AddForceAtPoint(forces[i], points[i]);
    }
    // AddLoad must reproduce both the summed force and the moment each force has about its own
    // point.
    gathered.AddLoad(load);
    // Only the order of the float sums differs: agreement to a few parts in 10^7 of the largest term.
    ExpectVectorNear(gathered.linForce, one.linForce, 5e-3);
    ExpectVectorNear(gathered.rotForce, one.rotForce, 5e-3);
    EXPECT_GT(std::fabs(one.rotForce.x), 1000.0f);  // the points' moments are in it, not only the forces
}

TEST(RigidBody, PointQueriesAgreeWithEachOther)
{
    CRigidBody body = MakeBox(1.0f, 2.0f, 3.0f, 3.0f, kGravity);
    CQuaternion q;
    q.SetEuler(0.3f, -0.2f, 0.9f);
    ASSERT_TRUE(body.SetState(CVector3(1.0f, 2.0f, 3.0f), CVector3(4.0f, 5.0f, 6.0f), q, CVector3(0.7f, -0.4f, 1.1f),
                              0.0f, 0.0f));
    const CVector3 bodyPoint(1.5f, -0.5f, 0.25f);
    CVector3 world, velocity, velocityOfWorldPoint;
    body.GetBodyPointWorldPositionAndVelocity(world, velocity, bodyPoint);
    // A world-point query at the body point's world position must give the same velocity as the
    // body-point query.
    body.GetWorldPointVelocity(velocityOfWorldPoint, world);
    ExpectVectorNear(velocity, velocityOfWorldPoint, 1e-5);
    // The centre of gravity moves with linVel.
    body.GetBodyPointVelocity(velocity, kZeroVector3);
    // Body point zero is the centre of gravity, so its velocity is exactly linVel.
    EXPECT_EQ(velocity, body.linVel);
    // After a short free Euler step the body point sits where its velocity carried it (to first order).
    body.ClearForces();
    body.AddForceAtPoint(CVector3(0.0f, 0.0f, 3.0f * kGravity), kZeroVector3);  // cancel gravity
    body.EulerStep();
    CVector3 moved;
    body.GetWorldPoint(moved, bodyPoint);
    CVector3 predicted;
    // Only first-order motion is predicted; the dropped terms scale with h² = 1e-6, which fits
    // within the 1e-5 tolerance.
    predicted.SetAddScaled(world, velocityOfWorldPoint, kTestStep);
    ExpectVectorNear(moved, predicted, 1e-5);
}

TEST(RigidBody, EnergyAndMomentaByHand)
{
    CRigidBody body = MakeBox(1.0f, 2.0f, 3.0f, 3.0f, kGravity);
    ASSERT_TRUE(body.SetState(CVector3(0.0f, 0.0f, 2.0f), CVector3(3.0f, 4.0f, 0.0f), kIdentityQuaternion,
                              CVector3(1.0f, 2.0f, 3.0f), 0.0f, 0.0f));
    // 0.5 (13 + 40 + 45 + 3 x 25) + 3 x 2 x g.
    EXPECT_FLOAT_EQ(body.GetEnergy(), 0.5f * (13.0f + 40.0f + 45.0f + 75.0f) + 6.0f * kGravity);
    CVector3 linear, angular;
    body.GetLinearMomentum(linear);
    body.GetAngularMomentum(angular);
    EXPECT_EQ(linear, CVector3(9.0f, 12.0f, 0.0f));
    // Angular momentum is I·w in body axes: (13·1, 10·2, 5·3) = (13, 20, 15); linear momentum is m
    // v = 3·(3, 4, 0).
    ExpectVectorNear(angular, CVector3(13.0f, 20.0f, 15.0f), 1e-5);
}

TEST(RigidBody, QuaternionIsPulledBackOnlyWhenItsLengthHasDrifted)
{
    // With no spin the step's quaternion is the step-start one, so only the renormalisation acts.
    struct Case {
        float lengthSquared;
        bool scaled;
    };
    // Squared lengths within 5e-5 of 1 are left alone, while those 2e-4 or more away are scaled.
    const Case cases[] = {{1.00005f, false}, {0.99995f, false}, {1.0002f, true}, {0.9998f, true}, {1.5f, true}};
    for (const Case& c : cases) {
        CRigidBody body = MakeBox(1.0f, 1.0f, 1.0f, 1.0f);
        CQuaternion q;
        q.SetAxisAngle(CVector3(1.0f, 2.0f, 3.0f), 0.8f);
        const float s = std::sqrt(c.lengthSquared);
        // Scaling each component by √lengthSquared makes the squared length equal to
        // c.lengthSquared up to rounding.
        q = CQuaternion(q.w * s, q.x * s, q.y * s, q.z * s);
        // Written straight into the member, so the step starts from the drifted length.
        body.qRotPos = q;
        body.ClearForces();
        body.EulerStep();
        const float n = q.LengthSquared();
        // (n + 1)/(2n) is a first-order pull back towards unit length: for n = 1.5 it is 2.5/3 ≈
        // 0.833, leaving a squared length of about 1.04, closer to 1 but not exact.
        const float f = c.scaled ? (n + 1.0f) / (2.0f * n) : 1.0f;
        EXPECT_FLOAT_EQ(body.qRotPos.w, q.w * f) << c.lengthSquared;
        EXPECT_FLOAT_EQ(body.qRotPos.x, q.x * f) << c.lengthSquared;
        CMatrix3 unit;
        CQuaternion normalised = q;
        normalised.Normalize();
        unit.SetRotation(normalised);
        // rotPos matches the normalised rotation even when qRotPos is left unscaled, so in every
        // case here the matrix carries no scaling from the drift.
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(body.rotPos.m[i], unit.m[i], 1e-6) << c.lengthSquared;  // a rotation either way
    }
}

TEST(RigidBody, AStepFedANonFiniteForceIsDetected)
{
    struct Case {
        const char* what;
        CVector3 force, point;
    };
    const Case cases[] = {
        {"force not a number", CVector3(kNaN, 0.0f, 0.0f), kZeroVector3},
        {"infinite force", CVector3(0.0f, kInf, 0.0f), kZeroVector3},
        {"point not a number", CVector3(1.0f, 0.0f, 0.0f), CVector3(0.0f, kNaN, 0.0f)},
    };
    for (bool rungeKutta : {false, true}) {
        for (const Case& c : cases) {
            CRigidBody body = MakeBox(1.0f, 1.0f, 1.0f, 1.0f, kGravity);
            // A free step first shows that the body starts finite, so the later failure comes from
            // the bad force alone.
            FreeStep(body, false);
            ASSERT_TRUE(body.IsStateFinite());
            Step(body, rungeKutta, [&](CRigidBody& b, float offset) {
                // The bad force goes in at offset 0 only; in Runge-Kutta the later stages get no
                // force, yet the non-finite value must still reach the state.
                if (offset == 0.0f)
                    b.AddForceAtPoint(c.force, c.point);
            });
            EXPECT_FALSE(body.IsStateFinite()) << c.what << (rungeKutta ? ", Runge-Kutta" : ", Euler");
        }
    }
}
