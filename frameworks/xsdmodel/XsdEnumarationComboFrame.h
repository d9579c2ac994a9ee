#pragma once

class TMultiVar;

#include <QFrame>

#include <functional>

class TXsdValue;
struct TXsdEnumeratedItem;
class QComboBox;

// Offers the enumeration items of one simple value in a pick-only drop-down, selects the entry
// of a given value and gives back the value of the picked entry. Only the user's pick notifies
// OnSelect; the frame never writes into Value.
class TXsdEnumarationComboFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TXsdEnumarationComboFrame(QWidget* parent = nullptr);

    // Not owned; set before Fill.
    TXsdValue* Value = nullptr;
    std::function<void(TXsdEnumarationComboFrame* sender)> OnSelect;
    bool ShowCode = true;
    bool ShowDescription = false;
    bool HasEmptyItem = false;
    bool Filling() const { return FFilling; }
    const QString& EmptyItemText() const { return FEmptyItemText; }

    virtual void SelectValue(const TMultiVar& value);
    virtual TMultiVar GetSelectedValue() const;
    virtual int GetItemCount() const;
    virtual void UpdateControls();
    virtual void SetSorted(bool value);
    virtual bool GetSorted() const;
    virtual int GetDropDownCount() const;
    virtual void SetDropDownCount(int value);
    virtual void SetEmptyItemText(const QString& text);
    virtual void Fill();
    void SetEnabled(bool value);

    // The item of an entry; null for the entry without item and for no entry.
    const TXsdEnumeratedItem* EntryItem(int index) const;

    void CBDictionarySelect();
    void FrameEnter();

    QComboBox* CBDictionary;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool FFilling = false;
    bool FSorted = false;
    QString FEmptyItemText;
};
