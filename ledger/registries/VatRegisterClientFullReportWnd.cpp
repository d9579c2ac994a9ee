/*
 * Shows the full white-list report as an HTML page held in a temporary file, and prints or saves
 * the same report through a separate script. LoadReport needs FReport set; it drops the old page,
 * writes the new one, shows it and then corrects the table widths on the parsed document. A
 * non-null FHtmlFile marks a loaded page, and HtmlFileName lets the basic window see whether
 * loading worked. Closing drops the page, so LoadReport must run again before the next showing.
 */
#include "VatRegisterClientFullReportWnd.h"

#include "HtmlFrame.h"
#include "NamedControls.h"
#include "PrintingServices.h"
#include "RegistryFiles.h"
#include "RegistryReportOutput.h"
#include "RegistryReportTexts.h"
#include "StringList.h"
#include "UiServices.h"
#include "VatRegisterClient.h"
#include "VatRegisterClientBasicReportWnd.h"
#include "VatRegisterClientHtmlReportScript.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;

namespace {

// The browser control reads the page's style sheet but not its table widths (the "table",
// ".name" and ".value" rules): they are laid on the parsed page here. A person's table is the
// only content of its list item; its columns get the printed report's proportions, so that the
// persons of a list line up.
void ApplyTableWidths(QTextDocument& page)
{
    // Only direct children of the root frame are visited. Frames that are not tables fail the cast
    // and are skipped.
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        // firstPosition() lies inside the table, so one less falls in the block just before it.
        // For a person's table that is the empty block of its list item, giving 30 and 70 percent.
        // A table after a heading has no list there and gets 55 and 45.
        const QTextBlock before = page.findBlock(table->firstPosition() - 1);
        const bool person = before.textList() && before.text().isEmpty();
        // The two constraints fit two columns only; a table with another number of columns keeps
        // its own and gets just the full width.
        if (table->columns() == 2)
            format.setColumnWidthConstraints(
                {QTextLength(QTextLength::PercentageLength, person ? 30 : 55),
                 QTextLength(QTextLength::PercentageLength, person ? 70 : 45)});
        // The format above is a copy; without this call none of the changes would reach the table.
        table->setFormat(format);
    }
}

} // namespace

