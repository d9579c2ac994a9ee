#pragma once

#include "DocumentTemplates.h"

#include <memory>
#include <vector>

// The document layouts of the invoicing printouts: each kind has a default grid of 2 columns and
// 10 rows, and a check of a loaded grid against the rules of its kind.

struct DefaultTemplateItem
{
    TDocItemType Type;
    int Column;
    int Row;
    int Width;
    TAlignment Align;
    TDocItemFields IniFields;
};

struct TemplateLayout
{
    std::vector<DefaultTemplateItem> Items; // in list order
    std::vector<TDocItemType> AboveTable;
    std::vector<TDocItemType> BelowTable;
    // The texts before and after the table sit right above and below it, both two cells wide.
    bool TextsAroundTable;
};

// A template whose defaults and check come from a layout table.
class TLayoutDocumentTemplate : public TDocumentTemplate
{
public:
    TLayoutDocumentTemplate(const AdFooterRule& footerRule, const TemplateLayout& layout);
    void InitializeDefaultMatrix() override;
    bool Verify() override;

    static constexpr int kColumns = 2;
    static constexpr int kRows = 10;

private:
    bool Passes() const;
    const TemplateLayout& FLayout;
};

template <typename Derived> class TLayoutTemplateOf : public TLayoutDocumentTemplate
{
public:
    explicit TLayoutTemplateOf(const AdFooterRule& footerRule)
        : TLayoutDocumentTemplate(footerRule, Derived::Layout())
    {
        InitializeDefaultMatrix();
    }
    std::unique_ptr<TDocumentTemplate> Prolifer() const override
    {
        return std::make_unique<Derived>(FooterRule());
    }
};

#define LG_LAYOUT_TEMPLATE(Name)                                                                   \
    class Name final : public TLayoutTemplateOf<Name>                                              \
    {                                                                                              \
    public:                                                                                        \
        using TLayoutTemplateOf::TLayoutTemplateOf;                                                \
        static const TemplateLayout& Layout();                                                     \
    }

LG_LAYOUT_TEMPLATE(TInvoiceTemplate);
LG_LAYOUT_TEMPLATE(TReminderTemplate);
LG_LAYOUT_TEMPLATE(TInterestNoteTemplate);
LG_LAYOUT_TEMPLATE(TAccountingNoteTemplate);
LG_LAYOUT_TEMPLATE(TOrderTemplate);
LG_LAYOUT_TEMPLATE(TGoodsDispatchedNoteTemplate);
LG_LAYOUT_TEMPLATE(TGoodsReceivedNoteTemplate);

#undef LG_LAYOUT_TEMPLATE

// The invoice template's own form in the settings file: switches and images in
// "DEFAULT_INVOICE", the grid and alignments in "INVOICE_MATRIX", "COLORS", "SPACING".
void WriteInvoiceTemplate(const TInvoiceTemplate& invoiceTemplate, TCustomIniFile& iniFile);
// Rebuilds the items from the stored grid, checks them, then reads alignments, texts and
// switches with the rebuilt items' values as defaults.
void LoadInvoiceTemplate(TInvoiceTemplate& invoiceTemplate, const TCustomIniFile& iniFile);
