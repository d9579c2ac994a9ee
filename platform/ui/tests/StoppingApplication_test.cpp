// The programs' application as the last resort: what passed every handler of the program ends in
// it, the program goes on, and every failing command is handed to the program's last resort.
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

TEST(StoppingApplication, AnErrorPastEveryHandlerEndsThereAndReachesTheLastResortEachTime)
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
    // Every failing command is told and its work kept, the same sentence again too; a repeating
    // timer failing the same way at every run is told once, and again when its failure changes.
    handed.clear();
    failing.OnEvent = [] { throw ERangeError(u"Kwota poza zakresem: zdarzenie"_s); };
    QEvent again(QEvent::User);
    QApplication::sendEvent(&failing, &again);
    QApplication::sendEvent(&failing, &again);
    EXPECT_EQ(handed, QStringList(2, u"Kwota poza zakresem: zdarzenie"_s));
    handed.clear();
    QTimer repeating;
    int runs = 0;
    // Runs 1-3 fail one way, 4-5 another, 6 goes well, 7-8 fail the first way again.
    QObject::connect(&repeating, &QTimer::timeout, [&] {
        if (++runs == 8)
            repeating.stop();
        if (runs != 6)
            throw ERangeError(runs < 4 || runs > 6 ? u"Co przebieg"_s : u"Inny błąd"_s);
    });
    repeating.start(0);
    while (repeating.isActive())
        QApplication::processEvents();
    EXPECT_EQ(runs, 8);
    EXPECT_EQ(handed, QStringList({u"Co przebieg"_s, u"Inny błąd"_s, u"Co przebieg"_s}));
    EXPECT_EQ(TStoppingApplication::TakeErrorsReached().size(), 9);
    handed.clear();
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
