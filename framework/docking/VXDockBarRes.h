// Resource ids of the dock bars and floating frames.
#pragma once

// The floating frame's system-menu item that replaces Close.
#define VX_IDS_HIDE_FLOATING 61457
