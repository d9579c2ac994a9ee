/*
 * Carries the settings of a book between the TBook object and the plain values a page shows.
 * Loading and saving walk the same kOpenings table, so an index means the same opening value in
 * both directions. The first entry number passes through InitialItemPosOf on loading, on checking
 * and on saving, which keeps the three in agreement on what is accepted.
 */
#include "BookSettings.h"

#include "Book.h"

#include "NumberUtils.h"

#include <cstdint>
#include <limits>

using namespace Lgdataspace;

namespace {

// The opening values in the page's order.
TCurrencyProperty TBook::*const kOpenings[BookSettingsValues::kOpeningCount] = {
    &TBook::InitialSales,
    &TBook::InitialOtherRevenues,
    &TBook::InitialGoodsAcquisition,
    &TBook::InitialAcquisitionSideCosts,
    &TBook::InitialWages,
    &TBook::InitialOtherExpenses,
    &TBook::InitialResearchAndDevelopment,
    &TBook::InitialSkipFromHealth,
};

} // namespace

BookSettingsValues LoadBookSettings(const TBook& book)
{
    BookSettingsValues v;
    v.Year = book.Year.GetValue();
    v.FirstMonth = book.FirstMonth.GetValue();
    v.Continues = book.HasExternalPredecessor.GetValue();
    for (int i = 0; i < BookSettingsValues::kOpeningCount; ++i)
        v.Openings[std::size_t(i)] =
            CurrencyToText((book.*kOpenings[i]).GetValue(), 2, true, false);
    v.InitialItemPos = OfferedInitialItemPos(book.InitialItemPos.GetValue());
    v.VatTaxable = book.VatTaxable.GetValue();
    return v;
}

void SaveBookSettings(const BookSettingsValues& values, TBook& book)
{
    book.Year.SetValue(values.Year);
    book.FirstMonth.SetValue(values.FirstMonth);
    book.HasExternalPredecessor.SetValue(values.Continues);
    for (int i = 0; i < BookSettingsValues::kOpeningCount; ++i) {
        TCurrencyProperty& opening = book.*kOpenings[i];
        // Text may still stand in the fields after the user turns continuation off; it is dropped
        // here, not stored.
        if (values.Continues)
            opening.SetValue(TextToCurrency(values.Openings[std::size_t(i)]));
        else
            opening.Clear();
    }
    const std::optional<std::int32_t> initialItemPos = InitialItemPosOf(values.InitialItemPos);
    // An unreadable number clears the property without a message, so InitialItemPosError has to be
    // asked before saving.
    if (values.Continues && initialItemPos)
        book.InitialItemPos.SetValue(std::uint32_t(*initialItemPos));
    else
        book.InitialItemPos.Clear();
    book.VatTaxable.SetValue(values.VatTaxable);
    for (int i = 0; book.Months && i < book.Months->GetCount(); ++i) {
        TBookMonth& month = *book.Months->GetItem(i);
        // With a first month of 4, months 1 to 3 are marked.
        if (month.Month.GetValue() < values.FirstMonth)
            month.Status.SetValue(TBookMonth::OutsideBook);
    }
}

BookSettingsEnabled BookSettingsEnabledFor(bool newBook, bool continues)
{
    return {newBook, continues};
}

std::optional<std::int32_t> InitialItemPosOf(const QString& text)
{
    QString digits = text.trimmed();
    // The field takes numbers grouped by spaces of any width, as it shows them.
    digits.remove(u' ').remove(QChar(0x00A0)).remove(QChar(0x202F));
    bool ok = false;
    // Parsed in 64 bits, so 2147483648 is read whole and then refused by the range check. Empty
    // text fails the parse.
    const long long value = digits.toLongLong(&ok);
    if (!ok || value < kFirstInitialItemPos || value > kLastInitialItemPos)
        return std::nullopt;
    return std::int32_t(value);
}

QString OfferedInitialItemPos(std::uint32_t stored)
{
    const QString text = QString::number(stored);
    // A stored 0, or a value above the signed range, is offered as 1.
    return InitialItemPosOf(text) ? text : QString::number(kFirstInitialItemPos);
}

QString InitialItemPosError(bool continues, const QString& text)
{
    if (!continues || InitialItemPosOf(text))
        return {};
    return QStringLiteral("Początkowy numer porządkowy musi być liczbą całkowitą większą od zera.");
}
