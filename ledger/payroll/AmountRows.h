#pragma once

#include <QList>
#include <QString>

class Currency;
class QGridLayout;
class QLabel;
class QWidget;

// The caption and right-aligned value rows a calculation window shows its amounts in. A caption
// named name gets its value label named name + "Value".
class TAmountRows
{
public:
    explicit TAmountRows(QWidget* owner);

    QGridLayout* Layout() const { return FLayout; }
    // Every caption, heading and value added, for enabling them together.
    const QList<QWidget*>& Controls() const { return FControls; }

    QLabel* AddAmount(const QString& name, const QString& caption);
    void AddHeading(const QString& name, const QString& text);

private:
    QWidget* FOwner;
    QGridLayout* FLayout;
    QList<QWidget*> FControls;
    int FRow = 0;
};

void ShowAmount(QLabel* label, Currency value);
