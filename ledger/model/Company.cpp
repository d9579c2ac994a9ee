/*
 * Builds the taxpayer with its contributions and partners, and derives its display name and
 * completeness from the stored fields. The Partnership flag decides whether the full name or the
 * personal data counts.
 */
#include "Company.h"

#include "Book.h"
#include "TextTrim.h"

namespace Lgdataspace {

TCompany::TCompany(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kCompanyClass, owner, linkColumn, referential)
{
    if (bare)
        return;
    // Plain sub-objects before lists: the object XML is read back in that order.
    Contributions = &Attach(std::make_unique<TContributions>(this, 350));
    Partners = &Attach(std::make_unique<TPartnersList>(this, 402));
}

TBook* TCompany::GetBook() const
{
    return dynamic_cast<TBook*>(Owner());
}

QString TCompany::GetDescriptiveName() const
{
    // A partnership shows FullName even when it is blank; a person falls back to first and last
    // name.
    if (Partnership.GetValue() || !FullName.IsBlank())
        return FullName.GetAsString();
    const QString joined = FirstName.GetAsString() + u' ' + LastName.GetAsString();
    return TrimControls(joined).toString();
}

bool TCompany::IsDataFilled() const
{
    // Flat is required like the rest, while Email and Phone are not looked at.
    for (const TStringProperty* text : {&Vatid, &Regon, &Street, &House, &Flat, &City, &Zip, &Post,
                                        &Commune, &County, &Voivodship, &State})
        if (text->IsEmpty())
            return false;
    if (Partnership.GetValue())
        return !FullName.IsEmpty();
    // A birth date of 0.0 counts as not given.
    return !FirstName.IsEmpty() && !LastName.IsEmpty() && !Pesel.IsEmpty() &&
           BirthDate.GetValue() != 0.0;
}

} // namespace Lgdataspace
