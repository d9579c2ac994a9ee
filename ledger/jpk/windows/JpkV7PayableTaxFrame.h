#pragma once

#include "JpkV7PageFrame.h"

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Zobowiązanie podatkowe": the tax to pay or the excess to refund or carry over. The refund
// controls are enabled only while there is an excess (P_53 above 0).
class JpkV7PayableTaxFrame : public JpkV7PageFrame
{
public:
    JpkV7PayableTaxFrame(JpkV7Schema schema, QWidget* parent);

    virtual void UpdateRefundControls();
    void LoadValues(bool includeFocused) override;
    void StoreValues() override;

    QLineEdit* EFld49;
    QLineEdit* EFld50;
    QLineEdit* EFld51;
    QLineEdit* EFld52;
    QLineEdit* EFld53;
    QLabel* LFld54;
    QLineEdit* EFld54;
    QCheckBox* CBFld59;
    QLabel* LFld60;
    QLineEdit* EFld60;
    QLabel* LFld61;
    QLineEdit* EFld61;
    QLineEdit* EFld62;
    // The version's refund alternatives in page order.
    struct Refund
    {
        const char* Position;
        QRadioButton* Button;
    };
    std::vector<Refund> Refunds;

    // The button of a refund alternative; null when the version has none.
    QRadioButton* RefundButton(const char* position) const;
};
