/*
 * Puts together a partner's name and address for display and compares partners by identity rather
 * than by object. The list's comparison and search both rest on IsSamePartner, so a change there
 * alters both.
 */
#include "Partner.h"

#include "Company.h"

namespace Lgdataspace {

namespace {

// Appends a part that is not blank, with its separator only when something stands before it.
void AppendPart(QString& text, const TStringProperty& part, QStringView separator)
{
    if (part.IsBlank())
        return;
    if (!text.isEmpty())
        text += separator;
    text += part.GetAsString();
}

} // namespace

TPartner::TPartner(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kPartnerClass, owner, linkColumn, referential)
{
    // Here the link number is the partner's own ContributionsId, whereas for the months it is a
    // column of the child.
    if (!bare)
        Contributions = &Attach(std::make_unique<TContributions>(this, 420));
}

QString TPartner::GetName() const
{
    QString name;
    AppendPart(name, FirstName, u"");
    AppendPart(name, LastName, u" ");
    return name;
}

QString TPartner::GetAddress() const
{
    QString address;
    // Street "Long", house 5, flat 2 gives "Long 5/2", then zip and city. Without a house the flat
    // would follow the street after a slash.
    AppendPart(address, Street, u"");
    AppendPart(address, House, u" ");
    AppendPart(address, Flat, u"/");
    AppendPart(address, Zip, u" ");
    AppendPart(address, City, u" ");
    return address;
}

bool TPartner::IsSamePartner(const TPartner& other) const
{
    return FirstName.GetAsUTF8() == other.FirstName.GetAsUTF8() &&
           LastName.GetAsUTF8() == other.LastName.GetAsUTF8() &&
           Vatid.GetAsUTF8() == other.Vatid.GetAsUTF8();
}

TCompany* TPartnersList::GetCompany() const
{
    return dynamic_cast<TCompany*>(Owner());
}

bool TPartnersList::IsSameAs(const TPartnersList& other) const
{
    const int count = GetActiveCount();
    if (count != other.GetActiveCount())
        return false;
    // Compares by position: the same two partners in swapped order count as different.
    for (int i = 0; i < count; ++i)
        if (!GetActiveItem(i)->IsSamePartner(*other.GetActiveItem(i)))
            return false;
    return true;
}

TPartner* TPartnersList::FindPartner(const TPartner& partner) const
{
    // Walks the whole list, so entries marked deleted have to be skipped here; the first match
    // wins.
    for (int i = 0; i < GetCount(); ++i) {
        TPartner* item = GetItem(i);
        if (item && item->IsNotDeleted() && item->IsSamePartner(partner))
            return item;
    }
    return nullptr;
}

} // namespace Lgdataspace
