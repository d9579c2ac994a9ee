#pragma once

#include "JpkV7DeclarationPages.h"
#include "JpkV7PageFrame.h"

#include <span>
#include <vector>

// A page of amounts only (output tax, input tax): one row per position pair of the version, the
// derived totals read-only.
class JpkV7AmountsFrame : public JpkV7PageFrame
{
public:
    struct Columns
    {
        QString Base;
        QString Tax;
    };
    JpkV7AmountsFrame(JpkV7Schema schema, std::span<const JpkV7AmountRow> rows,
                      const Columns& columns, QWidget* parent);

    void LoadValues(bool includeFocused) override;
    void StoreValues() override;
    // The edit of a position; null when the page has none.
    QLineEdit* Edit(const char* position) const;

private:
    struct Field
    {
        const char* Position;
        QLineEdit* Edit;
        bool Derived;
    };
    std::vector<Field> FFields; // in the order of the rows
};
