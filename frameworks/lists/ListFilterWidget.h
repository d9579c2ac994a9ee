#pragma once

#include "ListFilterBaseFrame.h"

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

// The widget side that most filter windows share: the description label on top and the toggle
// button that switches the filter on and off.
class ListFilterWidget : public QWidget, public TListFilterBaseFrame
{
    Q_OBJECT
public:
    explicit ListFilterWidget(QWidget* parent = nullptr, bool withCheck = true);

    bool GetChecked() const override;
    void SetChecked(bool checked) override;
    QString GetDescription() const override;
    void SetDescription(const QString& text) override;
    unsigned GetExcludedCount() const override { return 0; }
    QString GetExcludedValue(unsigned) const override { return {}; }
    // The values the grid offers when it hands them over ready (its own distinct texts).
    virtual void SetOfferedValues(const QStringList& values) { (void)values; }
    // The same, handed over as the walk that makes them; windows that need them only later
    // may keep the walk until then.
    virtual void TakeOfferedValues(const std::function<QStringList()>& values)
    {
        SetOfferedValues(values());
    }

    QLabel* LDescription = nullptr;
    QToolButton* SBCheck = nullptr; // null in windows without one

protected:
    // Enables or disables the controls for SetLocked.
    void LockControls(bool locked, std::initializer_list<QWidget*> controls);
};

// A frame that hosts one filter window over its whole area; the window dies with the frame.
class ListFilterHostFrame : public QWidget
{
    Q_OBJECT
public:
    ListFilterHostFrame(ListFilterWidget* window, QWidget* parent);
    ListFilterWidget* GetFilterWnd() const { return FilterWnd; }

    ListFilterWidget* FilterWnd;
};
