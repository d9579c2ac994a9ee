#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace Lgdataspace {
class TBook;
}

// The book settings of the "Księga" page as the page shows them: loaded from a book, written
// back to it, and which controls the book's state leaves editable.
struct BookSettingsValues
{
    static constexpr int kOpeningCount = 8; // columns 7, 8, 10, 11, 12, 13, 16 and the health base
    int Year = 0;
    int FirstMonth = 1;
    bool Continues = false;
    std::array<QString, kOpeningCount> Openings;
    QString InitialItemPos;
    bool VatTaxable = true;
};

struct BookSettingsEnabled
{
    bool Period = false;   // year, first month and the continuation choice
    bool Openings = false; // the opening values and the first position
};

BookSettingsValues LoadBookSettings(const Lgdataspace::TBook& book);
// Months before the first month become "not applicable"; the later ones stay as they are.
void SaveBookSettings(const BookSettingsValues& values, Lgdataspace::TBook& book);
BookSettingsEnabled BookSettingsEnabledFor(bool newBook, bool continues);
// Why the first entry number typed for a record that continues another cannot be stored (it is
// a whole number from 1 up: a negative one would be kept as a huge number); empty when it can,
// or when the record does not continue another.
QString InitialItemPosError(bool continues, const QString& text);
// The least a first entry number can be.
inline constexpr std::int32_t kFirstInitialItemPos = 1;
// The most a first entry number can be: the books count their entries in a signed 32-bit number.
inline constexpr std::int32_t kLastInitialItemPos = std::numeric_limits<std::int32_t>::max();
// The first entry number a text names (digits, groups split by spaces) when it is one from 1 to
// kLastInitialItemPos; nothing when it is not, never a number cut to fit.
std::optional<std::int32_t> InitialItemPosOf(const QString& text);
// The first entry number a settings page offers: the stored one when the field takes it, else
// the least it takes. A new lump-sum record, and a book kept from the year's start, store 0,
// which the field refuses once the user turns to continuing the record.
QString OfferedInitialItemPos(std::uint32_t stored);
