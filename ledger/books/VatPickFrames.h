#pragma once

#include "StaticDictionaryListFrame.h"

#include <QFrame>

#include <cstdint>
#include <functional>
#include <span>

class QComboBox;
struct VatChoice;

// A combo box over one of the VAT part's fixed code lists; the value of a line is its code.
class VatChoiceFrame : public QFrame
{
    Q_OBJECT
public:
    VatChoiceFrame(std::span<const VatChoice> lines, const QString& comboName,
                   QWidget* parent = nullptr);

    // 0 when no line is selected.
    virtual std::uint32_t GetValue() const;
    // 0 clears the selection; a value that names no line leaves it as it is.
    virtual void SetValue(std::uint32_t value);
    void SetEnabled(bool value);
    void FrameEnter();

    QComboBox* Combo;
    std::function<void(VatChoiceFrame* sender)> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::span<const VatChoice> FLines;
};

// VAT qualification: one bit of twelve.
class TVatQualificationFrame : public VatChoiceFrame
{
    Q_OBJECT
public:
    explicit TVatQualificationFrame(QWidget* parent = nullptr);
    QComboBox* CBVatQualification;
};

// Related-sales type 1..3.
class TVatSalesTypeFrame : public VatChoiceFrame
{
    Q_OBJECT
public:
    explicit TVatSalesTypeFrame(QWidget* parent = nullptr);
    QComboBox* CBVatSalesType;
};

// Document kind 1..4, without an empty line.
class TVatDocumentTypeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TVatDocumentTypeFrame(QWidget* parent = nullptr);
    void FillOptions() override;
};
