// The default printer's context: the print dialog asked without showing itself, and its other
// handles given back.
#include "DefaultPrinter_win.h"

#include <gtest/gtest.h>

namespace {

// What the stand-in print dialog saw and handed out.
struct PrintDialogCall {
    int calls = 0;
    DWORD structSize = 0;
    DWORD flags = 0;
    HGLOBAL devMode = NULL;
    HGLOBAL devNames = NULL;
    HDC dc = NULL;
};
PrintDialogCall g_call;

BOOL WINAPI NoPrinter(LPPRINTDLGA request)
{
    ++g_call.calls;
    g_call.structSize = request->lStructSize;
    g_call.flags = request->Flags;
    return FALSE;
}

// Hands out settings, names and a context, as the system dialog does for a default printer.
BOOL WINAPI OnePrinter(LPPRINTDLGA request)
{
    NoPrinter(request);
    request->hDevMode = g_call.devMode = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(DEVMODEA));
    request->hDevNames = g_call.devNames = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(DEVNAMES) + 64);
    request->hDC = g_call.dc = ::CreateCompatibleDC(NULL);
    return TRUE;
}

bool IsFreed(HGLOBAL handle)
{
    return ::GlobalSize(handle) == 0;
}

}  // namespace

TEST(DefaultPrinterDC, AsksForTheDefaultPrintersContextWithoutADialog)
{
    g_call = PrintDialogCall();
    EXPECT_EQ(GetDefaultPrinterDC(NoPrinter), static_cast<HDC>(NULL)) << "no printer, no context";
    EXPECT_EQ(g_call.calls, 1);
    EXPECT_EQ(g_call.structSize, sizeof(PRINTDLGA));
    EXPECT_EQ(g_call.flags, static_cast<DWORD>(0x500)) << "return default and return a context, nothing else";
}

TEST(DefaultPrinterDC, ReturnsTheContextAndFreesTheSettingsAndNames)
{
    g_call = PrintDialogCall();
    HDC dc = GetDefaultPrinterDC(OnePrinter);
    EXPECT_EQ(dc, g_call.dc);
    EXPECT_TRUE(IsFreed(g_call.devMode));
    EXPECT_TRUE(IsFreed(g_call.devNames));
    EXPECT_TRUE(::DeleteDC(dc)) << "the context is the caller's";
}

TEST(DefaultPrinterDC, TheSystemDialogGivesAPrinterContextOrNone)
{
    HDC dc = GetDefaultPrinterDC();
    if (dc) {
        EXPECT_EQ(::GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
        EXPECT_TRUE(::DeleteDC(dc));
    }
}
