// The sales-document import end to end through the entry grid's import: the import window, the
// login and progress windows, stockvault.so against the fake sales-and-warehouse server, the
// documents to post and the posting into the month.
#include "DocumentTables.h" // the invoicing customer, before the ledger's Customer.h
#include "FvConversionWnd.h"
#include "ImportWindowsTestSupport.h"
#include "ImportedBookItemsFrm.h"
#include "ImportedBookItemsWnd.h"
#include "InvoiceFixture.h"
#include "KsefImportWindows.h"
#include "SiblingImportWindows.h"
#include "StockroomTestSupport.h"
#include "StockvaultTestSupport.h"
#include "WmLoginWnd.h"
#include "WmProgressWnd.h"

#include "AppSettings.h"
#include "AppSettingsFrame.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "BookTestSupport.h"
#include "LibraryUnits.h"
#include "ObjectFactory.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// A settings page that keeps nothing. The import windows need a maker for each of their two
// settings pages, but neither test here opens one, so loading and saving do nothing.
class NoPage final : public TAppSettingsFrame
{
public:
    using TAppSettingsFrame::TAppSettingsFrame;
    void LoadSettings() override {}
    void SaveSettings() override {}
};

// Wires the entry grid to the real import windows, with scripted answers in place of a user and a
// fake server in place of the sales program. FKsefWindows is declared before FImports because
// FImports is built with it. FImports and FSales are joined later, in SetUp.
class SiblingImportFlowTest : public BookItemsFrameFixture
{
protected:
    static void SetUpTestSuite()
    {
        // The library stays bound for the whole process, so a suite that ran earlier may already
        // have bound it.
        if (!Stockvault().IsBound())
            InitStockvault(QStringLiteral(LG_BINARY_DIR "/stockvault.so"));
    }
    void SetUp() override
    {
        // The settings are made anew before the address is written, otherwise the address would be
        // lost with the old ones. The port comes from the running peer and is not a fixed number.
        RecreateSettings();
        Settings().FvServerPath = u"127.0.0.1"_s;
        Settings().FvServerPort = std::uint32_t(FPeer.Port());
        FImports.SetSalesImport(&FSales);
        FServices.InvoiceImportPeers = &FImports;
        // The documents read from the server go to the imported-items window of FImports, which is
        // the last window the flow passes through.
        FServices.PickImported = [this](const TBasicObjectList& entries) {
            return FImports.PickImportedEntries(entries, true);
        };
        FBook = MakeStoredBook(2024, 1);
        // March has to match the invoices PutInvoices makes, which are numbered "FV <i>/03/2024".
        // Another month would leave them outside the period the import window proposes.
        FMonth = FBook->Months->FindMonth(3);
        FLogic.SetBookItems(FMonth->Items);
    }

    void PutInvoices(int count)
    {
        PutStockroomInvoices(FPeer, count, [](InvoiceFixture& invoice) {
            invoice.Add({100, TProduct::kNetGiven, 23});
        });
    }

    StockroomPeer FPeer{false};
    NoKsefWindows FKsefWindows;
    KsefImportWindows FImports{FUi, []() -> TMySettings& { return Settings(); }, FKsefWindows};
    SiblingImportWindows FSales{FUi,
                                {[]() -> TMySettings& { return Settings(); },
                                 [](QWidget* panel) { return new NoPage(panel); },
                                 [](QWidget* panel) { return new NoPage(panel); }, [] {}}};
    std::unique_ptr<TBook> FBook;
    TBookMonth* FMonth = nullptr;
};

