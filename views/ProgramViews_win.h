// The result views of the program: the classes its child frames show in their chart, track and table
// panes, and how the setup sheet has them print their pages. Asking for them also wires the views to
// each other and to the main frame (the chart cursor the track view moves, the Tools windows), so that
// every program built on them, Corvane.exe and its tests alike, has the same views.
#pragma once

#include "ResultViews.h"

CResultViews ProgramResultViews();
