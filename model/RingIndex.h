// Index arithmetic on a closed loop of n points (track divisions, race-line points): the last point's
// successor is the first.
#pragma once

// Any i, also negative or several loops away, into 0 .. n - 1.
inline int Wrap(int i, int n) { return ((i % n) + n) % n; }

// The neighbours of an index already in 0 .. n - 1, without a division.
inline int NextIndex(int i, int n) { return i + 1 < n ? i + 1 : 0; }
inline int PrevIndex(int i, int n) { return i > 0 ? i - 1 : n - 1; }
