#pragma once

#include "InvoiceConverters.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class BookItemsFrameLogic;
class InvoiceImportWindows;
class TBasicDataObject;
class TBasicObjectList;
class TKsefInvoiceMetadataList;
class UiServices;

// The columns of the imported-items window after its check column, and one entry's texts for
// them: date, document number, contractor, description, amount, then net, VAT and gross when
// the VAT columns are shown. Entries of the book and of the lump-sum record alike.
QStringList ImportedEntryCaptions(bool vatColumns);
QStringList ImportedEntryTexts(const TBasicDataObject& entry, bool vatColumns);

// Marks deleted, in index order, every item of the list whose flag is false (or missing), so
// that only the kept ones are copied on.
void RemoveUnpicked(TBasicObjectList& list, const std::vector<bool>& keep);

// The sales-document and e-invoice imports of the entry grid: settings, conversion, the user's
// pick and the copies into the grid's month, repeated until one pass books or the user leaves
// the settings window; and the handlers the converters call meanwhile.
class BookItemsImport
{
public:
    BookItemsImport(BookItemsFrameLogic& grid, InvoiceImportWindows& windows, UiServices& ui);

    // Each answers whether the month may have changed: the book has then been stored and the
    // grid must be refreshed. False when the user left at the settings window.
    bool ImportSales();
    bool ImportFromKsef();

    void AskServerLogin(QString& userName, bool& aborted, QString& password);
    void ShowQueryProgress();
    void ShowRetrieveProgress(int current, bool& aborted, int total);
    void ShowDisconnectProgress();
    void PickKsefInvoices(TKsefInvoiceMetadataList& invoices, bool& aborted);
    void ConfirmKsefWait(bool& aborted);

private:
    enum class PassResult
    {
        Again,
        Done
    };
    // conversionOver runs once the conversion ended, whatever its outcome, and on every way
    // out of the pass.
    // notes, when given, come with what the converter noted of its entries, and the pass adds
    // the entries whose invoices the record holds already.
    template <typename Converter, typename Options>
    PassResult RunPass(Converter& converter, const Options& options, const QStringList* messages,
                       std::function<void()> conversionOver, ImportedEntryNotes* notes);
    bool VatTaxable() const;
    void CloseProgress();

    BookItemsFrameLogic& FGrid;
    InvoiceImportWindows& FWindows;
    UiServices& FUi;
};
