// Resource ids of the bitmap menus: a program whose frames draw bitmap menus includes VXMenus.rc.
#pragma once

#define VX_IDB_MENU_CHECK 20525  // the 16 x 15 check mark of a checked item without an image
