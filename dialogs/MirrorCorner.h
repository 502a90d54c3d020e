// The corner across the axle, which the suspension pages offer first in their "Copy From:" list.
#pragma once

// LF <-> RF, LR <-> RR; a corner outside 0 to 3 ends the program (AssertFailed).
int MirrorCorner(int corner);
