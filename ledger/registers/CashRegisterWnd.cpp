/*
 * Shows one cash-basis register for editing: its year, its name, and its items narrowed by a
 * period and by the kind of date that period applies to. ShowObject copies the record into the
 * controls, the two filter frames pass a new choice to ItemsFrame, and WriteControls takes the
 * name and the items back. A change reported by the items list goes straight to StoreChange.
 * MakePrintScript asks FPrintWnd for the options and turns the same record into script lines.
 * Register() can return null, so the methods that read the record test it first.
 */
#include "CashRegisterWnd.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "CashRegister.h"
#include "CashRegisterItemsFrame.h"
#include "CashRegisterPeriodFilterFrame.h"
#include "CashRegisterPeriodFrame.h"
#include "CashRegisterRules.h"
#include "CashRegisterScript.h"
#include "LedgerValues.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "PrintCashRegisterWnd.h"
#include "ReportPeriodChoice.h"
#include "SmartListView.h"
#include "StringList.h"
#include "UiServices.h"

#include "Exception.h"
#include "TextTrim.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {} // namespace

TCashRegisterWnd::TCashRegisterWnd(UiServices& ui, PrintingServices& printing,
                                   SignaturePrompts& signature, TCashRegisterItemWnd& itemWnd,
                                   TPrintCashRegisterWnd& printWnd, QWidget* parent)
    : TCompanyRecordWnd(ui, printing, signature, parent), FPrintWnd(printWnd)
{
    setObjectName(u"CashRegisterWnd"_s);
    ObjectType = 63;
    CaptionText = u"Ewidencja kasowa PIT"_s;

    PeriodFrame = Named(new TCashRegisterPeriodFrame(this), u"PeriodFrame"_s);
    LYear = Named(new QLabel(u"2025"_s, this), u"LYear"_s);
    PeriodFilterFrame = Named(new TCashRegisterPeriodFilterFrame(this), u"PeriodFilterFrame"_s);
    EName = NamedEdit(this, u"EName"_s);
    ItemsFrame = new TCashRegisterItemsFrame(ui, itemWnd, this);
    ItemsFrame->setMinimumHeight(260);
    BPrinter = Named(new QPushButton(u"Drukarka..."_s, this), u"BPrinter"_s);
    BPreview = Named(new QPushButton(u"Podgląd..."_s, this), u"BPreview"_s);
    BPrint = Named(new QPushButton(u"Drukuj..."_s, this), u"BPrint"_s);
    BPdf = Named(new QPushButton(u"PDF..."_s, this), u"BPdf"_s);

    auto* top = new QHBoxLayout;
    top->addWidget(Named(new QLabel(u"Okres:"_s, this), u"LPeriod"_s));
    top->addWidget(PeriodFrame);
    top->addWidget(LYear);
    top->addSpacing(12);
    top->addWidget(Named(new QLabel(u"Filtr:"_s, this), u"Label1"_s));
    top->addWidget(PeriodFilterFrame);
    top->addSpacing(12);
    top->addWidget(Named(new QLabel(u"Nazwa:"_s, this), u"Label2"_s));
    top->addWidget(EName, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BPrinter, BPreview, BPrint, BPdf})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ItemsFrame, 1);
    layout->addLayout(buttons);
    resize(1000, 560);

    ItemsFrame->SetSearchVisible(true);
    // The search goes through the virtual ItemMatchesSearch, so a derived window can change what
    // counts as a hit. The column passed here serves as the field id, so it has to be one of the
    // ids CashRegisterRules::ItemMatchesSearch knows.
    ItemsFrame->OnSearchItem = [this](TObjectsCheckFrame*, TBasicDataObject& object, int column,
                                      const QString& phrase, bool& found) {
        found = ItemMatchesSearch(object, phrase, column);
    };
    ItemsFrame->OnChanged = [this](const QString& change) { StoreChange(change); };
    PeriodFrame->OnPeriodChanged = [this](TCashRegisterPeriodFrame*) { PeriodChanged(); };
    PeriodFilterFrame->OnPeriodKindChanged = [this](TCashRegisterPeriodFilterFrame*) {
        PeriodKindChanged();
    };
    connect(BPrinter, &QPushButton::clicked, this, &TCashRegisterWnd::BPrinterClick);
    connect(BPreview, &QPushButton::clicked, this, &TCashRegisterWnd::BPreviewClick);
    connect(BPrint, &QPushButton::clicked, this, &TCashRegisterWnd::BPrintClick);
    connect(BPdf, &QPushButton::clicked, this, &TCashRegisterWnd::BPdfClick);
}

// Null both when no object is set and when Object is of another class, since the cast is checked
// at run time.
TCashRegister* TCashRegisterWnd::Register() const
{
    return dynamic_cast<TCashRegister*>(Object);
}

