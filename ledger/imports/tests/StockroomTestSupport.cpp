/*
 * Prepares the two ends of a server import: invoices on the fake server and a converter set to
 * read them. The same month, document type and port have to be used on both sides, otherwise the
 * converter would find nothing. Building the invoices needs the invoicing model's object factory,
 * so the default factory is switched for that time and then set back.
 */
#include "StockroomTestSupport.h"

#include "DateTime.h"
#include "DocumentTables.h" // the invoicing customer, before the ledger's Customer.h
#include "FvDataObjectFactory.h"
#include "FvToLgConverter.h"
#include "InvoiceFixture.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"
#include "SelectQuery.h"
#include "StockvaultTestSupport.h"

using namespace Qt::StringLiterals;

void PutStockroomInvoices(StockroomPeer& peer, int count,
                          const std::function<void(InvoiceFixture&)>& addLines)
{
    RegisterDataObjectFactory(FvDataObjectFactory());
    SetDefaultDataObjectFactory(FvDataObjectFactory());
    TSelectResult list;
    list.InsertColumn(0, 1792, 3, u"1792"_s);
    list.InsertColumn(1, 2701, 3, u"2701"_s);
    for (int i = 1; i <= count; ++i) {
        // A new fixture for each invoice, so the lines added to one do not carry over to the next.
        InvoiceFixture invoice(1);
        invoice.Invoice().SetId(std::uint32_t(i));
        invoice.Header().DocumentType().SetValue(1);
        invoice.Header().Number() = u"FV %1/03/2024"_s.arg(i);
        addLines(invoice);
        peer.PutObject(invoice.Invoice());
        // The list must agree with the stored object: type 1 as in DocumentType, and the same id
        // i. The converter finds the documents through this list.
        TSelectRecord* record = list.AddRecord();
        record->AddField(u"1");
        record->AddField(QString::number(i));
    }
    peer.PutQuery(35, list);
    // The invoices' fixture starts the factory registry afresh: the ledger's goes back in.
    RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
}

void ReadStockroomMarch(Fvtolgconverter::TFvToLgConverter& converter, const StockroomPeer& peer)
{
    converter.Options.Source = Fvtolgconverter::kStockroom;
    // The kinds are a bit mask indexed by document type, so type 1 is bit 1, the value 2.
    converter.Options.DocumentKinds = 1u << 1;
    converter.Options.DateFrom = EncodeDate(2024, 3, 1);
    converter.Options.DateTo = EncodeDate(2024, 3, 31);
    converter.ServerPath = u"127.0.0.1"_s;
    converter.ServerPort = std::uint32_t(peer.Port());
}
