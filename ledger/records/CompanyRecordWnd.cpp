#include "CompanyRecordWnd.h"

#include "MessageBoxes.h"
#include "UiServices.h"
#include "WaitCursor.h"

using namespace Qt::StringLiterals;

TCompanyRecordWnd::TCompanyRecordWnd(UiServices& ui, PrintingServices& printing,
                                     SignaturePrompts& signature,
                                     std::function<bool()> saveDatabase, QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent), FSaveDatabase(std::move(saveDatabase))
{}

bool TCompanyRecordWnd::CanAccept()
{
    if (!TObjectBaseWndEx::CanAccept())
        return false;
    const TWaitCursor wait(Ui());
    if (FSaveDatabase)
        FSaveDatabase();
    return true;
}

void TCompanyRecordWnd::done(int result)
{
    if (result != 1 && !ConfirmMsg(Ui(), u"Na pewno odrzucić zmiany?"_s))
        return;
    TObjectBaseWndEx::done(result);
}
