#include "CalcProgram.h"

#include "AboutForm.h"
#include "AppCommons.h"
#include "AppPrinter.h"
#include "BlankTexts.h"
#include "CalcCommandServer.h"
#include "CalcLanguage.h"
#include "CalcMainWindow.h"
#include "CalcPrinting.h"
#include "Exception.h"
#include "FieldProbe.h"
#include "LicenceForm.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"
#include "QtTexts.h"
#include "QtUiServices.h"
#include "SharedLibraries.h"
#include "SingleInstance.h"
#include "StoppingApplication.h"
#include "WindowPictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QQueue>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

CalcEnvironment::CalcEnvironment(UiServices& ui) : Ui(ui)
{}

CalcEnvironment::~CalcEnvironment() = default;

void CalcEnvironment::ShowAbout()
{
    if (About)
        Ui.RunModal(*About);
}

int CalcIdOf(TCalcType type)
{
    return int(type);
}

namespace {

// "name=value" arguments of the print command.
QList<std::pair<QString, QString>> NamedInputs(const QList<QByteArray>& arguments)
{
    QList<std::pair<QString, QString>> inputs;
    for (const QByteArray& argument : arguments) {
        const qsizetype at = argument.indexOf('=');
        inputs.append({QString::fromUtf8(argument.left(at)),
                       at < 0 ? QString() : QString::fromUtf8(argument.mid(at + 1))});
    }
    return inputs;
}

// The caption and the buttons' texts of the printer set-up dialog, as the user would meet it.
QStringList PrinterDialogTexts(QWidget* owner)
{
    QPrintDialog dialog(&ApplicationPrinter(), owner);
    QStringList texts{dialog.windowTitle()};
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisibleTo(&dialog))
            texts << button->text();
    return texts;
}

// The answers a test gives, in order, to the message boxes the program shows next: each box is
// answered by its button of that text once it shows, as the user would press it. "×" first
// presses the close box of the window the box asks over, as the window system does, with the box
// still up; the next answer is then given to the same box.
class ScriptedAnswers : public QObject
{
public:
    explicit ScriptedAnswers(QObject* parent) : QObject(parent)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    void Add(const QString& button) { FButtons.enqueue(button); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (!box)
            return false;
        if (!FButtons.isEmpty() && FButtons.head() == u"×"_s) {
            FButtons.dequeue();
            if (QWidget* owner = box->parentWidget())
                QTimer::singleShot(0, owner->window(), [owner = owner->window()] {
                    QCloseEvent close;
                    if (QWindow* handle = owner->windowHandle())
                        QApplication::sendEvent(handle, &close);
                });
        }
        if (FButtons.isEmpty())
            return false;
        for (QAbstractButton* button : box->buttons())
            if (button->text().remove(u'&') == FButtons.head()) {
                FButtons.dequeue();
                QTimer::singleShot(0, button, &QAbstractButton::click);
                break;
            }
        return false;
    }

private:
    QQueue<QString> FButtons;
};

// What the programs' tests ask of the running program: "print" (the named inputs, the result
// calculated and printed; answers the result shown, empty when nothing was printed), "blank"
// (the texts missing in its windows, BlankTexts, joined by ";"), "printer" (the printer set-up
// dialog's caption and buttons, PrinterDialogTexts, joined by ";") and "icon" (1 when the main
// window has an icon), "answer" and a button's text (ScriptedAnswers), "leave" and "esc" or "close"
// (the main window left by Esc or its close box; answers 1 when it went); in a calculator also
// "fields" and "type" (FieldProbe.h, answered in base64: the answers hold tabs and line ends).
void AddTestCommands(CalcCommandServer& commands, QWidget* window)
{
    auto* answers = new ScriptedAnswers(&commands);
    commands.AddTestCommand("answer", [answers](const QList<QByteArray>& arguments) {
        if (arguments.size() != 1)
            return QByteArray();
        answers->Add(QString::fromUtf8(arguments[0]));
        return QByteArray("1");
    });
    commands.AddTestCommand("leave", [window](const QList<QByteArray>& arguments) {
        if (arguments == QList<QByteArray>{"esc"}) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(window, &escape);
        } else if (arguments == QList<QByteArray>{"close"}) {
            window->close();
        } else {
            return QByteArray();
        }
        return QByteArray(window->isVisible() ? "0" : "1");
    });
    commands.AddTestCommand("printer", [window](const QList<QByteArray>&) {
        return PrinterDialogTexts(window).join(u';').toUtf8();
    });
    commands.AddTestCommand("icon", [window](const QList<QByteArray>&) {
        return QByteArray(window->windowIcon().isNull() ? "0" : "1");
    });
    if (auto* calculator = qobject_cast<CalcMainWindow*>(window)) {
        commands.AddTestCommand("print", [calculator](const QList<QByteArray>& arguments) {
            return calculator->CalculateAndPrint(NamedInputs(arguments)).toUtf8();
        });
        commands.AddTestCommand("fields", [calculator](const QList<QByteArray>&) {
            return ListTypedFields(*calculator).toBase64();
        });
        commands.AddTestCommand("type", [calculator](const QList<QByteArray>& arguments) {
            if (arguments.size() < 2)
                return QByteArray();
            QStringList setup;
            for (const QByteArray& name : arguments.mid(2))
                setup << QString::fromUtf8(name);
            return TryTypedText(*calculator, setup, QString::fromUtf8(arguments[0]),
                                QString::fromUtf8(arguments[1]))
                .toBase64();
        });
    }
    commands.AddTestCommand("blank", [](const QList<QByteArray>&) {
        QList<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TBaseForm*>(w))
                windows << w;
        return BlankTexts(windows).join(u';').toUtf8();
    });
}

