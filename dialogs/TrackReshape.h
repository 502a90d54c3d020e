// Reshaping a whole track at once from the track setup dialog: resizing all point positions and
// reversing the direction of travel. Both rebuild the divisions; widths, the start line and the colour
// segments stay as they are.
#pragma once

#include "Track.h"

// Every control point's x, y and z times the factor.
void ResizeTrackPoints(CTrack& track, float factor);
// The points in the opposite order, each with its direction in the plane turned round and its two
// tangent lengths exchanged.
void ReverseTrackPoints(CTrack& track);
