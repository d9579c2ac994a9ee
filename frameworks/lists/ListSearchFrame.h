#pragma once

#include "ColumnRanges.h"
#include "ListSearch.h"

#include <QFrame>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TSelectResult;
class UiServices;

// The search strip above a list: a text column, a phrase, find and find next.
class TListSearchFrame : public QFrame, public ListSearchStrip
{
    Q_OBJECT
public:
    struct TColumn
    {
        int Column = 0;
        QString Caption;
    };

    explicit TListSearchFrame(UiServices& ui, QWidget* parent = nullptr);

    QString GetPhrase() const override;
    int GetColumn() const override;
    virtual void UpdateButtons();
    virtual void Find();
    virtual void FindNextRow();
    virtual void AddColumn(int column, const QString& caption);
    virtual bool HasColumn(int column) const;
    virtual void Reset();
    // Offers the result's text columns that are not excluded; keeps the chosen one.
    virtual void FillColumns(const TSelectResult& result, const TLargeSet& excluded);

    QLabel* LColumn;
    QComboBox* CBColumn;
    QLabel* LPhrase;
    QLineEdit* EPhrase;
    QToolButton* BFind;
    QToolButton* BNext;
    std::vector<TColumn> Columns;
    TListSearch* Search = nullptr; // the grid's engine, not owned
    bool LastFound = false;
    std::function<void(TListSearchFrame*, QString& phrase)> OnGetPhrase;

private:
    void Warn(const QString& text);

    UiServices& FUi;
};
