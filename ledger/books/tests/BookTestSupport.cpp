/*
 * Builds the books and receipts that the tests work on, and turns a book into text so that two
 * states can be compared as strings. The Make functions register the ledger factory, fill an
 * object and insert it, so a test database must be in place before they are called. HeldBook
 * without marks describes a book in memory in the same form in which StoredBook describes the one
 * read back, which lets a test check that both agree. The scripted services count commits through
 * a callback on the installed store.
 */
#include "BookTestSupport.h"

#include "BookWndLogic.h"
#include "DateUtils.h"

#include "AppSettings.h"
#include "BasicDocument.h"
#include "Book.h"
#include "BookMonth.h"
#include "Company.h"
#include "CostUpdateReceipt.h"
#include "Customer.h"
#include "EditSession.h"
#include "EwBook.h"
#include "GuiLingo.h"
#include "Languages.h"
#include "LgDBStorage.h"
#include "NumberUtils.h"
#include "OwnerContributions.h"

#include <QLocale>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

// The store is looked up once, here, so one installed later is not counted. BookItemsFrameFixture
// declares its database before the services, so the database is constructed first and destroyed
// after them.
ScriptedBookServices::ScriptedBookServices() : FStore(Dbstorage::InstalledLedgerStore())
{
    if (FStore)
        FStore->OnEditCommitted = [this] { ++Saves; };
}

ScriptedBookServices::~ScriptedBookServices()
{
    // The callback holds this object's address, so it must be gone before the counter is.
    if (FStore)
        FStore->OnEditCommitted = nullptr;
}

void UseBookTestLanguage()
{
    // The static's initialiser runs on the first call only; later calls do not restore a default
    // locale that a test has changed since. The language is looked up, activated and loaded after
    // its embedded texts have been loaded.
    static const bool loaded = [] {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        InstallProgramLanguageResources();
        InstallLingoLanguageTexts();
        LoadEmbeddedGUILang(kMainProgramLanguageCode, kMainProgramLanguageParts);
        TLanguageRecord* polish = GUILanguages().FindByCode(kMainProgramLanguageCode);
        polish->Activate();
        polish->Load();
        return true;
    }();
    (void)loaded;
}

void ScriptedBookServices::StoreCustomerInDictionary(const TCustomer& customer)
{
    // Keeps the three texts rather than the customer, so a test can check them after the customer
    // is gone.
    DictionaryCustomers.push_back(
        {customer.Name.GetValue(), customer.Address.GetValue(), customer.VatId.GetValue()});
}

std::unique_ptr<TBook> MakeStoredBook(int year, int openMonth, bool vatTaxable)
{
    UseLedgerFactory();
    auto book = std::make_unique<TBook>();
    book->Year.SetValue(year);
    book->VatTaxable.SetValue(vatTaxable);
    book->Company->FullName.SetAsString(QStringLiteral("Firma"));
    // With openMonth 4, April to December are opened and January to March keep the status a new
    // book gives them. With 0 the loop does not run at all.
    for (int m = 1; openMonth > 0 && m <= 12; ++m)
        if (m >= openMonth)
            book->Months->FindMonth(m)->Status.SetValue(TBookMonth::Open);
    // Inserted last, so that the stored book already has the year, company name and month states.
    book->Insert();
    return book;
}

// Works like MakeStoredBook, but sets no VAT flag and takes the open status from TEwBookMonth.
std::unique_ptr<TEwBook> MakeStoredEwBook(int year, int openMonth)
{
    UseLedgerFactory();
    auto book = std::make_unique<TEwBook>();
    book->Year.SetValue(year);
    book->Company->FullName.SetAsString(QStringLiteral("Firma"));
    for (int m = 1; openMonth > 0 && m <= 12; ++m)
        if (m >= openMonth)
            book->Months->FindMonth(m)->Status.SetValue(TEwBookMonth::Open);
    book->Insert();
    return book;
}

std::uint32_t StoreReceipt(std::uint32_t documentType, const QString& number, double amount,
                           TDateTime issued)
{
    std::unique_ptr<TBasicDocument> receipt;
    // The type chooses the class to build, and only the internal receipt gets a title. The fields
    // both classes share are filled afterwards through the base pointer.
    if (documentType <= 2) {
        auto internal = std::make_unique<TInternalReceipt>();
        internal->ReceiptData->Amount.SetValue(FloatToCurr(amount));
        internal->ReceiptData->Title.SetAsString(QStringLiteral("Tytuł"));
        receipt = std::move(internal);
    } else {
        auto costUpdate = std::make_unique<TCostUpdateReceipt>();
        costUpdate->Data->Amount.SetValue(FloatToCurr(amount));
        receipt = std::move(costUpdate);
    }
    receipt->DocumentData->DocumentType.SetValue(documentType);
    receipt->DocumentData->SeqNo.SetAsString(number);
    receipt->DocumentData->IssueDate.SetValue(issued);
    return receipt->Insert();
}

