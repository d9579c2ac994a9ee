/*
 * Builds the two-tab options window of the CSV report and turns its controls into export choices.
 * The constructor moves the base class's Page layout into the first tab, puts the CSV settings
 * into the second and hands the tab widget to FinishLayout. The getters read the widgets at the
 * time of the call, and Choices adds their values to what the base class has collected.
 */
#include "CsvReportWnd.h"

#include "CharsetFrame.h"
#include "DateFormatFrame.h"
#include "ExportOptions.h"
#include "NamedControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The null title label keeps the base class from building a title group, while the extension makes
// it build the file group.
constexpr ExportWindowKind kCsvReport{
    u"Raport CSV", nullptr, u"csv", u"Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*", nullptr};

// Radio buttons with the same parent exclude each other, so the caller must pass one parent for a
// whole set.
QRadioButton* Radio(QWidget* parent, const QString& name, const QString& text)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    return radio;
}

} // namespace

TCsvReportWnd::TCsvReportWnd(UiServices& ui, QWidget* parent)
    : TCsvReportBaseWnd(ui, kCsvReport, parent)
{
    setObjectName(u"CsvReportWnd"_s);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);
    auto* report = new QWidget;
    // Page has no owner until this call; the widgets already placed in it move to the tab along
    // with it.
    report->setLayout(Page);
    PageControl->addTab(report, u"Raport"_s);

    auto* csv = new QWidget;
    auto* separators = new QGroupBox(u"Separator pól:"_s, csv);
    RBComma = Radio(separators, u"RBComma"_s, u"Przecinek"_s);
    RBComma->setChecked(true);
    RBSemicolon = Radio(separators, u"RBSemicolon"_s, u"Średnik"_s);
    RBTabulator = Radio(separators, u"RBTabulator"_s, u"Tabulator"_s);
    RBOther = Radio(separators, u"RBOther"_s, u"Inny:"_s);
    EOther = NamedEdit(separators, u"EOther"_s);
    EOther->setText(u","_s);
    auto* separatorLayout = new QVBoxLayout(separators);
    for (QWidget* w :
         std::initializer_list<QWidget*>{RBComma, RBSemicolon, RBTabulator, RBOther, EOther})
        separatorLayout->addWidget(w);
    CBDecimalSeparator = new QComboBox(csv);
    CBDecimalSeparator->setObjectName(u"CBDecimalSeparator"_s);
    CBDecimalSeparator->addItems({u"przecinek"_s, u"kropka"_s});
    // Entry 0 is the comma, and GetDecimalSeparator relies on that order.
    CBDecimalSeparator->setCurrentIndex(0);
    DateFormatFrame = new TDateFormatFrame(csv);
    DateFormatFrame->setObjectName(u"DateFormatFrame"_s);
    CharsetFrame = new TCharsetFrame(csv);
    CharsetFrame->setObjectName(u"CharsetFrame"_s);
    CBIncludeHeadingRow = new QCheckBox(u"Dołącz wiersz nagłówkowy"_s, csv);
    CBIncludeHeadingRow->setObjectName(u"CBIncludeHeadingRow"_s);
    auto* form = new QFormLayout;
    form->addRow(u"Separator dziesiętny:"_s, CBDecimalSeparator);
    form->addRow(u"Format daty:"_s, DateFormatFrame);
    form->addRow(u"Kodowanie:"_s, CharsetFrame);
    auto* csvLayout = new QVBoxLayout(csv);
    csvLayout->addWidget(separators);
    csvLayout->addLayout(form);
    csvLayout->addWidget(CBIncludeHeadingRow);
    csvLayout->addStretch();
    PageControl->addTab(csv, u"CSV"_s);
    // clicked is not emitted by setChecked, so only a real choice of this button moves the focus.
    connect(RBOther, &QRadioButton::clicked, EOther, [this] { EOther->setFocus(); });
    FinishLayout(PageControl);
}

char TCsvReportWnd::GetFieldSeparator() const
{
    if (RBTabulator->isChecked())
        return '\t';
    if (RBSemicolon->isChecked())
        return ';';
    if (RBComma->isChecked())
        return ',';
    // Only the "Inny" button is left here; a text of "|x" gives '|', and an empty one gives ','.
    return OtherFieldSeparator(EOther->text());
}

char TCsvReportWnd::GetDecimalSeparator() const
{
    return CBDecimalSeparator->currentIndex() == 0 ? ',' : '.';
}

QByteArray TCsvReportWnd::GetDateFormat() const
{
    return DateFormatFrame->GetDateFormat();
}

int TCsvReportWnd::GetCharset() const
{
    return CharsetFrame->GetCharset();
}

bool TCsvReportWnd::GetIncludeHeadingRow() const
{
    return CBIncludeHeadingRow->isChecked();
}

void TCsvReportWnd::showEvent(QShowEvent* event)
{
    TCsvReportBaseWnd::showEvent(event);
    // A window shown again opens on the report tab, whichever tab was left open.
    PageControl->setCurrentIndex(0);
}

ListExportChoices TCsvReportWnd::Choices() const
{
    // Range, columns and file name come from the base class; the lines below fill in only the CSV
    // settings.
    ListExportChoices choices = TCsvReportBaseWnd::Choices();
    choices.IncludeHeadingRow = GetIncludeHeadingRow();
    choices.FieldSeparator = GetFieldSeparator();
    choices.DecimalSeparator = GetDecimalSeparator();
    choices.DateFormat = QString::fromLatin1(GetDateFormat());
    choices.Charset = std::uint32_t(GetCharset());
    return choices;
}
