#pragma once

#include "DateTime.h"

#include <QString>

#include <map>
#include <span>

namespace Lgdataspace {
class TCompany;
}

// A text edit of the company frame: the property it shows and its label.
struct CompanyEdit
{
    unsigned PropertyId;
    const char16_t* Edit;
    const char16_t* Label;
    const char16_t* Caption;
    bool Centred;
};

// In the frame's tab order.
std::span<const CompanyEdit> CompanyEdits();
inline constexpr unsigned kCompanyFullName = 332;
inline constexpr unsigned kCompanyFirstName = 333;
inline constexpr unsigned kCompanyLastName = 334;
inline constexpr unsigned kCompanyPesel = 337;

// The legal form of a stored book cannot change.
bool CanChangeLegalForm(const Lgdataspace::TCompany& company);
// Edits of the person's own data (first name, surname, PESEL, date of birth).
bool IsPersonEdit(unsigned propertyId);

// What the company frame's controls hold, texts by property id.
struct CompanyFields
{
    std::map<unsigned, QString> Texts;
    TDateTime BirthDate = 0;
    bool Partnership = false;
};

CompanyFields LoadCompany(const Lgdataspace::TCompany& company);
// Trimmed texts; a partnership drops the person's data, a person without an editable full name
// drops the full name.
void StoreCompany(const CompanyFields& fields, bool nameAlwaysEditable,
                  Lgdataspace::TCompany& company);
