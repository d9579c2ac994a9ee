// The programs' application as the last resort: what passed every handler of the program ends in
// it, the program goes on, and the error is handed to the program's last resort once.
#include "StoppingApplication.h"

#include "Exception.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// An object whose handling of any event of the user's kind runs what the test gives.
class Failing : public QObject
{
public:
    std::function<void()> OnEvent;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User && OnEvent) {
            OnEvent();
            return true;
        }
        return QObject::event(event);
    }
};

TEST(StoppingApplication, AnErrorPastEveryHandlerEndsThereAndReachesTheLastResortOnce)
{
    QStringList handed;
    TStoppingApplication::SetLastResort([&](const QString& error) { handed << error; });
    Failing failing;
    const struct
    {
        const char* Name;
        std::function<void()> Start;
        QString Reached;
    } cases[] = {
        {"an event handler's ERangeError",
         [&] {
             failing.OnEvent = [] { throw ERangeError(u"Kwota poza zakresem: zdarzenie"_s); };
             QEvent event(QEvent::User);
             EXPECT_TRUE(QApplication::sendEvent(&failing, &event));
         },
         u"Kwota poza zakresem: zdarzenie"_s},
        {"a timer's EConvertError",
         [&] {
             QTimer::singleShot(0, &failing,
                                [] { throw EConvertError(u"'1e400' nie jest liczbą"_s); });
             QApplication::processEvents();
         },
         u"'1e400' nie jest liczbą"_s},
        {"a posted event's error of the standard library, without a message of ours",
         [&] {
             failing.OnEvent = [] { throw std::out_of_range("vector"); };
             QApplication::postEvent(&failing, new QEvent(QEvent::User));
             QApplication::processEvents();
         },
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        handed.clear();
        c.Start();
        EXPECT_EQ(TStoppingApplication::TakeErrorsReached(), QStringList{c.Reached});
        EXPECT_EQ(handed, QStringList{c.Reached});
    }
    // The same error again (a timer that fails each time it runs) is counted, not handed again.
    handed.clear();
    failing.OnEvent = [] { throw ERangeError(u"Kwota poza zakresem: zdarzenie"_s); };
    QEvent again(QEvent::User);
    QApplication::sendEvent(&failing, &again);
    EXPECT_EQ(TStoppingApplication::TakeErrorsReached(),
              QStringList{u"Kwota poza zakresem: zdarzenie"_s});
    EXPECT_TRUE(handed.isEmpty());
    // An error while the last resort runs (a timer's under its message) is counted only; one the
    // last resort itself throws ends there too.
    TStoppingApplication::SetLastResort([&](const QString& error) {
        handed << error;
        failing.OnEvent = [] { throw ERangeError(u"Pod komunikatem"_s); };
        QEvent inner(QEvent::User);
        QApplication::sendEvent(&failing, &inner);
        throw Exception(u"Nie udało się zachować danych"_s);
    });
    failing.OnEvent = [] { throw EConvertError(u"Data poza kalendarzem"_s); };
    QEvent outer(QEvent::User);
    QApplication::sendEvent(&failing, &outer);
    EXPECT_EQ(handed, QStringList{u"Data poza kalendarzem"_s});
    EXPECT_EQ(TStoppingApplication::TakeErrorsReached(),
              QStringList({u"Data poza kalendarzem"_s, u"Pod komunikatem"_s}));
    TStoppingApplication::SetLastResort(nullptr);
}

} // namespace
