#include "OpenWindows.h"

#include "BaseForm.h"
#include "CustomMessageWnd.h"
#include "StoppableSlot.h"
#include "UiServices.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The windows frame was opened over: its owner, that one's owner and so on.
int OwnersOf(const QWidget& frame)
{
    int owners = 0;
    for (const QWidget* owner = frame.parentWidget(); owner;
         owner = owner->window()->parentWidget())
        ++owners;
    return owners;
}

// The closes and questions underway, innermost last.
QList<const TCloseUnderway*>& ClosesUnderway()
{
    static QList<const TCloseUnderway*> underway;
    return underway;
}

bool IsWindowBase(const QWidget* window)
{
    return qobject_cast<const TBaseForm*>(window) != nullptr;
}

// A close of the program's that a window's question stopped, to go on after its "Tak".
struct StoppedClose
{
    QPointer<const QWidget> Asking;
    std::function<void()> CarryOn;
};

std::optional<StoppedClose>& CloseStopped()
{
    static std::optional<StoppedClose> stopped;
    return stopped;
}

} // namespace

QList<TBaseForm*> OpenWindowsTopFirst()
{
    struct Open
    {
        TBaseForm* Form;
        bool Modal;
        int Owners;
    };
    QList<Open> open;
    const QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* form = qobject_cast<TBaseForm*>(widget))
            if (QWidget* frame = TCloseQuestion::FrameOf(*form); frame && frame->isVisible())
                open.push_back({form, frame == modal, OwnersOf(*frame)});
    // A window opened over another is owned by it, so it lies deeper. Among windows as deep, the
    // one the user met last lies on top; the order the windows are kept in is a hash's, so it
    // decides nothing.
    std::sort(open.begin(), open.end(), [](const Open& a, const Open& b) {
        if (a.Modal != b.Modal)
            return a.Modal;
        if (a.Owners != b.Owners)
            return a.Owners > b.Owners;
        return a.Form->MetAt() > b.Form->MetAt();
    });
    QList<TBaseForm*> forms;
    for (const Open& o : open)
        forms << o.Form;
    return forms;
}

bool LeaveOpenWindows(std::function<void()> carryOn)
{
    // A window asking already (its close box's question, Esc's, an earlier close of the
    // program's) would be taken for gone by its close: the user's answer there decides.
    if (TCloseUnderway::StopsTheProgramsClose(std::move(carryOn)))
        return false;
    QList<QPointer<TBaseForm>> open;
    for (TBaseForm* form : OpenWindowsTopFirst())
        open << form;
    for (const QPointer<TBaseForm>& form : open) {
        // One left before may have taken it along.
        QWidget* frame = form ? TCloseQuestion::FrameOf(*form) : nullptr;
        if (frame && frame->isVisible() && !frame->close())
            return false;
    }
    return true;
}

TCloseUnderway::TCloseUnderway(QWidget& window) : TCloseUnderway(&window, IsWindowBase(&window))
{}

TCloseUnderway::TCloseUnderway(const QWidget* window, bool asks) : FWindow(window), FAsks(asks)
{
    ClosesUnderway().push_back(this);
}

bool TCloseUnderway::AnyAsking()
{
    const QList<const TCloseUnderway*>& underway = ClosesUnderway();
    return std::any_of(underway.begin(), underway.end(),
                       [](const TCloseUnderway* mark) { return mark->FAsks; });
}

// Once the events of the answer are done (a window that said "Tak" has gone by then, also where
// its own done asked before it left), the close stopped goes on where the asking window has
// gone, or not at all. A question come up meanwhile decides it as it ends.
void TCloseUnderway::DecideStoppedClose()
{
    if (!CloseStopped() || AnyAsking())
        return;
    StoppedClose stopped = std::move(*CloseStopped());
    CloseStopped().reset();
    if (!stopped.Asking || !stopped.Asking->isVisible())
        RunHeld(nullptr, stopped.CarryOn);
}

TCloseUnderway::~TCloseUnderway()
{
    ClosesUnderway().removeOne(this);
    if (CloseStopped() && !AnyAsking() && qApp)
        QMetaObject::invokeMethod(qApp, &DecideStoppedClose, Qt::QueuedConnection);
}

bool TCloseUnderway::Of(const QWidget& window)
{
    const QList<const TCloseUnderway*>& underway = ClosesUnderway();
    return std::any_of(underway.begin(), underway.end(),
                       [&window](const TCloseUnderway* mark) { return mark->FWindow == &window; });
}

bool TCloseUnderway::StopsTheProgramsClose(std::function<void()> carryOn)
{
    const QList<const TCloseUnderway*>& underway = ClosesUnderway();
    const auto asking = std::find_if(underway.begin(), underway.end(),
                                     [](const TCloseUnderway* mark) { return mark->FAsks; });
    if (asking == underway.end())
        return false;
    // A close underway before the asking window's (the main window's, asking it) is the
    // program's close itself, which goes on by itself after the answer. A question of no window
    // leaves none whose going decides.
    if (carryOn && asking == underway.begin() && !CloseStopped() && (*asking)->FWindow)
        CloseStopped() = StoppedClose{(*asking)->FWindow, std::move(carryOn)};
    return true;
}

bool TCloseUnderway::Anywhere()
{
    return !ClosesUnderway().isEmpty();
}

// The marks of the questions up, innermost last; none for a window base run modally, which the
// program's closes leave as its close box does, but for the program's own message windows:
// those are questions, as a message box is.
class TCloseUnderway::TQuestionWatch : public UiServices::QuestionWatch
{
public:
    void Asking(const QDialog* dialog) override
    {
        if (IsWindowBase(dialog) && !qobject_cast<const TCustomMessageWndBase*>(dialog))
            FMarks.emplace_back();
        else
            FMarks.emplace_back(new TCloseUnderway(AskingWindow(dialog), true));
    }
    void Answered() override
    {
        if (!FMarks.empty())
            FMarks.pop_back();
    }

private:
    static const QWidget* AskingWindow(const QDialog* dialog)
    {
        if (QWidget* owner = dialog ? dialog->parentWidget() : nullptr) {
            if (TBaseForm* form = TBaseForm::FindParentBaseForm(const_cast<QDialog*>(dialog)))
                return form;
            return owner->window();
        }
        if (TBaseForm* form = TBaseForm::ActiveForm())
            return form;
        return QApplication::activeWindow();
    }

    std::vector<std::unique_ptr<TCloseUnderway>> FMarks;
};

void TCloseUnderway::WatchQuestions()
{
    static TQuestionWatch watch;
    UiServices::SetQuestionWatch(&watch);
}