TVatRegisterClientFullReportWnd::TVatRegisterClientFullReportWnd(UiServices& ui,
                                                                 PrintingServices& printing,
                                                                 QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FPrinting(printing)
{
    // A report: nothing shown here is kept.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"VatRegisterClientFullReportWnd"_s);
    setWindowTitle(u"Raport z Wykazu podatników VAT"_s);
    SetDynamicPopup(true);
    // Replaces the whole set of flags, so each wanted title bar button has to be named. This
    // window can be resized and maximized, unlike the basic report.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(200, 200);
    resize(834, 601);
    HtmlFrame = Named(new THtmlFrame(ui.Metrics().DpiY, this), u"HtmlFrame"_s);
    // A page of this program: no links out of it, nothing loaded from elsewhere.
    HtmlFrame->WebBrowser->setOpenLinks(false);
    Panel1 = NewNamed<QWidget>(u"Panel1"_s, this);
    Panel1->setFixedHeight(46);
    PopupMenu = NewNamed<QMenu>(u"PopupMenu"_s, this);
    popSaveToPdf = AddMenuAction(*PopupMenu, u"popSaveToPdf"_s, u"Raport do PDF..."_s);
    popPrint = AddMenuAction(*PopupMenu, u"popPrint"_s, u"Drukuj raport..."_s);
    Named(PopupMenu->addSeparator(), u"N1"_s);
    popPrinter = AddMenuAction(*PopupMenu, u"popPrinter"_s, u"Drukarka..."_s);
    BMenu = VatRegisterReportWindows::NewMenuButton(Panel1, PopupMenu);
    BClose = NamedButton(Panel1, u"BClose"_s, u"Zamknij"_s);
    BMenu->setFixedSize(97, 26);
    BClose->setFixedSize(79, 26);
    auto* buttons = new QHBoxLayout(Panel1);
    // The margins fit the fixed panel height: 9 above, 26 for the buttons and 11 below make 46.
    buttons->setContentsMargins(8, 9, 9, 11);
    buttons->setSpacing(6);
    buttons->addStretch();
    buttons->addWidget(BMenu);
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch of 1 gives all extra height to the page, while the button panel keeps its 46.
    layout->addWidget(HtmlFrame, 1);
    layout->addWidget(Panel1);

    connect(BMenu, &QToolButton::clicked, this, &TVatRegisterClientFullReportWnd::BMenuClick);
    connect(BClose, &QPushButton::clicked, this, &TVatRegisterClientFullReportWnd::BCloseClick);
    connect(popSaveToPdf, &QAction::triggered, this,
            &TVatRegisterClientFullReportWnd::popSaveToPdfClick);
    connect(popPrint, &QAction::triggered, this, &TVatRegisterClientFullReportWnd::popPrintClick);
    connect(popPrinter, &QAction::triggered, this,
            &TVatRegisterClientFullReportWnd::popPrinterClick);
}

// Defined here because the header only forward-declares QTemporaryFile, and unique_ptr needs the
// complete type to delete it.
TVatRegisterClientFullReportWnd::~TVatRegisterClientFullReportWnd() = default;

QString TVatRegisterClientFullReportWnd::HtmlFileName() const
{
    return FHtmlFile ? FHtmlFile->fileName() : QString();
}

void TVatRegisterClientFullReportWnd::MakeScript(TStringList& script)
{
    VatRegisterReportWindows::MakeScript(FUi, *FReport, true, script);
}

const TVatRegisterEntity* TVatRegisterClientFullReportWnd::GetSelectedEntity() const
{
    return FReport ? SelectedEntity(*FReport) : nullptr;
}

// Clears the browser before the file goes, so the page does not stay on screen without its file.
// Calling it with no file is harmless, which LoadReport and done both rely on.
void TVatRegisterClientFullReportWnd::DropHtmlFile()
{
    HtmlFrame->WebBrowser->clear();
    FHtmlFile.reset();
}

void TVatRegisterClientFullReportWnd::LoadReport()
{
    // Done before the entity is tested, so a report without a taxpayer cannot leave the previous
    // person's page behind.
    DropHtmlFile();
    if (!GetSelectedEntity()) {
        VatRegisterReportWindows::ShowNotFound(FUi);
        return;
    }
    TVatRegisterClientHtmlReportScript script;
    script.FReport = FReport;
    script.FFullReport = true;
    TScriptLines page;
    script.Make(page);
    // Keeping the object in FHtmlFile keeps the file: a local variable would delete it on return.
    // The lines are turned into bytes first and written in one call.
    FHtmlFile = WritePrivateTempFile(u".html"_s, LinesFileBytes(page));
    HtmlFrame->FileName = FHtmlFile->fileName();
    // The widths go on after the page has been parsed, since the tables do not exist before, and
    // only if the file could be shown.
    if (HtmlFrame->ShowFile())
        ApplyTableWidths(*HtmlFrame->WebBrowser->document());
}

void TVatRegisterClientFullReportWnd::done(int result)
{
    // The page holds names and PESEL numbers: it goes however the window closes.
    DropHtmlFile();
    TBaseForm::done(result);
}

// Activates the window itself as well as focusing the close button, on each show.
void TVatRegisterClientFullReportWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    MakeActive();
    BClose->setFocus();
}

// Called after the save, print and printer steps, which may have brought other windows to the
// front. A window closed in the meantime is left alone.
void TVatRegisterClientFullReportWnd::BringToFront()
{
    if (isVisible())
        MakeActive();
}

void TVatRegisterClientFullReportWnd::BMenuClick()
{
    PopUpAtButton(*PopupMenu, *BMenu);
}

// Saves from the report, not from the HTML page, so the PDF does not depend on the temporary file.
// FReport must be set.
void TVatRegisterClientFullReportWnd::popSaveToPdfClick()
{
    VatRegisterReportWindows::SaveToPdf(FUi, FPrinting, *FReport, true);
    BringToFront();
}

void TVatRegisterClientFullReportWnd::popPrintClick()
{
    VatRegisterReportWindows::Print(FUi, FPrinting, *FReport, true);
    BringToFront();
}

void TVatRegisterClientFullReportWnd::popPrinterClick()
{
    FPrinting.PrinterSetup();
    BringToFront();
}
