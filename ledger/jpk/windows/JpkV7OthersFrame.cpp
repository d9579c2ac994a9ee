/*
 * Lays out the page from the flag table and a few fixed fields, and carries its state to and from
 * the declaration. A change in a control goes to ValuesChanged, and the base class then calls
 * StoreValues, recalculates and calls LoadValues. A flag has no value of its own here: a ticked
 * box means that its position is present, an unticked one that it is absent.
 */
#include "JpkV7OthersFrame.h"

#include "JpkV7DeclarationPages.h"
#include "JpkV7Registers.h"
#include "XsdElement.h"
#include "XsdValue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int kJustificationLength = 3500;

} // namespace

JpkV7OthersFrame::JpkV7OthersFrame(JpkV7Schema schema, QWidget* parent)
    : JpkV7PageFrame(schema, parent)
{
    Rows->addWidget(
        NewLabel(u"Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w:"_s));
    auto* inRow = new QHBoxLayout;
    Rows->addLayout(inRow);
    for (const JpkV7FlagRow& row : kJpkV7FlagRows) {
        // A flag the version lacks gets no box and no entry in FFlags, so loading and storing pass
        // over it and Flag answers null.
        if (!JpkV7PageHas(row.Versions, schema))
            continue;
        auto* box = new QCheckBox(QString::fromUtf16(row.Caption), Content);
        box->setObjectName(QString::fromLatin1(row.Control));
        if (row.InRow) {
            inRow->addWidget(box);
        } else {
            // The long captions wrap: a box without text beside a wrapping label.
            box->setText({});
            AddBoxWithCaption(box, QString::fromUtf16(row.Caption));
        }
        FFlags.push_back({row.Position, box});
        // clicked comes from the user's click, not from setChecked, so ticking the boxes in
        // LoadValues does not count as a change.
        connect(box, &QCheckBox::clicked, this, [this] { ValuesChanged(); });
    }
    inRow->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    Rows->addLayout(grid);
    int line = 0;
    for (auto [edit, position, caption] :
         {std::tuple{&EFld68, "P_68",
                     u"Wysokość korekty podstawy opodatkowania, o której mowa w art. 89a ust. 1 "
                     "ustawy"_s},
          std::tuple{&EFld69, "P_69",
                     u"Wysokość korekty podatku należnego, o której mowa w art. 89a ust. 1 "
                     "ustawy"_s}}) {
        // edit holds the address of the member, so the assignment below sets EFld68 or EFld69
        // itself.
        grid->addWidget(NewLabel(caption), line, 0);
        *edit = NewAmountEdit(position, false, caption);
        grid->addWidget(*edit, line++, 1, Qt::AlignTop);
        // Unlike a box's clicked, textChanged also comes when the program sets the text; the
        // Loading flag is what stops those.
        connect(*edit, &QLineEdit::textChanged, this, [this] { ValuesChanged(); });
    }
    Rows->addWidget(NewLabel(u"Uzasadnienie przyczyn złożenia korekty:"_s));
    MOrdzu = new QPlainTextEdit(Content);
    MOrdzu->setObjectName(u"MOrdzu"_s);
    MOrdzu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MOrdzu->setFixedHeight(90);
    Rows->addWidget(MOrdzu);
    connect(MOrdzu, &QPlainTextEdit::textChanged, this, [this] {
        // At most 3500 characters, as the position's type takes.
        if (MOrdzu->toPlainText().size() > kJustificationLength) {
            QTextCursor cursor = MOrdzu->textCursor();
            // Setting the cut text raises textChanged again, and that inner call, now within the
            // limit, runs ValuesChanged. The outer call therefore only puts the cursor at the end
            // and returns.
            MOrdzu->setPlainText(MOrdzu->toPlainText().left(kJustificationLength));
            cursor.movePosition(QTextCursor::End);
            MOrdzu->setTextCursor(cursor);
            return;
        }
        ValuesChanged();
    });

    Rows->addWidget(NewLabel(u"POUCZENIA"_s, true));
    QString pouczenia = QString::fromUtf16(kJpkV7PouczeniaStart);
    // The group passage belongs between the start and the end, so it has to be added before the
    // end is.
    if (schema == JpkV7Schema::V3)
        pouczenia += QString::fromUtf16(kJpkV7PouczeniaGroup);
    pouczenia += QString::fromUtf16(kJpkV7PouczeniaEnd);
    CBPouczenia = new QCheckBox(Content);
    CBPouczenia->setObjectName(u"CBPouczenia"_s);
    AddBoxWithCaption(CBPouczenia, pouczenia)->setObjectName(u"LPouczenia"_s);
    connect(CBPouczenia, &QCheckBox::clicked, this, [this] { ValuesChanged(); });
    Rows->addStretch(1);
}

QCheckBox* JpkV7OthersFrame::Flag(const char* position) const
{
    // Compares the characters, not the pointers, so a caller may pass its own literal.
    for (const FlagBox& f : FFlags)
        if (std::strcmp(f.Position, position) == 0)
            return f.Box;
    return nullptr;
}

void JpkV7OthersFrame::LoadValues(bool includeFocused)
{
    if (!HasDeclaration())
        return;
    // Without it, each text set below would store the page while it is only half loaded.
    const JpkV7LoadingScope loading(*this);
    JpkV7DeclarationData& declaration = Data();
    for (const FlagBox& f : FFlags)
        if (!Keeps(f.Box, includeFocused))
            f.Box->setChecked(!declaration.Position(f.Position)->Absent);
    for (const auto& [edit, position] : {std::pair{EFld68, "P_68"}, {EFld69, "P_69"}})
        if (!Keeps(edit, includeFocused))
            ShowAmount(edit, position);
    if (!Keeps(MOrdzu, includeFocused))
        MOrdzu->setPlainText(declaration.Position(u"P_ORDZU")->Value()->GetValue().GetAsString());
    if (!Keeps(CBPouczenia, includeFocused))
        CBPouczenia->setChecked(declaration.PouczeniaTicked());
}

void JpkV7OthersFrame::StoreValues()
{
    if (!HasDeclaration())
        return;
    JpkV7DeclarationData& declaration = Data();
    for (const FlagBox& f : FFlags)
        declaration.Position(f.Position)->Absent = !f.Box->isChecked();
    // Both amounts are stored before either is tested, because the test reads them back from the
    // declaration. A refused text thus counts with its last accepted value.
    StoreAmount(EFld68, "P_68");
    StoreAmount(EFld69, "P_69");
    const bool corrected =
        declaration.Amount(u"P_68") != Currency() || declaration.Amount(u"P_69") != Currency();
    // The two positions go together: 100 in P_68 and 0 in P_69 keeps both present, and only two
    // zeros make both absent.
    declaration.Position(u"P_68")->Absent = !corrected;
    declaration.Position(u"P_69")->Absent = !corrected;
    TXsdElement* ordzu = declaration.Position(u"P_ORDZU");
    // A justification of blanks alone counts as none and leaves the position absent.
    const QString justification = TrimJpkV7Text(MOrdzu->toPlainText());
    ordzu->Absent = justification.isEmpty();
    if (!justification.isEmpty())
        ordzu->Value()->SetText(justification);
    declaration.SetPouczenia(CBPouczenia->isChecked());
}
