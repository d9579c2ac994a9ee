/*
 * Declares a yes/no filter that has exactly one value and one excluded value, both derived from
 * the combo box. Its choices are fixed, so nothing is loaded from a result, and clearing leaves
 * the choice unchanged.
 */
#pragma once

#include "ListFilterWidget.h"

class QComboBox;

// A yes/no option: reports "1" for "TAK" and "0" for "NIE".
class TListBoolFilterWnd : public ListFilterWidget
{
    Q_OBJECT
public:
    explicit TListBoolFilterWnd(QWidget* parent = nullptr);

    unsigned GetValueCount() const override { return 1; }
    QString GetValue(unsigned index) const override;
    unsigned GetExcludedCount() const override { return 1; }
    QString GetExcludedValue(unsigned index) const override;
    void SetLocked(bool locked) override;
    void LoadValues(const TSelectResult&, int) override {}
    void SetValue(const QString& text) override;
    void ClearValue() override {}

    QComboBox* CBOptions;
};
