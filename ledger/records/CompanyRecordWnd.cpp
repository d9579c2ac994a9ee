#include "CompanyRecordWnd.h"

#include "DataObject.h"
#include "EditSessions.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "RecordListFrame.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <QKeyEvent>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;

TCompanyRecordWnd::TCompanyRecordWnd(UiServices& ui, PrintingServices& printing,
                                     SignaturePrompts& signature, QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent)
{}

void TCompanyRecordWnd::UpdateControls(int mode)
{
    FUnsaved.clear();
    TObjectBaseWndEx::UpdateControls(mode);
}

void TCompanyRecordWnd::StoreChangesOf(RecordListFrame& list)
{
    list.OnChanged = [this](const QString& change) { StoreChange(change); };
}

void TCompanyRecordWnd::StoreChange(const QString& change)
{
    // Named first: a store that fails leaves the change to be asked about.
    if (!FUnsaved.contains(change))
        FUnsaved << change;
    if (!Object || Object->ReadOnly())
        return;
    try {
        TWaitCursor wait(Ui());
        // The whole record goes: whatever an earlier failure left unstored goes with it.
        if (SaveInEditSession([this] { return SaveObject(false); }))
            FUnsaved.clear();
    } catch (const Exception& e) {
        ErrorMsg(Ui(), e.Message());
    } catch (const std::exception& e) {
        ErrorMsg(Ui(), QString::fromLocal8Bit(e.what()));
    }
}

void TCompanyRecordWnd::done(int result)
{
    if (result != QDialog::Accepted && !FUnsaved.isEmpty() &&
        MsgBox(Ui(),
               u"Nie udało się zapisać tych zmian: %1.\n\nZamknąć okno i odrzucić je?"_s.arg(
                   FUnsaved.join(u", "_s)),
               MessageFlags::kYesNo | MessageFlags::kIconWarning | MessageFlags::kDefaultButton2) !=
            kIdYes)
        return;
    TObjectBaseWndEx::done(result);
}

void TCompanyRecordWnd::showEvent(QShowEvent* event)
{
    // No button is the window's default, nor shown as one: Enter that no control takes must not
    // close the record.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    TObjectBaseWndEx::showEvent(event);
}

void TCompanyRecordWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button takes Enter as a press; anywhere else it does nothing.
        auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        if (button && !button->isCheckable() && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    TObjectBaseWndEx::keyPressEvent(event);
}
