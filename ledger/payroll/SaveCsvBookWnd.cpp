/*
 * Extends the save-file window with the choices a CSV export needs and answers them through
 * getters that read the controls directly. The constructor makes the inherited window taller,
 * moves its bottom controls down and lays the options out in the gap. No choice is copied into a
 * field, so a getter reflects what the controls show at the time of the call. Two free functions
 * set up a plain save-file window for HTML and XLS instead.
 */
#include "SaveCsvBookWnd.h"

#include "CharsetFrame.h"
#include "DateFormatFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kExtraHeight = 250;

} // namespace

TSaveCsvBookWnd::TSaveCsvBookWnd(UiServices& ui, QWidget* parent) : TSaveFileWnd(ui, parent)
{
    setObjectName(u"SaveCsvBookWnd"_s);
    setWindowTitle(u"Zapisz jako CSV"_s);
    DefaultExt = u"csv"_s;
    Filter = u"Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*"_s;
    // The window grows by the same 250 pixels as the bottom controls move below, so their distance
    // from the lower edge stays the same. A taller set of options needs a larger kExtraHeight.
    setFixedSize(width(), height() + kExtraHeight);
    // The options go between the open-after-saving box and the buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{Bevel1, BSave, BCancel})
        w->move(w->x(), w->y() + kExtraHeight);

    auto* separators = new QGroupBox(u"Separator pól:"_s, this);
    separators->setObjectName(u"GBFieldSeparator"_s);
    separators->setGeometry(8, 62, 160, 130);
    RBTab = new QRadioButton(u"Tabulator"_s, separators);
    RBSemicolon = new QRadioButton(u"Średnik"_s, separators);
    RBComma = new QRadioButton(u"Przecinek"_s, separators);
    RBOther = new QRadioButton(u"Inny:"_s, separators);
    EOther = new QLineEdit(separators);
    EOther->setObjectName(u"EOther"_s);
    // One character at most, so GetFieldSeparator can take the first one as the whole entry.
    EOther->setMaxLength(1);
    RBComma->setChecked(true);
    auto* other = new QHBoxLayout;
    other->addWidget(RBOther);
    other->addWidget(EOther);
    auto* sepLayout = new QVBoxLayout(separators);
    sepLayout->addWidget(RBTab);
    sepLayout->addWidget(RBSemicolon);
    sepLayout->addWidget(RBComma);
    sepLayout->addLayout(other);

    auto* decimals = new QGroupBox(u"Separator dziesiętny:"_s, this);
    decimals->setObjectName(u"GBDecimalSeparator"_s);
    decimals->setGeometry(176, 62, 162, 70);
    RBDecimalComma = new QRadioButton(u"przecinek"_s, decimals);
    RBDecimalPoint = new QRadioButton(u"kropka"_s, decimals);
    RBDecimalComma->setChecked(true);
    auto* decLayout = new QVBoxLayout(decimals);
    decLayout->addWidget(RBDecimalComma);
    decLayout->addWidget(RBDecimalPoint);
    auto* fieldGroup = new QButtonGroup(this);
    for (QRadioButton* b : {RBTab, RBSemicolon, RBComma, RBOther})
        fieldGroup->addButton(b);

    // Placed by hand to line up with its neighbours: 136 + 56 = 192, the lower edge of the field
    // separator box (62 + 130). The character set follows at 198 and the heading box at 262.
    DateFormatFrame = new TDateFormatFrame(this);
    DateFormatFrame->setGeometry(176, 136, 162, 56);
    CharsetFrame = new TCharsetFrame(this);
    CharsetFrame->setGeometry(8, 198, 330, 56);
    CBHeadingRow = new QCheckBox(u"Dołącz wiersz nagłówkowy"_s, this);
    CBHeadingRow->setObjectName(u"CBHeadingRow"_s);
    CBHeadingRow->setGeometry(8, 262, 330, 20);
    CBHeadingRow->setChecked(true);
}

// The comma is both the default choice and the fallback: "Inny" with "|" typed in gives "|", while
// "Inny" with an empty edit gives a comma.
QChar TSaveCsvBookWnd::GetFieldSeparator() const
{
    if (RBTab->isChecked())
        return u'\t';
    if (RBSemicolon->isChecked())
        return u';';
    if (RBOther->isChecked() && !EOther->text().isEmpty())
        return EOther->text().at(0);
    return u',';
}

QChar TSaveCsvBookWnd::GetDecimalSeparator() const
{
    return RBDecimalPoint->isChecked() ? u'.' : u',';
}

QString TSaveCsvBookWnd::GetDateFormat() const
{
    // The format is converted as Latin-1 text, one byte to a character.
    return QString::fromLatin1(DateFormatFrame->GetDateFormat());
}

std::uint8_t TSaveCsvBookWnd::GetCharset() const
{
    // Narrowed to eight bits, so the frame's values have to stay within 0 to 255.
    return std::uint8_t(CharsetFrame->GetCharset());
}

bool TSaveCsvBookWnd::GetIncludeHeadingRow() const
{
    return CBHeadingRow->isChecked();
}

// Works on a window the caller has already made, replacing its name, title, default extension and
// filter; nothing is created here.
void SetupSaveHtmlBookWnd(TSaveFileWnd& window)
{
    window.setObjectName(u"SaveHtmlBookWnd"_s);
    window.setWindowTitle(u"Zapisz jako HTML"_s);
    window.DefaultExt = u"html"_s;
    window.Filter = u"Dokumenty HTML (*.html)|*.html|Wszystkie pliki (*.*)|*.*"_s;
}

void SetupSaveXlsBookWnd(TSaveFileWnd& window)
{
    window.setObjectName(u"SaveXlsBookWnd"_s);
    window.setWindowTitle(u"Zapisz jako XLS"_s);
    window.DefaultExt = u"xls"_s;
    // The filter describes the content as Excel 2003 XML, although the extension is xls.
    window.Filter = u"Excel 2003 XML (*.xls)|*.xls|Wszystkie pliki (*.*)|*.*"_s;
}
