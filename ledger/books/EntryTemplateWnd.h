#pragma once

#include "ObjectBaseWndEx.h"

#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>

struct EntryTemplateChoiceStates;
struct EntryTemplateChoices;
class QCheckBox;
class KeyboardEntry;
class QLabel;
class QLineEdit;
class QTabWidget;
class TCustomerFrame;
class TVatItemsFrame;
class TVatQualificationFrame;
class TVatSalesTypeFrame;

namespace Lgdataspace {
class TCustomer;
class TVatRecord;
} // namespace Lgdataspace

// The editor of an entry template of either book: the template's name, its contractor and VAT
// pages, and the entry page between them that the derived window fills.
class EntryTemplateWnd : public TObjectBaseWndEx
{
    Q_OBJECT
public:
    ~EntryTemplateWnd() override;

    // Forgets the object handed in, before its owner frees it.
    virtual void ReleaseObject();
    // Runs the editor modally over parent on a new template, forgotten however the dialog ends.
    void EditNew(TBasicDataObject& newTemplate, QWidget* parent);
    void FormShow();
    void CBUndefinedCustomerClick();
    void CBSkipVatAccountingClick();
    void BSpecialVatQualificationsClick();

    // The special VAT markings window over parent; the record takes the markings on OK.
    std::function<void(Lgdataspace::TVatRecord& record, QWidget* parent)> EditSpecialMarkings;

    // True while the window fills its controls: the check-box handlers then do nothing.
    bool FUpdating = false;

    QTabWidget* PageControl;
    QWidget* TSTemplate;
    QLineEdit* ETemplateName;
    TCustomerFrame* CustomerFrame;
    QCheckBox* CBUndefinedCustomer;
    QLabel* LVatQualification;
    TVatQualificationFrame* VatQualificationFrame;
    QLabel* LVatSalesType;
    TVatSalesTypeFrame* VatSalesTypeFrame;
    QCheckBox* CBSkipVatAccounting;
    QPushButton* BSpecialVatQualifications;
    TVatItemsFrame* VatItemsFrame;

protected:
    struct Look
    {
        QString ObjectName;
        QString Caption;
        std::uint32_t ObjectType = 0;
        QSize Size;
    };
    EntryTemplateWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                     const Look& look, QWidget* parent);

    // Enables the controls after a change of the choices.
    virtual void ShowStates() = 0;
    // The VAT record of the template shown, none without one.
    virtual Lgdataspace::TVatRecord* TemplateVatRecord() const = 0;
    // Fills the controls through fill with the handlers quiet, then the states.
    void ShowTemplate(const std::function<void()>& fill);
    void ShowChoices(const EntryTemplateChoices& choices, Lgdataspace::TCustomer* customer,
                     Lgdataspace::TVatRecord* record);
    void ReadChoices(EntryTemplateChoices& choices) const;
    void ShowChoiceStates(const EntryTemplateChoiceStates& states);
    // Writes the contractor (unless undefined) and the VAT lines from their frames, then the
    // values through store; a refused store shows the template page.
    bool StoreThrough(bool undefinedCustomer, const std::function<bool()>& store);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Enter moves on, Ctrl+Enter saves, Esc asks before a changed template is dropped.
    void keyPressEvent(QKeyEvent* event) override;

    QWidget* FBookingPage; // owned by PageControl

private:
    std::unique_ptr<KeyboardEntry> FKeyboard; // made with the first template shown
};
