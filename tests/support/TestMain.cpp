#include <gtest/gtest.h>

#ifdef LG_TEST_GUI
#include "StoppingApplication.h"
// Windows run under the programs' application, which ends a stopped action where it started.
using TestApplication = TStoppingApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <cstdlib>

int main(int argc, char** argv)
{
    // Tests never open a window on a display, whatever the caller's environment says.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TestApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
