// The drivetrain's run-time parts: the shaft state passed between the wheels and the drivetrain.
#pragma once

// One shaft as the drivetrain and the wheels see it.
struct CShaftState {
    float spinVel = 0.0f;  // rad/s
    float Tq = 0.0f;       // lb-ft
    float brkTq = 0.0f;    // brake torque, lb-ft
    float I = 0.0f;        // inertia, slug ft^2
};
