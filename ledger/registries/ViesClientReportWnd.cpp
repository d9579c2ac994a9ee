/*
 * Shows one VIES answer in read-out fields and offers its outputs from a menu. The caller sets
 * FReport and then calls LoadReport, which copies the values into the controls and decides whether
 * the trader may be selected. The menu handlers go back to FReport itself: the source is shown or
 * saved from the service's reply, while PDF and print first build a fresh script through
 * MakeScript. Dialogs, the clock, printing and the XML preview are reached through the references
 * given to the constructor.
 */
#include "ViesClientReportWnd.h"

#include "NamedControls.h"
#include "PrintingServices.h"
#include "RegistryFiles.h"
#include "RegistryReportOutput.h"
#include "RegistryReportTexts.h"
#include "StringList.h"
#include "UiServices.h"
#include "ViesClient.h"
#include "ViesClientReportScript.h"
#include "XmlPreviewWnd.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Only builds and connects the controls. FReport is still null here, so the value fields stay
// empty until LoadReport.
TViesClientReportWnd::TViesClientReportWnd(UiServices& ui, PrintingServices& printing,
                                           TXmlPreviewWnd& xmlPreview, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FPrinting(printing), FXmlPreview(xmlPreview)
{
    // A report: nothing shown here is kept.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"ViesClientReportWnd"_s);
    setWindowTitle(u"Raport VIES"_s);
    SetDynamicPopup(true);
    Panel1 = NewNamed<QWidget>(u"Panel1"_s, this);
    BSelect = NamedButton(Panel1, u"BSelect"_s, u"Wybierz"_s);
    BClose = NamedButton(Panel1, u"BClose"_s, u"Zamknij"_s);
    BMenu = NamedButton(Panel1, u"BMenu"_s, u"Menu"_s);
    Panel2 = NewNamed<QWidget>(u"Panel2"_s, this);
    MakeWhitePanel(*Panel2);

    // Label refers to the window's own member pointer, so the loop below creates each caption and
    // stores it in its member in one step. Value is a plain copy of a pointer to a control that
    // already exists.
    struct Row
    {
        QLabel*& Label;
        const char16_t* LabelName;
        const char16_t* Caption;
        QWidget* Value;
    };
    // Created before the table, because the table copies this pointer when it is built.
    LValidValue = NamedLabel(Panel2, u"LValidValue"_s, {});
    QFont bold = LValidValue->font();
    bold.setBold(true);
    LValidValue->setFont(bold);
    // Stores the new field in its member and also returns it, so a table row can create its field
    // in place.
    const auto edit = [this](QLineEdit*& field, const QString& name) {
        field = NamedEdit(Panel2, name);
        MakeReportField(*field);
        field->setMinimumWidth(320);
        return field;
    };
    // Braced initialisers run in written order, so the fields are created from top to bottom,
    // which is also Qt's default tab order. Moving a row changes both the layout and the tab
    // order.
    const Row rows[] = {
        {LCountryCode, u"LCountryCode", u"Kraj:", edit(ECountryCode, u"ECountryCode"_s)},
        {LVatNumber, u"LVatNumber", u"Numer VAT:", edit(EVatNumber, u"EVatNumber"_s)},
        {LValid, u"LValid", u"Ważny:", LValidValue},
        {LName, u"LName", u"Nazwa podmiotu:", edit(EName, u"EName"_s)},
        {LAddress, u"LAddress", u"Adres podmiotu:", edit(EAddress, u"EAddress"_s)},
        {LRequestIdentifier, u"LRequestIdentifier", u"Id zapytania:",
         edit(ERequestIdentifier, u"ERequestIdentifier"_s)},
        {LRequestDate, u"LRequestDate", u"Data zapytania:", edit(ERequestDate, u"ERequestDate"_s)},
        {LRequesterCountryCode, u"LRequesterCountryCode", u"Kraj pytającego:",
         edit(ERequesterCountryCode, u"ERequesterCountryCode"_s)},
        {LRequesterVatNumber, u"LRequesterVatNumber", u"Numer VAT pytającego:",
         edit(ERequesterVatNumber, u"ERequesterVatNumber"_s)},
    };
    auto* grid = new QGridLayout(Panel2);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setVerticalSpacing(10);
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row& r = rows[i];
        r.Label =
            NamedLabel(Panel2, QString::fromUtf16(r.LabelName), QString::fromUtf16(r.Caption));
        grid->addWidget(r.Label, i, 0);
        grid->addWidget(r.Value, i, 1);
    }
    // The nine rows take indexes 0 to 8; the empty row 9 gets the stretch, so spare height gathers
    // below the fields instead of between them.
    grid->setRowStretch(int(std::size(rows)), 1);

    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(16, 10, 16, 12);
    buttons->addWidget(BMenu);
    buttons->addStretch();
    buttons->addWidget(BSelect);
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2, 1);
    layout->addWidget(Panel1);

    PopupMenu = NewNamed<QMenu>(u"PopupMenu"_s, this);
    popShowSource = AddMenuAction(*PopupMenu, u"popShowSource"_s, u"Pokaż źródło..."_s);
    popSaveSource = AddMenuAction(*PopupMenu, u"popSaveSource"_s, u"Zapisz źródło..."_s);
    Named(PopupMenu->addSeparator(), u"N1"_s);
    popSaveToPdf = AddMenuAction(*PopupMenu, u"popSaveToPdf"_s, u"Raport PDF..."_s);
    Named(PopupMenu->addSeparator(), u"N2"_s);
    popPrint = AddMenuAction(*PopupMenu, u"popPrint"_s, u"Drukuj raport..."_s);
    popPrinter = AddMenuAction(*PopupMenu, u"popPrinter"_s, u"Drukarka..."_s);

    connect(BSelect, &QPushButton::clicked, this, &TViesClientReportWnd::BSelectClick);
    connect(BClose, &QPushButton::clicked, this, &TViesClientReportWnd::BCloseClick);
    connect(BMenu, &QPushButton::clicked, this, &TViesClientReportWnd::BMenuClick);
    connect(popShowSource, &QAction::triggered, this, &TViesClientReportWnd::popShowSourceClick);
    connect(popSaveSource, &QAction::triggered, this, &TViesClientReportWnd::popSaveSourceClick);
    connect(popSaveToPdf, &QAction::triggered, this, &TViesClientReportWnd::popSaveToPdfClick);
    connect(popPrint, &QAction::triggered, this, &TViesClientReportWnd::popPrintClick);
    connect(popPrinter, &QAction::triggered, this, &TViesClientReportWnd::popPrinterClick);
    resize(560, 420);
}

