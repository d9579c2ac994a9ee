#pragma once

#include "DesignedDocumentScript.h"

namespace Lgdataspace {
class TEmployeeContributionMonth;
}

// The employee's revenue card of one month: revenue, contributions, income, tax advance.
class TEmployeeContributionMonthScript : public TDesignedDocumentScript
{
public:
    void Make(TScriptLines& output) override;
    // The card keeps the default layout.
    void LoadLayoutParams(const TMySettings& settings) override;

    const Lgdataspace::TEmployeeContributionMonth* ContributionMonth = nullptr;

protected:
    virtual void GenerateContents();
    void DefineStyles();

private:
    // "Karta przychodów pracownika za miesiąc " with the month's name and year.
    QString Heading() const;
};
