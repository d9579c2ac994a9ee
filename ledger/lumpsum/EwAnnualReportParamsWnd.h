#pragma once

#include "BaseForm.h"

#include <cstdint>

class QCheckBox;
class QPushButton;
class QRadioButton;
class TPartnersListFrame;

namespace Lgdataspace {
class TCompany;
class TEwBook;
} // namespace Lgdataspace

// "Raport roczny ryczałtu": whom the lump-sum annual report covers and what it shows. In a
// partnership the whole business's report takes no contributions: they belong to one person.
class TEwAnnualReportParamsWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TEwAnnualReportParamsWnd(QWidget* parent = nullptr);

    // After Book is set and before showing.
    virtual void Prepare();
    virtual void UpdateControls();
    bool IsPartnerSelected() const;
    std::uint32_t GetSelectedPartnerId() const; // 0 when none
    bool IsDetailed() const;
    bool IsClosedMonthsOnly() const;
    bool IsIncludeContributions() const;

    void RBTotalClick();
    void CBIncludeContributionsClick();
    void BOKClick() { accept(); }
    void BCancelClick() { reject(); }

    Lgdataspace::TEwBook* Book = nullptr; // the caller's

    QRadioButton* RBTotal;
    QRadioButton* RBSelectedPartner;
    TPartnersListFrame* PartnersFrame;
    QCheckBox* CBDetailed;
    QCheckBox* CBIncludeContributions;
    QCheckBox* CBClosedMonthsOnly;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

private:
    bool IsPartnership() const;
    // Unticks the contributions of a partnership's whole-business report.
    void KeepPartnershipRule();

    bool FUpdating = false;
};
