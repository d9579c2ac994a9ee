#pragma once

struct TChangeNotice;

namespace Lgdataspace {
class TBook;
} // namespace Lgdataspace

// How a committed change stands to the book a window holds.
enum class BookNoticeMatch
{
    Elsewhere, // nothing of the book
    Shown,     // the book's objects as the window holds them already: its own store
    Stale      // the book changed under the window: what it holds must be read again
};

// Looks only at the book itself, its months and the entries of the months named in the notice;
// a change to an entry's VAT record or contractor alone is not seen.
BookNoticeMatch MatchBookNotice(const Lgdataspace::TBook& book, const TChangeNotice& notice);
