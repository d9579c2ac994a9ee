#pragma once

#include "InvoiceConverters.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace Lgdataspace {
class TBookMonth;
class TEwBookMonth;
} // namespace Lgdataspace

// The progress window of the server import: one for the program, shown without a modal loop.
class ImportProgress
{
public:
    virtual ~ImportProgress() = default;
    virtual void Reset() = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void SetPosition(int position) = 0; // 0..100
    virtual void SetAbortEnabled(bool enabled) = 0;
    virtual void Show() = 0;
    virtual bool IsShowing() const = 0;
    virtual void Close() = 0;
    // Set by the window's abort button.
    virtual bool Aborted() const = 0;
};

struct ServerLogin
{
    QString UserName;
    QString Password; // kept only for the one conversion
};

// The windows and converters of the document imports, as the entry grid uses them. The
// program's instances are made once and reused; each modal call shows its window over the form
// that holds the grid and answers none (or false) for any result other than OK.
class InvoiceImportWindows
{
public:
    virtual ~InvoiceImportWindows() = default;

    // Whether the sales-document import has its windows; without them its action stays off.
    virtual bool HasSalesImport() const { return true; }
    // Sales documents. The settings window gets the book kind (1 book, 2 lump-sum record) and
    // the month of its kind; its answer carries every option but the book kind.
    virtual void ReloadCompanies() = 0;
    virtual std::optional<FvConversionOptions>
    AskFvConversion(int bookKind, Lgdataspace::TBookMonth* month,
                    Lgdataspace::TEwBookMonth* ewMonth) = 0;
    virtual std::unique_ptr<TFvToLgConverter> NewFvConverter() = 0;
    virtual std::optional<ServerLogin> AskServerLogin() = 0;
    virtual ImportProgress& Progress() = 0;

    // E-invoices. The settings window keeps what the user set between showings; Initialize
    // presets it for the months.
    virtual void InitializeKsefConversion(Lgdataspace::TBookMonth* month,
                                          Lgdataspace::TEwBookMonth* ewMonth) = 0;
    virtual std::optional<KsefConversionOptions> AskKsefConversion() = 0;
    virtual std::unique_ptr<TKsefToLgConverter> NewKsefConverter() = 0;
    virtual bool ShowKsefExecutionReport(const QStringList& messages) = 0;
    // True after OK, when the check marks have been written back into the list.
    virtual bool PickKsefInvoices(TKsefInvoiceMetadataList& invoices) = 0;
    // The e-invoicing client's export-wait handler (out aborted); an empty one detaches it.
    virtual void SetKsefExportWaitHandler(std::function<void(bool& aborted)> handler) = 0;

    // Lets the window system handle pending events while a converter works.
    virtual void ProcessMessages() = 0;
};
