#pragma once

#include "BaseForm.h"
#include "Company.h"
#include "JpkParametersPages.h"
#include "TaxationPeriodFrame.h"

#include <QRadioButton>

#include <memory>

class UiServices;

// The part of a parameters window for a month or quarter that the JPK_V7 and JPK_VAT windows
// share: the period from its frame, the purpose, the window's own taxpayer record and the modal
// run.
template <typename View> class TJpkPeriodParametersWnd : public TBaseForm, public View
{
public:
    TDateTime GetDateFrom() const override { return TaxationPeriodFrame->GetSince(); }
    TDateTime GetDateTo() const override { return TaxationPeriodFrame->GetUntil(); }
    int GetPeriodNo() const override { return TaxationPeriodFrame->GetPeriodNumber(); }
    int GetYear() const override { return TaxationPeriodFrame->GetYear(); }
    bool IsCorrection() const override { return RBCorrection->isChecked(); }
    const Lgdataspace::TCompany* GetCompany() const override { return FCompany.get(); }
    int ShowModal(QWidget* parent) override { return RunJpkParametersWindow(*this, parent, FUi); }

    TTaxationPeriodFrame* TaxationPeriodFrame = nullptr;
    QRadioButton* RBCorrection = nullptr;

protected:
    TJpkPeriodParametersWnd(UiServices& ui, QWidget* parent)
        : TBaseForm(ui, parent), FCompany(std::make_unique<Lgdataspace::TCompany>()), FUi(ui)
    {}

    std::unique_ptr<Lgdataspace::TCompany> FCompany;
    UiServices& FUi;
};
