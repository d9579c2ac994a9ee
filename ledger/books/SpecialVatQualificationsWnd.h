#pragma once

#include "BaseForm.h"
#include "StaticCheckboxDictionaryFrame.h"

#include <QScrollArea>

#include <cstdint>
#include <map>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

namespace Lgdataspace {
class TVatRecord;
}

// The special kinds of supply and purchase of a VAT record: check boxes and two radio groups,
// each control named and captioned by the bit table. The 2021 form adds the deposit box.
class SpecialVatQualificationsFrame : public QScrollArea
{
    Q_OBJECT
public:
    SpecialVatQualificationsFrame(bool form2021, QWidget* parent);

    virtual std::uint32_t GetValue() const;
    virtual void SetValue(std::uint32_t value);
    QAbstractButton* Control(std::uint32_t bit) const;
    // Shows the record's bits that take effect and no choice in a group outside them.
    void ShowRecordValue(std::uint32_t value, std::uint32_t inEffect);
    // As wide as the longest caption beside the vertical scroll bar: every caption shows whole,
    // none runs off the right edge.
    QSize minimumSizeHint() const override;

private:
    bool FForm2021;
    std::map<std::uint32_t, QAbstractButton*> FControls;
};

class TSpecialVatQualifications_v17Frame : public SpecialVatQualificationsFrame
{
    Q_OBJECT
public:
    explicit TSpecialVatQualifications_v17Frame(QWidget* parent = nullptr);
};

class TSpecialVatQualifications_v21Frame : public SpecialVatQualificationsFrame
{
    Q_OBJECT
public:
    explicit TSpecialVatQualifications_v21Frame(QWidget* parent = nullptr);
};

class TProceduresDictionaryFrame : public TStaticCheckboxDictionaryFrame
{
    Q_OBJECT
public:
    explicit TProceduresDictionaryFrame(QWidget* parent = nullptr);
    void FillOptions() override;
};

class TProductGroupsDictionaryFrame : public TStaticCheckboxDictionaryFrame
{
    Q_OBJECT
public:
    explicit TProductGroupsDictionaryFrame(QWidget* parent = nullptr);
    void FillOptions() override;
};

// Special kinds only, for book periods before October 2020.
class TSpecialVatQualifications_v17Wnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TSpecialVatQualifications_v17Wnd(QWidget* parent = nullptr);

    virtual std::uint32_t GetValue() const;
    virtual void SetValue(std::uint32_t value);
    // Shows record's markings modally over parent; they go into the record on OK.
    void Edit(UiServices& ui, Lgdataspace::TVatRecord& record, QWidget* parent);

    TSpecialVatQualifications_v17Frame* SpecialVatQualifications_v17Frame;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
};

// Special kinds, procedures, GTU groups, document markings and the settlement mode.
class TSpecialVatQualifications_v21Wnd : public TBaseForm
{
    Q_OBJECT
public:
    TSpecialVatQualifications_v21Wnd(UiServices& ui, TCalendarWnd& calendar,
                                     QWidget* parent = nullptr);

    virtual void UpdateControls();
    virtual bool Validate();
    virtual void LoadFromRecord();
    virtual void StoreToRecord();
    void BOKClick();
    void CBVsoFpClick(QCheckBox* clicked);
    void CBVpoMkClick(QCheckBox* clicked);
    void CBVsoKorekta89aUst1Click(QCheckBox* clicked);

    Lgdataspace::TVatRecord* FRecord = nullptr; // not owned

    QTabWidget* PageControl;
    QWidget* TSQualifications;
    TSpecialVatQualifications_v21Frame* SpecialVatQualifications_v21Frame;
    QWidget* TSProductGroups;
    TProductGroupsDictionaryFrame* ProductGroupsDictionaryFrame;
    QWidget* TSProcedures;
    TProceduresDictionaryFrame* ProceduresDictionaryFrame;
    QWidget* TSDocument;
    QWidget* TSOther;
    // The document markings by property (1185 sales, 1186 purchase) and bit.
    std::map<std::pair<int, std::uint32_t>, QCheckBox*> DocumentBoxes;
    QLabel* LCorr89A1MaturityDate;
    TTDateFrame* Corr89A1MaturityDateFrame;
    QLabel* LCorr89A4PaidDate;
    TTDateFrame* Corr89A4PaidDateFrame;
    QRadioButton* RBVqmAuto;
    QRadioButton* RBVqmExclusive;
    QCheckBox* CBVqoExcludeFromSales;
    QCheckBox* CBVqoExcludeFromPurchase;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::uint32_t DocumentBits(int property) const;
    void SetDocumentBits(int property, std::uint32_t bits);
    void ExclusiveClick(QCheckBox* clicked, int property, std::uint32_t group);

    UiServices& FUi;
    bool FLoading = false;
};
