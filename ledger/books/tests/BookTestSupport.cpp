#include "BookTestSupport.h"

#include "AppSettings.h"
#include "BasicDocument.h"
#include "Book.h"
#include "CostUpdateReceipt.h"
#include "Customer.h"
#include "EditSession.h"
#include "EwBook.h"
#include "GuiLingo.h"
#include "Languages.h"
#include "LgDBStorage.h"

#include <QLocale>

using namespace Lgdataspace;

ScriptedBookServices::ScriptedBookServices() : FStore(Dbstorage::InstalledLedgerStore())
{
    if (FStore)
        FStore->OnEditCommitted = [this] { ++Saves; };
}

ScriptedBookServices::~ScriptedBookServices()
{
    if (FStore)
        FStore->OnEditCommitted = nullptr;
}

void UseBookTestLanguage()
{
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
    for (int m = 1; openMonth > 0 && m <= 12; ++m)
        if (m >= openMonth)
            book->Months->FindMonth(m)->Status.SetValue(TBookMonth::Open);
    book->Insert();
    return book;
}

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
