// GoogleTest main of the Windows test programs: sets up an application object (unless the program
// defines its own), then runs the tests on this thread, which is the user-interface thread.
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace harness {
std::string& ScreenshotDir();
}

namespace {
// A test that ends with modal actions still queued fails, and its actions go: left queued, they would act
// on a later test's dialog or fail there.
class LeftModalActions : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const std::string& caption : harness::DropModalActions())
            ADD_FAILURE() << "the test ended with a modal action queued for " << caption;
    }
};

class CHarnessApp : public CWinApp {
public:
    CHarnessApp() : CWinApp("CorvaneTests") {}
    BOOL InitInstance() override { return TRUE; }
};
}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Appended after the result printer, so that it runs before the printer reports the test's end.
    testing::UnitTest::GetInstance()->listeners().Append(new LeftModalActions);
    for (int i = 1; i < argc; ++i) {
        if (strncmp(argv[i], "--screenshots=", 14) == 0)
            harness::ScreenshotDir() = argv[i] + 14;
    }
    // A debug assertion that fails outside a test's own hook fails the running test.
    AfxSetAssertHook([](LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression) {
        ADD_FAILURE() << "debug assertion failed: " << (lpszFileName ? lpszFileName : "?") << "(" << nLine
                      << "): " << (lpszExpression ? lpszExpression : "");
    });
    std::unique_ptr<CHarnessApp> app;
    if (!AfxGetApp())
        app = std::make_unique<CHarnessApp>();
    CWinApp* pApp = AfxGetApp();
    AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), SW_SHOWNORMAL);
    pApp->InitApplication();
    pApp->InitInstance();
    int result = RUN_ALL_TESTS();
    harness::PumpUntilIdle();
    return result;
}
