// The result views of the program: the classes its child frames show in their chart, track and table
// panes, and how the setup sheet has them print their pages. Panes whose view the program does not have
// yet keep the shell's placeholder.
#pragma once

#include "ResultViews.h"

CResultViews ProgramResultViews();
