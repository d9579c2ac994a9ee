#pragma once

#include "ListFilterWidget.h"

class QComboBox;

// A value picked from the column's own values, or typed as a search phrase when editable.
class TListFilterWnd : public ListFilterWidget
{
    Q_OBJECT
public:
    explicit TListFilterWnd(QWidget* parent = nullptr);

    unsigned GetValueCount() const override { return 1; }
    QString GetValue(unsigned index) const override;
    void SetLocked(bool locked) override;
    void LoadValues(const TSelectResult& result, int columnId) override;
    void SetValue(const QString& text) override;
    void ClearValue() override;
    void SetOfferedValues(const QStringList& values) override { SetItems(values); }

    virtual void SetItems(const QStringList& list);
    virtual void SetEditable(bool editable);
    virtual bool IsEditable() const;

    QComboBox* CBDictionary;
    bool Updating = false;
};

// The frame list windows place on their filter panels.
class TListFilterFrame : public ListFilterHostFrame
{
    Q_OBJECT
public:
    explicit TListFilterFrame(QWidget* parent = nullptr)
        : ListFilterHostFrame(new TListFilterWnd, parent)
    {}
};
