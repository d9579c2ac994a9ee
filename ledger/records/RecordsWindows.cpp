/*
 * Makes the windows of the auxiliary records and hands them out. The record and picker windows sit
 * in one static holder, and their accessors pass a slot of it to ProgramWindow along with the
 * services the window needs. The three lists go through XDI()->ShowForm instead, which gets a
 * factory and the address of the list's global pointer. A list's factory calls the accessor of the
 * record window it works with, so making a list makes that window too if it is not there yet.
 */
#include "RecordsWindows.h"

#include "CustomerWnd.h"
#include "CustomersListWnd.h"
#include "CustomersPickWnd.h"
#include "DocumentNumbering.h"
#include "ListMultifilterPickerWnd.h"
#include "ProgramServices.h"
#include "ReceiptWnd.h"
#include "ReceiptsListWnd.h"
#include "SeqNoTemplatesWnd.h"
#include "ShellServices.h"
#include "XDI.h"

#include <memory>

TXDIListWindow* CustomersListWnd = nullptr;
TXDIListWindow* InternalReceiptsListWnd = nullptr;
TXDIListWindow* CostUpdateReceiptsListWnd = nullptr;

namespace {

struct Windows
{
    std::unique_ptr<TCustomerWnd> Customer;
    std::unique_ptr<TCustomersPickWnd> CustomersPick;
    std::unique_ptr<TInternalReceiptWnd> InternalReceipt;
    std::unique_ptr<TCostUpdateReceiptWnd> CostUpdateReceipt;
    std::unique_ptr<TInternalReceiptsPickWnd> InternalReceiptsPick;
    std::unique_ptr<TCostUpdateReceiptsPickWnd> CostUpdateReceiptsPick;
    std::unique_ptr<TSeqNoTemplatesWnd> SeqNoTemplates;
    std::unique_ptr<TListMultifilterPickerWnd> MultifilterPicker;
};

// The function-local static is built on the first call, so the holder does not depend on the order
// in which other globals are initialised.
Windows& Made()
{
    static Windows windows;
    return windows;
}

} // namespace

// Both receipt windows and the templates window get this same object, so a number shown as an
// example and one proposed in a receipt come from one source.
DocumentNumbering& ProgramNumbering()
{
    static LedgerDocumentNumbering numbering;
    return numbering;
}

TCustomerWnd& CustomerWnd()
{
    return ProgramWindow(Made().Customer, ShellUi(), ProgramPrinting(), ProgramSignaturePrompts());
}

TCustomersPickWnd& CustomersPickWnd()
{
    return ProgramWindow(Made().CustomersPick, ShellUi(), ProgramPrinting());
}

TInternalReceiptWnd& InternalReceiptWnd()
{
    return ProgramWindow(Made().InternalReceipt, ShellUi(), ProgramPrinting(),
                         ProgramSignaturePrompts(), ProgramCalendar(), ProgramNumbering());
}

TCostUpdateReceiptWnd& CostUpdateReceiptWnd()
{
    return ProgramWindow(Made().CostUpdateReceipt, ShellUi(), ProgramPrinting(),
                         ProgramSignaturePrompts(), ProgramCalendar(), ProgramNumbering());
}

TReceiptsListWnd& InternalReceiptsPickWnd()
{
    return ProgramWindow(Made().InternalReceiptsPick, ShellUi(), ProgramPrinting());
}

TReceiptsListWnd& CostUpdateReceiptsPickWnd()
{
    return ProgramWindow(Made().CostUpdateReceiptsPick, ShellUi(), ProgramPrinting());
}

TSeqNoTemplatesWnd& SeqNoTemplatesWnd()
{
    return ProgramWindow(Made().SeqNoTemplates, ShellUi(), ProgramNumbering());
}

TListMultifilterPickerWnd& ListMultifilterPickerWnd()
{
    return ProgramWindow(Made().MultifilterPicker);
}

void ShowCustomersList()
{
    // The record window and the filter picker are fetched inside the factory, so calling
    // ShowCustomersList does not by itself make them: that waits until the registry runs the
    // factory.
    XDI()->ShowForm(
        [] {
            return new TCustomersListWnd(ShellUi(), ProgramPrinting(), CustomerWnd(),
                                         ListMultifilterPickerWnd());
        },
        &CustomersListWnd, 0);
}

void ShowInternalReceiptsList()
{
    XDI()->ShowForm(
        [] {
            return new TInternalReceiptsListWnd(ShellUi(), ProgramPrinting(), InternalReceiptWnd());
        },
        &InternalReceiptsListWnd, 0);
}

void ShowCostUpdateReceiptsList()
{
    XDI()->ShowForm(
        [] {
            return new TCostUpdateReceiptsListWnd(ShellUi(), ProgramPrinting(),
                                                  CostUpdateReceiptWnd());
        },
        &CostUpdateReceiptsListWnd, 0);
}
