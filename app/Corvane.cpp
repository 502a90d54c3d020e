// The program's one application object; the class library's WinMain hands over to it.
#include "CorvaneApp_win.h"

CCorvaneApp theApp;
