#include "BaseForm.h"

#include "BaseFormLogic.h"
#include "DefaultButtons.h"
#include "TypedField.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QWindow>

TBaseForm::TBaseForm(QWidget* parent) : QDialog(parent)
{}

TBaseForm::TBaseForm(UiServices& ui, QWidget* parent) : QDialog(parent), FInputUi(&ui)
{}

bool TBaseForm::AcceptInputs()
{
    return SettleTypedFields(*this, FInputUi);
}

void TBaseForm::done(int result)
{
    if (result == QDialog::Accepted && !AcceptInputs())
        return;
    QDialog::done(result);
}

void TBaseForm::keyPressEvent(QKeyEvent* event)
{
    if (!FEnterForFields || !TakeEnterKey(*this, *event))
        QDialog::keyPressEvent(event);
}

void TBaseForm::showEvent(QShowEvent* event)
{
    // Left alone, the dialog would make the first button of its focus chain the default.
    if (FEnterForFields)
        DropDefaultButtons(*this);
    QDialog::showEvent(event);
    ApplyDynamicPopupOwner();
    // Every window opens in the middle of the screen, whatever position it was designed with,
    // and wide enough for its title.
    if (!FCentred) {
        FCentred = true;
        FitTitle();
        CenterOnDesktop();
    }
}

void TBaseForm::FitTitle()
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int wanted = TitleBarWidth(windowTitle(), titleFont);
    if (width() >= wanted || isMaximized())
        return;
    if (minimumWidth() == maximumWidth())
        setFixedWidth(wanted);
    else
        resize(wanted, height());
}

void TBaseForm::MakeActive()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TBaseForm::CenterOnDesktop()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QSize mainClient = sub && sub->mdiArea() ? sub->mdiArea()->viewport()->size() : QSize();
    const QPoint corner =
        CenteredPosition(desktop, frameGeometry().size(), sub != nullptr, mainClient);
    QWidget* moved = sub ? static_cast<QWidget*>(sub) : this;
    moved->move(corner);
}

void TBaseForm::ApplyDynamicPopupOwner()
{
    QWindow* handle = windowHandle();
    if (!FDynamicPopup || !handle || !handle->transientParent())
        return;
    const QWidget* popupWindow = FPopupParent ? FPopupParent->window() : nullptr;
    if (!popupWindow || popupWindow->windowHandle() != handle->transientParent())
        handle->setTransientParent(nullptr);
}

void TBaseForm::InitializeDynamicPopup(QWidget* parent)
{
    if (!FInPopup)
        FParentBeforePopup = parentWidget();
    FInPopup = true;
    FPopupParent = parent;
    const Qt::WindowFlags flags = windowFlags();
    setParent(parent, flags);
}

void TBaseForm::UninitializeDynamicPopup()
{
    // Whoever created the window with a parent still relies on that parent to delete it.
    QWidget* previous = FParentBeforePopup.data();
    FInPopup = false;
    FPopupParent = nullptr;
    FParentBeforePopup = nullptr;
    const Qt::WindowFlags flags = windowFlags();
    setParent(previous, flags);
}

QWidget* TBaseForm::FindParentForm(QWidget* control)
{
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->isWindow())
            return w;
    return nullptr;
}

TBaseForm* TBaseForm::FindParentBaseForm(QWidget* control)
{
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* form = qobject_cast<TBaseForm*>(w))
            return form;
    return nullptr;
}

void TBaseForm::ShowButtonMenu(QWidget* control, QMenu* menu)
{
    if (control && menu)
        menu->popup(control->mapToGlobal(QPoint(0, control->height())));
}
