/*
 * Keeps the list of the program's open windows and serves it to the registry by index. Windows
 * lent through AddWindow are merely listed, while those made by CreateForm are also deleted here.
 * Each entry watches its widget through a QPointer, so a window freed elsewhere turns null and is
 * dropped at the next ComponentCount().
 */
#include "ApplicationWindows.h"

#include "BaseForm.h"
#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "UiServices.h"
#include "XDI.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

TApplicationWindows* GWindows = nullptr;

// A cast across the class hierarchy: it gives null when the list window is not a widget as well.
QWidget* WidgetOf(TXDIListWindow* window)
{
    return dynamic_cast<QWidget*>(window);
}

} // namespace

TApplicationWindows* ApplicationWindows()
{
    return GWindows;
}

void SetApplicationWindows(TApplicationWindows* windows)
{
    GWindows = windows;
}

TApplicationWindows::TApplicationWindows(UiServices& ui) : FUi(ui)
{}

TApplicationWindows::~TApplicationWindows()
{
    // An MDI child is deleted through its subwindow, which takes the widget with it; deleting the
    // widget alone would leave an empty frame behind.
    for (Component& c : FComponents)
        if (c.Owned && c.Window) {
            auto* sub = qobject_cast<QMdiSubWindow*>(c.Window->parentWidget());
            delete (sub ? static_cast<QWidget*>(sub) : c.Window.data());
        }
}

void TApplicationWindows::AddWindow(QWidget* window)
{
    FComponents.push_back({window, dynamic_cast<TXDIListWindow*>(window), false});
}

void TApplicationWindows::Prune() const
{
    std::erase_if(FComponents, [](const Component& c) { return c.Window.isNull(); });
}

// Pruning happens here, so indexes hold until the next count. A window that dies in between leaves
// a null entry, which the indexed methods check for, and the others do not shift.
int TApplicationWindows::ComponentCount() const
{
    Prune();
    return int(FComponents.size());
}

bool TApplicationWindows::IsBaseForm(int index) const
{
    // The hook is looked up by name in the meta-object, so it has to be a slot or marked invokable
    // to be found.
    const QWidget* window = FComponents[std::size_t(index)].Window;
    // The main window is no dialog but takes the same hooks.
    return window && window->metaObject()->indexOfMethod("OnXDIChanged()") >= 0;
}

void TApplicationWindows::CallBeforeXDIChange(int index)
{
    if (QWidget* window = FComponents[std::size_t(index)].Window)
        QMetaObject::invokeMethod(window, "OnBeforeXDIChange");
}

void TApplicationWindows::CallXDIChanged(int index)
{
    if (QWidget* window = FComponents[std::size_t(index)].Window)
        QMetaObject::invokeMethod(window, "OnXDIChanged");
}

TXDIListWindow* TApplicationWindows::ListWindowAt(int index) const
{
    const Component& c = FComponents[std::size_t(index)];
    // List is a plain pointer to the same object, so it may be handed out just as long as the
    // QPointer still sees the widget.
    return c.Window ? c.List : nullptr;
}

TXDIListWindow* TApplicationWindows::CreateForm(const TXDIWindowClass& instanceClass)
{
    TXDIListWindow* window = instanceClass();
    QWidget* widget = WidgetOf(window);
    if (widget && FMdiArea && XDI()->Mode == TXDI::kAdvancedView) {
        QMdiSubWindow* sub = FMdiArea->addSubWindow(widget);
        // A child closed by the user is freed; the registry has already let go of it.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        widget->setAttribute(Qt::WA_DeleteOnClose);
    }
    FComponents.push_back({widget, window, true});
    return window;
}

void TApplicationWindows::DestroyForm(TXDIListWindow* window)
{
    const auto it = std::find_if(FComponents.begin(), FComponents.end(),
                                 [window](const Component& c) { return c.List == window; });
    if (it == FComponents.end())
        return;
    // Copied out because erasing invalidates the iterator. The entry goes before the window is
    // deleted, so nothing that runs during the deletion finds it in the list.
    QPointer<QWidget> widget = it->Window;
    const bool owned = it->Owned;
    FComponents.erase(it);
    if (!owned || !widget)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget());
    delete (sub ? static_cast<QWidget*>(sub) : widget.data());
}

void TApplicationWindows::ApplyLanguageTexts(TXDIListWindow* window)
{
    QWidget* widget = WidgetOf(window);
    if (widget && Guilingo().IsBound())
        LG_ENTRY(Guilingo(), GTL_UpdateMe)(widget);
}

QSize TApplicationWindows::MdiClientSize() const
{
    // Without an MDI area the result is an invalid size, not a zero one.
    return FMdiArea ? FMdiArea->viewport()->size() : QSize();
}

ScreenMetrics TApplicationWindows::Metrics() const
{
    return FUi.Metrics();
}
