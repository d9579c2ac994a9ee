#include "OpenWindows.h"

#include "BaseForm.h"
#include "StoppableSlot.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <optional>
#include <utility>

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

// The windows in the middle of their close, innermost last.
QList<const QWidget*>& ClosesUnderway()
{
    static QList<const QWidget*> underway;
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

TCloseUnderway::TCloseUnderway(QWidget& window) : FWindow(window)
{
    ClosesUnderway().push_back(&FWindow);
}

TCloseUnderway::~TCloseUnderway()
{
    ClosesUnderway().removeOne(&FWindow);
    if (!CloseStopped() || OfAWindowBase())
        return;
    // The asking window's close has ended, and with it the user's answer: the close stopped goes
    // on once the events of this one are done, or not at all.
    StoppedClose stopped = std::move(*CloseStopped());
    CloseStopped().reset();
    if (qApp && (!stopped.Asking || !stopped.Asking->isVisible()))
        QMetaObject::invokeMethod(
            qApp, [carryOn = std::move(stopped.CarryOn)] { RunHeld(nullptr, carryOn); },
            Qt::QueuedConnection);
}

bool TCloseUnderway::Of(const QWidget& window)
{
    return ClosesUnderway().contains(&window);
}

bool TCloseUnderway::OfAWindowBase()
{
    const QList<const QWidget*>& underway = ClosesUnderway();
    return std::any_of(underway.begin(), underway.end(), IsWindowBase);
}

bool TCloseUnderway::StopsTheProgramsClose(std::function<void()> carryOn)
{
    const QList<const QWidget*>& underway = ClosesUnderway();
    const auto asking = std::find_if(underway.begin(), underway.end(), IsWindowBase);
    if (asking == underway.end())
        return false;
    // A close underway before the asking window's (the main window's, asking it) is the
    // program's close itself, which goes on by itself after the answer.
    if (carryOn && asking == underway.begin() && !CloseStopped())
        CloseStopped() = StoppedClose{*asking, std::move(carryOn)};
    return true;
}

bool TCloseUnderway::Anywhere()
{
    return !ClosesUnderway().isEmpty();
}
