// Resource ids of the splash window's strings (their texts are in VXSplashWnd.rc).
#pragma once

#define IDS_VXSPLASHWND 20661
#define IDS_VXSPLASHWNDPARENT 20662
