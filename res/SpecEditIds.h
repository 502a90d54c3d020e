// Ids of the in-place parameter editor's resources: the labels' pop sound.
#pragma once

#define IDW_POP_SOUND 199
