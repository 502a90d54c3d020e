// A hook that counts the assertions that fail instead of throwing, for tests that check how many a call
// raised: install it with CAssertHookScope and set the count to zero first.
#pragma once

#include "classlib/core/Debug.h"

inline int g_nAssertions = 0;

inline void CountingAssertHook(LPCSTR, int, LPCSTR) { ++g_nAssertions; }
