/*
 * Shows the yearly income calculation of a book as a grid of captions and amounts, and prints it.
 * The table kRows drives the window: the constructor makes the labels from it, and UpdateControls
 * fills them from the summary the base class holds in Object. FSummary keeps that summary for the
 * printout, so UpdateControls has to run before printing. The window edits nothing, which is why
 * its save methods just report success.
 */
#include "BookSummaryWnd.h"

#include "ShownFailures.h"

#include "AppSettings.h"
#include "BookColumns.h"
#include "BookSummaryScript.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "StockTakingTable.h"
#include "StringList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// One line of the calculation. A heading has no ValueName, Amount or Panel; these three are set or
// null together, as the constructor tests the first and UpdateControls the last.
struct SummaryRow
{
    const char16_t* Caption; // %1: the number of the book column it names
    const char* ValueName;   // null: a heading across both columns
    TCurrencyProperty TBookSummary::*Amount;
    QLabel* TBookSummaryWnd::*Panel;
    int Column = 0; // the BookColumn named, 0 for none
};

// The order is the order on screen and also the index into FCaptions. Revenues and costs appear
// twice, in the parts where they arise and again in the income part, each time with a panel of its
// own but reading the same amount.
const SummaryRow kRows[] = {
    {u" 1) Przychód (kolumna %1)", "TotalRevenuesValue", &TBookSummary::TotalRevenues,
     &TBookSummaryWnd::TotalRevenuesValue, TotalRevenue},
    {u" 2) Wysokość kosztów uzyskania przychodów poniesionych w roku podatkowym:", nullptr, nullptr,
     nullptr},
    {u"      a) wartość spisu z natury na początek roku podatkowego", "BeginStockTakingValue",
     &TBookSummary::BeginStockTaking, &TBookSummaryWnd::BeginStockTakingValue},
    {u"      b) plus wydatki na zakup towarów handlowych i materiałów (kolumna %1)",
     "GoodsAcquisitionValue", &TBookSummary::GoodsAcquisition,
     &TBookSummaryWnd::GoodsAcquisitionValue, GoodsPurchase},
    {u"      c) plus wydatki na koszty uboczne zakupu", "AcquisitionSideCostsValue",
     &TBookSummary::AcquisitionSideCosts, &TBookSummaryWnd::AcquisitionSideCostsValue},
    {u"      d) minus wartość spisu z natury na koniec roku podatkowego", "EndStockTakingValue",
     &TBookSummary::EndStockTaking, &TBookSummaryWnd::EndStockTakingValue},
    {u"      e) plus kwota pozostałych wydatków (kolumna %1)", "TotalExpensesValue",
     &TBookSummary::TotalExpenses, &TBookSummaryWnd::TotalExpensesValue, TotalExpenses},
    {u"      f) minus wartość wynagrodzeń w naturze ujętych w innych kolumnach księgi",
     "ExcludedWagesInKindValue", &TBookSummary::ExcludedWagesInKind,
     &TBookSummaryWnd::ExcludedWagesInKindValue},
    {u"      Razem koszty uzyskania przychodu", "TotalCostsValue", &TBookSummary::TotalCosts,
     &TBookSummaryWnd::TotalCostsValue},
    {u" 3) Ustalenie dochodu osiągniętego w roku podatkowym:", nullptr, nullptr, nullptr},
    {u"      a) przychód (pkt 1)", "TotalRevenuesValue2", &TBookSummary::TotalRevenues,
     &TBookSummaryWnd::TotalRevenuesValue2},
    {u"      b) minus koszty uzyskania przychodów (pkt 2)", "TotalCostsValue2",
     &TBookSummary::TotalCosts, &TBookSummaryWnd::TotalCostsValue2},
    {u"      Dochód (a - b)", "IncomeValue", &TBookSummary::Income, &TBookSummaryWnd::IncomeValue},
};

// The caption of a row for a book of the year.
QString Caption(const SummaryRow& row, int year)
{
    const QString caption = QString::fromUtf16(row.Caption);
    // arg is left out for a caption without %1, since QString would warn about the missing place
    // marker. The printed number depends on the year, so the same column can be named differently
    // for another book.
    return row.Column == 0 ? caption
                           : caption.arg(PrintedColumnNumber(BookColumn(row.Column), year));
}

void SetIndentedText(QLabel& label, const QString& text)
{
    // A wrapping label drops leading spaces; they become its indent.
    qsizetype spaces = 0;
    while (spaces < text.size() && text[spaces] == u' ')
        ++spaces;
    // Six leading spaces, as before "a)", become a left margin six spaces wide in the label's
    // font. The margin is set at each call, so text without leading spaces resets it to 0.
    label.setText(text.mid(spaces));
    label.setContentsMargins(int(spaces) * label.fontMetrics().horizontalAdvance(u' '), 0, 0, 0);
}

