#include "CompanyRecordWnd.h"

#include "DataObject.h"
#include "EditSessions.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "RecordListFrame.h"
#include "RecordLists.h"
#include "SmartListView.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <exception>

using namespace Qt::StringLiterals;

TCompanyRecordWnd::TCompanyRecordWnd(UiServices& ui, PrintingServices& printing,
                                     SignaturePrompts& signature, QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent)
{
    // Every way out asks here (done) about what could not be stored.
    CloseQuestion().SetDropsNothing();
}

void TCompanyRecordWnd::UpdateControls(int mode)
{
    FUnsaved.clear();
    TObjectBaseWndEx::UpdateControls(mode);
}

void TCompanyRecordWnd::StoreChangesOf(RecordListFrame& list)
{
    list.OnChanged = [this](const QString& change) { StoreChange(change); };
    FList = &list;
}

void TCompanyRecordWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    // Else the first button would hold the focus and Enter would press it.
    if (FList && FList->ListView->isEnabled())
        FList->ListView->setFocus();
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
    if (result != QDialog::Accepted) {
        const QStringList lost = FUnsaved + FieldChanges();
        if (!lost.isEmpty() &&
            !ConfirmDeleteMsg(
                Ui(), u"Nie zapisano tych zmian: %1.\n\nZamknąć okno i odrzucić zmiany?"_s.arg(
                          lost.join(u", "_s))))
            return;
    }
    TObjectBaseWndEx::done(result);
}
