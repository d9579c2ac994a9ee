/*
 * Offers a yes/no choice in a combo box whose item index doubles as the filter value. The chosen
 * index is reported as the value and the opposite one as the excluded value. A pick by the user
 * and a call to SetValue both report a change.
 */
#include "ListBoolFilterWnd.h"

#include "Exception.h"
#include "IntegerText.h"
#include "StoppableSlot.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

TListBoolFilterWnd::TListBoolFilterWnd(QWidget* parent) : ListFilterWidget(parent)
{
    setObjectName(u"ListBoolFilterWnd"_s);
    CBOptions = new QComboBox(this);
    CBOptions->setObjectName(u"CBOptions"_s);
    // The order matters: index 0 has to be "NIE" and index 1 "TAK", because GetValue returns the
    // index itself.
    CBOptions->addItems({u"NIE"_s, u"TAK"_s});
    CBOptions->setCurrentIndex(1);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LDescription, 0, 0, 1, 2);
    layout->addWidget(CBOptions, 1, 0);
    layout->addWidget(SBCheck, 1, 1);
    // The activated signal comes from the user's choice only, so setCurrentIndex in SetValue does
    // not report a second change.
    connect(CBOptions, &QComboBox::activated, this, Stoppable(CBOptions, [this] { FireChange(); }));
}

QString TListBoolFilterWnd::GetValue(unsigned index) const
{
    return index == 0 ? QString::number(CBOptions->currentIndex()) : QString();
}

QString TListBoolFilterWnd::GetExcludedValue(unsigned index) const
{
    if (index != 0)
        return {};
    return CBOptions->currentIndex() == 0 ? u"1"_s : u"0"_s;
}

void TListBoolFilterWnd::SetLocked(bool locked)
{
    LockControls(locked, {LDescription, CBOptions, SBCheck});
}

void TListBoolFilterWnd::SetValue(const QString& text)
{
    // Text whose conversion raises an error leaves 0 and selects "NIE"; any non-zero number, such
    // as 5, selects "TAK".
    int value = 0;
    try {
        value = TextToInt(text);
    } catch (const Exception&) {
    }
    CBOptions->setCurrentIndex(value != 0 ? 1 : 0);
    FireChange();
}
