/*
 * Builds a window with one row per identifier and checks the number typed in it. The row's button,
 * or Enter in its edit, leads to ShowResult, which runs the check and writes the verdict in green
 * or red. CheckRow does the work for all three kinds: it takes the digits from the text, puts them
 * back in the edit and tests them. A change of the text clears that row's verdict.
 */
#include "CLV300VAR26_VF.h"

#include "CalcProgram.h"
#include "NamedControls.h"
#include "TextTrim.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TCLV300VAR26_VF::TCLV300VAR26_VF(CalcEnvironment& environment, QWidget* parent)
    : CalcMainWindow(environment, CalcIdOf(cvtIdentifiers), parent)
{
    setObjectName(u"CLV300VAR26_VF"_s);
    struct Names
    {
        TIdentifierKind Kind;
        const char16_t* Caption;
        const char16_t* Code;
    };
    // The order is fixed: CheckNIP, CheckREGON and CheckPESEL use rows 0, 1 and 2 by index.
    const Names names[3] = {{TIdentifierKind::Nip, u"NIP:", u"NIP"},
                            {TIdentifierKind::Regon, u"REGON:", u"REGON"},
                            {TIdentifierKind::Pesel, u"PESEL:", u"PESEL"}};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        Row& row = FRows[i];
        const QString code = QString::fromUtf16(names[i].Code);
        row.Kind = names[i].Kind;
        auto* caption = new QLabel(QString::fromUtf16(names[i].Caption), this);
        row.Edit = NamedEdit(this, u'E' + code);
        caption->setBuddy(row.Edit);
        row.Check = new QPushButton(u"Sprawdź"_s, this);
        row.Check->setObjectName(u'B' + code);
        row.Result = new QLabel(this);
        row.Result->setObjectName(u'L' + code);
        QFont bold = row.Result->font();
        bold.setBold(true);
        row.Result->setFont(bold);
        grid->addWidget(caption, i * 3, 0, 1, 2);
        grid->addWidget(row.Edit, i * 3 + 1, 0);
        grid->addWidget(row.Check, i * 3 + 1, 1);
        grid->addWidget(row.Result, i * 3 + 2, 0, 1, 2);
        // Capturing row by reference works because FRows is a member and lives as long as the
        // window that receives the signal.
        connect(row.Edit, &QLineEdit::textChanged, this, [this, &row] {
            row.Result->clear();
            UpdateControls();
        });
        // Enter in the edit checks, as its button does (and only while that is enabled).
        connect(row.Edit, &QLineEdit::returnPressed, this, [&row] {
            if (row.Check->isEnabled())
                row.Check->click();
        });
        connect(row.Check, &QPushButton::clicked, this, [this, &row] { ShowResult(row); });
    }
    auto* bevel = new QFrame(this);
    bevel->setObjectName(u"Bevel1"_s);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(bevel);
    AddCommonControls(layout, u"BInfo"_s, u"BClose"_s);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(320);
    UpdateControls();
}

void TCLV300VAR26_VF::showEvent(QShowEvent* event)
{
    CalcMainWindow::showEvent(event);
    UpdateControls();
}

void TCLV300VAR26_VF::UpdateControls()
{
    // Text that is blank after TrimControls leaves the button disabled, which also stops Enter.
    for (Row& row : FRows)
        row.Check->setEnabled(!TrimControls(row.Edit->text()).isEmpty());
}

bool TCLV300VAR26_VF::CheckRow(Row& row)
{
    const std::optional<QString> digits = IdentifierDigits(row.Kind, row.Edit->text());
    if (!digits)
        return false; // the edit keeps what the user typed
    // A changed text fires textChanged, which clears the verdict, so the caller must write the new
    // one after this.
    row.Edit->setText(*digits);
    return IsValidIdentifier(row.Kind, *digits);
}

bool TCLV300VAR26_VF::CheckNIP()
{
    return CheckRow(FRows[0]);
}

bool TCLV300VAR26_VF::CheckREGON()
{
    return CheckRow(FRows[1]);
}

bool TCLV300VAR26_VF::CheckPESEL()
{
    return CheckRow(FRows[2]);
}

void TCLV300VAR26_VF::ShowResult(Row& row)
{
    // Goes through the virtual checks rather than straight to CheckRow, so an override takes
    // effect here too.
    const bool valid = row.Kind == TIdentifierKind::Nip     ? CheckNIP()
                       : row.Kind == TIdentifierKind::Regon ? CheckREGON()
                                                            : CheckPESEL();
    QPalette palette = row.Result->palette();
    palette.setColor(QPalette::WindowText, valid ? QColor(0, 128, 0) : QColor(128, 0, 0));
    row.Result->setPalette(palette);
    row.Result->setText(valid ? u"Numer jest poprawny"_s : u"Numer jest nieprawidłowy"_s);
}
