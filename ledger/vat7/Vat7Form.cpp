/*
 * Shows one declaration on five tabbed pages and previews, prints or exports it. ShowObject gives
 * the declaration to the pages, and each edit comes back through FrameChanged, which stores the
 * edited page and shows the others again so that computed amounts follow. Preview, print and PDF
 * run inside RunPrinting, which settles open inputs, reports errors and keeps the signatory after
 * a successful job. The window and its pages hold plain pointers to the declaration, so
 * ReleaseDeclaration has to be called before the declaration is destroyed.
 */
#include "Vat7Form.h"

#include "Vat7AmountsFrame.h"
#include "Vat7Declarations.h"
#include "Vat7OthersFrame.h"
#include "Vat7PageLogic.h"
#include "Vat7PrintScripts.h"

#include "AppPrinter.h"
#include "CompanyFrame.h"
#include "Exception.h"
#include "InputGuard.h"
#include "MessageBoxes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The area takes ownership of the page, and the resizable setting stretches the page to fill the
// tab, with scrolling left for a window too small for it.
QWidget* Scrolled(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

// A window serves one form for its whole life: the form sets the object name, the boxes on the
// pages and which declarations ShowObject accepts.
Vat7Wnd::Vat7Wnd(const Vat7Form& form, UiServices& ui, PrintingServices& printing,
                 SignaturePrompts& signature, TCalendarWnd& calendar, TMySettings& settings,
                 QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent), PaperIsA4(&IsPaperA4), FForm(form),
      FSettings(settings)
{
    setObjectName(u"Vat7%1Wnd"_s.arg(QString::fromUtf8(form.Name)));
    ObjectType = form.DeclarationClassId;
    CaptionText = u"Deklaracja VAT-7 / VAT-7K"_s;
    PrecisePreview = true;
    resize(700, 520);

    PGC = new QTabWidget(this);
    PGC->setObjectName(u"PGC"_s);
    CompanyFrame = new TCompanyFrame(ui, calendar);
    OutputTaxFrame = new Vat7AmountsFrame(form, Vat7Page::OutputTax);
    InputTaxFrame = new Vat7AmountsFrame(form, Vat7Page::InputTax);
    PayableTaxFrame = new Vat7AmountsFrame(form, Vat7Page::PayableTax);
    OthersFrame = new Vat7OthersFrame(form, ui, calendar);
    const struct
    {
        QWidget* Page;
        const char16_t* Name;
        const char16_t* Caption;
    } kPages[] = {
        {CompanyFrame, u"TSTaxpayer", u"Podatnik"},
        {OutputTaxFrame, u"TSOutputTax", u"Podatek należny"},
        {InputTaxFrame, u"TSInputTax", u"Podatek naliczony"},
        {PayableTaxFrame, u"TSPayableTax", u"Zobowiązanie podatkowe"},
        {OthersFrame, u"TSOther", u"Inne"},
    };
    for (const auto& page : kPages) {
        QWidget* tab = Scrolled(page.Page);
        tab->setObjectName(QString::fromUtf16(page.Name));
        PGC->addTab(tab, QString::fromUtf16(page.Caption));
    }
    // Each page passes itself as the sender, and FrameChanged compares that pointer to tell which
    // page to store.
    for (Vat7AmountsFrame* frame : {OutputTaxFrame, InputTaxFrame, PayableTaxFrame})
        frame->FOnChange = [this](QWidget* sender) { FrameChanged(sender); };
    OthersFrame->FOnChange = [this](QWidget* sender) { FrameChanged(sender); };

    auto makeButton = [this](const char16_t* name, const char16_t* caption) {
        auto* button = new QPushButton(QString::fromUtf16(caption), this);
        button->setObjectName(QString::fromUtf16(name));
        button->setAutoDefault(false);
        return button;
    };
    BPrinter = makeButton(u"BPrinter", u"Drukarka...");
    BPreview = makeButton(u"BPreview", u"Podgląd...");
    BPrint = makeButton(u"BPrint", u"Drukuj");
    BPDF = makeButton(u"BPDF", u"PDF...");
    connect(BPrinter, &QPushButton::clicked, this, &Vat7Wnd::BPrinterClick);
    connect(BPreview, &QPushButton::clicked, this, &Vat7Wnd::BPreviewClick);
    connect(BPrint, &QPushButton::clicked, this, &Vat7Wnd::BPrintClick);
    connect(BPDF, &QPushButton::clicked, this, &Vat7Wnd::BPDFClick);
    // Saving is not offered here: the button from the base class is hidden, and the print and PDF
    // calls pass false for saveFirst.
    BSave->hide();
    BCancel->setText(u"Zamknij"_s);
    QFont bold = BCancel->font();
    bold.setBold(true);
    BCancel->setFont(bold);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BPrinter, BPreview, BPrint, BPDF})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PGC, 1);
    layout->addLayout(buttons);
}

Vat7Wnd::~Vat7Wnd()
{
    // The boxes' checks read the declaration while the closing window moves the focus.
    ReleaseDeclaration();
}

void Vat7Wnd::ShowObject(bool)
{
    FDeclaration = dynamic_cast<Vat7Declaration*>(Object);
    // Forms are compared by address, so the declaration must come from the very form object the
    // window was built with; an equal copy is refused. The pages were laid out for that form's
    // positions and would not match another's.
    if (!FDeclaration || &FDeclaration->Form() != &FForm)
        throw Exception(u"A declaration of another form given to %1."_s.arg(objectName()));
    CompanyFrame->FCompany = FDeclaration->GetDeclarationData();
    CompanyFrame->LoadFromObject();
    OutputTaxFrame->FDeclaration = FDeclaration;
    OutputTaxFrame->ShowValues(true);
    InputTaxFrame->FDeclaration = FDeclaration;
    InputTaxFrame->ShowValues(false);
    PayableTaxFrame->FDeclaration = FDeclaration;
    PayableTaxFrame->ShowValues(true);
    OthersFrame->FDeclaration = FDeclaration;
    OthersFrame->ShowValues();
    OthersFrame->UpdateEnabledState();
    PGC->setCurrentIndex(0);
}

