/*
 * Builds a page of VAT-7 amounts from the rows of a form and keeps its edits in step with the
 * declaration. The constructor makes the captions and edits and files each edit under its
 * position. Typing leads through EditChange to FollowEditChange, which stores the editable
 * amounts, shows the resulting figures and then tells the owner through FOnChange. FUpdating marks
 * the page's own writing, so that it does not start this path again. FDeclaration has to be set
 * before ShowValues or StoreValues is called directly.
 */
#include "Vat7AmountsFrame.h"

#include "InputGuard.h"
#include "NamedControls.h"
#include "Vat7Declarations.h"
#include "Vat7PageLogic.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

const char* PageName(Vat7Page page)
{
    switch (page) {
    case Vat7Page::OutputTax:
        return "OutputTaxFrame";
    case Vat7Page::InputTax:
        return "InputTaxFrame";
    case Vat7Page::PayableTax:
        return "PayableTaxFrame";
    case Vat7Page::Others:
        break;
    }
    return "OthersFrame";
}

QLabel* Heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The form is kept by reference and has to outlive the frame. Each editable position also needs an
// edit made from the page rows, because ShowValues and StoreValues look it up with at(), which
// throws for a missing one.
Vat7AmountsFrame::Vat7AmountsFrame(const Vat7Form& form, Vat7Page page, QWidget* parent)
    : QFrame(parent), FForm(form), FEditable(Vat7EditablePositions(form, page))
{
    setObjectName(
        u"Vat7%1%2"_s.arg(QString::fromUtf8(form.Name), QString::fromUtf8(PageName(page))));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(0, 1);
    int line = 0;
    // The oldest form keeps the tax base heading on its input page too; the later forms have the
    // net value there.
    const bool oldestInput = page == Vat7Page::InputTax && form.Version == Vat7Version::Oldest;
    const QString netHeading = page == Vat7Page::InputTax && !oldestInput
                                   ? u"Wartość netto w zł"_s
                                   : u"Podst. opodatkowania"_s;
    const QString taxHeading =
        page == Vat7Page::OutputTax ? u"Podatek należny"_s : u"Podatek naliczony"_s;
    if (page != Vat7Page::PayableTax) {
        grid->addWidget(Heading(netHeading, this), line, 1);
        grid->addWidget(Heading(taxHeading, this), line, 2);
        ++line;
    }
    for (const Vat7PageRow& row : Vat7PageRows(form, page)) {
        auto* caption = new QLabel(row.Caption, this);
        caption->setWordWrap(true);
        caption->setContentsMargins(row.Indented ? 19 : 0, 0, 0, 0);
        if (row.Bold) {
            QFont font = caption->font();
            font.setBold(true);
            caption->setFont(font);
        }
        grid->addWidget(caption, line, 0);
        for (const int position : {row.NetPosition, row.TaxPosition}) {
            // Position 0 means that the row has no box in this column.
            if (!position)
                continue;
            // Whole złoty, corrections below zero included: a fraction is refused, never rounded.
            QLineEdit* edit = NamedNumberEdit(this, u"EFld%1"_s.arg(position), 0, true);
            // At most what the form's box holds, and no more than the boxes of what it adds up
            // to hold.
            if (!row.Computed)
                GuardNumber(*edit, 0, true, {}, double(Vat7BoxMostZloty()),
                            [this, position](const QString& text) {
                                // The declaration is looked up at each check, as it is set after
                                // the page is built; until then there is no total to check
                                // against.
                                return FDeclaration
                                           ? Vat7TotalsRefusal(*FDeclaration, position, text)
                                           : QString();
                            });
            edit->setFixedWidth(110);
            edit->setToolTip(u"poz. %1"_s.arg(position));
            // Named by its row, the column where the row has two, and its position.
            const bool both = row.NetPosition && row.TaxPosition;
            // With two boxes the caption is joined with the column heading, as in "caption –
            // Podatek naliczony"; with one box it stands alone, and a blank caption gives way to
            // the heading.
            const QString part = position == row.NetPosition ? netHeading : taxHeading;
            const QString named = row.Caption.trimmed().isEmpty() ? part
                                  : both ? u"%1 – %2"_s.arg(row.Caption.trimmed(), part)
                                         : row.Caption.trimmed();
            TInputGuard::Of(*edit)->Caption = u"%1 (poz. %2)"_s.arg(named).arg(position);
            if (row.Computed) {
                edit->setReadOnly(true);
                QFont font = edit->font();
                font.setBold(true);
                edit->setFont(font);
                edit->setBackgroundRole(QPalette::Button);
                edit->setAutoFillBackground(true);
                // Computed edits get no change handler; ShowValues fills them.
                FComputed.push_back(position);
            } else {
                connect(edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
            }
            FEdits[position] = edit;
            // A single amount keeps its own column too, net in 1 and tax in 2, so it stays under
            // its heading.
            const bool net = position == row.NetPosition;
            grid->addWidget(edit, line, net ? 1 : 2);
        }
        ++line;
    }
    // The empty line below the last row takes the spare height and keeps the rows together at the
    // top.
    grid->setRowStretch(line, 1);
}

QLineEdit* Vat7AmountsFrame::Edit(int position) const
{
    const auto it = FEdits.find(position);
    return it == FEdits.end() ? nullptr : it->second;
}

void Vat7AmountsFrame::ShowValues(bool all)
{
    FUpdating = true;
    // The guard lowers the flag on every way out, an exception included; left raised, it would
    // make FollowEditChange ignore all later typing.
    const auto guard = qScopeGuard([this] { FUpdating = false; });
    for (const int position : FEditable) {
        QLineEdit* edit = FEdits.at(position);
        // Setting the text would move the cursor of the edit in use and wipe a refused text before
        // it can be corrected.
        const bool refused = !TInputGuard::Of(*edit)->Refusal().isEmpty();
        if (all || !(edit->hasFocus() || refused))
            edit->setText(Vat7PositionText(*FDeclaration, position));
    }
    for (const int position : FComputed)
        FEdits.at(position)->setText(Vat7PositionText(*FDeclaration, position));
}

void Vat7AmountsFrame::StoreValues()
{
    for (const int position : FEditable)
        StoreVat7Position(*FDeclaration, position, TakenText(GuardOf(*FEdits.at(position))));
}

void Vat7AmountsFrame::FollowEditChange()
{
    // The setText calls in ShowValues raise textChanged as well; without this check they would
    // store the page while it is half refreshed.
    if (FUpdating || !FDeclaration)
        return;
    // Stored at each change, the figures follow it: a refused text leaves its last value.
    StoreValues();
    ShowValues(false);
    if (FOnChange)
        FOnChange(this);
}
