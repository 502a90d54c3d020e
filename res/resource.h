// Resource identifiers of the program's resource script.
#pragma once

#define IDR_MAINFRAME 128
