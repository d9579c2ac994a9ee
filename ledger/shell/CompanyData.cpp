#include "CompanyData.h"

#include "AppSettings.h"
#include "Company.h"

using Lgdataspace::TCompany;

namespace {

// The texts in the order of the copy; the Boolean comes first and the date after the PESEL.
struct TTextField
{
    QString TMySettingsValues::*Setting;
    TVarcharProperty TCompany::*Property;
};

constexpr TTextField kBeforeBirthDate[] = {
    {&TMySettingsValues::CompanyFirstName, &TCompany::FirstName},
    {&TMySettingsValues::CompanyLastName, &TCompany::LastName},
    {&TMySettingsValues::CompanyFullName, &TCompany::FullName},
    {&TMySettingsValues::CompanyVatid, &TCompany::Vatid},
    {&TMySettingsValues::CompanyRegon, &TCompany::Regon},
    {&TMySettingsValues::CompanyPesel, &TCompany::Pesel},
};

constexpr TTextField kAfterBirthDate[] = {
    {&TMySettingsValues::CompanyState, &TCompany::State},
    {&TMySettingsValues::CompanyVoivodship, &TCompany::Voivodship},
    {&TMySettingsValues::CompanyCounty, &TCompany::County},
    {&TMySettingsValues::CompanyCommune, &TCompany::Commune},
    {&TMySettingsValues::CompanyStreet, &TCompany::Street},
    {&TMySettingsValues::CompanyHouse, &TCompany::House},
    {&TMySettingsValues::CompanyFlat, &TCompany::Flat},
    {&TMySettingsValues::CompanyCity, &TCompany::City},
    {&TMySettingsValues::CompanyZip, &TCompany::Zip},
    {&TMySettingsValues::CompanyPost, &TCompany::Post},
    {&TMySettingsValues::CompanyEmail, &TCompany::Email},
    {&TMySettingsValues::CompanyPhone, &TCompany::Phone},
};

} // namespace

void AssignCompanyFromSettings(const TMySettings& settings, TCompany& company)
{
    company.Partnership.SetValue(settings.CompanyPartnership);
    for (const TTextField& f : kBeforeBirthDate)
        (company.*f.Property).SetAsString(settings.*f.Setting);
    company.BirthDate.SetValue(settings.CompanyBirthDate);
    for (const TTextField& f : kAfterBirthDate)
        (company.*f.Property).SetAsString(settings.*f.Setting);
}

void AssignSettingsFromCompany(const TCompany& company, TMySettings& settings)
{
    settings.CompanyPartnership = company.Partnership.GetValue();
    for (const TTextField& f : kBeforeBirthDate)
        settings.*f.Setting = (company.*f.Property).GetValue();
    settings.CompanyBirthDate = company.BirthDate.GetValue();
    for (const TTextField& f : kAfterBirthDate)
        settings.*f.Setting = (company.*f.Property).GetValue();
}
