#include "OpenWindows.h"

#include "BaseForm.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>

namespace {

// What shows form and is closed to close it: its own window, or its frame in the main window's
// area; null for a page of another window, which that window leaves.
QWidget* FrameOf(TBaseForm& form)
{
    if (form.isWindow())
        return &form;
    auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget());
    return sub && sub->widget() == &form ? sub : nullptr;
}

// The windows frame was opened over: its owner, that one's owner and so on.
int OwnersOf(const QWidget& frame)
{
    int owners = 0;
    for (const QWidget* owner = frame.parentWidget(); owner;
         owner = owner->window()->parentWidget())
        ++owners;
    return owners;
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
            if (QWidget* frame = FrameOf(*form); frame && frame->isVisible())
                open.push_back({form, frame == modal, OwnersOf(*frame)});
    // A window opened over another is owned by it, so it lies deeper; the order of the rest is
    // their making's.
    std::stable_sort(open.begin(), open.end(), [](const Open& a, const Open& b) {
        return a.Modal != b.Modal ? a.Modal : a.Owners > b.Owners;
    });
    QList<TBaseForm*> forms;
    for (const Open& o : open)
        forms << o.Form;
    return forms;
}

bool LeaveOpenWindows()
{
    QList<QPointer<TBaseForm>> open;
    for (TBaseForm* form : OpenWindowsTopFirst())
        open << form;
    for (const QPointer<TBaseForm>& form : open) {
        // One left before may have taken it along.
        QWidget* frame = form ? FrameOf(*form) : nullptr;
        if (frame && frame->isVisible() && !frame->close())
            return false;
    }
    return true;
}
