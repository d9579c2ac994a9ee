/*
 * Holds the default grids of the invoicing printouts and moves the invoice template to and from an
 * ini file. Each kind supplies a layout table, from which the shared base class fills the grid and
 * against which it checks a loaded one. Loading runs in a fixed order: cells, items, Verify, then
 * alignments, footer text, switches and images, because the later steps write into items that the
 * earlier ones settle. Writing and loading share one entry table and one cell numbering, while the
 * matrix and alignment keys are spelled out in both functions and have to stay equal.
 */
#include "InvoicingTemplates.h"

#include "AppSettingsBase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr TDocItemFields kNone = 0;
constexpr TDocItemFields kPrint = DocItemFields({difPrint});
constexpr TDocItemFields kPicture = DocItemFields({difPrint, difImage, difPrintAsImage});
constexpr TDocItemFields kText = DocItemFields({difText});
constexpr TDocItemFields kFooter = DocItemFields({difText, difPrint, difImage, difPrintAsImage});

// Column 0, row 9, width 2: the last of the ten rows, across both columns. Passes insists on that
// width and on a row below the table.
const DefaultTemplateItem kPageFooterItem{diPageFooter, 0, 9, 2, taCenter, kFooter};

// The invoice and the order family differ only in which signature stands on which side.
TemplateLayout OrderLikeLayout(bool recipientSignsLeft)
{
    // With true the recipient signs in column 0, aligned left, and the issuer in column 1, aligned
    // right. With false both columns and both alignments swap, the issuer's column being 1 -
    // recipientColumn.
    const int recipientColumn = recipientSignsLeft ? 0 : 1;
    const TAlignment recipientAlign = recipientSignsLeft ? taLeftJustify : taRightJustify;
    const TAlignment issuerAlign = recipientSignsLeft ? taRightJustify : taLeftJustify;
    // The four parts are the items, the types that must stand above the table, those that must
    // stand below it, and the flag for texts directly around it. A type added to the items needs
    // an entry in one of the two lists too, or its row goes unchecked.
    return {{{diDocHeader, 0, 0, 1, taLeftJustify, kNone},
             {diDateLocation, 1, 0, 1, taRightJustify, kNone},
             {diIssuer, 0, 1, 1, taLeftJustify, kNone},
             {diLogo, 1, 1, 1, taRightJustify, kPicture},
             {diRecipient, 0, 2, 1, taLeftJustify, kNone},
             {diTable, 0, 3, 2, taCenter, kNone},
             {diRecipientSignature, recipientColumn, 4, 1, recipientAlign, kPrint},
             {diIssuerSignature, 1 - recipientColumn, 4, 1, issuerAlign, kPicture},
             kPageFooterItem},
            {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation},
            {diRecipientSignature, diIssuerSignature, diPageFooter},
            false};
}

bool Contains(const std::vector<DefaultTemplateItem>& items, TDocItemType type)
{
    return std::any_of(items.begin(), items.end(),
                       [&](const DefaultTemplateItem& i) { return i.Type == type; });
}

const QString kInvoiceSection = u"DEFAULT_INVOICE"_s;
const QString kMatrixSection = u"INVOICE_MATRIX"_s;
const QString kColorsSection = u"COLORS"_s;
const QString kSpacingSection = u"SPACING"_s;

// Numbers cells row by row, starting at 1. In the two-column grid, column 1 of row 3 gives 3 * 2 +
// 1 + 1 = 8, and the ten rows use 1 to 20. The number is part of the stored key, so another
// formula would misread existing files.
int CellNumber(const TDocumentTemplate& t, int x, int y)
{
    return y * t.GetMatrixWidth() + x + 1;
}

// The invoice's switches in "DEFAULT_INVOICE", each on one item's field.
struct InvoiceSwitch
{
    const char16_t* Key;
    TDocItemType Item;
    // Null where Item is diNone, so it may be followed only after that case has been ruled out.
    bool TDocumentTemplateItem::*Field;
};
// The images, each under a key stem; the background is the template's own.
struct InvoiceImage
{
    // Null when the entry has a switch but no image.
    const char16_t* Stem;
    TDocItemType Item; // diNone: the background
};

