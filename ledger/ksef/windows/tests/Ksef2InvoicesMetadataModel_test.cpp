// The rows of the invoice metadata list: filter, check boxes, column texts and weights.
#include "Currency.h"
#include "DateTime.h"
#include "DateTimeFormat.h"
#include "Ksef2InvoicesMetadataModel.h"
#include "KsefTestSupport.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The first and third records are equal and the middle one differs in its number and has
// unreadable dates. A filter on the number therefore leaves a gap, which shows whether rows are
// mapped back to the right records.
std::vector<TKsefInvoiceMetadata> Records()
{
    TKsefInvoiceMetadata a;
    a.InvoiceNumber = u"FV/1/2026"_s;
    a.IssueDate = u"2026-01-14"_s;
    a.AcceptanceDate = u"2026-01-14T10:20:30.123+01:00"_s;
    a.SellerName = u"Żółta & \"Spółka\" <sp. z o.o.>"_s;
    // The three amounts test formatting: a third decimal to be rounded off, a small negative value
    // and a whole number.
    a.NetAmount = 1234567.891;
    a.VatAmount = -0.005;
    a.GrossAmount = 1000;
    a.CurrencyCode = u"PLN"_s;
    TKsefInvoiceMetadata b = a;
    b.InvoiceNumber = u"FV/2/2026"_s;
    b.IssueDate = u"2026-02-30"_s; // no such day
    b.AcceptanceDate = u"wczoraj"_s;
    return {a, b, a};
}

TEST(Ksef2InvoicesMetadataModel, WeightsShareTheWholeWidthInTheirProportions)
{
    // The raw weights are divided by their sum, 1.44, so column 2 gets 0.18 / 1.44 = 0.125 of the
    // width. Dividing keeps the ratio between any two columns, as the next check shows with 0.13
    // to 0.08.
    const auto& w = Ksef2InvoicesMetadataModel::ColumnWeights();
    EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 1.0, 1e-12);
    EXPECT_NEAR(w[0] / w[12], 0.13 / 0.08, 1e-12);
    EXPECT_NEAR(w[2], 0.18 / 1.44, 1e-12);
}

TEST(Ksef2InvoicesMetadataModel, FilterAndCheckBoxes)
{
    UseKsefTestLanguage();
    // The model points into this vector instead of holding copies, so the vector is declared first
    // and outlives it.
    const std::vector<TKsefInvoiceMetadata> records = Records();
    Ksef2InvoicesMetadataModel model;
    // The tester follows the model's signals and aborts the run as soon as the model breaks the
    // rules of Qt's item models.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.Refill(); // no source: nothing
    EXPECT_EQ(model.rowCount(), 0);
    model.SetSource(&records);
    model.SetFilter([](const TKsefInvoiceMetadata& r, bool& accept) {
        accept = r.InvoiceNumber != u"FV/2/2026"_s;
    });
    model.Refill();
    ASSERT_EQ(model.rowCount(), 2);
    // Row 1 is record 2, because the filter dropped record 1; a row past the end gives a null
    // pointer.
    EXPECT_EQ(model.Record(1), &records[2]);
    EXPECT_EQ(model.Record(2), nullptr);

    // While check boxes are off the model refuses the change, so no hidden check can remain from
    // before they are turned on.
    EXPECT_FALSE(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    model.SetCheckboxes(true);
    EXPECT_TRUE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_TRUE(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(model.IsChecked(0));
    EXPECT_TRUE(model.IsChecked(1));
    model.SetAllChecked(true);
    EXPECT_TRUE(model.IsChecked(0));
    model.Refill(); // a new list starts unchecked
    EXPECT_FALSE(model.IsChecked(1));

    // The new filter is followed by Refill(), which builds the rows again.
    model.SetFilter([](const TKsefInvoiceMetadata&, bool& accept) { accept = false; });
    model.Refill();
    EXPECT_EQ(model.rowCount(), 0);

    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u"Nr faktury"_s);
    EXPECT_EQ(model.headerData(12, Qt::Horizontal, Qt::DisplayRole).toString(), u"Tryb"_s);
}

TEST(Ksef2InvoicesMetadataModel, ColumnTexts)
{
    const std::vector<TKsefInvoiceMetadata> records = Records();
    // The expected texts are built with the same locale settings, so the test does not depend on
    // the machine's date format.
    const TFormatSettings format = FormatSettingsFromLocale();
    const auto text = [](const TKsefInvoiceMetadata& r, int column) {
        return Ksef2InvoicesMetadataModel::ColumnText(r, column);
    };
    EXPECT_EQ(text(records[0], 0), u"FV/1/2026"_s);
    EXPECT_EQ(text(records[0], 1), DateToStr(EncodeDate(2026, 1, 14), format));
    // An offset is taken off: the time shown is UTC.
    EXPECT_EQ(
        text(records[0], 2),
        DateTimeToStr(EncodeDate(2026, 1, 14) + (9 * 3600 + 20 * 60 + 30.123) / 86400.0, format) +
            u" UTC"_s);
    EXPECT_EQ(text(records[0], 3), records[0].SellerName);
    // A date that is no date shows the first day of the date scale; a bad time no time.
    EXPECT_EQ(text(records[1], 1), DateToStr(EncodeDate(1899, 12, 30), format));
    // The time before the suffix is not compared, just that an unreadable value still ends like a
    // readable one.
    EXPECT_TRUE(text(records[1], 2).endsWith(u" UTC"_s));
    // Amounts: two decimals, grouped, no plus sign, rounded at the fourth decimal first.
    EXPECT_TRUE(text(records[0], 7).startsWith(u"1"_s));
    EXPECT_TRUE(text(records[0], 7).endsWith(u"89"_s));
    // The separators depend on the locale, so grouping is proved by length: the text must be
    // longer than the ten characters of 1234567.89.
    EXPECT_GT(text(records[0], 7).size(), QString(u"1234567.89"_s).size());
    EXPECT_FALSE(text(records[0], 9).startsWith(u"+"_s));
    EXPECT_TRUE(text(records[0], 9).endsWith(u"00"_s));
    // The half is rounded away from zero: -0.005 becomes -0.01 and not 0.00.
    EXPECT_TRUE(text(records[0], 8).endsWith(u"01"_s)) << text(records[0], 8).toStdString();
    // The mask leaves out the vertical flags, which may be combined with the horizontal ones.
    EXPECT_EQ(Ksef2InvoicesMetadataModel::ColumnAlignment(7) & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(Ksef2InvoicesMetadataModel::ColumnAlignment(1) & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

} // namespace
