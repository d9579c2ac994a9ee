/*
 * Shows a printout's font, font size and margins in a grid of controls and writes them back to the
 * lent layout object. LoadParams and the reset button both fill the controls through ShowParams;
 * SaveParams takes the values the other way. Without a layout in Params, loading, saving and
 * resetting do nothing.
 */
#include "PageLayoutFrame.h"

#include "FontNames.h"
#include "NamedControls.h"
#include "PageLayoutParams.h"
#include "WholeNumberBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// Used as the upper limit when the layout gives no maximum of its own.
constexpr int kLargestFontSize = 20;
constexpr int kLargestMargin = 50;

QSpinBox* SpinBox(QWidget* parent, const QString& name, int minimum, int maximum)
{
    auto* box = NamedSpinBox(parent, name, minimum, maximum);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TPageLayoutFrame::TPageLayoutFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"PageLayoutFrame"_s);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    CBFontName = new QComboBox(this);
    CBFontName->setObjectName(u"CBFontName"_s);
    CBFontName->setMaxVisibleItems(20);
    CBFontName->addItems(InstalledFontNames());
    // No font is selected until ShowParams finds one, so an untouched box is not mistaken for a
    // choice of the first font.
    CBFontName->setCurrentIndex(-1);
    UDFontSize = SpinBox(this, u"UDFontSize"_s, 1, kLargestFontSize);
    // Only the arrows change the size; its text takes no typing.
    if (auto* edit = UDFontSize->findChild<QLineEdit*>())
        edit->setReadOnly(true);
    UDMarginLeft = SpinBox(this, u"UDMarginLeft"_s, 0, kLargestMargin);
    UDMarginTop = SpinBox(this, u"UDMarginTop"_s, 0, kLargestMargin);
    UDMarginRight = SpinBox(this, u"UDMarginRight"_s, 0, kLargestMargin);
    UDMarginBottom = SpinBox(this, u"UDMarginBottom"_s, 0, kLargestMargin);
    BReset = new QPushButton(u"Domyślne"_s, this);
    BReset->setObjectName(u"BReset"_s);
    // Keeps Enter in a surrounding dialog from pressing this button and resetting the values.
    BReset->setAutoDefault(false);
    grid->addWidget(Label(this, u"Label1"_s, u"Czcionka:"_s), 0, 0);
    grid->addWidget(CBFontName, 0, 1, 1, 3);
    grid->addWidget(Label(this, u"Label3"_s, u"Rozmiar:"_s), 1, 0);
    grid->addWidget(UDFontSize, 1, 1);
    grid->addWidget(Label(this, u"Label2"_s, u"Marginesy (mm):"_s), 2, 0, 1, 4);
    grid->addWidget(Label(this, u"Label4"_s, u"Lewy:"_s), 3, 0);
    grid->addWidget(UDMarginLeft, 3, 1);
    grid->addWidget(Label(this, u"Label5"_s, u"Górny:"_s), 3, 2);
    grid->addWidget(UDMarginTop, 3, 3);
    grid->addWidget(Label(this, u"Label6"_s, u"Prawy:"_s), 4, 0);
    grid->addWidget(UDMarginRight, 4, 1);
    grid->addWidget(Label(this, u"Label7"_s, u"Dolny:"_s), 4, 2);
    grid->addWidget(UDMarginBottom, 4, 3);
    grid->addWidget(BReset, 5, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    connect(BReset, &QPushButton::clicked, this, &TPageLayoutFrame::BResetClick);
}

void TPageLayoutFrame::ShowParams(const TPageLayoutParams& layout)
{
    // A font that is not in the list gives index -1 and an empty box; SaveParams then keeps the
    // layout's own font name.
    CBFontName->setCurrentIndex(CBFontName->findText(layout.FontName()));
    // The maximum must be set before the value, because a spin box clamps what it is given. With a
    // maximum of 12 a size of 14 shows as 12; with a maximum of 0 the limit is 20.
    UDFontSize->setMaximum(layout.MaxFontSize() > 0 ? layout.MaxFontSize() : kLargestFontSize);
    UDFontSize->setValue(layout.FontSize());
    UDMarginLeft->setValue(layout.MarginLeft());
    UDMarginTop->setValue(layout.MarginTop());
    UDMarginBottom->setValue(layout.MarginBottom());
    UDMarginRight->setValue(layout.MarginRight());
}

void TPageLayoutFrame::LoadParams()
{
    if (Params)
        ShowParams(*Params);
}

// True means the page may go on; this version has no refusal, also when there is no layout to
// write to.
bool TPageLayoutFrame::SaveParams()
{
    if (!Params)
        return true;
    // Only a selected entry is written, so a font missing on this computer is not replaced by an
    // empty name.
    if (CBFontName->currentIndex() >= 0)
        Params->SetFontName(CBFontName->currentText());
    Params->SetFontSize(TakenValue(*UDFontSize));
    Params->SetMarginLeft(TakenValue(*UDMarginLeft));
    Params->SetMarginTop(TakenValue(*UDMarginTop));
    Params->SetMarginBottom(TakenValue(*UDMarginBottom));
    Params->SetMarginRight(TakenValue(*UDMarginRight));
    return true;
}

void TPageLayoutFrame::BResetClick()
{
    if (!Params)
        return;
    // The defaults are worked out on a separate object from Prolifer, so Params keeps its values
    // until SaveParams and the reset can still be abandoned.
    const std::unique_ptr<TPageLayoutParams> defaults = Params->Prolifer();
    defaults->Reset();
    ShowParams(*defaults);
}
