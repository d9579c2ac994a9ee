#pragma once

#include "EntryTemplateWnd.h"
#include "FollowingHandler.h"

struct BookItemTemplateValues;
class TBookAccountFrame;
class TSpecialVatQualifications_v17Wnd;

namespace Lgdataspace {
class TBookItemTemplate;
}

// Edits one entry template: its name and the entry values a new entry takes from it.
class TBookItemTemplateWnd : public EntryTemplateWnd
{
    Q_OBJECT
public:
    // The markings window is the program's and outlives this one.
    TBookItemTemplateWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                         TSpecialVatQualifications_v17Wnd& markingsWnd, QWidget* parent = nullptr);
    ~TBookItemTemplateWnd() override;

    void ShowObject(bool initial) override;
    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<TBookItemTemplateWnd> UpdateControlStates{
        this, &TBookItemTemplateWnd::FollowUpdateControlStates};
    void FollowUpdateControlStates();
    virtual void QualificationChanged();
    virtual void VatItemsStoreRequest();
    virtual void AccountChanged();
    using TObjectBaseWndEx::UpdateControls;

    void ReleaseObject() override;

    Lgdataspace::TBookItemTemplate* FTemplate = nullptr; // not owned
    // The year of the book the template is made from, whose form numbers the columns; 0 for
    // the year at hand, whose books a template from the list serves.
    int BookYear = 0;

    QLineEdit* EEventDescription;
    QLineEdit* EAmount;
    TBookAccountFrame* BookAccountFrame;
    QLabel* LResearchAndDevelopmentDescription;
    QLineEdit* EResearchAndDevelopmentDescription;
    QLabel* LRemarks;
    QLineEdit* ERemarks;
    QCheckBox* CBInvestment;
    QCheckBox* CBSkipFromHealth;

protected:
    bool WriteControls(bool forSave) override; // StoreControls
    void ShowStates() override { UpdateControlStates(); }
    Lgdataspace::TVatRecord* TemplateVatRecord() const override;

private:
    BookItemTemplateValues ReadControls() const;
    void ShowColumnNumbers(int year);
};
