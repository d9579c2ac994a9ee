#pragma once

#include <QFrame>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TBasicDataObject;
class TBasicObjectList;
class UiServices;

// The list of a record's objects as the record windows show it: a check column, read-only
// cells, a click opens the object, and buttons to add, delete the checked rows, move the
// selected row and search. Derived frames give the columns, the cells and the editing.
class TCheckListFrame : public QFrame
{
    Q_OBJECT
public:
    struct TColumn
    {
        QString Caption;
        Qt::Alignment Alignment;
        double Width; // share of the list's width
    };

    TCheckListFrame(UiServices& ui, std::vector<TColumn> columns, QWidget* parent = nullptr);

    // Not owned; null shows nothing.
    void SetObjects(TBasicObjectList* list);
    TBasicObjectList* Objects() const { return FList; }
    virtual void RefreshList();
    virtual bool IsObjectShown(const TBasicDataObject& object) const;
    // The cells after the check column of the row's object.
    virtual QStringList RowTexts(int row, const TBasicDataObject& object) const = 0;
    virtual std::unique_ptr<TBasicDataObject> CreateObject() const = 0;
    // True when the user saved the new object, which is then appended.
    virtual bool EditNew(TBasicDataObject& object) = 0;
    virtual void EditItem(int row) = 0;
    void FillRow(int row);

    TBasicDataObject* ObjectAt(int row) const;
    int RowCount() const;
    int GetCheckedCount() const;
    bool IsObjectChecked(const TBasicDataObject& object) const;
    void UncheckAll();
    void AddSearchField(int field, const QString& caption);
    void RepaintList();

    void BAddClick();
    void BDeleteClick();
    void MoveSelected(int step);
    void BSearchClick();
    void BSearchNextClick();

    // Whether an object matches a phrase in a search field.
    std::function<bool(const TBasicDataObject& object, const QString& phrase, int field)>
        OnSearchMatch;
    bool ConfirmDelete = true;

    QTableWidget* ListView;
    QPushButton* BUp;
    QPushButton* BDown;
    QPushButton* BDelete;
    QPushButton* BAdd;
    QComboBox* CBSearchField;
    QLineEdit* ESearch;
    QPushButton* BSearch;
    QPushButton* BSearchNext;

protected:
    void resizeEvent(QResizeEvent* event) override;
    UiServices& Ui() const { return FUi; }

private:
    void SetColumnWidths();
    // Checks the first matching row from row on; false when none.
    bool SearchFrom(int row);
    UiServices& FUi;
    std::vector<TColumn> FColumns;
    TBasicObjectList* FList = nullptr;
    int FLastFound = -1;
};

// Matches a phrase inside a text without regard to case; an empty text or phrase never does.
bool ContainsPhrase(const QString& text, const QString& phrase);