// Only the first showing of a record picks the period and the date kind. A later call with initial
// false refills the controls but keeps the filters the user has chosen.
void TCashRegisterWnd::ShowObject(bool initial)
{
    TCashRegister* record = Register();
    if (!record)
        return;
    if (initial) {
        PeriodFrame->FillPeriods();
        // The month comes from the settings and the current date, then is fitted to the register's
        // year. With March 2026 at hand, a 2026 register opens on 3, a 2025 one on 12 and a 2027
        // one on 1. The periods must be filled in before one can be selected.
        const ReportMonth atHand = ReportMonthAtHand(Settings(), Ui().Now().date());
        PeriodFrame->SetPeriod(CashRegisterRules::RegisterMonthAtHand(int(record->Year.GetValue()),
                                                                      atHand.Year, atHand.Month));
        PeriodFilterFrame->SetPeriodKind(0);
    }
    LYear->setText(QString::number(record->Year.GetValue()));
    EName->setText(record->Name.GetValue());
    ItemsFrame->SetList(record->Items);
    // Both filter values are handed over before RefreshList, so the new list is not drawn with the
    // filters of the record shown before.
    ItemsFrame->Period = PeriodFrame->GetPeriod();
    ItemsFrame->PeriodKind = PeriodFilterFrame->GetPeriodKind();
    ItemsFrame->RefreshList();
}

void TCashRegisterWnd::PeriodKindChanged()
{
    ItemsFrame->PeriodKind = PeriodFilterFrame->GetPeriodKind();
    ItemsFrame->RefreshList();
}

void TCashRegisterWnd::PeriodChanged()
{
    ItemsFrame->Period = PeriodFrame->GetPeriod();
    ItemsFrame->RefreshList();
}

// Returns false when there is no register, when the name is empty after trimming, or when
// ItemsFrame refuses to store its rows. The name is tested first, so the items are not touched
// while it is missing.
bool TCashRegisterWnd::WriteControls(bool forSave)
{
    TCashRegister* record = Register();
    if (!record)
        return false;
    record->Name = TrimControls(EName->text()).toString();
    if (record->Name.GetValue().isEmpty()) {
        ErrorMsg(Ui(), u"Należy podać nazwę krótko opisującą tę ewidencję kasową."_s);
        if (EName->isEnabled())
            EName->setFocus();
        return false;
    }
    return ItemsFrame->StoreAll(forSave);
}

// An object that is not a register item counts as no match instead of failing.
bool TCashRegisterWnd::ItemMatchesSearch(TBasicDataObject& object, const QString& phrase,
                                         int fieldId)
{
    const auto* item = dynamic_cast<const TCashRegisterItem*>(&object);
    return item && CashRegisterRules::ItemMatchesSearch(*item, phrase, fieldId);
}

// Compares the trimmed text, as WriteControls stores it, so blanks typed around an unchanged name
// are not reported as a change. Only the name is covered here; item changes take the OnChanged
// route.
QStringList TCashRegisterWnd::FieldChanges() const
{
    const TCashRegister* record = Register();
    if (!record || TrimControls(EName->text()).toString() == record->Name.GetValue())
        return {};
    return {u"nazwa ewidencji"_s};
}

// The script ends up empty when the user cancels the options dialog. With no register, or when the
// paper check throws, the caller's script is left as it was.
void TCashRegisterWnd::MakePrintScript(TStringList& script)
{
    TCashRegister* record = Register();
    if (!record)
        return;
    // Tested before the dialog opens, so nobody fills in print options that cannot be used.
    if (!IsPaperA4())
        throw Exception(u"Aby wydrukować lub zapisać do PDF ewidencję kasową, należy wybrać w "
                        u"ustawieniach drukarki papier o rozmiarze co najmniej A4."_s);
    // Year and Month must be set before the dialog is shown, because it builds its default title
    // from them on showing. A period of 13 is passed on as it is, and the dialog then switches to
    // the whole year.
    FPrintWnd.Year = record->Year.GetValue();
    FPrintWnd.Month = PeriodFrame->GetPeriod();
    FPrintWnd.InitializeDynamicPopup(this);
    const bool accepted = Ui().RunModal(FPrintWnd) == QDialog::Accepted;
    // The popup set-up is undone whether or not the dialog was accepted; the options are read from
    // its controls afterwards.
    FPrintWnd.UninitializeDynamicPopup();
    script.Clear();
    if (!accepted)
        return;
    TCashRegisterScript printout;
    printout.CashRegister = record;
    printout.KindMask = FPrintWnd.GetKindMask();
    printout.SelectedMonthOnly = FPrintWnd.IsSelectedPeriod();
    printout.Month = FPrintWnd.Month;
    printout.SetTitle(FPrintWnd.GetTitle());
    printout.LoadLayoutParams(Settings());
    TScriptLines lines;
    printout.Make(lines);
    // The script lines are UTF-8 bytes, so they are decoded explicitly to keep the Polish letters
    // intact.
    for (const QByteArray& line : lines)
        script.Add(QString::fromUtf8(line));
}

void TCashRegisterWnd::showEvent(QShowEvent* event)
{
    TCompanyRecordWnd::showEvent(event);
    ItemsFrame->ListView->setFocus();
}