// FCreationTime is left unset, so each script carries the time at which it was made, not the time
// of the check.
void TViesClientReportWnd::MakeScript(TStringList& script)
{
    TViesClientReportScript report;
    report.FReport = FReport;
    report.MakeInto(script);
}

void TViesClientReportWnd::UpdateControls()
{
    // FReport is tested first, so a window without a report just has Select disabled. After
    // changing FSelectAllowed on a loaded window, call this again.
    BSelect->setEnabled(FReport && FReport->Valid && FSelectAllowed);
}

// Needs FReport set. The values are copied, so a report changed or replaced later shows only after
// another call.
void TViesClientReportWnd::LoadReport()
{
    const Viesclient::TViesReport& r = *FReport;
    ECountryCode->setText(r.CountryCode);
    EVatNumber->setText(r.VatNumber);
    const ColouredText validity = ViesValidity(r.Valid);
    LValidValue->setText(validity.Text);
    QPalette palette = LValidValue->palette();
    // Only the text colour is changed, on a copy of the label's palette; the other colours stay as
    // they were.
    palette.setColor(QPalette::WindowText,
                     QColor(validity.Colour.Red, validity.Colour.Green, validity.Colour.Blue));
    LValidValue->setPalette(palette);
    EName->setText(ViesTraderName(r));
    EAddress->setText(ViesTraderAddress(r));
    ERequestIdentifier->setText(r.RequestIdentifier);
    ERequestDate->setText(ReportDateTime(r.RequestDate));
    ERequesterCountryCode->setText(r.RequesterCountryCode);
    ERequesterVatNumber->setText(r.RequesterVatNumber);
    // setText leaves the cursor at the end, which would scroll a long name or address to its tail;
    // position 0 shows the beginning.
    for (QLineEdit* e : {EName, EAddress})
        e->setCursorPosition(0);
    UpdateControls();
}

void TViesClientReportWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Close rather than Select gets the focus, so a key pressed as the window opens does not pick
    // the trader.
    BClose->setFocus();
}

void TViesClientReportWnd::BMenuClick()
{
    PopUpAtButton(*PopupMenu, *BMenu);
}

// The ending carries both suffix and extension, such as "_VIES.pdf".
QString TViesClientReportWnd::ProposedFileName(const QString& ending) const
{
    return ViesReportFileName(*FReport, FUi.Now(), ending);
}

void TViesClientReportWnd::popShowSourceClick()
{
    // The reply is the caller's business data: a private file, gone when the preview closes or
    // anything on the way fails.
    const std::unique_ptr<QTemporaryFile> file =
        WritePrivateTempFile(u".xml"_s, ViesSourceBytes(*FReport));
    FXmlPreview.FileName = file->fileName();
    if (!FXmlPreview.ShowFile())
        return;
    TDynamicPopupScope popup(FXmlPreview, this);
    // This must stay modal: the temporary file is deleted when this method returns, and the
    // preview has to be closed by then.
    FUi.RunModal(FXmlPreview);
}

void TViesClientReportWnd::popSaveSourceClick()
{
    FileDialogRequest request;
    request.FileName = ProposedFileName(u"_VIES.xml"_s);
    request.DefaultExt = u"xml"_s;
    request.Filter = u"Pliki XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"_s;
    const std::optional<FileDialogResult> chosen = FUi.SaveFile(request);
    // A cancelled dialog and an empty choice both end here, with nothing written.
    if (!chosen || chosen->Files.isEmpty())
        return;
    SaveViesSource(chosen->Files.first(), *FReport);
}

void TViesClientReportWnd::popSaveToPdfClick()
{
    TStringList script;
    MakeScript(script);
    SaveReportToPdf(FPrinting, script, ProposedFileName(u"_VIES.pdf"_s));
}

void TViesClientReportWnd::popPrintClick()
{
    TStringList script;
    MakeScript(script);
    PreviewAndPrintReport(FPrinting, script);
}

void TViesClientReportWnd::popPrinterClick()
{
    // Needs no report; it works on the same printing service that the PDF and print commands use.
    FPrinting.PrinterSetup();
}
