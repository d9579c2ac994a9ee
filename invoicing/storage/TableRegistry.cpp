#include "TableRegistry.h"

// The registration order is the order of the parts in every archive. Table 121 keeps an index
// on its product link, so a product's means of transport can be found; table 39 (daily report
// data) is no dictionary: it names neither an entry type nor import columns.
const FvTableRegistration kFvTables[kFvTableCount] = {
    {16, "", u"Data\\customers.dat", 0, 0, 18, 422},                    // TCustomer
    {18, "", u"Data\\customersdir.dat", 0, 0},                          // TCustomersDirItem
    {17, "", u"Data\\products.dat", 0, 0, 19, 462, 464},                // TProduct
    {19, "", u"Data\\productsdir.dat", 0, 0},                           // TProductsDirItem
    {31, "", u"Data\\currencies.dat", 0, 0},                            // TCurrency
    {11, "", u"Data\\remarks.dat", 0, 0},                               // TMemoDictItem
    {20, "", u"Data\\basicdocumentdata.dat", 0, 0},                     // TBasicDocumentData
    {21, "", u"Data\\basicdocuments.dat", 0, 0},                        // TBasicDocument
    {22, "", u"Data\\basicinvoicedata.dat", 1893, 1900},                // TBasicInvoiceData
    {23, "", u"Data\\basicinvoices.dat", 0, 0},                         // TBasicInvoice
    {24, "", u"Data\\paymentterms.dat", 0, 0},                          // TPaymentTerms
    {25, "", u"Data\\saledocumentdata.dat", 0, 0},                      // TSaleDocumentData
    {26, "", u"Data\\saledocuments.dat", 0, 0},                         // TSaleDocument
    {27, "", u"Data\\reginvoicerecords.dat", 212, 0},                   // TRegInvoiceRecord
    {28, "", u"Data\\regularinvoices.dat", 0, 0},                       // TRegularInvoice
    {29, "", u"Data\\regularinvoicedata.dat", 0, 0},                    // TRegularInvoiceData
    {30, "", u"Data\\productquantity.dat", 0, 0},                       // TProductQuantity
    {34, "", u"Data\\receiptrecords.dat", 2562, 0},                     // TReceiptRecord
    {32, "", u"Data\\receipts.dat", 0, 0},                              // TReceipt
    {33, "", u"Data\\receiptdata.dat", 0, 0},                           // TReceiptData
    {37, "", u"Data\\margininvoicerecords.dat", 572, 0},                // TMarginInvoiceRecord
    {35, "", u"Data\\margininvoices.dat", 0, 0},                        // TMarginInvoice
    {36, "", u"Data\\margininvoicedata.dat", 0, 0},                     // TMarginInvoiceData
    {39, "", u"Data\\dailyreportdata.dat", 0, 0},                       // TDailyReportData
    {38, "", u"Data\\dailyreports.dat", 0, 0},                          // TDailyReport
    {40, "", u"Data\\dailyrecords.dat", 582, 0},                        // TDailyRecord
    {41, "", u"Data\\crtdocuments.dat", 0, 0},                          // TCrtDocument
    {42, "", u"Data\\crtdocumentdata.dat", 0, 0},                       // TCrtDocumentData
    {44, "", u"Data\\crtnotes.dat", 0, 0},                              // TCrtNote
    {43, "", u"Data\\crtnotedata.dat", 0, 0},                           // TCrtNoteData
    {45, "", u"Data\\rrinvoices.dat", 0, 0},                            // TRRInvoice
    {46, "", u"Data\\rrinvoicedata.dat", 0, 0},                         // TRRInvoiceData
    {47, "", u"Data\\rrinvoicerecords.dat", 1942, 0},                   // TRRInvoiceRecord
    {48, "", u"Data\\paymentdocuments.dat", 0, 0},                      // TPaymentDocument
    {49, "", u"Data\\paymentdocumentdata.dat", 0, 0},                   // TPaymentDocumentData
    {50, "", u"Data\\remittanceformdata.dat", 0, 0},                    // TRemittanceFormData
    {51, "", u"Data\\remittanceforms.dat", 823, 0},                     // TRemittanceForm
    {52, "", u"Data\\paymentreceipts.dat", 842, 0},                     // TPaymentReceipt
    {55, "", u"Data\\crtsubrecord.dat", 0, 0},                          // TCrtInvoiceSubrecord
    {56, "", u"Data\\crtinvoicerecord.dat", 1126, 0},                   // TCrtInvoiceRecord
    {57, "", u"Data\\crtinvoicedata.dat", 0, 0},                        // TCrtInvoiceData
    {58, "", u"Data\\crtinvoice.dat", 0, 0},                            // TCrtInvoice
    {59, "FV191VAR11_BCK", u"Data\\payments.dat", 1192, 1193},          // TPayment
    {60, "FV193VAR12_BCK", u"Data\\reminderrecords.dat", 1230, 0},      // TReminderRecord
    {61, "FV193VAR12_BCK", u"Data\\reminders.dat", 0, 0},               // TReminder
    {62, "FV193VAR12_BCK", u"Data\\reminderdata.h", 0, 0},              // TReminderData
    {64, "FV193VAR12_BCK", u"Data\\interestrecords.dat", 1320, 0},      // TInterestNoteRecord
    {66, "FV193VAR12_BCK", u"Data\\interestnotes.dat", 0, 0},           // TInterestNote
    {65, "FV193VAR12_BCK", u"Data\\interestnotedata.dat", 0, 0},        // TInterestNoteData
    {68, "FV193VAR12_BCK", u"Data\\vindicationdocuments.dat", 0, 0},    // (none)
    {67, "FV193VAR12_BCK", u"Data\\vindicationdocumentdata.dat", 0, 0}, // TVindicationDocumentData
    {63, "FV193VAR12_BCK", u"Data\\appointeddates.dat", 0, 0},          // TAppointedDate
    {69, "FV200VAR12_BCK", u"Data\\invoicecycles.dat", 0, 0},           // TInvoiceCycle
    {70, "FV200VAR12_BCK", u"Data\\customertocycleassignments.dat", 1443,
     0},                                                           // TCustomerToCycleAssignment
    {71, "FV220VAR12_BCK", u"Data\\accountingnotedata.dat", 0, 0}, // TAccountingNoteData
    {72, "FV220VAR12_BCK", u"Data\\accountingnotes.dat", 0, 0},    // TAccountingNote
    {73, "FV220VAR12_BCK", u"Data\\accountingnoterecords.dat", 1505, 0}, // TAccountingNoteRecord
    {74, "FV230VAR12_BCK", u"Data\\stockitems.dat", 1512, 0},            // TStockItem
    {75, "FV230VAR12_BCK", u"Data\\stocks.dat", 0, 0},                   // TStock
    {76, "FV230VAR12_BCK", u"Data\\stockitemevents.dat", 1552, 0},       // TStockItemEvent
    {77, "FV230VAR12_BCK", u"Data\\inventorydocumentdata.dat", 0, 0},    // TInventoryDocumentData
    {78, "FV230VAR12_BCK", u"Data\\inventorydocuments.dat", 0, 0},       // TInventoryDocument
    {79, "FV230VAR12_BCK", u"Data\\gdnrecords.dat", 1612, 0}, // TGoodsDispatchedNoteRecord
    {80, "FV230VAR12_BCK", u"Data\\gdndata.dat", 0, 0},       // TGoodsDispatchedNoteData
    {81, "FV230VAR12_BCK", u"Data\\gdns.dat", 0, 0},          // TGoodsDispatchedNote
    {82, "FV230VAR12_BCK", u"Data\\grnsimplerecords.dat", 1734,
     0},                                                // TGoodsReceivedNoteSimpleRecord
    {83, "FV230VAR12_BCK", u"Data\\grndata.dat", 0, 0}, // TGoodsReceivedNoteData
    {84, "FV230VAR12_BCK", u"Data\\grns.dat", 0, 0},    // TGoodsReceivedNote
    {87, "FV260VAR13_BCK", u"Data\\fiscalreceiptrecords.dat", 1782, 0}, // TFiscalReceiptRecord
    {86, "FV260VAR13_BCK", u"Data\\fiscalreceipts.dat", 1762, 0},       // TFiscalReceipt
    {85, "FV260VAR13_BCK", u"Data\\fiscalreceiptdata.dat", 1753, 0},    // TFiscalReceiptData
    {90, "FV261VAR14_BCK", nullptr, 0, 0},                              // TInterestRate
    {91, "FV262VAR15_BCK", u"Data\\actualissuers.dat", 2062, 0},        // TActualIssuer
    {92, "FV270VAR16_BCK", u"Data\\actualrecipients.dat", 2082, 0},     // TActualRecipient
    {93, "FV271VAR16_BCK", u"Data\\orderitems.dat", 2102, 0},           // TOrderItem
    {94, "FV271VAR16_BCK", u"Data\\materials.dat", 2135, 0},            // TMaterial
    {95, "FV271VAR16_BCK", u"Data\\orderdata.dat", 0, 0},               // TOrderData
    {96, "FV271VAR16_BCK", u"Data\\orders.dat", 0, 0},                  // TOrder
    {97, "FV340VAR19_BCK", u"Data\\supplydata.dat", 0, 0},              // TSupplyData
    {98, "FV340VAR19_BCK", u"Data\\supplyitems.dat", 0, 0},             // TSupplyItem
    {99, "FV340VAR19_BCK", u"Data\\supplies.dat", 0, 0},                // TSupply
    {100, "FV340VAR19_BCK", u"Data\\producttosupplierassignments.dat", 0,
     0},                                                            // TProductToSupplierAssignment
    {101, "FV340VAR19_BCK", u"Data\\pricelists.dat", 0, 0},         // TPriceList
    {102, "FV340VAR19_BCK", u"Data\\pricelistitems.dat", 0, 0},     // TPriceListItem
    {103, "FV340VAR19_BCK", u"Data\\dispatchqueueitems.dat", 0, 0}, // TDispatchQueueItem
    {111, "FV344VAR19_BCK", u"Data\\orderspecificationitems.dat", 2462,
     0},                                                                 // TOrderSpecificationItem
    {112, "FV344VAR19_BCK", u"Data\\invoicechainitems.dat", 2484, 0},    // TInvoiceChainItem
    {113, "FV361VAR20_BCK", u"Data\\customfields.dat", 2505, 2506},      // TCustomField
    {114, "FV382VAR22_BCK", u"Data\\translatedvalues.dat", 2528, 2529},  // TTranslatedValue
    {115, "FV400VAR25_BCK", nullptr, 0, 0},                              // TCountry
    {116, "FV400VAR25_BCK", u"Data\\thirdparties.dat", 2607, 2608},      // TThirdParty
    {117, "FV400VAR25_BCK", u"Data\\authorizedparties.dat", 2624, 2625}, // TAuthorizedParty
    {118, "FV400VAR25_BCK", u"Data\\ksefadditionaldescriptions.dat", 2647,
     0},                                                            // TKsefAdditionalDescription
    {119, "FV400VAR25_BCK", u"Data\\invoiceitemoptions.dat", 0, 0}, // TInvoiceItemOptions
    {120, "FV400VAR25_BCK", u"Data\\settlements.dat", 2684, 2685},  // TSettlement
    {121, "FV400VAR25_BCK", u"Data\\newmeansoftransport.dat", 2732, 0}, // TNewMeansOfTransport
    {122, "FV410VAR26_BCK", u"Data\\bankaccounts.dat", 2820, 2821},     // TBankAccount
    {123, "FV430VAR26_BCK", u"Data\\crtorderspecificationitems.dat", 2836,
     0}, // TCrtOrderSpecificationItem
    {124, "FV430VAR26_BCK", u"Data\\crtorderspecificationsubitems.dat", 2855,
     2856}, // TCrtOrderSpecificationSubitem
    {125, "FV430VAR26_BCK", u"Data\\kseftransactiontermsagreements.dat", 2874,
     0}, // TKsefTransactionTermsAgreement
    {126, "FV430VAR26_BCK", u"Data\\kseftransactiontermsorders.dat", 2884,
     0}, // TKsefTransactionTermsOrder
    {127, "FV430VAR26_BCK", u"Data\\kseftransactiontermsconsignments.dat", 2893,
     0}, // TKsefTransactionTermsLot
    {128, "FV430VAR26_BCK", u"Data\\kseftransactiontermstransports.dat", 2920,
     0}, // TKsefTransactionTermsTransport
    {129, "FV430VAR26_BCK", u"Data\\kseftransactionterms.dat", 0, 0}, // TKsefTransactionTerms
    {130, "FV430VAR26_BCK", u"Data\\kseftransactiontermstransportstopovers.dat", 2955,
     0}, // TKsefTransactionTermsTransportStopover
};
