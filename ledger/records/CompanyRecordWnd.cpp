#include "CompanyRecordWnd.h"

#include "MessageBoxes.h"
#include "UiServices.h"

using namespace Qt::StringLiterals;

TCompanyRecordWnd::TCompanyRecordWnd(UiServices& ui, PrintingServices& printing,
                                     SignaturePrompts& signature, QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent)
{}

void TCompanyRecordWnd::done(int result)
{
    if (result != 1 && !ConfirmMsg(Ui(), u"Na pewno odrzucić zmiany?"_s))
        return;
    TObjectBaseWndEx::done(result);
}
