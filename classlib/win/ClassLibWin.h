// The window layer of the class library in one include: application and threads, command targets and
// message maps, windows, GDI, menus, controls, dialogs with data exchange, property sheets and the
// common dialogs.
#pragma once

#include "classlib/win/WinDefs.h"
#include "classlib/win/MsgMap.h"
#include "classlib/win/CmdTarget.h"
#include "classlib/win/Wnd.h"
#include "classlib/win/Gdi.h"
#include "classlib/win/Menu.h"
#include "classlib/win/Controls.h"
#include "classlib/win/CheckListBox.h"
#include "classlib/win/RectTracker.h"
#include "classlib/win/WinThread.h"
#include "classlib/win/WinApp.h"
#include "classlib/win/Dialog.h"
#include "classlib/win/DataExchange.h"
#include "classlib/win/PropertySheet.h"
#include "classlib/win/CommonDialogs.h"
