#pragma once

#include "Book.h"
#include "BookMonth.h"
#include "EwBook.h"
#include "KsefImportWindows.h"

#include <QStringList>

// The e-invoicing service's windows scripted from the tests: the authentication commands are not
// reached, failures shown are recorded.
class NoKsefWindows final : public Ksef2CommandWindows
{
public:
    std::optional<NewKsef2AuthRequest> AskNewAuth(QWidget*) override { return std::nullopt; }
    void StoreNewAuthSettings() override {}
    int ShowExpiredWarning(QWidget*, int, TDateTime) override { return 2; }
    int ShowException(QWidget*, const QString& message, const Ksef2client::TKsef2Client&) override
    {
        Shown << message;
        return 1;
    }
    int ShowCryptoError(QWidget*, const QString& message, const QString&) override
    {
        Shown << message;
        return 1;
    }
    bool AskPrivateKeyPassword(QWidget*, QString&) override { return false; }
    QStringList Shown;
};

// The months the import wizards are opened for: February of the 2024 book, December of the 2025
// lump-sum record at 8.5%. MakeMonths once the ledger's factory is in place.
struct WizardMonths
{
    void MakeMonths()
    {
        FBook.Year.SetValue(2024);
        FMonth = FBook.Months->CreateItem();
        FMonth->Month.SetValue(2);
        FEwBook.Year.SetValue(2025);
        FEwBook.DefaultRate.SetValue(8.5);
        FEwMonth = FEwBook.Months->CreateItem();
        FEwMonth->Month.SetValue(12);
    }

    Lgdataspace::TBook FBook;
    Lgdataspace::TBookMonth* FMonth = nullptr;
    Lgdataspace::TEwBook FEwBook;
    Lgdataspace::TEwBookMonth* FEwMonth = nullptr;
};
