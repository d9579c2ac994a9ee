#pragma once

#include <QString>

#include <tuple>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QSpinBox;
class QWidget;

// The controls both import wizards (the e-invoice and the sales-document one) build alike.
namespace Importwizardparts {

// The target books in rows row and row + 1 of grid, both ticked: CBBookIntoPit with
// CBPitBookingMethod, CBBookIntoVat with CBVatBookingMethod (one entry per document only).
std::tuple<QCheckBox*, QComboBox*, QCheckBox*, QComboBox*>
AddBookingTargets(QWidget* parent, QGridLayout& grid, int row);
// The book's method as the converters take it: 1 each document its own entry, 2 one collective
// entry.
int PitBookingMethod(const QComboBox& method);

// CBMonth with the months of the year and EYearM, a year the program serves (NamedYearBox).
std::tuple<QComboBox*, QSpinBox*> AddMonthPicker(QWidget* parent);

// BNext ("Dalej >>", the default button) and BCancel, right-aligned in the returned row.
QHBoxLayout* AddWizardButtons(QWidget* parent, QPushButton*& next, QPushButton*& cancel);

} // namespace Importwizardparts
