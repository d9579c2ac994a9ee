/*
 * Builds the dialogs that save a book as CSV, HTML or XLS on top of a common file dialog. SetUp
 * gives each one its name, title, extension and filter and an empty path, which is all that HTML
 * and XLS need. The CSV dialog adds controls for separators, date format, encoding and heading
 * row; its getters translate them into plain values, and ReadCsvOptions collects those for the
 * export.
 */
#include "SaveBookWnds.h"

#include "CharsetFrame.h"
#include "DateFormatFrame.h"
#include "ExportOptions.h"
#include "ExportValueText.h"
#include "NamedControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The filter alternates a visible text with its file pattern, separated by bars.
void SetUp(TSaveFileWnd& wnd, const QString& name, const QString& caption, const QString& ext,
           const QString& filter)
{
    wnd.setObjectName(name);
    wnd.setWindowTitle(caption);
    wnd.DefaultExt = ext;
    wnd.Filter = filter;
    wnd.SetPath({});
}

} // namespace

TSaveCsvBookWnd::TSaveCsvBookWnd(UiServices& ui, QWidget* parent) : TSaveFileWnd(ui, parent)
{
    SetUp(*this, u"SaveCsvBookWnd"_s, u"Zapisz jako CSV"_s, u"csv"_s,
          u"Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*"_s);
    // The size is fixed because every control sits at absolute coordinates; an added row means
    // moving everything below it and enlarging the window.
    setFixedSize(346, 290);
    Label1 = Named(new QLabel(u"Plik docelowy:"_s, this), u"Label1"_s);
    Label1->setGeometry(8, 8, 330, 16);
    // The path field and its button belong to the base class and are only repositioned here, as
    // are the check box, line and buttons at the end.
    EPath->setGeometry(8, 26, 304, 22);
    SBPath->setGeometry(316, 26, 22, 22);

    LSeparator = Named(new QLabel(u"Separator kolumn (pól):"_s, this), u"LSeparator"_s);
    LSeparator->setGeometry(8, 56, 330, 16);
    RBTabulator = Named(new QRadioButton(u"Tabulator"_s, this), u"RBTabulator"_s);
    RBTabulator->setGeometry(8, 74, 80, 22);
    RBSemicolon = Named(new QRadioButton(u"Średnik"_s, this), u"RBSemicolon"_s);
    RBSemicolon->setGeometry(90, 74, 74, 22);
    RBComma = Named(new QRadioButton(u"Przecinek"_s, this), u"RBComma"_s);
    RBComma->setGeometry(166, 74, 84, 22);
    RBOther = Named(new QRadioButton(u"Inny:"_s, this), u"RBOther"_s);
    RBOther->setGeometry(252, 74, 54, 22);
    EOther = NamedEdit(this, u"EOther"_s, 1);
    EOther->setText(u","_s);
    EOther->setAlignment(Qt::AlignCenter);
    EOther->setGeometry(308, 74, 30, 22);
    // Makes the four choices exclusive among themselves, whatever other radio buttons the window
    // may hold.
    SeparatorGroup = new QButtonGroup(this);
    for (QRadioButton* button : {RBTabulator, RBSemicolon, RBComma, RBOther})
        SeparatorGroup->addButton(button);
    RBComma->setChecked(true);

    const auto row = [this](int y, const QString& label, const QString& name, QWidget* field) {
        // A label is 16 high and a field 22, so (22 - 16) / 2 = 3 centres the label: the row at
        // 104 has its label at 107.
        Named(new QLabel(label, this), name)->setGeometry(8, y + 3, 140, 16);
        field->setGeometry(150, y, 188, 22);
    };
    CBDecimalSeparator = Named(new QComboBox(this), u"CBDecimalSeparator"_s);
    // The order matters: GetDecimalSeparator reads index 0 as the comma and anything else as the
    // point.
    CBDecimalSeparator->addItems({u"przecinek"_s, u"kropka"_s});
    CBDecimalSeparator->setCurrentIndex(0);
    row(104, u"Separator dziesiętny:"_s, u"LDecimalSeparator"_s, CBDecimalSeparator);
    DateFormatFrame = Named(new TDateFormatFrame(this), u"DateFormatFrame"_s);
    row(132, u"Format daty:"_s, u"LDateFormat"_s, DateFormatFrame);
    CharsetFrame = Named(new TCharsetFrame(this), u"CharsetFrame"_s);
    row(160, u"Kodowanie:"_s, u"LCharset"_s, CharsetFrame);
    CBIncludeHeadingRow =
        Named(new QCheckBox(u"Dołącz wiersz nagłówkowy"_s, this), u"CBIncludeHeadingRow"_s);
    CBIncludeHeadingRow->setGeometry(8, 190, 330, 20);

    CBOpen->setGeometry(8, 214, 330, 20);
    Bevel1->setGeometry(8, 244, 330, 2);
    BSave->setGeometry(172, 256, 80, 24);
    BCancel->setGeometry(258, 256, 80, 24);
    // Leads the keyboard from the path button to the separators, since the base class controls
    // placed further down exist before the radio buttons.
    setTabOrder(SBPath, RBTabulator);
    // Uses clicked, which setChecked does not emit, so the focus moves only when the button is
    // actually pressed.
    connect(RBOther, &QRadioButton::clicked, this, &TSaveCsvBookWnd::RBOtherClick);
}