int Run(QApplication& application, QtUiServices& ui, const CalcProgramSpec& spec)
{
    if (spec.LibrariesFirst && !LoadSharedLibraries(ui))
        return 0;
    const QString title = spec.FixedTitle.isEmpty() ? MyApp().Title() : spec.FixedTitle;
    QGuiApplication::setApplicationDisplayName(title);
    if (spec.LoadsLibraries && !spec.LibrariesFirst && !LoadSharedLibraries(ui))
        return 0;
    if (spec.UserLocale)
        QLocale::setDefault(QLocale::system());
    // The language file holds no separators: numbers are written with the regional settings'.
    SetLanguageSeparatorsAvailable(false);
    static const CalcLanguage language;
    InstallLanguageTexts(&language);
    if (spec.StartUp && !spec.StartUp(ui))
        return 0;

    // The shared windows and the printing exist before the main window, which embeds them.
    CalcEnvironment environment(ui);
    environment.Licence = std::make_unique<Calcframe::TLicenceWnd>();
    environment.About = std::make_unique<Calcframe::TAboutWnd>(ui, *environment.Licence);
    if (spec.Prints)
        environment.Printing = std::make_unique<CalcPrinting>(ui);
    std::unique_ptr<QWidget> mainWindow = spec.MakeMainWindow(environment);
    language.ApplyToWindows(&application);

    QWidget* window = mainWindow.get();
    CalcCommandServer commands(
        [window] {
            window->showNormal();
            window->raise();
            window->activateWindow();
        },
        // Qt answers a close of a window already closing (its close question up) with "closed"
        // while the window stays: the program goes only once its window has gone.
        [window] { return window->close() && !window->isVisible(); });
    commands.SetLauncher(CalcLauncherOf(QCoreApplication::arguments()));
    if (PrintsToFile())
        AddTestCommands(commands, window);
    mainWindow->show();
    // LG_SCREENS_DIR: pictures of the windows there, and the program ends.
    if (const QString screens = qEnvironmentVariable("LG_SCREENS_DIR"); !screens.isEmpty()) {
        QTimer::singleShot(0, window, [&] {
            application.exit(SaveWindowPictures(screens, CalcProgramFile(spec.Type)) ? 0 : 1);
        });
        return application.exec();
    }
    // Listening last: a launcher that finds the program finds its window shown.
    if (!commands.Listen(CalcWindowClass(spec.Type)) && PrivateRuntimeFolder().isEmpty())
        WarnMsg(ui, u"Nie można założyć prywatnego kanału programu: folder %1 należy do innego "
                    u"użytkownika lub nie jest dostępny tylko dla Ciebie. Program działa, ale "
                    u"Varsona Ledgerline go nie odnajdzie i przy każdym wywołaniu uruchomi "
                    u"kolejną kopię."_s.arg(TemporaryRuntimeFolder()));
    const int result = application.exec();
    // The main window may hold the windows of the environment; it goes first.
    mainWindow.reset();
    return result;
}

} // namespace

void RunShowingErrors(UiServices& ui, const std::function<void()>& run)
{
    try {
        run();
    } catch (const Exception& e) {
        ErrorMsg(ui, e.Message());
    } catch (...) {
        // Any other thrown object is shown as an exception without a message.
        ErrorMsg(ui, QString());
    }
}

int RunCalculator(int argc, char** argv, const CalcProgramSpec& spec)
{
    TStoppingApplication application(argc, argv);
    // Qt's own dialogs (printer set-up, file choice) speak Polish, as the calculator does.
    InstallQtPolishTexts();
    QApplication::setWindowIcon(QIcon(Calcframe::CalculatorsLogo()));
    QtUiServices ui(spec.FixedTitle.isEmpty() ? MyApp().Title() : spec.FixedTitle);
    // A calculator keeps nothing in files while it works: its windows hold what was typed.
    TStoppingApplication::SetLastResort([&ui](const QString& error) {
        ErrorMsg(ui, u"W programie wystąpił błąd, którego nie obsłużyło wykonywane polecenie "
                     u"(%1). Program pracuje dalej, a to, co wpisano w otwartych oknach, w nich "
                     u"pozostało."_s.arg(error.isEmpty() ? u"błąd bez opisu"_s : error));
    });
    RunShowingErrors(ui, [&] { Run(application, ui, spec); });
    TStoppingApplication::SetLastResort(nullptr);
    return 0;
}
