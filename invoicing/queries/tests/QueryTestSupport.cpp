/*
 * Readies the process-wide store for query tests, runs single queries against it and fills it with
 * a varied set of sales documents. QueryStorage has to come first in a test: it installs the
 * factory, the language and the query builder once per process, and resets the store on every
 * call. The other functions then reach that same store through DBStorage(), so whatever one of
 * them stores is there for the next query.
 */
#include "QueryTestSupport.h"

#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "QueryResultBuilder.h"
#include "SalesFixture.h"

#include <stdexcept>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

TDBStorage& QueryStorage()
{
    // The static makes this setup run once per process. If it throws, the static stays
    // uninitialised and the next call tries the setup again.
    static const bool ready = [] {
        ResetDataObjectFactoriesForTest();
        RegisterDataObjectFactory(FvDataObjectFactory());
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        if (!Guilingo().Entry<decltype(GTL_LoadShell)>("GTL_LoadShell")(LG_TEST_DATA
                                                                        "/queries_pl.lng"))
            throw std::runtime_error("the test language does not load");
        InstallQueryResultBuilder();
        return true;
    }();
    (void)ready;
    ResetDBStorage();
    TDBStorage& storage = *DBStorage();
    // Set on every call and not in the one-time setup, because the store has just been reset.
    storage.SetDataVersionSign(CurrentFvDataVersion());
    storage.SetArchiveVersionSign(CurrentFvArchiveVersion());
    return storage;
}

TBasicDataObject& AddStored(int type, std::initializer_list<std::pair<unsigned, QString>> values)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(type, true);
    if (!object)
        throw std::runtime_error("no such class");
    for (const auto& [property, text] : values)
        object->FindProperty(property)->SetAsString(text);
    // The reference is taken before the move: afterwards the unique_ptr is null, while the object
    // lives on in its container.
    TBasicDataObject& stored = *object;
    DBStorage()->FindContainer(type)->Insert(std::move(object));
    return stored;
}

TQueryRequest RunQuery(std::uint32_t queryId, const QByteArrayList& params)
{
    TQueryRequest query;
    query.QueryId = queryId;
    query.Params = params;
    DBStorage()->BuildQueryResult(query);
    return query;
}

std::uint32_t QueryError(std::uint32_t queryId, const QByteArrayList& params, TQueryRequest* record)
{
    TQueryRequest query;
    query.QueryId = queryId;
    query.Params = params;
    try {
        DBStorage()->BuildQueryResult(query);
    } catch (const EStorageError& e) {
        // The request is copied out on failure too, so a test can look at what it held when the
        // builder threw. Exceptions of other types pass through to the test.
        if (record)
            *record = query;
        return e.Code();
    }
    if (record)
        *record = query;
    return 0;
}

void StoreEveryKind()
{
    // Net 100 + 2 x 50 + 7 = 207 and tax 23 + 8 + 0 = 31 give 238 gross. The payments come to 70,
    // the second a day after the due date.
    InvoiceSpec partLate =
        Spec(1, u"FV/1/2024"_s, Day(2024, 1, 1),
             {{u"Towar A"_s, 100}, {u"Towar B"_s, 50, 8, 2}, {u"Zwolniony"_s, 7, 0}});
    partLate.StorePayments = true;
    partLate.Due = Day(2024, 1, 10);
    partLate.Payments = {{Day(2024, 1, 5), 20}, {Day(2024, 1, 11), 50}};
    const std::uint32_t printed = StoreInvoice(partLate);

    InvoiceSpec gross = Spec(2, u"FV/2/2024"_s, Day(2024, 2, 15),
                             {{u"Towar A"_s, 123.45, 23, 3}, {u"Towar C"_s, 10.01, 5, 7}});
    gross.CalculationMode = 2;
    gross.StorePayments = true;
    gross.Due = Day(2024, 2, 29);
    gross.Payments = {{Day(2024, 2, 29), 449.49}};
    gross.Scope = 2;
    StoreInvoice(gross);

    InvoiceSpec perProduct =
        Spec(1, u"FV/3/2024"_s, Day(2024, 2, 1),
             {{u"Śruba"_s, 0.3333, 23, 1.5, 4}, {u"Nakrętka"_s, 0.1234, 23, 250, 4}});
    perProduct.CalculationMode = 3;
    perProduct.StorePayments = true;
    perProduct.Due = Day(2024, 2, 8);
    StoreInvoice(perProduct);

    // 1000 net at 23% is 1230 gross, so the single payment of 1500 exceeds the total.
    InvoiceSpec foreign = Spec(1, u"FV/4/2024"_s, Day(2024, 1, 20), {{u"Usługa"_s, 1000}});
    foreign.Currency = 2;
    foreign.RecalcCurrency = 1;
    foreign.Rate = 4.3121;
    foreign.StorePayments = true;
    foreign.Due = Day(2024, 2, 20);
    foreign.Payments = {{Day(2024, 1, 25), 1500}};
    StoreInvoice(foreign);

    StoreInvoice(Spec(6, u"PRO/1/2024"_s, Day(2024, 1, 31), {{u"Usługa"_s, 200}}));
    InvoiceSpec duplicate = Spec(1, u"FV/5/2024"_s, Day(2024, 3, 2), {{u"Towar A"_s, 100}});
    duplicate.Duplicate = true;
    StoreInvoice(duplicate);
    StoreInvoice(Spec(1, u"  "_s, Day(2024, 1, 15), {{u"Bez numeru"_s, 1}}));
    InvoiceSpec cash = Spec(8, u"FW/1/2024"_s, Day(2024, 2, 2), {{u"Eksport"_s, 300, 0}});
    cash.Due = Day(2024, 2, 9);
    // An explicit 0 wins over the mode 1 that StoreInvoice would otherwise derive from the due
    // date.
    cash.PaymentMode = 0;
    StoreInvoice(cash);

    StoreReceipt(u"PA/1/2024"_s, Day(2024, 1, 3), {{u"Chleb"_s, 4.99, 5, 2}, {u"Kawa"_s, 19.9}});
    StoreMarginInvoice(u"VM/1/2024"_s, Day(2024, 2, 10));
    StoreDailyReport(u"DZS/1/2024"_s, Day(2024, 1, 20));
    StoreCorrectingNote(u"NK/1/2024"_s, Day(2024, 1, 25));
    StoreRRInvoice(u"RR/1/2024"_s, Day(2024, 1, 12), {{u"Zboże"_s, 800, 7, 2.5}});
    StoreCorrectingInvoice(u"KOR/1/2024"_s, Day(2024, 1, 30), 5, 3);
    // Points at the first invoice by id and by class, 28 being the class StoreInvoice creates.
    AddStored(85, {{1753, QString::number(printed)}, {1754, u"28"_s}});
}
