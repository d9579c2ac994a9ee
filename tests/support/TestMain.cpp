#include <gtest/gtest.h>

#ifdef LG_TEST_GUI
#include "StoppingApplication.h"
// Windows run under the programs' application, which ends a stopped action where it started.
using TestApplication = TStoppingApplication;

namespace {

// A stop or an error that reached the application's last-resort catch passed through Qt's code:
// the test that brought it there fails.
class TStopsPastQt : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        FBefore = TStoppingApplication::StopsReached();
        TStoppingApplication::TakeErrorsReached();
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        const int reached = TStoppingApplication::StopsReached() - FBefore;
        if (reached > 0)
            ADD_FAILURE() << reached
                          << " stop(s) passed through Qt's code to the application's last resort";
        for (const QString& error : TStoppingApplication::TakeErrorsReached())
            ADD_FAILURE() << "an error passed through Qt's code to the application's last resort: "
                          << error.toStdString();
    }
    int FBefore = 0;
};

} // namespace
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
#ifdef LG_TEST_GUI
    testing::UnitTest::GetInstance()->listeners().Append(new TStopsPastQt);
#endif
    return RUN_ALL_TESTS();
}
