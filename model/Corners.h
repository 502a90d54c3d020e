// Corner and axle indices shared by every part of the model: corners in the order the four wheels are
// stored everywhere (suspension, wheels, results channels), axles front then rear.
#pragma once

enum CornerIndex { LF = 0, RF = 1, LR = 2, RR = 3 };
const int NUM_CORNERS = 4;

enum AxleIndex { FRONT = 0, REAR = 1 };
const int NUM_AXLES = 2;

// The axle a corner belongs to, and the side (0 left, 1 right).
inline int AxleOfCorner(int corner) { return corner / 2; }
inline int SideOfCorner(int corner) { return corner % 2; }
