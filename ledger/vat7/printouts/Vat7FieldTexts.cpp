#include "Vat7FieldTexts.h"

#include "Vat7Declarations.h"

#include "Codepage.h"
#include "DateUtils.h"
#include "InvoicingHelpers.h"
#include "NumberUtils.h"
#include "StringUtils.h"
#include "TextTrim.h"

#include "DateTime.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

const QString kMark = u"X"_s;

QString Key(int number)
{
    return u'#' + QString::number(number) + u'#';
}

QString CellKey(int number, int cell)
{
    return u'#' + QString::number(number) + u'.' + QString::number(cell) + u'#';
}

QString Mark(bool marked)
{
    return marked ? kMark : QString();
}

// One character of a text as a cell; the empty text past its end.
QString Cell(const QString& text, qsizetype index)
{
    return index < text.size() ? QString(text[index]) : QString();
}

void Add(std::vector<TDeclarationValue>& values, QString key, QString text)
{
    values.push_back({std::move(key), std::move(text)});
}

void AddCells(std::vector<TDeclarationValue>& values, int number, const QString& text, int count)
{
    for (int i = 0; i < count; ++i)
        Add(values, CellKey(number, i + 1), Cell(text, i));
}

// Only 0-9, A-Z and a-z are kept (Polish letters go).
QString AlphanumericText(const QString& text)
{
    return Cp1250ToUnicode(AlphanumericOnly(UnicodeToCp1250(text)));
}

QString TaxpayerName(const TCompany& company)
{
    if (company.Partnership.GetValue())
        return company.FullName.GetAsString() + u' ' + company.Regon.GetAsString();
    return TrimmedText(company.LastName.GetAsString() + u' ' + company.FirstName.GetAsString() +
                       u' ' + DateToText(company.BirthDate.GetValue(), false));
}

QString FillDateText(TDateTime date)
{
    // A date cleared in the window is day 0: the cells stay empty rather than print 30.12.1899.
    if (date == 0)
        return {};
    const DateParts d = DecodeDate(date);
    return QString::asprintf("%02d%02d%04d", d.Day, d.Month, d.Year);
}

} // namespace

QString Vat7AmountText(Currency amount)
{
    // Integer arithmetic throughout: a double would round large amounts before the halves.
    const std::int64_t whole = amount.Units(0, AmountRounding::HalfAwayFromZero);
    const QString digits = QString::number(whole < 0 ? 0 - static_cast<std::uint64_t>(whole)
                                                     : static_cast<std::uint64_t>(whole));
    const QChar grouping = LocaleNumberSeparators().Thousand;
    QString text = whole < 0 ? u"-"_s : QString();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0 && !grouping.isNull())
            text += grouping;
        text += digits[i];
    }
    return text;
}

void AppendVat7TaxpayerValues(const Vat7Declaration& declaration,
                              std::vector<TDeclarationValue>& values)
{
    const Vat7Data& data = *declaration.Data();
    const TCompany& company = *declaration.GetDeclarationData();
    AddCells(values, 1, PadRight(AlphanumericText(company.Vatid.GetAsString()), u' ', 10), 10);
    if (data.Quarterly.GetValue())
        Add(values, Key(4), Cell(QString::number(data.Quarter.GetValue()), 0));
    else
        AddCells(values, 4, PadLeft(QString::number(data.Month.GetValue()), u'0', 2), 2);
    AddCells(values, 5, QString::number(data.Year.GetValue()), 4);
    Add(values, Key(6), data.TaxOffice.GetAsString());
    Add(values, CellKey(7, 1), Mark(!data.Correction.GetValue()));
    Add(values, CellKey(7, 2), Mark(data.Correction.GetValue()));
    Add(values, CellKey(8, 1), Mark(company.Partnership.GetValue()));
    Add(values, CellKey(8, 2), Mark(!company.Partnership.GetValue()));
    Add(values, Key(9), TaxpayerName(company));
}

void AppendVat7AmountValues(const Vat7Declaration& declaration, int firstClosingKey,
                            std::vector<TDeclarationValue>& values)
{
    const Vat7Form& form = declaration.Form();
    const Vat7Data& data = *declaration.Data();
    for (int position = form.Fields.front().Position; position < firstClosingKey; ++position) {
        if (declaration.IsComputedPosition(position)) {
            Add(values, Key(position), Vat7AmountText(declaration.ComputedAmount(position)));
        } else if (const TCurrencyProperty* amount = data.Amount(position)) {
            Add(values, Key(position), Vat7AmountText(amount->GetValue()));
        } else if (const TBooleanProperty* flag = data.Flag(position)) {
            Add(values, Key(position), Mark(flag->GetValue()));
        }
    }
}

void AppendVat7ClosingValues(const Vat7Declaration& declaration, int firstClosingKey,
                             std::vector<TDeclarationValue>& values)
{
    const Vat7Form& form = declaration.Form();
    const Vat7Data& data = *declaration.Data();
    const auto* vatZd =
        static_cast<const TBooleanProperty*>(data.FieldOfKind(Vat7FieldKind::VatZdFlag));
    for (const Vat7Field& field : form.Fields) {
        const int n = field.Position;
        if (n < firstClosingKey)
            continue;
        const TObjectProperty& property = *data.Field(n);
        switch (field.Kind) {
        case Vat7FieldKind::Flag:
        case Vat7FieldKind::VatZdFlag: {
            const bool set = static_cast<const TBooleanProperty&>(property).GetValue();
            Add(values, CellKey(n, 1), Mark(set));
            Add(values, CellKey(n, 2), Mark(!set));
            break;
        }
        case Vat7FieldKind::Count: {
            // Only with the VAT-ZD box marked; one digit stands in the second cell.
            QString first;
            QString second;
            if (vatZd && vatZd->GetValue()) {
                const std::uint32_t count =
                    static_cast<const TUnsignedIntegerProperty&>(property).GetValue();
                const QString digits = QString::number(count);
                first = count > 9 ? digits.left(1) : QString();
                second = count > 9 ? digits.mid(1, 1) : digits;
            }
            Add(values, CellKey(n, 1), first);
            Add(values, CellKey(n, 2), second);
            break;
        }
        case Vat7FieldKind::FirstName:
        case Vat7FieldKind::LastName:
        case Vat7FieldKind::Email:
        case Vat7FieldKind::Phone:
            Add(values, Key(n), property.GetAsString());
            break;
        case Vat7FieldKind::FillDate:
            AddCells(values, n,
                     FillDateText(static_cast<const TDateProperty&>(property).GetValue()), 8);
            break;
        case Vat7FieldKind::Amount:
        case Vat7FieldKind::Unused:
            break;
        }
    }
}
