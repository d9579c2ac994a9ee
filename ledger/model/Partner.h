#pragma once

#include "LedgerValues.h"
#include "OwnerContributions.h"

namespace Lgdataspace {

class TCompany;

// One partner of a partnership.
class TPartner : public TBasicDataObject
{
public:
    explicit TPartner(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                      bool referential = false);

    TUnsignedIntegerProperty CompanyId{this, 0, 402};
    TVarcharProperty FirstName{this, {}, 403};
    TVarcharProperty LastName{this, {}, 404};
    TDateProperty BirthDate{this, Today(), 405};
    TVarcharProperty Vatid{this, {}, 406};
    TVarcharProperty Regon{this, {}, 407};
    TVarcharProperty Pesel{this, {}, 408};
    TVarcharProperty Street{this, {}, 409};
    TVarcharProperty House{this, {}, 410};
    TVarcharProperty Flat{this, {}, 411};
    TVarcharProperty City{this, {}, 412};
    TVarcharProperty Zip{this, {}, 413};
    TVarcharProperty Post{this, {}, 414};
    TVarcharProperty State{this, {}, 415};
    TVarcharProperty Voivodship{this, {}, 416};
    TVarcharProperty County{this, {}, 417};
    TVarcharProperty Commune{this, {}, 418};
    // A fraction: 1.0 is the whole.
    TDoubleProperty Share{this, 1.0, 419};
    TUnsignedIntegerProperty ContributionsId{this, 0, 420};

    // Owned; null for a bare object.
    TContributions* Contributions = nullptr;

    virtual QString GetName() const;
    virtual QString GetAddress() const;
    // Same first name, last name and VAT id, compared exactly.
    virtual bool IsSamePartner(const TPartner& other) const;
};

class TPartnersList : public TItemsListBase<TPartner, kPartnerClass, 23>
{
public:
    using TItemsListBase::TItemsListBase;
    // The owner when it is a company.
    virtual TCompany* GetCompany() const;
    // The same partners, not marked deleted, in the same order.
    virtual bool IsSameAs(const TPartnersList& other) const;
    virtual TPartner* FindPartner(const TPartner& partner) const;
};

} // namespace Lgdataspace
