// Loaded into the program lg a test starts (LD_PRELOAD), this plays a user's steps in it as its
// windows show, each once the event that showed the window is done: the payroll from the main
// window's command, a new employee by "Dodaj...", a first name typed. It writes what it did, and
// after every close of the main window what the employee's window holds, to the error output
// ("lg-steps: ...").
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kTypedName = u"Marek"_s;

void Tell(const QString& what)
{
    std::fprintf(stderr, "lg-steps: %s\n", qUtf8Printable(what));
    std::fflush(stderr);
}

class UserSteps : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow())
            return false;
        const QString name = widget->objectName();
        if (event->type() == QEvent::Close && name == u"LG1260VR26")
            Later([this] { TellEmployee(); });
        if (event->type() != QEvent::Show || FShown.contains(name))
            return false;
        const QPointer<QWidget> shown(widget);
        if (name == u"LG1260VR26") {
            FShown << name;
            Later([shown] {
                if (auto* payroll = shown ? shown->findChild<QAction*>(u"APayroll"_s) : nullptr)
                    payroll->trigger();
            });
        } else if (name == u"PayrollWnd") {
            FShown << name;
            Later([shown] {
                if (auto* add = shown ? shown->findChild<QPushButton*>(u"BAdd"_s) : nullptr)
                    add->click();
            });
        } else if (name == u"EmployeeWnd") {
            FShown << name;
            FEmployee = widget;
            Later([shown] {
                auto* first = shown ? shown->findChild<QLineEdit*>(u"EFirstName"_s) : nullptr;
                if (!first)
                    return;
                first->setFocus();
                QTest::keyClicks(first, kTypedName);
                Tell(u"typed "_s + first->text());
            });
        }
        return false;
    }

private:
    void Later(std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); }

    void TellEmployee()
    {
        const auto* first = FEmployee ? FEmployee->findChild<QLineEdit*>(u"EFirstName"_s) : nullptr;
        Tell(u"after close: employee "_s +
             (FEmployee && FEmployee->isVisible() ? u"open"_s : u"gone"_s) + u", first name "_s +
             (first ? first->text() : QString()));
    }

    QStringList FShown;
    QPointer<QWidget> FEmployee;
};

void InstallUserSteps()
{
    qApp->installEventFilter(new UserSteps(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallUserSteps)
