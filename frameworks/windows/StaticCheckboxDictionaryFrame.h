#pragma once

#include "CommonContainer.h"

#include <QFrame>

#include <cstdint>
#include <functional>
#include <utility>

class QTreeWidget;
class QTreeWidgetItem;

// A list of check boxes over a short fixed list of bit-coded choices; derived frames list the
// options. The value is the union of the checked options' bits.
class TStaticCheckboxDictionaryFrame : public QFrame
{
    Q_OBJECT
    // The options ticked as the window last took them: what a stopped change puts back
    // (StoppableSlot.h).
    Q_PROPERTY(qulonglong shownValue READ ShownValue WRITE ShowValue USER true)
public:
    struct TOption
    {
        std::uint64_t Value = 0;
        QString Caption;
        QString Description;
    };

    explicit TStaticCheckboxDictionaryFrame(QWidget* parent = nullptr);

    virtual std::uint64_t GetValue() const;
    // Without MultiSelect only the first option that shares a bit with value is checked.
    virtual void SetValue(std::uint64_t value);
    virtual void SetupColumns();
    virtual bool GetShowColumnHeaders() const;
    virtual void SetShowColumnHeaders(bool value);
    virtual void FillOptions() = 0;
    virtual void Clear();
    virtual void AddOption(std::uint64_t value, const QString& caption, const QString& description);
    virtual int GetCheckedCount() const;
    virtual void Reload(bool keepValue);
    void SetEnabled(bool value);
    qulonglong ShownValue() const { return GetValue(); }
    void ShowValue(qulonglong value) { SetValue(value); }

    void ListViewItemChecked(QTreeWidgetItem* item);
    void FrameResize();

    // The widths of the code and description columns (two columns) or of the only one, for a
    // list whose client area is clientWidth wide beside a scroll bar of scrollBarWidth.
    static std::pair<int, int> ColumnWidths(int clientWidth, int scrollBarWidth, bool twoColumns);

    QTreeWidget* ListView;
    CommonContainer<TOption> Options;
    std::function<void(TStaticCheckboxDictionaryFrame* sender)> OnChange;
    bool Updating = false;
    QString FirstColumnCaption;
    QString SecondColumnCaption;
    bool TwoColumns = false;
    bool MultiSelect = true;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Removes items, columns and options.
    void RemoveAll();
    std::pair<int, int> CurrentColumnWidths() const;
};
