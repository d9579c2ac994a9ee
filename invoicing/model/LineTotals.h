/*
 * Answers an invoice's questions about money, rates and names by asking its lines; no total is
 * stored here. Each override fetches the lines through the base's InvoiceLines(), the money
 * getters by way of two private helpers that are told which list method to call. A null from
 * InvoiceLines() is an ordinary case and gives zero or an empty result.
 */
#pragma once

#include "Invoice.h"
#include "InvoiceLineLists.h"

// An invoice-like document whose totals, rates, per-rate values and names are those of its
// invoice lines (0 and none without them).
template <class Base> class LineTotals : public Base
{
public:
    Currency GetNetValue() const override { return Sum(&Lines::GetNetValue); }
    Currency GetTaxAmount() const override { return Sum(&Lines::GetTaxAmount); }
    Currency GetGrossValue() const override { return Sum(&Lines::GetGrossValue); }
    Currency GetRecalcNetValue() const override { return Sum(&Lines::GetRecalcNetValue); }
    Currency GetRecalcTaxAmount() const override { return Sum(&Lines::GetRecalcTaxAmount); }
    Currency GetRecalcGrossValue() const override { return Sum(&Lines::GetRecalcGrossValue); }
    int GetTaxRateCount() const override
    {
        const Lines* lines = this->InvoiceLines();
        return lines ? lines->GetTaxRateCount() : 0;
    }
    double GetTaxRate(int index) const override
    {
        const Lines* lines = this->InvoiceLines();
        // The index is passed on unchecked. Without lines the result looks like a real zero rate,
        // so go by GetTaxRateCount() to tell the two apart.
        return lines ? lines->GetTaxRate(index) : 0.0;
    }
    Currency GetNetValueForRate(double rate) const override
    {
        return AtRate(&Lines::GetNetValueForRate, rate);
    }
    Currency GetTaxAmountForRate(double rate) const override
    {
        return AtRate(&Lines::GetTaxAmountForRate, rate);
    }
    Currency GetGrossValueForRate(double rate) const override
    {
        return AtRate(&Lines::GetGrossValueForRate, rate);
    }
    Currency GetRecalcNetValueForRate(double rate) const override
    {
        return AtRate(&Lines::GetRecalcNetValueForRate, rate);
    }
    Currency GetRecalcTaxAmountForRate(double rate) const override
    {
        return AtRate(&Lines::GetRecalcTaxAmountForRate, rate);
    }
    Currency GetRecalcGrossValueForRate(double rate) const override
    {
        return AtRate(&Lines::GetRecalcGrossValueForRate, rate);
    }
    void GetNames(QStringList& names, bool unique) const override
    {
        // Cleared ahead of the null check, so a list reused from another document does not keep
        // its old names when there are no lines.
        names.clear();
        if (const Lines* lines = this->InvoiceLines())
            lines->GetNames(names, unique);
    }
    QByteArrayList GetNamesUtf8() const override
    {
        const Lines* lines = this->InvoiceLines();
        return lines ? lines->GetNamesUtf8() : QByteArrayList();
    }

protected:
    using Base::Base;

private:
    using Lines = TRegularInvoiceRecordsListBase;
    // The member pointer picks the total, which keeps the null check in one place for all six
    // document totals.
    Currency Sum(Currency (Lines::*total)() const) const
    {
        const Lines* lines = this->InvoiceLines();
        return lines ? (lines->*total)() : Currency();
    }
    // The counterpart of Sum() for the getters that take a rate; the rate reaches the lines
    // unchanged.
    Currency AtRate(Currency (Lines::*value)(double) const, double rate) const
    {
        const Lines* lines = this->InvoiceLines();
        return lines ? (lines->*value)(rate) : Currency();
    }
};
