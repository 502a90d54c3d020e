// The process-wide drawing data of the docking framework.
#include "docking/VXAuxData.h"

// Built by static initialisation, before the application object starts.
VXAuxData g_AuxData;

namespace {

// The platform reports its version with the major number in the low byte.
const int VX_LAST_FLAT_MAJOR_VERSION = 3;

DWORD RunningVersion()
{
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    return ::GetVersion();
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
}

}  // namespace

BOOL VXIsWin95Version(DWORD dwVersion)
{
    return LOBYTE(LOWORD(dwVersion)) > VX_LAST_FLAT_MAJOR_VERSION;
}

VXAuxData::VXAuxData()
{
    Construct(RunningVersion());
}

VXAuxData::VXAuxData(DWORD dwVersion)
{
    Construct(dwVersion);
}

void VXAuxData::Construct(DWORD dwVersion)
{
    bWin95 = VXIsWin95Version(dwVersion);
    UpdateSysColors();
    hcurHSplitBar = NULL;
    hcurVSplitBar = NULL;
    hcurArrow = ::LoadCursor(NULL, IDC_ARROW);
    ASSERT(hcurArrow != NULL);
    cxBorder2 = bWin95 ? 2 : 1;
    cyBorder2 = bWin95 ? 2 : 1;
}

void VXAuxData::UpdateSysColors()
{
    clrBtnFace = ::GetSysColor(COLOR_BTNFACE);
    clrBtnShadow = ::GetSysColor(COLOR_BTNSHADOW);
    clrBtnHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    clrWindowFrame = ::GetSysColor(COLOR_WINDOWFRAME);
}