// In file order, interleaved as written: switch, image, ...
struct InvoiceEntry
{
    InvoiceSwitch Switch;
    InvoiceImage Image;
};

} // namespace

// Keeps a reference to the layout, not a copy, so the layout must outlive the template; the Layout
// functions return static objects for this reason. The grid is still unfilled here:
// TLayoutTemplateOf calls InitializeDefaultMatrix from its own constructor.
TLayoutDocumentTemplate::TLayoutDocumentTemplate(const AdFooterRule& footerRule,
                                                 const TemplateLayout& layout)
    : TDocumentTemplate(footerRule), FLayout(layout)
{}

void TLayoutDocumentTemplate::InitializeDefaultMatrix()
{
    // The size comes first because the items below reach column 1 and row 9.
    SetMatrixSize(kColumns, kRows);
    ClearDefaultMatrix();
    for (const DefaultTemplateItem& i : FLayout.Items)
        AddItem(i.Type, i.Align, i.Column, i.Row, i.Width, i.IniFields);
}

// Compares the present items with the layout: the same set of types, then widths, then rows
// relative to the table. Columns and alignments are not compared, so items may change sides and
// still pass.
bool TLayoutDocumentTemplate::Passes() const
{
    // A missing type fails here, so the position and width queries further down ask only about
    // items that exist.
    for (const DefaultTemplateItem& i : FLayout.Items)
        if (!FindItem(i.Type))
            return false;
    // The opposite direction: a type foreign to this kind fails as well, such as a stamp on an
    // invoice.
    for (int n = 0; n < GetItemCount(); ++n)
        if (!Contains(FLayout.Items, GetItems(n)->ItemType))
            return false;
    if (FindItemMatrixWidth(diTable) != 2 || FindItemMatrixWidth(diPageFooter) != 2)
        return false;
    // Both comparisons are strict, so sharing the table's row fails in either list. With the table
    // in row 3, a signature in row 4 passes and one in row 3 does not.
    const int table = FindItemMatrixY(diTable);
    for (const TDocItemType type : FLayout.AboveTable)
        if (FindItemMatrixY(type) >= table)
            return false;
    for (const TDocItemType type : FLayout.BelowTable)
        if (FindItemMatrixY(type) <= table)
            return false;
    // Being above or below is not enough for these two: with the table in row 4 the texts must be
    // in rows 3 and 5 exactly.
    if (FLayout.TextsAroundTable) {
        if (FindItemMatrixY(diForeText) != table - 1 || FindItemMatrixY(diAfterText) != table + 1 ||
            FindItemMatrixWidth(diForeText) != 2 || FindItemMatrixWidth(diAfterText) != 2)
            return false;
    }
    return true;
}

// Returns true if the items stay as they are. On false RestoreDefaultItems has already been
// called, so pointers to items obtained earlier should be looked up again.
bool TLayoutDocumentTemplate::Verify()
{
    if (Passes())
        return true;
    RestoreDefaultItems();
    return false;
}

const TemplateLayout& TInvoiceTemplate::Layout()
{
    // Built on the first call and kept until the program ends, which lets templates hold a
    // reference to it.
    static const TemplateLayout layout = OrderLikeLayout(true);
    return layout;
}

