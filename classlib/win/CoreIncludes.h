// The portable class library that the window layer builds on.
#pragma once

#include "ClassLib.h"