std::string HeldBook(const TBook& book, bool withMarks)
{
    const TContributions& contributions = *book.Company->Contributions;
    // Amounts are written as raw integers, so the comparison is exact and free of rounding and
    // locale separators.
    QStringList lines{u"%1 %2 %3 %4 %5 %6 %7"_s.arg(book.InitialItemPos.GetValue())
                          .arg(book.FirstMonth.GetValue())
                          .arg(book.InitialSales.GetValue().Raw())
                          .arg(book.Description.GetAsString(), book.Company->FullName.GetAsString())
                          .arg(contributions.TaxMode.GetValue())
                          .arg(contributions.Loss.GetValue().Raw())};
    for (int m = 0; m < book.Months->GetCount(); ++m) {
        const TBookMonth& month = *book.Months->GetItem(m);
        lines << u"%1:%2"_s.arg(month.Month.GetValue()).arg(month.Status.GetValue());
        for (int i = 0; i < month.Items->GetCount(); ++i) {
            const TBookItem& e = *month.Items->GetItem(i);
            // Entries marked deleted are left out without marks, so that the text can match a book
            // read back after those entries were removed from the store.
            if (!withMarks && e.Deleted())
                continue;
            QString line = u"  %1 %2 %3 %4 %5"_s.arg(e.Id())
                               .arg(e.Amount.GetValue().Raw())
                               .arg(e.ItemPos.GetValue())
                               .arg(e.EventDate.GetValue())
                               .arg(e.Investment.GetValue());
            // The two marks follow as digits: a new entry that is not deleted ends in " 10".
            if (withMarks)
                line += u" %1%2"_s.arg(e.Inserted()).arg(e.Deleted());
            lines << line;
        }
    }
    return lines.join(u'\n').toStdString();
}

std::string StoredBook(std::uint32_t id)
{
    // Reads into a fresh object, so the text shows what was stored and nothing still held in the
    // caller's book.
    TBook stored;
    stored.SetId(id);
    stored.Retrieve(0);
    return HeldBook(stored, false);
}

UnreadableBook StoreUnreadableBook()
{
    auto book = MakeStoredBook(2026, 1);
    TBookMonth& october = *book->Months->FindMonth(UnreadableBook::kMonth);
    struct Entry
    {
        std::uint32_t Column;
        Currency Amount;
        TDateTime Date;
        const char* Description;
    };
    const Currency top = Currency::FromRaw(INT64_MAX);
    const Entry entries[] = {
        {BookColumn::Sales, top, EncodeDate(2026, 10, 1), "Najwyższa kwota"},
        {BookColumn::Sales, top, EncodeDate(2026, 10, 2), "Druga najwyższa kwota"},
        {BookColumn::OtherExpenses, Currency::FromUnits(123456, 2), EncodeDate(2026, 10, 3),
         "Zakup materiałów"},
        {BookColumn::SideCosts, Currency::FromUnits(100, 2), 1e300, "Data spoza kalendarza"},
        {77, Currency::FromUnits(500, 2), EncodeDate(2026, 10, 5), "Nieznana kolumna"},
    };
    int number = 0;
    for (const Entry& e : entries) {
        TBookItem& item = *october.Items->CreateItem();
        // Marks the entry as new, which the store step below relies on to insert it.
        item.SetInserted(true);
        item.Account.SetValue(e.Column);
        item.Amount.SetValue(e.Amount);
        item.EventDate.SetValue(e.Date);
        item.EventDescription.SetAsString(QString::fromUtf8(e.Description));
        // The counter rises before use, so the entry at position 0 gets FV/1/10/2026 and the last
        // one FV/5/10/2026.
        item.DocumentSeqNo.SetAsString(QStringLiteral("FV/%1/10/2026").arg(++number));
    }
    // Renumbering comes before storing, so that the item positions are written with the entries.
    book->Months->RenumberAll();
    StoreWholeBook(*book);
    return {book->Id()};
}

QString InLocale(const char16_t* shown)
{
    const NumberSeparators separators = LocaleNumberSeparators();
    QString text = QString::fromUtf16(shown);
    // Stops one short of the end, which keeps the look at the next character in range and leaves
    // the last character as it is.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        // A blank counts as a thousand separator only before a digit: in "1 234,56 zł" the first
        // blank and the comma are replaced, and the blank before the currency stays.
        if (text[i] == u' ' && text[i + 1].isDigit())
            text[i] = separators.Thousand;
        else if (text[i] == u',')
            text[i] = separators.Decimal;
    }
    return text;
}
