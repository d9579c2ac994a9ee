#pragma once

class DocumentNumbering;
class TCostUpdateReceiptWnd;
class TCustomerWnd;
class TCustomersPickWnd;
class TInternalReceiptWnd;
class TListMultifilterPickerWnd;
class TReceiptsListWnd;
class TSeqNoTemplatesWnd;
class TXDIListWindow;

// The program's windows of the auxiliary records: one of each, made on first use with the
// program's services and kept until the program releases its windows.
TCustomerWnd& CustomerWnd();
TCustomersPickWnd& CustomersPickWnd();
TInternalReceiptWnd& InternalReceiptWnd();
TCostUpdateReceiptWnd& CostUpdateReceiptWnd();
TReceiptsListWnd& InternalReceiptsPickWnd();
TReceiptsListWnd& CostUpdateReceiptsPickWnd();
TSeqNoTemplatesWnd& SeqNoTemplatesWnd();
// The values picker of the lists' multi-value filters.
TListMultifilterPickerWnd& ListMultifilterPickerWnd();
// The numbers the ledger's request handler issues.
DocumentNumbering& ProgramNumbering();

// The list windows the open-window registry opens on demand; null while none is open.
extern TXDIListWindow* CustomersListWnd;
extern TXDIListWindow* InternalReceiptsListWnd;
extern TXDIListWindow* CostUpdateReceiptsListWnd;

// Opens the list through the registry: modal in simple view, a child of the frame in advanced
// view.
void ShowCustomersList();
void ShowInternalReceiptsList();
void ShowCostUpdateReceiptsList();
