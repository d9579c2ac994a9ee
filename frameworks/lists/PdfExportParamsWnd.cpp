/*
 * Builds the dialog for the orientation, paper and resolution of a PDF and moves the values
 * between its public fields and its controls. Showing the window overwrites the controls from the
 * fields, so the fields must be filled beforehand. Only OK writes the controls back; Cancel leaves
 * the fields as they were.
 */
#include "PdfExportParamsWnd.h"

#include "DialogButtons.h"
#include "ExportOptions.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TPdfExportParamsWnd::TPdfExportParamsWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"PdfExportParamsWnd"_s);
    setWindowTitle(u"Parametry dokumentu PDF"_s);
    auto* page = new QGroupBox(u"Strona:"_s, this);
    RBPortrait = new QRadioButton(u"Pionowy"_s, page);
    RBPortrait->setObjectName(u"RBPortrait"_s);
    RBLandscape = new QRadioButton(u"Poziomy"_s, page);
    RBLandscape->setObjectName(u"RBLandscape"_s);
    CBFormat = new QComboBox(page);
    CBFormat->setObjectName(u"CBFormat"_s);
    // Added in table order, because ShowValues and BOKClick exchange the bare list index with the
    // paper format helpers.
    for (const PaperFormat& format : kPaperFormats)
        CBFormat->addItem(QString::fromUtf16(format.Name));
    CBFormat->setCurrentIndex(kA4Entry);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(RBPortrait);
    orientation->addWidget(RBLandscape);
    auto* pageForm = new QFormLayout(page);
    pageForm->addRow(u"Układ:"_s, orientation);
    pageForm->addRow(u"Format:"_s, CBFormat);
    auto* resolution = new QGroupBox(u"Rozdzielczość:"_s, this);
    CBResolution = new QComboBox(resolution);
    CBResolution->setObjectName(u"CBResolution"_s);
    // Lists only the leading part of the resolution table, so a list index is also the table
    // index.
    for (int i = 0; i < kOfferedPdfResolutions; ++i)
        CBResolution->addItem(QString::number(kPdfResolutions[std::size_t(i)]));
    CBResolution->setCurrentIndex(kDpi600Entry);
    auto* resolutionForm = new QFormLayout(resolution);
    resolutionForm->addRow(u"DPI"_s, CBResolution);
    auto* buttons = MakeOkCancelRow(this, BOK, BCancel, u"OK"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(resolution);
    layout->addLayout(buttons);
    connect(BOK, &QPushButton::clicked, this, &TPdfExportParamsWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TPdfExportParamsWnd::ShowValues()
{
    (Landscape ? RBLandscape : RBPortrait)->setChecked(true);
    // The paper is found by its size in millimetres, not by a remembered index.
    CBFormat->setCurrentIndex(PaperFormatEntry(PageWidth, PageHeight));
    // 900 and 1200 dpi have entries but are not listed: the combo box then shows none.
    const int entry = ResolutionEntry(Resolution);
    CBResolution->setCurrentIndex(entry < CBResolution->count() ? entry : -1);
}

void TPdfExportParamsWnd::showEvent(QShowEvent* event)
{
    ShowValues();
    TBaseForm::showEvent(event);
}

void TPdfExportParamsWnd::BOKClick()
{
    // Anything but a checked portrait button counts as landscape.
    Landscape = !RBPortrait->isChecked();
    const PaperFormat format = PaperFormatOf(CBFormat->currentIndex());
    // The size is stored as the table holds it; landscape is told by its own flag and does not
    // swap width and height.
    PageWidth = format.Width;
    PageHeight = format.Height;
    // The index is -1 if the resolution set by the caller is not listed and the user picked no
    // other, so ResolutionOf gets -1 then.
    Resolution = ResolutionOf(CBResolution->currentIndex());
    // Comes last, so the fields are complete when the caller sees the window accepted.
    accept();
}
