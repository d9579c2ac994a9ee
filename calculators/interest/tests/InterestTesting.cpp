/*
 * Drives an interest window through its widgets, found by object name, and reads the results back
 * as text for a test to compare. Dates, amount and other fields go in first, then Calc, and only
 * then do the total, rows and printout belong to that input.
 */
#include "InterestTesting.h"

#include "CalendarWnd.h"
#include "InterestRates.h"
#include "PrintResultsFrm.h"
#include "WindowsTestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Turns no-break and narrow no-break spaces into ordinary ones, so expected text can be typed with
// plain blanks.
QString Plain(QString text)
{
    return text.replace(QChar(0xA0), u' ').replace(QChar(0x202F), u' ');
}

} // namespace

InterestWindowDriver::InterestWindowDriver(TestCalcEnvironment& env, InterestCalcWnd& window,
                                           std::initializer_list<std::uint8_t> kinds)
    : FEnv(env), FWindow(window)
{
    for (std::uint8_t kind : kinds)
        Vartaxcalc::RestoreDefaultRatesTable(kind);
}

void InterestWindowDriver::Pick(const char16_t* button, const QDate& day)
{
    // Queued before the click, since click() runs the button's handlers before it returns; 1 is
    // QDialog::Accepted.
    FEnv.Ui.AnswerModal([day](QDialog& dialog) {
        static_cast<TCalendarWnd&>(dialog).SetDate(ValueOfDate(day));
        return 1;
    });
    Get<QAbstractButton>(QString::fromUtf16(button))->click();
}

void InterestWindowDriver::PickFirstDay(const QDate& day)
{
    Pick(u"BFirstDay", day);
}

void InterestWindowDriver::PickLastDay(const QDate& day)
{
    Pick(u"BLastDay", day);
}

void InterestWindowDriver::SetAmount(const QString& text)
{
    TypeInto(u"EAmount"_s, text);
}

void InterestWindowDriver::TypeInto(const QString& field, const QString& text)
{
    TypeOver(*Get<QLineEdit>(field), text);
}

void InterestWindowDriver::Calc()
{
    // A disabled button ignores click(), which leaves the earlier results standing.
    Get<QPushButton>(u"BCalc"_s)->click();
}

bool InterestWindowDriver::Printable() const
{
    return Get<QPushButton>(u"BPrint"_s)->isEnabled();
}

QString InterestWindowDriver::Total() const
{
    return Plain(Get<QLabel>(u"PInterestDue"_s)->text());
}

QStringList InterestWindowDriver::Rows() const
{
    QStringList rows;
    auto* list = Get<QTreeWidget>(u"ListView"_s);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        // An empty cell keeps its place, so a row always has four separators.
        for (int column = 0; column < 5; ++column)
            cells << Plain(list->topLevelItem(i)->text(column));
        rows << cells.join(u" | "_s);
    }
    return rows;
}

QString InterestWindowDriver::Printout() const
{
    // No-break spaces stay as they are here, unlike in PrintedText.
    return QString::fromUtf8(FWindow.PrintResultsFrame()->Document().join('\n'));
}

QString InterestWindowDriver::PrintedText(const QString& pdfName) const
{
    return Plain(RenderToPdfText(FWindow.PrintResultsFrame()->Document(), pdfName));
}
