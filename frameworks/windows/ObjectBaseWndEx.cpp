#include "ObjectBaseWndEx.h"

#include "AppTexts.h"
#include "ColumnRanges.h"
#include "DBAppClientExtensions.h"
#include "DataObject.h"
#include "EditSessions.h"
#include "WaitCursor.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TObjectBaseWndEx::TObjectBaseWndEx(UiServices& ui, PrintingServices& printing,
                                   SignaturePrompts& signature, QWidget* parent)
    : TObjectBaseWnd(ui, printing, signature, parent)
{
    setObjectName(u"ObjectBaseWndEx"_s);
    setWindowTitle(u"ObjectBaseWndEx"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    BSave = new QPushButton(u"Zapisz"_s, this);
    BSave->setObjectName(u"BSave"_s);
    connect(BCancel, &QPushButton::clicked, this, &TObjectBaseWndEx::BCancelClick);
    connect(BSave, &QPushButton::clicked, this, &TObjectBaseWndEx::BSaveClick);
}

void TObjectBaseWndEx::BCancelClick()
{
    done(2);
}

void TObjectBaseWndEx::BSaveClick()
{
    done(1);
}

void TObjectBaseWndEx::FormCloseQuery(bool& canClose)
{
    TWaitCursor wait(Ui());
    canClose = result() == 1 ? SaveInEditSession([this] { return CanAccept(); }) : CanCancel();
}

void TObjectBaseWndEx::done(int result)
{
    // Escape and the title bar arrive as QDialog's rejection: the modal result cancel.
    const int modalResult = result == QDialog::Rejected ? 2 : result;
    // Nothing is saved while a field holds a refused text; the user is told which.
    if (modalResult == 1 && !AcceptInputs(TStoppedAction::Save))
        return;
    setResult(modalResult);
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        TObjectBaseWnd::done(modalResult);
}

void TObjectBaseWndEx::UpdateControls(int mode)
{
    TObjectBaseWnd::UpdateControls(mode);
    if (mode == kOwnObject && ObjectId != 0) {
        BeforeRetrieve();
        Object->Retrieve(OpenReadOnly ? 0 : 2);
        AfterRetrieve();
    }
    const bool readOnly = Object && Object->ReadOnly();
    BSave->setEnabled(!readOnly);
    ShowObject(true);
    DBAppClientExtensions().RefreshControls(this, Object, true);
    setWindowTitle(readOnly ? LanguageText(u"OBJECTBASEWNDEX", u"ReadOnlyCaption", {CaptionText})
                            : CaptionText);
    DBAppClientExtensions().ControlsUpdated(this, Object);
}

bool TObjectBaseWndEx::SaveObject(bool)
{
    if (!Validate(true) || !Object)
        return false;
    if (Mode == kOwnObject || Mode == kStoredOnOK) {
        if (ObjectId == 0) {
            BeforeInsert();
            ObjectId = Object->Insert();
            AfterInsert();
        } else {
            TSmartColsRange columns = Object->GetUpdateColumns();
            columns.Include(0);
            Object->SetUpdateColumns(columns);
            BeforeUpdate();
            Object->Update(true);
            AfterUpdate();
        }
    }
    DBAppClientExtensions().ObjectSaved(this, Object);
    return true;
}
