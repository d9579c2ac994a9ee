/*
 * Builds the dialog for the report font, its size and the page margins, and wraps each control in
 * a getter and a setter through which callers copy the settings. OK and Cancel only close the
 * window: nothing is stored here, so the caller must read the getters after acceptance. The
 * defaults button refills the controls and likewise has no lasting effect until the window is
 * accepted and read.
 */
#include "PrintReportFormatWnd.h"

#include "FontNames.h"
#include "ListOutputSettings.h"
#include "NamedControls.h"
#include "WholeNumberBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QSpinBox* Spin(QWidget* parent, const QString& name, int low, int high, int value)
{
    auto* spin = NamedSpinBox(parent, name, low, high);
    // Set once the box has its limits, because QSpinBox forces a value into the range in force at
    // that moment.
    spin->setValue(value);
    return spin;
}

} // namespace

TPrintReportFormatWnd::TPrintReportFormatWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"PrintReportFormatWnd"_s);
    setWindowTitle(u"Formatowanie raportu"_s);
    CBFonts = new QComboBox(this);
    CBFonts->setObjectName(u"CBFonts"_s);
    CBFonts->addItems(InstalledFontNames());
    // The 7 here and the zero margins below are only starting values, which callers replace
    // through the setters.
    EFontSize = Spin(this, u"EFontSize"_s, 1, 20, 7);
    auto* margins = new QGroupBox(u"Marginesy strony (mm):"_s, this);
    EMarginLeft = Spin(margins, u"EMarginLeft"_s, 0, 100, 0);
    EMarginTop = Spin(margins, u"EMarginTop"_s, 0, 100, 0);
    EMarginRight = Spin(margins, u"EMarginRight"_s, 0, 100, 0);
    EMarginBottom = Spin(margins, u"EMarginBottom"_s, 0, 100, 0);
    auto* marginForm = new QFormLayout(margins);
    marginForm->addRow(u"Lewy:"_s, EMarginLeft);
    marginForm->addRow(u"Górny:"_s, EMarginTop);
    marginForm->addRow(u"Prawy:"_s, EMarginRight);
    marginForm->addRow(u"Dolny:"_s, EMarginBottom);
    BDefault = new QPushButton(u"Domyślne"_s, this);
    BDefault->setObjectName(u"BDefault"_s);
    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* font = new QFormLayout;
    font->addRow(u"Czcionka:"_s, CBFonts);
    font->addRow(u"Rozmiar:"_s, EFontSize);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BDefault);
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(font);
    layout->addWidget(margins);
    layout->addLayout(buttons);
    connect(BDefault, &QPushButton::clicked, this, &TPrintReportFormatWnd::LoadDefaults);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrintReportFormatWnd::SetFontName(const QString& name)
{
    // findText answers -1 for a name not in the list, and that index clears the selection instead
    // of leaving the previous font chosen.
    CBFonts->setCurrentIndex(CBFonts->findText(name, Qt::MatchFixedString));
}

QString TPrintReportFormatWnd::GetFontName() const
{
    // An empty name tells the caller that no font is selected.
    return CBFonts->currentIndex() < 0 ? QString() : CBFonts->currentText();
}

void TPrintReportFormatWnd::SetFontSize(int size)
{
    // The box holds 1 to 20, so a size of 24 ends up as 20.
    EFontSize->setValue(size);
}

int TPrintReportFormatWnd::GetFontSize() const
{
    // The margin getters read their boxes through TakenValue too, so a change in how a box is read
    // applies to all five numbers.
    return TakenValue(*EFontSize);
}

int TPrintReportFormatWnd::GetMarginLeft() const
{
    return TakenValue(*EMarginLeft);
}

void TPrintReportFormatWnd::SetMarginLeft(int value)
{
    // Margins are whole millimetres from 0 to 100, the limits given to the four boxes in the
    // constructor.
    EMarginLeft->setValue(value);
}

int TPrintReportFormatWnd::GetMarginRight() const
{
    return TakenValue(*EMarginRight);
}

void TPrintReportFormatWnd::SetMarginRight(int value)
{
    EMarginRight->setValue(value);
}

int TPrintReportFormatWnd::GetMarginTop() const
{
    return TakenValue(*EMarginTop);
}

void TPrintReportFormatWnd::SetMarginTop(int value)
{
    EMarginTop->setValue(value);
}

int TPrintReportFormatWnd::GetMarginBottom() const
{
    return TakenValue(*EMarginBottom);
}

void TPrintReportFormatWnd::SetMarginBottom(int value)
{
    EMarginBottom->setValue(value);
}

// Fills the controls through the virtual setters, so a derived window that overrides one of them
// receives the defaults as well. The program's current settings are not touched.
void TPrintReportFormatWnd::LoadDefaults()
{
    SetFontSize(GetDefaultReportFontSize());
    // If the default font is not installed, no font is selected afterwards.
    SetFontName(GetDefaultReportFontName());
    SetMarginLeft(GetDefaultReportMarginLeft());
    SetMarginTop(GetDefaultReportMarginTop());
    SetMarginRight(GetDefaultReportMarginRight());
    SetMarginBottom(GetDefaultReportMarginBottom());
}
