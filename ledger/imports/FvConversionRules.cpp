/*
 * Works out from plain values what the import window enables, shows and writes, and packs the
 * ticked document kinds into a bit set. Both functions depend on their arguments alone and touch
 * no widget.
 */
#include "FvConversionRules.h"

using namespace Qt::StringLiterals;

FvConversionControls FvConversionControlsFor(const FvConversionChoices& c)
{
    const bool book = c.Mode == 1;
    FvConversionControls s;
    s.BillwiseControls = c.Billwise;
    s.ServerSettings = !c.Billwise;
    s.General = c.SalesKinds;
    s.GeneralVat = c.SalesKinds && c.VatPayer;
    s.InternalAndRrBoxes = book;
    s.InternalAccount = c.Internal && book;
    s.InternalVat = c.Internal && c.VatPayer && book;
    s.RrAccount = c.Rr && book;
    s.RrVat = c.Rr && c.VatPayer && book;
    s.PitBookingMethod = c.BookIntoPit;
    s.BookIntoVat = c.VatPayer;
    s.InternalWew = book;
    // Needs a document kind and a target. VAT counts as a target only for a VAT payer, so a tick
    // left on the disabled box does not unlock the button.
    s.Next =
        (c.SalesKinds || c.Internal || c.Rr) && (c.BookIntoPit || (c.BookIntoVat && c.VatPayer));
    s.AccountsVisible = book;
    s.AccountLabel = book ? u"Domyślne konto księgi:"_s : u"Domyślna stawka ryczałtu:"_s;
    s.BookIntoPitText = book ? u"Księguj do PKPiR:"_s : u"Księguj do ryczałtu:"_s;
    return s;
}

std::uint32_t FvDocumentTypes(const FvDocumentKinds& k)
{
    const struct
    {
        bool Checked;
        int Type;
    } boxes[] = {{k.Vat, 1},     {k.VatMp, 2},    {k.Rr, 3},     {k.Crt, 5},
                 {k.Receipt, 7}, {k.Internal, 8}, {k.Margin, 9}, {k.Daily, 10}};
    // Vat and Rr ticked set bits 1 and 3, giving 2 + 8 = 10.
    std::uint32_t types = 0;
    for (const auto& box : boxes)
        if (box.Checked)
            types |= 1u << box.Type;
    return types;
}
