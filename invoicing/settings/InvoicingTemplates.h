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

// The invoice.
class TInvoiceTemplate final : public TLayoutTemplateOf<TInvoiceTemplate>
{
public:
    using TLayoutTemplateOf::TLayoutTemplateOf;
    static const TemplateLayout& Layout();
};

// The payment reminder and demand for payment.
class TReminderTemplate final : public TLayoutTemplateOf<TReminderTemplate>
{
public:
    using TLayoutTemplateOf::TLayoutTemplateOf;
    static const TemplateLayout& Layout();
};

// The interest note.
class TInterestNoteTemplate final : public TLayoutTemplateOf<TInterestNoteTemplate>
{
public:
    using TLayoutTemplateOf::TLayoutTemplateOf;
    static const TemplateLayout& Layout();
};

// The accounting note.
class TAccountingNoteTemplate final : public TLayoutTemplateOf<TAccountingNoteTemplate>
{
public:
    using TLayoutTemplateOf::TLayoutTemplateOf;
    static const TemplateLayout& Layout();
};

// The order.
class TOrderTemplate final : public TLayoutTemplateOf<TOrderTemplate>
{
public:
    using TLayoutTemplateOf::TLayoutTemplateOf;
    static const TemplateLayout& Layout();
};

// The goods-dispatched note.
class TGoodsDispatchedNoteTemplate final : public TLayoutTemplateOf<TGoodsDispatchedNoteTemplate>
{
public:
    using TLayoutTemplateOf::TLayoutTemplateOf;
    static const TemplateLayout& Layout();
};

// The goods-received note.
class TGoodsReceivedNoteTemplate final : public TLayoutTemplateOf<TGoodsReceivedNoteTemplate>
{
public:
    using TLayoutTemplateOf::TLayoutTemplateOf;
    static const TemplateLayout& Layout();
};

// The invoice template's own form in the settings file: switches and images in
// "DEFAULT_INVOICE", the grid and alignments in "INVOICE_MATRIX", "COLORS", "SPACING".
void WriteInvoiceTemplate(const TInvoiceTemplate& invoiceTemplate, TCustomIniFile& iniFile);
// Rebuilds the items from the stored grid, checks them, then reads alignments, texts and
// switches with the rebuilt items' values as defaults.
void LoadInvoiceTemplate(TInvoiceTemplate& invoiceTemplate, const TCustomIniFile& iniFile);
