#pragma once

#include "EntryTemplateWnd.h"
#include "FollowingHandler.h"

#include <memory>

struct EwBookItemTemplateValues;
class LumpSumAmountEdits;

namespace Lgdataspace {
class TEwBookItemTemplate;
class TVatRecord;
} // namespace Lgdataspace

// Edits one lump-sum entry template: its name and the entry values a new entry takes from it.
class TEwBookItemTemplateWnd : public EntryTemplateWnd
{
    Q_OBJECT
public:
    TEwBookItemTemplateWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                           QWidget* parent = nullptr);
    ~TEwBookItemTemplateWnd() override;

    void ShowObject(bool initial) override; // LoadControls
    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<TEwBookItemTemplateWnd> UpdateControlStates{
        this, &TEwBookItemTemplateWnd::FollowUpdateControlStates};
    void FollowUpdateControlStates();
    virtual void VatQualificationChanged();
    virtual void VatItemsChanged();
    using TObjectBaseWndEx::UpdateControls;

    void ReleaseObject() override;

    Lgdataspace::TEwBookItemTemplate* FTemplate = nullptr; // not owned

    std::unique_ptr<LumpSumAmountEdits> AmountEdits;
    QLineEdit* ERemarksAmount;
    QLineEdit* ERemarks;
    QCheckBox* CBSkipFromBook;
    QCheckBox* CBSkipFromHealth;

protected:
    bool WriteControls(bool forSave) override; // StoreControls
    void ShowStates() override { UpdateControlStates(); }
    Lgdataspace::TVatRecord* TemplateVatRecord() const override;

private:
    EwBookItemTemplateValues ReadControls() const;
};
