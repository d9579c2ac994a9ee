#pragma once

#include <QString>

#include <cstdint>

// What the sibling import window shows enabled, visible and written, from the user's choices.
struct FvConversionChoices
{
    bool Billwise = true;    // the invoicing program is the source (else the server)
    int Mode = 1;            // 1 book, 2 lump-sum record
    bool VatPayer = false;   // the book's or record's company pays VAT
    bool SalesKinds = false; // any of the invoice, cash, margin, correction, bill, daily boxes
    bool Internal = false;
    bool Rr = false;
    bool BookIntoPit = false;
    bool BookIntoVat = false;
};

struct FvConversionControls
{
    bool BillwiseControls = false; // company label and frame, invoicing settings button
    bool ServerSettings = false;
    bool General = false;    // general column (or rate) label and pickers
    bool GeneralVat = false; // domestic, intra-community, export rows
    bool InternalAndRrBoxes = false;
    bool InternalAccount = false;
    bool InternalVat = false;
    bool RrAccount = false;
    bool RrVat = false;
    bool PitBookingMethod = false;
    bool BookIntoVat = false;
    bool InternalWew = false;
    bool Next = false;
    bool AccountsVisible = true; // book columns shown, else lump-sum rates
    QString AccountLabel;
    QString BookIntoPitText;
};

FvConversionControls FvConversionControlsFor(const FvConversionChoices& choices);

// The document-type set of the kind boxes: bit n for document type n.
struct FvDocumentKinds
{
    bool Vat = false, VatMp = false, Rr = false, Crt = false, Receipt = false, Internal = false,
         Margin = false, Daily = false;
};
std::uint32_t FvDocumentTypes(const FvDocumentKinds& kinds);