const TemplateLayout& TReminderTemplate::Layout()
{
    // Unlike the other kinds, the issuer opens the page and the header stands in row 2, across
    // both columns. The table moves down to row 4 to leave rows 3 and 5 to the texts, and the
    // closing flag makes Passes enforce that.
    static const TemplateLayout layout{
        {{diIssuer, 0, 0, 1, taLeftJustify, kNone},
         {diDateLocation, 1, 0, 1, taRightJustify, kNone},
         {diLogo, 0, 1, 1, taRightJustify, kPicture},
         {diRecipient, 1, 1, 1, taLeftJustify, kNone},
         {diDocHeader, 0, 2, 2, taCenter, kNone},
         {diForeText, 0, 3, 2, taLeftJustify, kText},
         {diTable, 0, 4, 2, taCenter, kNone},
         {diAfterText, 0, 5, 2, taLeftJustify, kText},
         {diStamp, 0, 6, 1, taCenter, kPicture},
         {diIssuerSignature, 1, 6, 1, taRightJustify, kPicture},
         kPageFooterItem},
        {diDocHeader, diLogo, diIssuer, diRecipient, diForeText, diDateLocation},
        {diStamp, diIssuerSignature, diAfterText, diPageFooter},
        true};
    return layout;
}

const TemplateLayout& TInterestNoteTemplate::Layout()
{
    // The recipient stands alone on the right of row 2 and the issuer's signature alone on the
    // right of row 6. There is no stamp in the list, so a grid holding one fails Passes.
    static const TemplateLayout layout{
        {{diDocHeader, 0, 0, 1, taLeftJustify, kNone},
         {diDateLocation, 1, 0, 1, taRightJustify, kNone},
         {diIssuer, 0, 1, 1, taLeftJustify, kNone},
         {diLogo, 1, 1, 1, taRightJustify, kPicture},
         {diRecipient, 1, 2, 1, taLeftJustify, kNone},
         {diForeText, 0, 3, 2, taLeftJustify, kText},
         {diTable, 0, 4, 2, taCenter, kNone},
         {diAfterText, 0, 5, 2, taLeftJustify, kText},
         {diIssuerSignature, 1, 6, 1, taRightJustify, kPicture},
         kPageFooterItem},
        {diDocHeader, diLogo, diIssuer, diRecipient, diForeText, diDateLocation},
        {diIssuerSignature, diPageFooter, diAfterText},
        true};
    return layout;
}

const TemplateLayout& TAccountingNoteTemplate::Layout()
{
    // Only the issuer signs, in the right column; a recipient signature in a loaded grid makes
    // Passes fail.
    static const TemplateLayout layout{{{diDocHeader, 0, 0, 1, taLeftJustify, kNone},
                                        {diDateLocation, 1, 0, 1, taRightJustify, kNone},
                                        {diIssuer, 0, 1, 1, taLeftJustify, kNone},
                                        {diLogo, 1, 1, 1, taRightJustify, kPicture},
                                        {diRecipient, 0, 2, 1, taLeftJustify, kNone},
                                        {diTable, 0, 3, 2, taCenter, kNone},
                                        {diIssuerSignature, 1, 4, 1, taRightJustify, kPicture},
                                        kPageFooterItem},
                                       {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation},
                                       {diIssuerSignature, diPageFooter},
                                       false};
    return layout;
}

const TemplateLayout& TOrderTemplate::Layout()
{
    // False puts the recipient's signature on the right, the mirror image of the invoice.
    static const TemplateLayout layout = OrderLikeLayout(false);
    return layout;
}

const TemplateLayout& TGoodsDispatchedNoteTemplate::Layout()
{
    // Returns the order's own object, so an edit to that layout reaches this kind too.
    return TOrderTemplate::Layout();
}

const TemplateLayout& TGoodsReceivedNoteTemplate::Layout()
{
    // Shared with the order in the same way; a layout of its own would need a separate static
    // table here.
    return TOrderTemplate::Layout();
}

// ---- the invoice template's own form

