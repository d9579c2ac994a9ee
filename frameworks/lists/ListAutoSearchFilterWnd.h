/*
 * Declares a search filter that reports one value, the typed phrase, together with a frame that
 * hosts it. The filter counts as checked only while it is switched on and the phrase is not empty,
 * so clearing the box turns it off without touching the switch.
 */
#pragma once

#include "ListFilterWidget.h"

class QLineEdit;

// A search phrase typed in an edit box; on while the box is not empty.
class TListAutoSearchFilterWnd : public ListFilterWidget
{
    Q_OBJECT
public:
    explicit TListAutoSearchFilterWnd(QWidget* parent = nullptr);

    bool GetChecked() const override { return SearchOn && !SearchText.isEmpty(); }
    void SetChecked(bool checked) override { SearchOn = checked; }
    unsigned GetValueCount() const override { return 1; }
    QString GetValue(unsigned index) const override;
    void SetLocked(bool locked) override;
    void SetDescription(const QString& text) override;
    void LoadValues(const TSelectResult&, int) override {}
    void SetValue(const QString& text) override;
    // Clearing the value leaves both the phrase and the switch as they are.
    void ClearValue() override {}
    virtual void ArrangeControls();

    QLineEdit* EValue;
    bool SearchOn = true;
    // True while SetValue fills the box, which keeps the textChanged handler quiet.
    bool Updating = false;
    QString SearchText; // the lower-cased content of EValue

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class TListAutoSearchFilterFrame : public ListFilterHostFrame
{
    Q_OBJECT
public:
    explicit TListAutoSearchFilterFrame(QWidget* parent = nullptr)
        : ListFilterHostFrame(new TListAutoSearchFilterWnd, parent)
    {
        // Focus given to the frame moves on to the filter window.
        setFocusProxy(FilterWnd);
    }
};
