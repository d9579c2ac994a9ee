#pragma once

class TBasicDataObject;
struct TChangeNotice;

// How a committed change stands to the book (or lump-sum record) a window holds.
enum class BookNoticeMatch
{
    Elsewhere, // nothing of the book
    Shown,     // the book's objects as the window holds them already: its own store
    Stale      // the book changed under the window: what it holds must be read again
};

// Looks only at the book itself, its months and the entries of the months named in the notice;
// a change to an entry's own parts alone (its VAT record, contractor, amounts) is not seen. A
// book of a class that is neither a book's nor a lump-sum record's matches nothing.
BookNoticeMatch MatchBookNotice(const TBasicDataObject& book, const TChangeNotice& notice);
