/*
 * Holds the table of company text edits and the rules for reading and writing them. LoadCompany
 * and StoreCompany walk the same table, so a property added there is loaded, shown and stored
 * without further code. StoreCompany also clears what the legal form rules out, whatever the
 * controls still contain.
 */
#include "CompanyRules.h"

#include "Book.h"
#include "Company.h"
#include "TextTrim.h"

using namespace Lgdataspace;

namespace {

// The order decides the frame's layout. Each id must be known to TCompany, because the result of
// FindProperty is dereferenced directly.
constexpr CompanyEdit kEdits[] = {
    {332, u"EFullName", u"LFullName", u"Nazwa:", false},
    {333, u"EFirstName", u"LFirstName", u"Imię:", false},
    {334, u"ELastName", u"LLastName", u"Nazwisko:", false},
    {337, u"EPesel", u"LPesel", u"PESEL:", false},
    {335, u"EVatid", u"LVatid", u"NIP:", false},
    {336, u"ERegon", u"LRegon", u"REGON:", false},
    {348, u"EState", u"LState", u"Kraj:", false},
    {347, u"EVoivodship", u"LVoivodship", u"Województwo:", false},
    {346, u"ECounty", u"LCounty", u"Powiat:", false},
    {345, u"ECommune", u"LCommune", u"Gmina:", false},
    {339, u"EStreet", u"LStreet", u"Ulica:", false},
    {340, u"EHouse", u"LHouse", u"Nr domu:", true},
    {341, u"EFlat", u"LFlat", u"Nr lokalu:", true},
    {342, u"ECity", u"LCity", u"Miejscowość:", false},
    {343, u"EZip", u"LZip", u"Kod poczt.:", true},
    {344, u"EPost", u"LPost", u"Poczta:", false},
};

} // namespace

std::span<const CompanyEdit> CompanyEdits()
{
    return kEdits;
}

bool CanChangeLegalForm(const TCompany& company)
{
    // A book with id 0 counts as not stored yet, so the form stays open to change, as it does with
    // no book at all.
    const TBook* book = company.GetBook();
    return !book || book->Id() == 0;
}

bool IsPersonEdit(unsigned propertyId)
{
    return propertyId == kCompanyFirstName || propertyId == kCompanyLastName ||
           propertyId == kCompanyPesel;
}

CompanyFields LoadCompany(const TCompany& company)
{
    CompanyFields fields;
    for (const CompanyEdit& e : kEdits)
        fields.Texts[e.PropertyId] = company.FindProperty(e.PropertyId)->GetAsString();
    fields.BirthDate = company.BirthDate.GetValue();
    fields.Partnership = company.Partnership.GetValue();
    return fields;
}

void StoreCompany(const CompanyFields& fields, bool nameAlwaysEditable, TCompany& company)
{
    for (const CompanyEdit& e : kEdits) {
        // A property absent from Texts is written as an empty string, not left as it was, so
        // callers must pass the full set.
        const auto found = fields.Texts.find(e.PropertyId);
        QString text =
            found == fields.Texts.end() ? QString() : TrimControls(found->second).toString();
        if (e.PropertyId == kCompanyFullName && !fields.Partnership && !nameAlwaysEditable)
            text.clear();
        if (IsPersonEdit(e.PropertyId) && fields.Partnership)
            text.clear();
        company.FindProperty(e.PropertyId)->SetAsString(text);
    }
    // A partnership gets 0.0 as date of birth, the same value CompanyFields starts with.
    company.BirthDate.SetValue(fields.Partnership ? 0.0 : fields.BirthDate);
    company.Partnership.SetValue(fields.Partnership);
}
