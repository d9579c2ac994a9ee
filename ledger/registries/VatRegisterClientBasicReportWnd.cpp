/*
 * Shows one white-list report as a fixed form of captions and fields, and holds the script, PDF,
 * print and menu steps shared with the full report window. The caller sets FReport, calls
 * LoadReport and then runs the window; the menu handlers and the full report button work from the
 * same pointer, so it must stay valid until the window closes. Printing and saving do not read the
 * fields: they write a new script from the report. The full report window is borrowed, loaded on
 * each click and run modally on top of this one.
 */
#include "VatRegisterClientBasicReportWnd.h"

#include "GuiLingo.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "PrintingServices.h"
#include "RegistryReportOutput.h"
#include "RegistryReportTexts.h"
#include "StringList.h"
#include "UiServices.h"
#include "VatRegisterClient.h"
#include "VatRegisterClientFullReportWnd.h"
#include "VatRegisterClientReportScript.h"
#include "WaitCursor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;

namespace VatRegisterReportWindows {

void ShowNotFound(UiServices& ui)
{
    ErrorMsg(ui, GTL_LngStrW("VATREGISTERCLIENT", "VATREGERROR_NOT_FOUND"));
}

// Leaves script untouched when it answers false, so callers can stop before any file or preview is
// made. The writer only borrows the report and is gone on return.
bool MakeScript(UiServices& ui, const TVatRegisterReport& report, bool full, TStringList& script)
{
    if (!SelectedEntity(report)) {
        ShowNotFound(ui);
        return false;
    }
    TVatRegisterClientReportScript writer;
    writer.FReport = &report;
    writer.FFullReport = full;
    writer.MakeInto(script);
    return true;
}

// SelectedEntity can be dereferenced for the file name only because MakeScript has just answered
// true, which it does only with an entity present. The name is built from the NIP and the current
// time of ui.
void SaveToPdf(UiServices& ui, PrintingServices& printing, const TVatRegisterReport& report,
               bool full)
{
    TStringList script;
    if (MakeScript(ui, report, full, script))
        SaveReportToPdf(printing, script,
                        VatRegisterPdfFileName(SelectedEntity(report)->Nip, ui.Now()));
}

// Takes the same route as SaveToPdf up to the script, then sends it to the preview. Without an
// entity the user sees just the not-found message.
void Print(UiServices& ui, PrintingServices& printing, const TVatRegisterReport& report, bool full)
{
    TStringList script;
    if (MakeScript(ui, report, full, script))
        PreviewAndPrintReport(printing, script);
}

QToolButton* NewMenuButton(QWidget* parent, QMenu* menu)
{
    auto* button = NewNamed<QToolButton>(u"BMenu"_s, parent);
    button->setText(u"Menu"_s);
    button->setMenu(menu);
    // In this mode only the arrow part opens the menu by itself. A click on the button's body
    // emits clicked, which each window has to connect to its own BMenuClick.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace VatRegisterReportWindows

TVatRegisterClientBasicReportWnd::TVatRegisterClientBasicReportWnd(
    UiServices& ui, PrintingServices& printing, TVatRegisterClientFullReportWnd& fullReport,
    QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FPrinting(printing), FFullReport(fullReport)
{
    // A report: nothing shown here is kept.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"VatRegisterClientBasicReportWnd"_s);
    setWindowTitle(u"Raport skrócony z Wykazu podatników VAT"_s);
    SetDynamicPopup(true);
    setFixedSize(610, 457);
    Panel2 = NewNamed<QWidget>(u"Panel2"_s, this);
    // The form is 457 high: the white panel takes the upper 398 and the button panel the remaining
    // 59, starting at y 398. The same sum is used for Panel1 below, so change both together.
    Panel2->setGeometry(0, 0, 610, 457 - 59);
    MakeWhitePanel(*Panel2);
    QFont courier(u"Courier New"_s);
    courier.setPointSize(10);

    // One line of the form. Label is a reference to the window's own pointer member, so filling
    // the row also sets the member.
    struct Row
    {
        QLabel*& Label;
        const char16_t* Name;
        const char16_t* Caption;
        // A pointer to the member rather than a reference, because it may be null: the status row
        // has no edit field.
        QLineEdit** Edit;
        const char16_t* EditName;
        int Top;
    };
    // The status caption still contains its %s here; LoadReport replaces the whole text with one
    // that carries the request date.
    const Row rows[] = {
        {LName, u"LName", u"Nazwa:", &EName, u"EName", 20},
        {LNip, u"LNip", u"NIP:", &ENip, u"ENip", 60},
        {LRegon, u"LRegon", u"REGON:", &ERegon, u"ERegon", 100},
        {LStatus, u"LStatus", u"Status obecny (%s):", nullptr, nullptr, 140},
        {LResidenceAddress, u"LResidenceAddress", u"Adres siedziby działalności:",
         &EResidenceAddress, u"EResidenceAddress", 180},
        {LWorkingAddress, u"LWorkingAddress", u"Adres rejestracyjny:", &EWorkingAddress,
         u"EWorkingAddress", 220},
        {LRequestId, u"LRequestId", u"Id zapytania:", &ERequestId, u"ERequestId", 259},
        {LRequestDateTime, u"LRequestDateTime", u"Data i czas zapytania:", &ERequestDateTime,
         u"ERequestDateTime", 299},
        {LReportingDate, u"LReportingDate", u"Data aktualności danych:", &EReportingDate,
         u"EReportingDate", 339},
    };
    for (const Row& r : rows) {
        r.Label = NamedLabel(Panel2, QString::fromUtf16(r.Name), QString::fromUtf16(r.Caption));
        r.Label->setFont(courier);
        r.Label->setWordWrap(true);
        r.Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Captions may wrap to two lines, and the spacing allows for it: the NIP caption runs from
        // 60 to 96 and the next row starts at 100.
        r.Label->setGeometry(16, r.Top, 265, 36);
        if (!r.Edit)
            continue;
        QLineEdit* edit = NamedEdit(Panel2, QString::fromUtf16(r.EditName));
        MakeReportField(*edit);
        edit->setFont(courier);
        edit->setGeometry(287, r.Top - 2, r.Edit == &EReportingDate ? 330 : 310, 20);
        *r.Edit = edit;
    }
    // Fills the gap left by the row without an edit: same top of 140, same left edge of 287. It is
    // a label so that LoadReport can colour its text through the palette.
    LStatusValue = NamedLabel(Panel2, u"LStatusValue"_s, {});
    LStatusValue->setFont(courier);
    LStatusValue->setGeometry(287, 140, 310, 20);
    LStatusValue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {LStatus, LStatusValue}) {
        // A changed copy has to be set back, since font() gives no way to alter the label's font
        // in place.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    Panel1 = NewNamed<QWidget>(u"Panel1"_s, this);
    Panel1->setGeometry(0, 457 - 59, 610, 59);
    PopupMenu = NewNamed<QMenu>(u"PopupMenu"_s, this);
    popSaveToPdf = AddMenuAction(*PopupMenu, u"popSaveToPdf"_s, u"Raport skrócony do PDF..."_s);
    popPrint = AddMenuAction(*PopupMenu, u"popPrint"_s, u"Drukuj raport skrócony..."_s);
    Named(PopupMenu->addSeparator(), u"N1"_s);
    popPrinter = AddMenuAction(*PopupMenu, u"popPrinter"_s, u"Drukarka..."_s);
    BFullReport = NamedButton(Panel1, u"BFullReport"_s, u"Pełny raport..."_s);
    BMenu = VatRegisterReportWindows::NewMenuButton(Panel1, PopupMenu);
    BClose = NamedButton(Panel1, u"BClose"_s, u"Zamknij"_s);
    BFullReport->setGeometry(280, 17, 116, 26);
    BMenu->setGeometry(402, 17, 97, 26);
    BClose->setGeometry(505, 17, 90, 26);

    connect(BFullReport, &QPushButton::clicked, this,
            &TVatRegisterClientBasicReportWnd::BFullReportClick);
    connect(BMenu, &QToolButton::clicked, this, &TVatRegisterClientBasicReportWnd::BMenuClick);
    connect(BClose, &QPushButton::clicked, this, &TVatRegisterClientBasicReportWnd::BCloseClick);
    connect(popSaveToPdf, &QAction::triggered, this,
            &TVatRegisterClientBasicReportWnd::popSaveToPdfClick);
    connect(popPrint, &QAction::triggered, this, &TVatRegisterClientBasicReportWnd::popPrintClick);
    connect(popPrinter, &QAction::triggered, this,
            &TVatRegisterClientBasicReportWnd::popPrinterClick);
}

// Accepts a null FReport, unlike MakeScript, LoadReport and the output handlers, which need it
// set.
const TVatRegisterEntity* TVatRegisterClientBasicReportWnd::GetSelectedEntity() const
{
    return FReport ? SelectedEntity(*FReport) : nullptr;
}

// Drops the answer of the shared function, so without an entity the caller gets script back as it
// was, after the message.
void TVatRegisterClientBasicReportWnd::MakeScript(TStringList& script)
{
    VatRegisterReportWindows::MakeScript(FUi, *FReport, false, script);
}

void TVatRegisterClientBasicReportWnd::LoadReport()
{
    const TVatRegisterEntity* t = GetSelectedEntity();
    const TVatRegisterReport& r = *FReport;
    // A default entity stands in when no taxpayer is selected, so the fields are overwritten in
    // one way and keep nothing of the previous report. The request id and the dates come from the
    // report itself in both cases.
    const TVatRegisterEntity none;
    const TVatRegisterEntity& entity = t ? *t : none;
    EName->setText(entity.Name);
    ENip->setText(entity.Nip);
    ERegon->setText(entity.Regon);
    LStatus->setText(
        GTL_LngStrW("VATREGISTERCLIENTBASICREPORTWND", "LStatus", {ReportDate(r.RequestDateTime)}));
    const ColouredText status = t ? VatStatusOf(entity.StatusVat) : ColouredText{};
    LStatusValue->setText(status.Text);
    // palette() gives a copy, so the new colour takes effect only with setPalette below. Changing
    // WindowText alone keeps the other colours.
    QPalette palette = LStatusValue->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(status.Colour.Red, status.Colour.Green, status.Colour.Blue));
    LStatusValue->setPalette(palette);
    EResidenceAddress->setText(entity.ResidenceAddress);
    EWorkingAddress->setText(entity.WorkingAddress);
    ERequestId->setText(r.RequestId);
    ERequestDateTime->setText(ReportDateTime(r.RequestDateTime));
    EReportingDate->setText(ReportDate(r.ReportingDate));
    // setText leaves the cursor at the end, which would show the tail of a long name or address
    // instead of its beginning.
    for (QLineEdit* e : {EName, EResidenceAddress, EWorkingAddress})
        e->setCursorPosition(0);
    // Comes last, so the fields are already filled or emptied when the message appears.
    if (!t)
        VatRegisterReportWindows::ShowNotFound(FUi);
}

// The window is reused, so the focus is put back on the close button at each show instead of
// staying where the last use left it.
void TVatRegisterClientBasicReportWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    BClose->setFocus();
}

// The inner block ends the wait cursor object before the modal run; otherwise it would last as
// long as the full report is open.
void TVatRegisterClientBasicReportWnd::BFullReportClick()
{
    {
        TWaitCursor wait(FUi);
        FFullReport.FReport = FReport;
        FFullReport.LoadReport();
    }
    // LoadReport makes no page file without a selected taxpayer and has then already shown the
    // message, so an empty name means there is nothing to open.
    if (FFullReport.HtmlFileName().isEmpty())
        return;
    TDynamicPopupScope popup(FFullReport, this);
    FUi.RunModal(FFullReport);
}

void TVatRegisterClientBasicReportWnd::popSaveToPdfClick()
{
    VatRegisterReportWindows::SaveToPdf(FUi, FPrinting, *FReport, false);
}

void TVatRegisterClientBasicReportWnd::popPrintClick()
{
    VatRegisterReportWindows::Print(FUi, FPrinting, *FReport, false);
}

void TVatRegisterClientBasicReportWnd::popPrinterClick()
{
    FPrinting.PrinterSetup();
}

// Gives the button's body the same menu as its arrow.
void TVatRegisterClientBasicReportWnd::BMenuClick()
{
    PopUpAtButton(*PopupMenu, *BMenu);
}
