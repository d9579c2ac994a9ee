/*
 * Copies the company's data between the settings and a company object, one function for each
 * direction. Both walk the same two tables of member pointers, so a text field added to a table is
 * copied both ways, while the Boolean and the birth date are handled by hand in each function.
 */
#include "CompanyData.h"

#include "AppSettings.h"
#include "Company.h"

using Lgdataspace::TCompany;

namespace {

// The texts in the order of the copy; the Boolean comes first and the date after the PESEL.
struct TTextField
{
    // Points into MySettingsValues, yet is applied to a TMySettings, which works because a pointer
    // to a base class member fits the derived object.
    QString MySettingsValues::*Setting;
    TVarcharProperty TCompany::*Property;
};

constexpr TTextField kBeforeBirthDate[] = {
    {&MySettingsValues::CompanyFirstName, &TCompany::FirstName},
    {&MySettingsValues::CompanyLastName, &TCompany::LastName},
    {&MySettingsValues::CompanyFullName, &TCompany::FullName},
    {&MySettingsValues::CompanyVatid, &TCompany::Vatid},
    {&MySettingsValues::CompanyRegon, &TCompany::Regon},
    {&MySettingsValues::CompanyPesel, &TCompany::Pesel},
};

constexpr TTextField kAfterBirthDate[] = {
    {&MySettingsValues::CompanyState, &TCompany::State},
    {&MySettingsValues::CompanyVoivodship, &TCompany::Voivodship},
    {&MySettingsValues::CompanyCounty, &TCompany::County},
    {&MySettingsValues::CompanyCommune, &TCompany::Commune},
    {&MySettingsValues::CompanyStreet, &TCompany::Street},
    {&MySettingsValues::CompanyHouse, &TCompany::House},
    {&MySettingsValues::CompanyFlat, &TCompany::Flat},
    {&MySettingsValues::CompanyCity, &TCompany::City},
    {&MySettingsValues::CompanyZip, &TCompany::Zip},
    {&MySettingsValues::CompanyPost, &TCompany::Post},
    {&MySettingsValues::CompanyEmail, &TCompany::Email},
    {&MySettingsValues::CompanyPhone, &TCompany::Phone},
};

} // namespace

void AssignCompanyFromSettings(const TMySettings& settings, TCompany& company)
{
    // Together with the six and twelve texts of the tables, the Boolean and the date make up the
    // twenty values.
    company.Partnership.SetValue(settings.CompanyPartnership);
    for (const TTextField& f : kBeforeBirthDate)
        (company.*f.Property).SetAsString(settings.*f.Setting);
    company.BirthDate.SetValue(settings.CompanyBirthDate);
    for (const TTextField& f : kAfterBirthDate)
        (company.*f.Property).SetAsString(settings.*f.Setting);
}

// Overwrites every listed setting, also with an empty text, so what the settings held before is
// not merged in. Only the object in memory changes; nothing here saves it.
void AssignSettingsFromCompany(const TCompany& company, TMySettings& settings)
{
    settings.CompanyPartnership = company.Partnership.GetValue();
    for (const TTextField& f : kBeforeBirthDate)
        settings.*f.Setting = (company.*f.Property).GetValue();
    settings.CompanyBirthDate = company.BirthDate.GetValue();
    for (const TTextField& f : kAfterBirthDate)
        settings.*f.Setting = (company.*f.Property).GetValue();
}
