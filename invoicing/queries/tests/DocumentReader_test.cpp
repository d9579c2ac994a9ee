#include "DocumentCells.h"
#include "DocumentReader.h"

#include "Customer.h"
#include "DBStorage.h"
#include "Invoice.h"
#include "InvoiceLineLists.h"
#include "Payments.h"
#include "Product.h"
#include "QueryTestSupport.h"
#include "RegularInvoice.h"
#include "SalesFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Dbstorage;
using namespace Dbstorage::FvQueries;
using namespace Qt::StringLiterals;

namespace {

std::string Xml(const TBasicDataObject& object)
{
    QByteArrayList lines;
    object.WriteXML(lines, false, true);
    return lines.join('\n').toStdString();
}

// What a query reads of an invoice beyond its stored values: its figures, as a figures scope
// keeps them, its line names and its payments.
std::string Figures(const TBasicInvoice& invoice)
{
    QStringList names;
    invoice.GetNames(names, false);
    const TInvoicePaymentsList* payments = invoice.GetInvoicePayments();
    return QByteArrayList({names.join(u'|').toUtf8(), AmountText(invoice.GetNetValue()),
                           AmountText(invoice.GetTaxAmount()), AmountText(invoice.GetGrossValue()),
                           AmountText(invoice.GetNetValueForRate(23)),
                           AmountText(payments ? payments->GetRemainingAmount() : Currency())})
        .join(' ')
        .toStdString();
}

// Drops the stored object of a part of a stored invoice's tree: the tree then finds no object
// for it.
void ForgetStoredPart(std::uint32_t invoiceId,
                      const std::function<const TBasicDataObject&(const TRegularInvoice&)>& part)
{
    const TBasicDataObject& stored = *DBStorage()->FindContainer(28)->FindObject(invoiceId);
    const std::unique_ptr<TBasicInvoice> invoice = LoadNumberedDocument(*DBStorage(), stored);
    const TBasicDataObject& object = part(dynamic_cast<const TRegularInvoice&>(*invoice));
    TGlobalContainer& objects = *DBStorage()->FindContainer(object.ObjectType());
    objects.Remove(objects.FindObject(object.Id()));
}

} // namespace

// Each document read into the tree the one before it used is what a tree of its own reads: the
// same objects and values, and within one figures scope its own figures, however many lines
// and payments the one before had; also when part of it or of a line is no longer stored, or
// its values are empty, which a used tree would keep from the document before.
TEST(DocumentReader, ReadsEachDocumentAsANewTreeReadsIt)
{
    QueryStorage();
    LoadBuiltInDictionaries();
    InvoiceSpec paid = Spec(1, u"FV/1/2024"_s, Day(2024, 1, 1),
                            {{u"Towar A"_s, 100}, {u"Towar B"_s, 50, 8, 2}, {u"Towar C"_s, 3}});
    paid.StorePayments = true;
    paid.Payments = {{Day(2024, 1, 5), 20}, {Day(2024, 1, 6), 30}};
    StoreInvoice(paid);
    InvoiceSpec lineLacking = Spec(1, u"FV/4/2024"_s, Day(2024, 1, 1),
                                   {{u"Towar E"_s, 7, 23, 2}, {u"Towar F"_s, 4, 8, 5}});
    ForgetStoredPart(StoreInvoice(lineLacking),
                     [](const TRegularInvoice& i) -> const TBasicDataObject& {
                         return *i.GetRecords()->GetRecord(1)->Product();
                     });
    InvoiceSpec lacking = Spec(1, u"FV/2/2024"_s, Day(2024, 1, 2), {{u"Usługa"_s, 10}});
    lacking.StorePayments = true;
    ForgetStoredPart(StoreInvoice(lacking),
                     [](const TRegularInvoice& i) -> const TBasicDataObject& {
                         return *i.Header()->Recipient();
                     });
    InvoiceSpec gross = Spec(1, u"FV/3/2024"_s, Day(2024, 1, 3), {{u"Towar D"_s, 9.99, 23, 3}});
    gross.CalculationMode = 2;
    gross.StorePayments = true;
    gross.Payments = {{Day(2024, 1, 7), 5}};
    StoreInvoice(gross);
    StoreInvoice(Spec(1, u"FV/5/2024"_s, Day(2024, 1, 3), {{u""_s, 0, 0, 0}, {u""_s, 0, 0, 0}}));
    StoreInvoice(Spec(1, u" "_s, Day(2024, 1, 4), {{u"Bez numeru"_s, 1}}));
    StoreInvoice(Spec(6, u"PRO/1/2024"_s, Day(2024, 1, 5), {}));
    // Two of every other kind, the second unlike the first.
    StoreReceipt(u"PA/1/2024"_s, Day(2024, 1, 3), {{u"Chleb"_s, 4.99, 5, 2}, {u"Kawa"_s, 19.9}});
    StoreReceipt(u"PA/2/2024"_s, Day(2024, 1, 4), {{u"Herbata"_s, 9.5, 23, 3}});
    StoreRRInvoice(u"RR/1/2024"_s, Day(2024, 1, 12), {{u"Zboże"_s, 800, 7, 2.5}});
    StoreRRInvoice(u"RR/2/2024"_s, Day(2024, 1, 13),
                   {{u"Owies"_s, 500, 7, 1}, {u"Siano"_s, 120, 7, 4}});
    StoreCorrectingInvoice(u"KOR/1/2024"_s, Day(2024, 1, 30), 5, 3);
    StoreCorrectingInvoice(u"KOR/2/2024"_s, Day(2024, 1, 31), 2, 7);
    for (const int n : {1, 2}) {
        StoreMarginInvoice(u"VM/%1/2024"_s.arg(n), Day(2024, 2, n));
        StoreDailyReport(u"DZS/%1/2024"_s.arg(n), Day(2024, 1, 20 + n));
        StoreCorrectingNote(u"NK/%1/2024"_s.arg(n), Day(2024, 1, 25 + n));
    }

    const TInvoiceFiguresScope scope;
    TDocumentReader reader(*DBStorage());
    int numbered = 0;
    for (const int objectType : {28, 32, 35, 38, 44, 45, 58}) {
        const TGlobalContainer& documents = *DBStorage()->FindContainer(objectType);
        for (int i = 0; i < documents.GetCount(); ++i) {
            SCOPED_TRACE(testing::Message() << "class " << objectType << " document " << i);
            const TBasicDataObject& stored = *documents.GetObject(i);
            const TBasicInvoice* read = reader.ReadNumbered(stored);
            const std::unique_ptr<TBasicInvoice> own = LoadNumberedDocument(*DBStorage(), stored);
            ASSERT_EQ(read != nullptr, own != nullptr);
            if (!own) {
                EXPECT_NE(reader.Read(stored), nullptr);
                continue;
            }
            ++numbered;
            EXPECT_EQ(Xml(*read), Xml(*own));
            EXPECT_EQ(Figures(*read), Figures(*own));
        }
    }
    EXPECT_EQ(numbered, 18);
    // An object of no document class gives nothing.
    EXPECT_EQ(reader.Read(AddStored(16)), nullptr);
}
