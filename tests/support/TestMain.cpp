#include <gtest/gtest.h>

#ifdef LG_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <QLocale>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Tests never open a window on a display, whatever the caller's environment says.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TestApplication app(argc, argv);
    // Numbers and dates that tests compare are in the C locale unless a test picks another, in
    // whatever locale the tests run; the C library keeps the caller's locale, so code that
    // formats or reads numbers through it shows in a run under the users' locale.
    QLocale::setDefault(QLocale::c());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
