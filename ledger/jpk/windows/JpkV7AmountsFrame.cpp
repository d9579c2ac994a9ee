/*
 * Lays out a page of amounts as a grid from a table of rows and moves values between its edits and
 * the declaration. The constructor drops rows of other schema versions and records an edit for
 * each position left. Loading, storing and lookup then work from that record alone, in row order.
 * Derived totals are shown but not stored from here.
 */
#include "JpkV7AmountsFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

using namespace Qt::StringLiterals;

JpkV7AmountsFrame::JpkV7AmountsFrame(JpkV7Schema schema, std::span<const JpkV7AmountRow> rows,
                                     const Columns& columns, QWidget* parent)
    : JpkV7PageFrame(schema, parent)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setColumnStretch(0, 1);
    Rows->addLayout(grid);
    Rows->addStretch(1);
    int line = 0;
    bool columnsShown = false;
    for (const JpkV7AmountRow& row : rows) {
        if (!JpkV7PageHas(row.Versions, schema))
            continue;
        const QString caption = QString::fromUtf16(row.Caption);
        if (row.Heading) {
            grid->addWidget(NewLabel(caption, true), line++, 0, 1, 3);
            continue;
        }
        // The column titles go just above the first shown row that has a base position. With the
        // input tax rows that is P_40, so they stand below the P_39 row and the second heading,
        // not at the top.
        if (row.Base && !columnsShown) {
            for (const auto& [column, text] : {std::pair{1, columns.Base}, {2, columns.Tax}}) {
                QLabel* label = NewLabel(text, true);
                label->setAlignment(Qt::AlignCenter);
                grid->addWidget(label, line, column);
            }
            ++line;
            columnsShown = true;
        }
        grid->addWidget(NewLabel(caption, row.Derived), line, 0);
        for (const auto& [column, position] : {std::pair{1, row.Base}, {2, row.Tax}}) {
            if (!position)
                continue;
            // Of a row with both, the column tells which of the two.
            const QString& part = column == 1 ? columns.Base : columns.Tax;
            QLineEdit* edit =
                NewAmountEdit(position, row.Derived,
                              row.Base && row.Tax ? u"%1 – %2"_s.arg(caption, part) : caption);
            grid->addWidget(edit, line, column, Qt::AlignTop);
            // The position's pointer is kept, not its text, so the row strings must outlive the
            // frame, as literals do.
            FFields.push_back({position, edit, row.Derived});
            if (!row.Derived)
                connect(edit, &QLineEdit::textChanged, this, [this] { ValuesChanged(); });
        }
        ++line;
    }
}

void JpkV7AmountsFrame::LoadValues(bool includeFocused)
{
    if (!HasDeclaration())
        return;
    const JpkV7LoadingScope loading(*this);
    // Derived totals are refreshed whatever the focus, since Keeps is asked only about the
    // editable boxes.
    for (const Field& field : FFields)
        if (field.Derived || !Keeps(field.Edit, includeFocused))
            ShowAmount(field.Edit, field.Position);
}

void JpkV7AmountsFrame::StoreValues()
{
    if (!HasDeclaration())
        return;
    for (const Field& field : FFields)
        if (!field.Derived)
            StoreAmount(field.Edit, field.Position);
}

QLineEdit* JpkV7AmountsFrame::Edit(const char* position) const
{
    // Compares the text, not the pointer, so a caller's own literal finds the edit.
    for (const Field& field : FFields)
        if (std::strcmp(field.Position, position) == 0)
            return field.Edit;
    return nullptr;
}