QLabel* Panel(QWidget* parent, const QString& text, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    // Keeps QLabel from guessing whether a text is rich text.
    label->setTextFormat(Qt::PlainText);
    SetIndentedText(*label, text);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setMinimumHeight(21);
    return label;
}

} // namespace

TBookSummaryWnd::TBookSummaryWnd(UiServices& ui, PrintingServices& printing,
                                 SignaturePrompts& signature, QWidget* parent)
    : TObjectBaseWnd(ui, printing, signature, parent)
{
    setObjectName(u"BookSummaryWnd"_s);
    setWindowTitle(u"Podsumowanie księgi - roczne obliczenie dochodu"_s);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(u"Poniższe zestawienie zawiera roczne obliczenie dochodu wg objaśnień "
                             u"do podatkowej księgi przychodów i rozchodów."_s,
                             this);
    intro->setObjectName(u"Label1"_s);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    int row = 0;
    int captionNo = 0;
    for (const SummaryRow& r : kRows) {
        // No summary is known yet, so year 0 stands in; UpdateControls writes the captions again
        // with the real year.
        QLabel* caption = Panel(this, Caption(r, 0), Qt::AlignLeft);
        caption->setObjectName(u"Panel%1"_s.arg(++captionNo));
        // Headings are added as well, so that FCaptions[i] belongs to kRows[i] throughout.
        FCaptions.push_back(caption);
        caption->setWordWrap(true);
        if (!r.ValueName) {
            // A heading spans both columns and gets no amount label.
            grid->addWidget(caption, row++, 0, 1, 2);
            continue;
        }
        QLabel* amount = Panel(this, QString(), Qt::AlignRight);
        amount->setObjectName(QString::fromLatin1(r.ValueName));
        amount->setMinimumWidth(110);
        // Stores the label in the window's own field named by the row, through which
        // UpdateControls finds it later.
        this->*r.Panel = amount;
        grid->addWidget(caption, row, 0);
        // Only this call moves to the next row, so the caption and its amount share one.
        grid->addWidget(amount, row++, 1);
    }
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout;
    AddPrintoutButtons(this, *bottom, u"Drukuj..."_s, {BPrinter, BPreview, BPrint, BPdf});
    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    bottom->addStretch(1);
    bottom->addWidget(BClose);
    layout->addLayout(bottom);
    resize(528, 454);

    // The pointers are copied into the array, so it can be built only after AddPrintoutButtons has
    // set the buttons.
    const std::pair<QPushButton*, std::function<void()>> actions[] = {
        {BPrinter, [this] { PrinterSetup(); }},
        {BPreview, [this] { Preview(false, false); }},
        {BPrint, [this] { Print(false, false); }},
        {BPdf, [this] { SaveAsPDF(false, false, false, false, false); }},
    };
    // The array ends with the constructor, so each lambda keeps its own copy of the action.
    // RunShowingFailures wraps the call, because an exception must not leave a Qt slot.
    for (const auto& [b, act] : actions)
        connect(b, &QPushButton::clicked, this,
                [this, act = act] { RunShowingFailures(Ui(), act); });
    connect(BClose, &QPushButton::clicked, this, [this] { done(1); });
}

void TBookSummaryWnd::UpdateControls(int mode)
{
    TObjectBaseWnd::UpdateControls(mode);
    // Gives null both when there is no object and when it is of another type. FSummary then
    // becomes null too, and the labels keep their last texts.
    const auto* summary = dynamic_cast<const TBookSummary*>(Object);
    FSummary = summary;
    if (!summary)
        return;
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        SetIndentedText(*FCaptions[i], Caption(kRows[i], int(summary->Year.GetValue())));
    // Headings have no panel and are passed over. The space added at the end keeps the
    // right-aligned digits off the frame.
    for (const SummaryRow& r : kRows)
        if (r.Panel)
            (this->*r.Panel)
                ->setText(CurrencyToText((summary->*r.Amount).GetValue(), 2, true, false) + u' ');
}

bool TBookSummaryWnd::SaveObject(bool)
{
    return true;
}

bool TBookSummaryWnd::WriteControls(bool)
{
    return true;
}

void TBookSummaryWnd::MakePrintScript(TStringList& script)
{
    TBookSummaryScript printout;
    printout.LoadLayoutParams(Settings());
    // The printout reads the same summary the labels show, so paper and window agree.
    printout.FSummary = FSummary;
    printout.MakeInto(script);
}