char TSaveCsvBookWnd::GetFieldSeparator() const
{
    if (RBTabulator->isChecked())
        return '\t';
    if (RBSemicolon->isChecked())
        return ';';
    if (RBComma->isChecked())
        return ',';
    // Reached when none of the three fixed choices is checked; OtherFieldSeparator then turns the
    // typed text into one character.
    return OtherFieldSeparator(EOther->text());
}

char TSaveCsvBookWnd::GetDecimalSeparator() const
{
    return CBDecimalSeparator->currentIndex() == 0 ? ',' : '.';
}

QString TSaveCsvBookWnd::GetDateFormat() const
{
    return QString::fromUtf8(DateFormatFrame->GetDateFormat());
}

int TSaveCsvBookWnd::GetCharset() const
{
    return CharsetFrame->GetCharset();
}

bool TSaveCsvBookWnd::GetIncludeHeadingRow() const
{
    return CBIncludeHeadingRow->isChecked();
}

// Overwrites just these five members, so whatever else the caller has put into options stays.
void TSaveCsvBookWnd::ReadCsvOptions(CsvExportOptions& options) const
{
    // The getters return a single char, and fromLatin1 maps its byte value directly to the
    // character of the same code.
    options.FieldSeparator = QChar::fromLatin1(GetFieldSeparator());
    options.DecimalSeparator = QChar::fromLatin1(GetDecimalSeparator());
    options.DateFormat = GetDateFormat();
    // Narrowed to eight bits, so the frame's charset number has to lie within 0 to 255 to arrive
    // unchanged.
    options.Charset = std::uint8_t(GetCharset());
    options.IncludeHeadingRow = GetIncludeHeadingRow();
}

void TSaveCsvBookWnd::RBOtherClick()
{
    EOther->setFocus();
}

TSaveHtmlBookWnd::TSaveHtmlBookWnd(UiServices& ui, QWidget* parent) : TSaveFileWnd(ui, parent)
{
    SetUp(*this, u"SaveHtmlBookWnd"_s, u"Zapisz jako HTML"_s, u"html"_s,
          u"Dokumenty HTML (*.html)|*.html|Wszystkie pliki (*.*)|*.*"_s);
}

// The xls extension stands for the XML form of a workbook here, as the filter text tells the user.
TSaveXlsBookWnd::TSaveXlsBookWnd(UiServices& ui, QWidget* parent) : TSaveFileWnd(ui, parent)
{
    SetUp(*this, u"SaveXlsBookWnd"_s, u"Zapisz jako XLS"_s, u"xls"_s,
          u"Excel 2003 XML (*.xls)|*.xls|Wszystkie pliki (*.*)|*.*"_s);
}
