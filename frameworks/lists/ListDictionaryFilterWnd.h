#pragma once

#include "ListFilterWidget.h"

class TDictionaryComboFrm;
class TValueWnd;
class UiServices;

// An entry of a dictionary from a select query; reports its id, or its text when ByText.
class TListDictionaryFilterWnd : public ListFilterWidget
{
    Q_OBJECT
public:
    TListDictionaryFilterWnd(UiServices& ui, TValueWnd& valueWnd, QWidget* parent = nullptr);

    unsigned GetValueCount() const override { return 1; }
    QString GetValue(unsigned index) const override;
    void SetLocked(bool locked) override;
    void SetDescription(const QString& text) override;
    void LoadValues(const TSelectResult&, int) override {}
    void SetValue(const QString& text) override;
    void ClearValue() override {}

    virtual void DictionaryChanged();
    virtual bool GetSorted() const;
    virtual void SetSorted(bool sorted);
    virtual int GetDropDownCount() const;
    virtual void SetDropDownCount(int count);
    // Hands the dictionary settings to the combo frame, reloads it and keeps the chosen id.
    virtual void BindDictionary();

    TDictionaryComboFrm* DictionaryComboFrame;
    int DictionaryQueryId = 0;
    int DictionaryIdColumn = 0;
    int DictionaryTextColumn = 0;
    bool ByText = false;
};
