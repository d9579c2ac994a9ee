#include "CompanyRecordWnd.h"

#include "EditSession.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "WaitCursor.h"

using namespace Qt::StringLiterals;

TCompanyRecordWnd::TCompanyRecordWnd(UiServices& ui, PrintingServices& printing,
                                     SignaturePrompts& signature, QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent)
{}

bool TCompanyRecordWnd::CanAccept()
{
    Dbstorage::TEditSession session;
    if (!TObjectBaseWndEx::CanAccept())
        return false;
    const TWaitCursor wait(Ui());
    session.Commit();
    return true;
}

void TCompanyRecordWnd::done(int result)
{
    if (result != 1 && !ConfirmMsg(Ui(), u"Na pewno odrzucić zmiany?"_s))
        return;
    TObjectBaseWndEx::done(result);
}