// Clears each copy of the pointer, those in the base class included. A page added later that keeps
// the declaration must be cleared here too, or it would read a destroyed object.
void Vat7Wnd::ReleaseDeclaration()
{
    ExternalObject = nullptr;
    Object = nullptr;
    FDeclaration = nullptr;
    CompanyFrame->FCompany = nullptr;
    OutputTaxFrame->FDeclaration = nullptr;
    InputTaxFrame->FDeclaration = nullptr;
    PayableTaxFrame->FDeclaration = nullptr;
    OthersFrame->FDeclaration = nullptr;
}

// Storing comes before showing, since the other pages read the declaration: a new output tax has
// to be stored before the payable tax page can show its effect. The edited page is not shown
// again, so the text being typed is not replaced.
void Vat7Wnd::FrameChanged(QWidget* sender)
{
    if (sender == OutputTaxFrame)
        OutputTaxFrame->StoreValues();
    if (sender == InputTaxFrame)
        InputTaxFrame->StoreValues();
    if (sender == PayableTaxFrame)
        PayableTaxFrame->StoreValues();
    if (sender == OthersFrame)
        OthersFrame->StoreValues();
    // Refused texts on the other pages stay for mending.
    if (sender != OutputTaxFrame)
        OutputTaxFrame->ShowValues(false);
    if (sender != InputTaxFrame)
        InputTaxFrame->ShowValues(false);
    if (sender != PayableTaxFrame)
        PayableTaxFrame->ShowValues(false);
    if (sender != OthersFrame)
        OthersFrame->ShowValues();
}

bool Vat7Wnd::WriteControls(bool validate)
{
    // There is nothing to write to before ShowObject or after ReleaseDeclaration.
    if (!FDeclaration)
        return false;
    // All pages are stored before any check because the checks read the declaration and not the
    // controls. What is stored stays stored even if a check then fails.
    OutputTaxFrame->StoreValues();
    InputTaxFrame->StoreValues();
    PayableTaxFrame->StoreValues();
    OthersFrame->StoreValues();
    CompanyFrame->SaveToObject();
    if (!validate)
        return true;
    // An amount too large for its box stops the job outright, with the position named in the
    // message. The doubts that follow are asked one at a time and the user may confirm them; the
    // first one not confirmed ends the job.
    if (const int past = Vat7FirstPositionPastItsBox(*FDeclaration)) {
        ErrorMsg(Ui(), PositionPastItsBoxMessage(QString::number(past)));
        return false;
    }
    for (const QString& question : Vat7CheckQuestions(*FDeclaration))
        if (!ConfirmDoubtfulMsg(Ui(), question))
            return false;
    return true;
}

void Vat7Wnd::MakePrintScript(TStringList& script)
{
    // An empty PaperIsA4 turns the paper check off. The exception ends up in RunPrinting, which
    // shows its text to the user.
    if (PaperIsA4 && !PaperIsA4())
        throw Exception(Vat7PaperError());
    MakeVat7Script(*FDeclaration, script);
}

void Vat7Wnd::Print(bool saveFirst, bool reload)
{
    // A refused check skips the base class's printing altogether, so Printed stays false and the
    // signatory is not saved.
    if (ApplyControls(true))
        TObjectBaseWndEx::Print(saveFirst, reload);
}

void Vat7Wnd::SaveAsPDF(bool saveFirst, bool reload, bool asGraphics, bool sign, bool forEmail)
{
    if (ApplyControls(true))
        TObjectBaseWndEx::SaveAsPDF(saveFirst, reload, asGraphics, sign, forEmail);
}

void Vat7Wnd::RunPrinting(const std::function<void()>& action)
{
    // The forms are upright pages: portrait for this job, the printer's own setting after it.
    if (!SettleInputs(*this, Ui(), TStoppedAction::Print))
        return;
    const PrinterOrientationScope portrait(QPageLayout::Portrait);
    // A true value left by an earlier job would otherwise have the signatory saved even when this
    // job is refused.
    Printed = false;
    try {
        action();
    } catch (const Exception& e) {
        // An error may come after the flag was raised, and such a job must not count as printed.
        Printed = false;
        ErrorMsg(Ui(), e.Message());
    }
    if (Printed)
        OthersFrame->SaveSignatory(FSettings);
}

void Vat7Wnd::BPrinterClick()
{
    PrinterSetup();
}

void Vat7Wnd::BPreviewClick()
{
    RunPrinting([this] { Preview(false, false); });
}

void Vat7Wnd::BPrintClick()
{
    RunPrinting([this] { Print(false, false); });
}

void Vat7Wnd::BPDFClick()
{
    // In order, the arguments mean: no saving first, no reload, pages as graphics, no signing and
    // not for e-mail.
    RunPrinting([this] { SaveAsPDF(false, false, true, false, false); });
}

// Qt also sends WindowActivate when a message box or another window over this one closes, so the
// first page comes up then as well.
bool Vat7Wnd::event(QEvent* e)
{
    // Every return to the window starts on the taxpayer.
    if (e->type() == QEvent::WindowActivate)
        PGC->setCurrentIndex(0);
    // The event is passed on in every case, as the base class still has its own handling to do for
    // activation and for all other events.
    return TObjectBaseWndEx::event(e);
}
