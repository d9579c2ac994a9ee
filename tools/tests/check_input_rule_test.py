#!/usr/bin/env python3
"""tools/check_input_rule.py over a small tree: each line of each case is found or passed as it says."""
import os
import tempfile
import unittest

from line_cases import named_places, run_check, write_cases

CHECK = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                     'check_input_rule.py')

# file -> its lines, each with whether the check must name it.
CASES = {
    'ledger/books/BookFrame.cpp': [
        ('void TBookFrame::Save()', False),
        ('{', False),
        ('    v.Amount = TextToCurrency(EAmount->text());', True),
        ('    v.Rate = ERate->text().trimmed().toDouble();', True),
        ('    v.Taken = TextToCurrency(TakenText(*EAmount));', False),
        ('    v.Day = QDate::fromString(EDay->text(), u"dd.MM.yyyy"_s);', True),
        ('    v.Count = QLocale().toInt(CBCount->currentText());', True),
        ('    const QString typed = EPercent->text();', True),
        ('    v.Percent = StrToFloat(typed);', False),
        ('    for (int i = 0; i < 3; ++i)', False),
        ('        v.Openings[std::size_t(i)] = OpeningEdits[std::size_t(i)]->text();', True),
        ('    v.Name = EName->text().trimmed();', False),
        ('    v.Remarks = MRemarks->toPlainText();', False),
        ('    v.Shown = TakenText(*EOther);', False),
        ('    const int kind = CBKind->currentData().toInt(); // not a text', False),
        ('    // TextToCurrency(EComment->text()) in a comment', False),
        ('    Log(u"TextToCurrency(E->text())"_s);', False),
        ('    v.Jpk = ReadJpkV7Amount(EP39->text());', True),
        ('    v.Std = std::stod(ERate->text().toStdString());', True),
        ('    v.Variant = QVariant(EAmount->text()).toDouble();', True),
        ('    v.Day = EDate->text().split(u\'.\')[0].toInt();', True),
        ('    v.Month = EDate->text().section(u\'.\', 1, 1).toInt();', True),
        ('    const QStringList parts = EPeriod->text().split(u\'-\');', True),
        ('    v.From = parts[0].toInt();', False),
        ('    v.Net = ENet->property("text").toString().toDouble();', True),
        ('    v.Title = ETitle->property("text").toString();', False),
        ('    v.Gross = Figure(EGross->text());', True),
        ('    v.Vat = AmountFromText(EVat->text());', True),
        ('    v.Described = Describe(EName->text());', False),
        ('    v.Share = SBShare->value() / 100.0;', True),
        ('    v.Other = TakenAmount(GuardOf(', False),
        ('        *EOther));', False),
        ('    v.Wrong = EWrong->text().toDouble();', True),
        ('    v.Split = TextToCurrency(', False),
        ('        ESplit->text());', True),
        ('}', False),
        ('', False),
        ('// A helper of its own name, not a reader\'s.', False),
        ('double Figure(const QString& typed)', False),
        ('{', False),
        ('    return typed.trimmed().toDouble();', False),
        ('}', False),
        ('', False),
        ('QString Describe(const QString& name)', False),
        ('{', False),
        ('    return name.trimmed();', False),
        ('}', False),
    ],
    'ledger/books/BookFrame.h': [
        ('    QSpinBox* SBShare = nullptr;', False),
        ('    QSpinBox* UDYear = nullptr;', False),
    ],
    'ledger/books/BookSpin.cpp': [
        ('    v.Share = FloatToCurr(SBShare->value());', True),
        ('    v.Fraction = SBShare->value() / 100.0;', True),
        # Read past its guard, a refused year would not stop what reads it.
        ('    v.Year = UDYear->value();', True),
        ('    v.Days = UDYear->value() * 2;', True),
        ('    v.Taken = TakenValue(*UDYear);', False),
        ('    ERate->setValidator(new QDoubleValidator(0, 100, 2, ERate));', True),
    ],
    # Below the whole-number box, a spin box takes arrows only.
    'foundation/app/windows/CalendarWnd.cpp': [
        ('    const int year = UDYear->value();', False),
    ],
    'ledger/model/Amounts.cpp': [
        ('Currency AmountFromText(const QString& text)', False),
        ('{', False),
        ('    return TextToCurrency(text);', False),
        ('}', False),
        ('    const double rate = ERate->text().toDouble();', False),
    ],
    'ledger/books/BookSettings.cpp': [
        ('void SaveBookSettings(const BookSettingsValues& values, TBook& book)', False),
        ('{', False),
        ('    book.Opening.SetValue(TextToCurrency(values.Openings[0]));', False),
        ('    book.Name.SetAsString(values.Name);', False),
        ('}', False),
    ],
    'calculators/interest/InterestCalcWnd.h': [
        ('#include <QDoubleSpinBox>', True),
        ('    QDoubleSpinBox* ERate = nullptr;', True),
    ],
    'ledger/payroll/SalaryFrame.cpp': [
        ('void TSalaryFrame::Save()', False),
        ('{', False),
        ('    const auto figure = [](const QString& typed) { return typed.toDouble(); };', False),
        ('    v.Bonus = figure(EBonus->text());', True),
        ('    const auto label = [](const QString& typed) { return typed.trimmed(); };', False),
        ('    v.Title = label(ETitle->text());', False),
        ('    v.Base = DBTextToFloat(EBase->text());', True),
        ('    v.Rest = FromStoredText(ERest->text());', True),
        ('    sscanf(EDays->text().toStdString().c_str(), "%d", &v.Days);', True),
        ('    const std::string hours = EHours->text().toStdString();', True),
        ('    std::from_chars(hours.data(), hours.data() + hours.size(), v.Hours);', False),
        ('    v.Cell = TVItems->currentItem()->text(2).toDouble();', True),
        ('    v.Row = item->text(1).trimmed().toInt();', True),
        ('    v.Named = item->text(1).trimmed();', False),
        ('    v.Money = Currency::FromRaw(SBMoney->value() * 100);', True),
        ('    v.Whole = Currency::FromRaw(SBMoney->value());', True),
        ('    v.Asked = QInputDialog::getDouble(this, u"Kwota"_s, u"Kwota"_s);', True),
        ('    v.Count = QInputDialog::getInt(this, u"Liczba"_s, u"Liczba"_s);', False),
        ('    v.RateText = ERate->text();', True),
        ('    v.Name.SetAsString(EName->text());', False),
        ('}', False),
    ],
    'ledger/payroll/SalaryFrame.h': [
        ('    QSpinBox* SBMoney = nullptr;', False),
    ],
    'ledger/model/Salary.cpp': [
        ('void StoreSalary(const SalaryValues& values, TSalary& salary)', False),
        ('{', False),
        ('    salary.Rate.SetValue(StrToFloat(values.RateText));', False),
        ('}', False),
    ],
    'core/values/StoredText.cpp': [
        ('double FromStoredText(QStringView text)', False),
        ('{', False),
        ('    double value = 0;', False),
        ('    std::from_chars(text.data(), text.data() + text.size(), value);', False),
        ('    return value;', False),
        ('}', False),
        ('', False),
        ('// A value\'s setter takes a text into whatever the value holds, a name too.', False),
        ('void TStoredValue::SetAsString(const QString& text)', False),
        ('{', False),
        ('    FValue = text.toDouble();', False),
        ('}', False),
    ],
    'frameworks/windows/InputGuard.cpp': [
        ('    return TextToCurrency(FEdit.text());', False),
    ],
    'ledger/books/tests/BookFrame_test.cpp': [
        ('    EXPECT_EQ(TextToCurrency(frame.EAmount->text()), Currency(1));', False),
    ],
    'ledger/model/Book.cpp': [
        ('    return TextToCurrency(node->text());', False),
    ],
    # A text reaching a conversion past the shapes above.
    'ledger/cash/CashFrame.cpp': [
        ('void TCashFrame::Save()', False),
        ('{', False),
        ('    const auto number = [](const auto& typed) { return typed.toDouble(); };', False),
        ('    v.Cash = number(ECash->text());', True),
        ('    const auto title = [](const auto& typed) { return typed.trimmed(); };', False),
        ('    v.Title = title(ETitle->text());', False),
        ('    QTextStream stream(ECount->text().toUtf8());', True),
        ('    stream >> v.Count;', False),
        ('    QString days = EDays->text();', True),
        ('    QTextStream in(&days);', False),
        ('    in >> v.Days;', False),
        ('    QTextStream out(&v.Report);', False),
        ('    v.Cell = Table->item(row, 2)->data(Qt::EditRole).toDouble();', True),
        ('    v.Model = FModel->data(index).toString().toDouble();', True),
        ('    const int id = List->currentItem()->data(Qt::UserRole).toInt(); // an id', False),
        ('    v.From = node->data(0, kFromRole).toDouble(); // a date kept under a role', False),
        ('    v.Label = FModel->data(index).toString();', False),
        ('    SetRateText(v.Rates, ERate->text());', True),
        ('    SetTitleText(v.Rates, ETitle->text());', False),
        ('    if (Figured(EFigure->text(), v.Figure))', True),
        ('        v.Checked = IsFilled(EFigure->text(), v.Figure);', False),
        ('}', False),
    ],
    'ledger/model/Rates.cpp': [
        ('void SetRateText(TRates& rates, const QString& text)', False),
        ('{', False),
        ('    const QString copy = text.trimmed();', False),
        ('    rates.Rate = copy.toDouble();', False),
        ('}', False),
        ('void SetTitleText(TRates& rates, const QString& text)', False),
        ('{', False),
        ('    const QString copy = text.trimmed();', False),
        ('    rates.Title = copy;', False),
        ('}', False),
    ],
    'core/values/Figures.cpp': [
        ('bool Figured(const QString& text, double& value)', False),
        ('{', False),
        ('    bool ok = false;', False),
        ('    value = text.toDouble(&ok);', False),
        ('    return ok;', False),
        ('}', False),
        ('bool IsFilled(const QString& text, const double& value)', False),
        ('{', False),
        ('    return !text.isEmpty() && text.toDouble() == value;', False),
        ('}', False),
    ],
}


class CheckInputRule(unittest.TestCase):
    def run_check(self, root):
        return run_check(CHECK, root)

    def test_names_every_conversion_by_hand_and_only_those(self):
        with tempfile.TemporaryDirectory() as root:
            expected = write_cases(root, CASES)
            result = self.run_check(root)
            self.assertEqual(named_places(result), expected, result.stdout)
            self.assertEqual(result.returncode, 1)

    def test_a_clean_tree_passes_and_an_empty_one_fails(self):
        with tempfile.TemporaryDirectory() as root:
            self.assertEqual(self.run_check(root).returncode, 2)
            os.makedirs(os.path.join(root, 'ledger', 'books'))
            with open(os.path.join(root, 'ledger', 'books', 'EntryWnd.cpp'), 'w') as f:
                f.write('    v.Amount = TakenAmount(GuardOf(*EAmount));\n'
                        '    v.Title = ETitle->text().trimmed();\n')
            result = self.run_check(root)
            self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == '__main__':
    unittest.main()
