#include "DocumentCells.h"
#include "DocumentReader.h"

#include "Customer.h"
#include "DBStorage.h"
#include "Invoice.h"
#include "InvoiceLineLists.h"
#include "Payments.h"
#include "QueryTestSupport.h"
#include "SalesFixture.h"

#include <gtest/gtest.h>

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
                           AmountText(payments->GetRemainingAmount())})
        .join(' ')
        .toStdString();
}

// Drops the stored recipient of a stored invoice: its tree then finds no object for it.
void ForgetStoredRecipient(std::uint32_t invoiceId)
{
    const TBasicDataObject& stored = *DBStorage()->FindContainer(28)->FindObject(invoiceId);
    const std::unique_ptr<TBasicInvoice> invoice = LoadNumberedDocument(*DBStorage(), stored);
    const TCustomer& recipient = *invoice->Header()->Recipient();
    TGlobalContainer& customers = *DBStorage()->FindContainer(recipient.ObjectType());
    customers.Remove(customers.FindObject(recipient.Id()));
}

} // namespace

// Each document read into the tree the one before it used is what a tree of its own reads: the
// same objects and values, and within one figures scope its own figures, however many lines
// and payments the one before had; also when part of it is no longer stored, which a used tree
// would keep from the document before.
TEST(DocumentReader, ReadsEachDocumentAsANewTreeReadsIt)
{
    QueryStorage();
    LoadBuiltInDictionaries();
    InvoiceSpec paid = Spec(1, u"FV/1/2024"_s, Day(2024, 1, 1),
                            {{u"Towar A"_s, 100}, {u"Towar B"_s, 50, 8, 2}, {u"Towar C"_s, 3}});
    paid.StorePayments = true;
    paid.Payments = {{Day(2024, 1, 5), 20}, {Day(2024, 1, 6), 30}};
    StoreInvoice(paid);
    InvoiceSpec lacking = Spec(1, u"FV/2/2024"_s, Day(2024, 1, 2), {{u"Usługa"_s, 10}});
    lacking.StorePayments = true;
    ForgetStoredRecipient(StoreInvoice(lacking));
    InvoiceSpec gross = Spec(1, u"FV/3/2024"_s, Day(2024, 1, 3), {{u"Towar D"_s, 9.99, 23, 3}});
    gross.CalculationMode = 2;
    gross.StorePayments = true;
    gross.Payments = {{Day(2024, 1, 7), 5}};
    StoreInvoice(gross);
    StoreInvoice(Spec(1, u" "_s, Day(2024, 1, 4), {{u"Bez numeru"_s, 1}}));
    StoreInvoice(Spec(6, u"PRO/1/2024"_s, Day(2024, 1, 5), {}));

    const TInvoiceFiguresScope scope;
    TDocumentReader reader(*DBStorage());
    const TGlobalContainer& invoices = *DBStorage()->FindContainer(28);
    int numbered = 0;
    for (int i = 0; i < invoices.GetCount(); ++i) {
        const TBasicDataObject& stored = *invoices.GetObject(i);
        const TBasicInvoice* read = reader.ReadNumbered(stored);
        const std::unique_ptr<TBasicInvoice> own = LoadNumberedDocument(*DBStorage(), stored);
        ASSERT_EQ(read != nullptr, own != nullptr) << i;
        if (!own) {
            EXPECT_NE(reader.Read(stored), nullptr) << i;
            continue;
        }
        ++numbered;
        EXPECT_EQ(Xml(*read), Xml(*own)) << i;
        EXPECT_EQ(Figures(*read), Figures(*own)) << i;
    }
    EXPECT_EQ(numbered, 4);
    // An object of no document class gives nothing.
    EXPECT_EQ(reader.Read(AddStored(16)), nullptr);
}
