#pragma once

#include "CloseQuestion.h"
#include "TypedField.h"

#include <QDialog>
#include <QPointer>

class QMenu;
class UiServices;

// The base of the suite's windows: hooks around receiving texts and around a change of the main
// window's view mode, centring, bringing back to the front and an explicit popup parent. Every
// acceptance (done with Accepted) first settles the window's typed fields: a window stays open
// while one holds a text its check refused. So does every button (options aside) and action of
// the window, made when it may be, before its handler runs, but those made as leaving without
// taking the values (MarkLeaving: Anuluj, Zamknij, Pomoc): a press stopped by a refused field goes
// no further. While a field holds a refused text, a choice in the window (a combo box's item, an
// option, a check box, a spin box's step, a list row clicked or opened) is refused before Qt makes
// it, naming the field, and so is an item of the main window's menus while the window is the
// active one of its area, but one marked leaving (another window, the help, the end). Only the
// rest of a refused click, on its control, goes nowhere. What changes no choice goes on: a key
// the control does not take (Enter past a combo box), a list moved through by its keys or the
// wheel, whose row handler stops where it reads. A handler the gate cannot see start connects
// through Stoppable (StoppableSlot.h).
class TBaseForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBaseForm(QWidget* parent = nullptr);
    // ui tells which field stopped an acceptance, by name; without it the field's note and the
    // focus show it.
    explicit TBaseForm(UiServices& ui, QWidget* parent = nullptr);

    // Settles the window's typed fields (SettleTypedFields); false, with the first refused one
    // shown and the user told that stopped was not done, when one holds a text not taken.
    // Acceptance calls it; an accepting action that does not close the window ("Dalej",
    // "Oblicz", print) calls it before it reads the fields. A window that shows its pages its own
    // way brings the refused field's page into view first.
    virtual bool AcceptInputs(TStoppedAction stopped);
    void done(int result) override;
    // What Esc and the close box (×) ask before they drop what the window shows changed.
    TCloseQuestion& CloseQuestion() { return FCloseQuestion; }
    // When the user last met the window: a count that grows as windows show or become active.
    quint64 MetAt() const { return FMetAt; }

    // A dynamic popup is owned only by the parent given to InitializeDynamicPopup; without one
    // it is a top-level window of its own, whatever parent it was created with.
    bool DynamicPopup() const { return FDynamicPopup; }
    void SetDynamicPopup(bool value) { FDynamicPopup = value; }

    // Called by the language library around applying the window's texts. It lives in a module
    // of its own and reaches the hooks by name, so they must stay invokable.
    Q_INVOKABLE virtual void OnBeforeShellLoad() {}
    Q_INVOKABLE virtual void OnShellLoaded() {}
    // Called by the open-window registry around a change of the view mode.
    Q_INVOKABLE virtual void OnBeforeXDIChange() {}
    Q_INVOKABLE virtual void OnXDIChanged() {}
    virtual void MakeActive();
    virtual void CenterOnDesktop();
    // Owns the window by parent (a window with no parent is top-level) until
    // UninitializeDynamicPopup, which gives the window back to the parent it had before.
    virtual void InitializeDynamicPopup(QWidget* parent);
    virtual void UninitializeDynamicPopup();

    // The services through which a window made without its own, and popped up over none that
    // has them, tells which field stopped an action: the program's.
    static void SetProgramInputUi(UiServices* ui);
    // A read of field while it holds a refused text, whatever started the action that reads it:
    // the user is told through the services of the field's window (TellRefused) and the action
    // stops there (TActionStop).
    [[noreturn]] static void StopRefusedRead(TTypedField& field);

    // The services through which the user hears what went wrong where object is (a control, a
    // window, or what belongs to one, as a list's model): its window's, else the program's.
    static UiServices* UiOf(const QObject* object);

    // The nearest enclosing window of control (the control itself excluded), or null.
    static QWidget* FindParentForm(QWidget* control);
    static TBaseForm* FindParentBaseForm(QWidget* control);
    // The window base the user works in: the active window, or the one active in the main
    // window's area; null for none.
    static TBaseForm* ActiveForm();
    // Pops menu up below control, left edges aligned.
    static void ShowButtonMenu(QWidget* control, QMenu* menu);

protected:
    // The services that tell which field stopped an action; a window that gets them only later
    // than the base is made answers them here. A window made without them (a year's choice, a
    // printout's settings) tells through the window it pops up over, else the program's.
    virtual UiServices* InputUi() const;
    // The window's own leaving without saving: what it puts back of the objects it edits. Every
    // way out but acceptance reaches it once the window is hidden (done with any other result):
    // Anuluj, Esc, the close box and a close the program makes (LeaveOpenWindows), so "Tak" to the
    // close question leaves the objects as Anuluj does.
    virtual void CancelEdits() {}
    // Enter is meant for the window's fields and lists: no button is the default, so Enter never
    // closes the window with what was typed; a focused button takes it as a press
    // (DefaultButtons.h). The object windows have it by default.
    void KeepEnterForFields() { FEnterForFields = true; }
    // An action of the window's own handlers stopped by a refused read ends here, before Qt's
    // code that delivered the event; so does one that failed with an error, told (TellFailed).
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the window does once an event went through it and its derived windows: takes what it
    // shows as it opens and forgets it as it goes (CloseQuestion), leads back to a refused field
    // as it becomes active.
    void AfterEvent(const QEvent& event);
    // Whether a read of field comes of the user leaving its window: the focus gone to a leaving
    // button (MarkLeaving), or the window closing without its values taken.
    static bool LeftBy(const TTypedField& field);
    // Widens a window narrower than its title bar needs to show the title whole.
    void FitTitle();
    // The owner window the platform keeps for the window as it is shown.
    void ApplyDynamicPopupOwner();

    bool FDynamicPopup = false;
    bool FInPopup = false;
    QPointer<QWidget> FPopupParent;
    QPointer<QWidget> FParentBeforePopup;
    bool FCentred = false;
    UiServices* FInputUi = nullptr;
    bool FEnterForFields = false;
    bool FLeaving = false;
    quint64 FMetAt = 0;
    TCloseQuestion FCloseQuestion{*this};
};

// A window made a popup of parent for the life of the scope: its parent comes back on every
// way out, also when the modal loop throws.
class TDynamicPopupScope
{
public:
    TDynamicPopupScope(TBaseForm& window, QWidget* parent) : FWindow(window)
    {
        FWindow.InitializeDynamicPopup(parent);
    }
    ~TDynamicPopupScope() { FWindow.UninitializeDynamicPopup(); }
    TDynamicPopupScope(const TDynamicPopupScope&) = delete;
    TDynamicPopupScope& operator=(const TDynamicPopupScope&) = delete;

private:
    TBaseForm& FWindow;
};