namespace {

// The footer and the issuer's signature each occur twice, once for Print and once for
// PrintAsImage. The page background has no item, hence diNone with a null field.
constexpr InvoiceEntry kInvoiceEntries[] = {
    {{u"PrintAdFooter", diPageFooter, &TDocumentTemplateItem::Print}, {nullptr, diNone}},
    {{u"AdFooterAsImage", diPageFooter, &TDocumentTemplateItem::PrintAsImage},
     {u"AdFooter", diPageFooter}},
    {{u"PrintLogo", diLogo, &TDocumentTemplateItem::Print}, {u"Logo", diLogo}},
    {{u"PrintPageBcg", diNone, nullptr}, {u"PageBcgFile", diNone}},
    {{u"PrintIssuerSignature", diIssuerSignature, &TDocumentTemplateItem::Print},
     {nullptr, diNone}},
    {{u"PrintIssuerFacsimile", diIssuerSignature, &TDocumentTemplateItem::PrintAsImage},
     {u"IssuerFacsimile", diIssuerSignature}},
    {{u"PrintRecipientSignature", diRecipientSignature, &TDocumentTemplateItem::Print},
     {nullptr, diNone}},
};

// Const for writing, mutable for reading.
template <typename Template>
auto SwitchOf(Template& t, const InvoiceSwitch& s) -> decltype(&t.PrintBackground)
{
    // This test must precede the lookup, as the background entry has no field to follow. The
    // return type is taken from PrintBackground, so a const template yields a pointer that cannot
    // be written through.
    if (s.Item == diNone)
        return &t.PrintBackground;
    // Null means the template lacks the item, and both callers then skip the switch.
    TDocumentTemplateItem* item = t.FindItem(s.Item);
    return item ? &(item->*s.Field) : nullptr;
}

// Returns a mutable image even from a const template, so one function serves both writing and
// loading. Null again means the item is absent.
TDocumentImage* ImageOf(const TDocumentTemplate& t, const InvoiceImage& i)
{
    if (i.Item == diNone)
        return &t.BackgroundImage();
    TDocumentTemplateItem* item = t.FindItem(i.Item);
    return item ? &item->Image() : nullptr;
}

} // namespace

void WriteInvoiceTemplate(const TInvoiceTemplate& invoiceTemplate, TCustomIniFile& iniFile)
{
    const TInvoiceTemplate& t = invoiceTemplate;
    // The text is encoded here and decoded on loading; the two calls have to stay paired.
    if (const TDocumentTemplateItem* footer = t.FindItem(diPageFooter))
        iniFile.WriteString(kInvoiceSection, u"AdFooter"_s,
                            TAppSettingsBase::EncodeSpecialChars(footer->Text));
    for (const InvoiceEntry& e : kInvoiceEntries) {
        if (const bool* value = SwitchOf(t, e.Switch))
            iniFile.WriteBool(kInvoiceSection, SettingsName(e.Switch.Key), *value);
        if (e.Image.Stem)
            if (const TDocumentImage* image = ImageOf(t, e.Image))
                image->WriteToIni(iniFile, kInvoiceSection, SettingsName(e.Image.Stem));
    }
    t.DocumentFont().WriteToIni(iniFile, kInvoiceSection);

    // Each alignment is stored with its item's type under a number counted from 1. The loader
    // matches by type, so the list order may differ when the file is read back.
    for (int i = 0; i < t.GetItemCount(); ++i) {
        const TDocumentTemplateItem* item = t.GetItems(i);
        const QString n = QString::number(i + 1);
        iniFile.WriteInteger(kMatrixSection, u"AlignmentCode"_s + n,
                             TDocumentTemplate::AlignmentCodeToInteger(item->Align));
        iniFile.WriteInteger(kMatrixSection, u"AlignmentItem"_s + n,
                             TDocumentTemplate::DocItemCodeToInteger(item->ItemType));
    }
    // Every cell is written, including empty ones, so the loader can rebuild positions and widths
    // from the cells alone.
    for (int y = 0; y < t.GetMatrixHeight(); ++y)
        for (int x = 0; x < t.GetMatrixWidth(); ++x)
            iniFile.WriteInteger(kMatrixSection,
                                 u"MatrixItem"_s + QString::number(CellNumber(t, x, y)),
                                 TDocumentTemplate::DocItemCodeToInteger(t.GetMatrix(x, y)));
    t.DocumentColors().WriteToIni(iniFile, kColorsSection);
    t.DocumentSpacing().WriteToIni(iniFile, kSpacingSection);
}

