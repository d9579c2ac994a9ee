// The e-invoice import's readers on arbitrary bytes: one document read and analysed as a sale
// and as a purchase of a company with a tax number, its entries made, and the same bytes as an
// export package's invoice list. They may skip the document or refuse the list, never crash.
#include "BookItem.h"
#include "KsefConverter.h"
#include "KsefExportPackage.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The entries are made as the program makes them, by the ledger's own classes.
    static const bool factory = [] {
        RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
        return SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    }();
    (void)factory;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const bool own : {true, false}) {
        QStringList messages;
        Kseftolgconverter::TKsefToLgConverter converter;
        converter.Options.Source = 2;
        converter.SetOwnInvoices(own);
        converter.SetForeignInvoices(!own);
        converter.DefaultVatRate = 23;
        converter.CompanyTaxId = QStringLiteral("1111111111");
        converter.Messages = &messages;
        converter.ReadDocument(QStringLiteral("5265877635-20260201-0100001AF629-AF.xml"), bytes);
        Lgdataspace::TBookItemsList items;
        converter.SetBookItemsList(&items);
        converter.MakeTargetEntries();
    }
    TKsefInvoiceMetadataList list;
    ReadKsefExportMetadata(bytes, list);
    return 0;
}
