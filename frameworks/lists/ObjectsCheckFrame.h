#pragma once

#include "ObjectsFrame.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;

// The owned-objects frame with check marks as the working selection: up, down and delete act on
// the ticked rows, rows are tinted by state and position, and a search strip ticks the rows whose
// object matches a phrase.
class TObjectsCheckFrame : public TObjectsFrame
{
    Q_OBJECT
public:
    struct TSearchField
    {
        int Column = 0; // 0 is never a valid choice
        QString Caption;
    };

    TObjectsCheckFrame(UiServices& ui, QWidget* parent = nullptr);

    virtual void ListMultiCheck();
    virtual void ColourItem(TSmartListItem& item, int index);
    virtual void SetSearchVisible(bool visible);
    virtual bool GetSearchVisible() const { return SearchVisible; }
    virtual void FillSearchFieldList();
    virtual bool MatchesSearch(TSmartListItem& item);
    virtual int GetSearchColumn() const;
    virtual void SelectSearchColumn(int column);
    virtual void UpdateSearchControls();
    virtual void ResetSearch();
    virtual void UncheckAll();
    virtual void UpdateButtons();
    virtual void AddSearchField(int column, const QString& caption);
    virtual void ClearSearchFields() { SearchFields.clear(); }

    void RefreshList() override;
    void DoObjectAdded(TDataObject& object) override;
    void DoListChanged() override;
    void DoValueChanged(TSmartListItem& item, int column) override;

    void BUpClick();
    void BDownClick();
    void BDeleteClick();
    void SBSearchItemClick();
    void SBSearchNextItemClick();

    QToolButton* BUp;
    QToolButton* BDown;
    QToolButton* BDelete;
    QWidget* SearchPanel;
    QLabel* LSearchField;
    QComboBox* CBSearchField;
    QLineEdit* ESearchPhrase;
    QToolButton* SBSearchItem;
    QToolButton* SBSearchNextItem;

    std::vector<TSearchField> SearchFields;
    std::function<void(TObjectsCheckFrame*)> OnCheckChanged;
    std::uint32_t CheckedColor = 0xFBE075; // 0xRRGGBB
    std::uint32_t RowColor = 0xFFFFFF;
    bool SearchVisible = false;
    TSmartListItem* FoundItem = nullptr;
    std::function<void(TObjectsCheckFrame*, TDataObject&, int column, const QString& phrase,
                       bool& found)>
        OnSearchItem;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Warn(const QString& text);
    void Mark(TSmartListItem& item);
    void PlaceControls();
};