void LoadInvoiceTemplate(TInvoiceTemplate& t, const TCustomIniFile& iniFile)
{
    t.ClearItems();
    const int width = t.GetMatrixWidth();
    // A cell without a key keeps the code the grid holds at that moment. The whole grid is read
    // before the scan below, which compares neighbouring cells.
    for (int y = 0; y < t.GetMatrixHeight(); ++y)
        for (int x = 0; x < width; ++x)
            t.SetMatrix(x, y,
                        TDocumentTemplate::IntegerToDocItemCode(iniFile.ReadInteger(
                            kMatrixSection, u"MatrixItem"_s + QString::number(CellNumber(t, x, y)),
                            TDocumentTemplate::DocItemCodeToInteger(t.GetMatrix(x, y)))));
    for (int y = 0; y < t.GetMatrixHeight(); ++y) {
        for (int x = 0; x < width; ++x) {
            const TDocItemType type = t.GetMatrix(x, y);
            // Skips empty cells and cells that continue an item begun to their left, so each run
            // is handled once, at its first cell.
            if (type == diNone || (x > 0 && t.GetMatrix(x - 1, y) == type))
                continue;
            // Equal codes side by side make one wide item: the table's code in cells 7 and 8
            // becomes an item at column 0, row 3, with span 2.
            int span = 1;
            while (x + span < width && t.GetMatrix(x + span, y) == type)
                ++span;
            // The centre alignment is provisional; the alignment loop replaces it for types the
            // file lists.
            t.AddItem(type, taCenter, x, y, span, 0); // a second place of a type adds nothing
        }
    }
    // Has to come before the alignments, footer text and switches, so that these land in the final
    // items even if the defaults were restored.
    t.Verify();
    // Stops at the first missing number: with codes 1, 2 and 4 stored, the fourth is not read.
    for (int n = 1; iniFile.ValueExists(kMatrixSection, u"AlignmentCode"_s + QString::number(n));
         ++n) {
        const QString suffix = QString::number(n);
        const int code = iniFile.ReadInteger(kMatrixSection, u"AlignmentCode"_s + suffix, 1);
        const TDocItemType type = TDocumentTemplate::IntegerToDocItemCode(
            iniFile.ReadInteger(kMatrixSection, u"AlignmentItem"_s + suffix, 0));
        // Entries for no type, or for a type absent from the checked grid, are passed over.
        if (TDocumentTemplateItem* item = type == diNone ? nullptr : t.FindItem(type))
            item->Align = TDocumentTemplate::IntegerToAlignmentCode(code);
    }
    if (TDocumentTemplateItem* footer = t.FindItem(diPageFooter)) {
        // The default is encoded first because whatever ReadString returns is decoded afterwards.
        // Checked then receives plain text, whether stored or default.
        const QString stored = TAppSettingsBase::DecodeSpecialChars(iniFile.ReadString(
            kInvoiceSection, u"AdFooter"_s,
            TAppSettingsBase::EncodeSpecialChars(t.FooterRule().DefaultAdFooter)));
        footer->Text = t.FooterRule().Checked(stored);
    }
    for (const InvoiceEntry& e : kInvoiceEntries) {
        // The present value serves as the default, so a missing key leaves the switch unchanged.
        if (bool* value = SwitchOf(t, e.Switch))
            *value = iniFile.ReadBool(kInvoiceSection, SettingsName(e.Switch.Key), *value);
        if (e.Image.Stem)
            if (TDocumentImage* image = ImageOf(t, e.Image))
                image->LoadFromIni(iniFile, kInvoiceSection, SettingsName(e.Image.Stem));
    }
    // These three belong to the template as a whole, so they do not depend on which items were
    // rebuilt.
    t.DocumentColors().LoadFromIni(iniFile, kColorsSection);
    t.DocumentFont().LoadFromIni(iniFile, kInvoiceSection);
    t.DocumentSpacing().LoadFromIni(iniFile, kSpacingSection);
}
