/*
 * Builds a two-column grid of captions and amounts and remembers its labels so that a window can
 * handle them as a group. One row counter serves headings and amounts alike, so the order of calls
 * is the order on screen.
 */
#include "AmountRows.h"

#include "Currency.h"
#include "NumberUtils.h"

#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

// The layout gets no parent here; the window must install the one Layout() returns.
TAmountRows::TAmountRows(QWidget* owner) : FOwner(owner), FLayout(new QGridLayout)
{}

QLabel* TAmountRows::AddAmount(const QString& name, const QString& caption)
{
    auto* captionLabel = new QLabel(caption, FOwner);
    captionLabel->setObjectName(name);
    auto* value = new QLabel(FOwner);
    value->setObjectName(name + u"Value"_s);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FLayout->addWidget(captionLabel, FRow, 0);
    FLayout->addWidget(value, FRow++, 1);
    FControls << captionLabel << value;
    return value;
}

void TAmountRows::AddHeading(const QString& name, const QString& text)
{
    auto* label = new QLabel(text, FOwner);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    FLayout->addWidget(label, FRow++, 0, 1, 2);
    FControls << label;
}

void ShowAmount(QLabel* label, Currency value)
{
    label->setText(CurrencyToText(value, 2, true, false));
}