// The answers are queued before ImportSales runs and are used up in order: the import window, the
// plain-HTTP warning, the login and the list of documents. A window that is missing or out of turn
// shows up as a failed check or as script left over.
TEST_F(SiblingImportFlowTest, FromTheServerIntoTheMonth)
{
    PutInvoices(2);
    FUi.AnswerModal([this](QDialog& d) {
        TFvConversionWnd& w = FSales.ConversionWnd();
        EXPECT_EQ(&d, &w);
        w.show();
        // The combo box counts months from 0, so month 3 is index 2.
        EXPECT_EQ(w.CBMonth->currentIndex(), 2); // March, the month shown
        w.RBWm->setChecked(true);
        w.BNextClick();
        w.hide();
        return w.result();
    });
    // The test server speaks plain HTTP: the user is warned first and goes on.
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerModal([this](QDialog& d) {
        // The login window is already the last question recorded when its handler runs, so the
        // warning that must come before it is at size() - 2.
        const auto& asked = FUi.Questions();
        EXPECT_TRUE(asked.size() >= 2 &&
                    asked[asked.size() - 2].Kind == ScriptedUi::AskKind::Message);
        TWmLoginWnd& w = FSales.LoginWnd();
        EXPECT_EQ(&d, &w);
        w.show();
        w.ELogin->setText(u"jan"_s);
        w.EPassword->setText(u"tajne"_s);
        w.BLoginClick();
        w.hide();
        return w.result();
    });
    FUi.AnswerModal([this](QDialog& d) {
        EXPECT_EQ(&d, &FImports.ImportedItemsWnd());
        auto& model = FImports.ImportedItemsWnd().ImportedBookItemsFrame->Model;
        EXPECT_EQ(model.rowCount(), 2);
        for (int row = 0; row < model.rowCount(); ++row)
            model.SetChecked(row, true);
        // Importing asks for a confirmation of its own, so its answer is queued just before the
        // click that brings it up.
        FUi.AnswerMessage(kIdYes);
        FImports.ImportedItemsWnd().BImportClick();
        return FImports.ImportedItemsWnd().result();
    });
    EXPECT_TRUE(FLogic.ImportSales());
    EXPECT_TRUE(FUi.ScriptUsedUp());
    ASSERT_EQ(FMonth->Items->GetActiveCount(), 2);
    EXPECT_EQ(FMonth->Items->GetActiveItem(0)->DocumentSeqNo.GetValue(), u"FV 1/03/2024"_s);
    // Raw() counts ten-thousandths: the invoice line's 100 net is 1000000, without the 23% VAT.
    EXPECT_EQ(FMonth->Items->GetActiveItem(0)->Amount.GetValue().Raw(), 1000000);
    // The password must not stay in the login window once the import is over, and the progress
    // window must be closed.
    EXPECT_TRUE(FSales.LoginWnd().EPassword->text().isEmpty());
    EXPECT_FALSE(FSales.ProgressWnd().isVisible());
    EXPECT_EQ(Settings().FvApp, 19u);
    // Login, query, two documents, logout.
    EXPECT_EQ(FPeer.Requests().size(), 5);
}

// Goes round the import window twice. The first round stops at the login window, the second at the
// plain-HTTP warning, and both lead back to the import window until the user gives up there.
TEST_F(SiblingImportFlowTest, CancelledLoginReachesNoServer)
{
    PutInvoices(1);
    // Shared by both rounds. The radio button is set again each time, so the handler does not rely
    // on what the window kept.
    const auto fromTheServer = [this](QDialog&) {
        TFvConversionWnd& w = FSales.ConversionWnd();
        w.show();
        w.RBWm->setChecked(true);
        w.BNextClick();
        w.hide();
        return w.result();
    };
    FUi.AnswerModal(fromTheServer);
    FUi.AnswerMessage(kIdYes); // a login in clear, taken
    FUi.AnswerModal(2);        // the login window
    FUi.AnswerModal(fromTheServer);
    FUi.AnswerMessage(kIdNo); // a login in clear, declined: no login window
    FUi.AnswerModal(2);       // back in the import window: the user gives up
    EXPECT_FALSE(FLogic.ImportSales());
    // Not even a login request may be sent before the user has given a name and password.
    EXPECT_EQ(FPeer.Requests().size(), 0);
    EXPECT_EQ(FMonth->Items->GetActiveCount(), 0);
}

} // namespace
