/*
 * Declares the taxpayer's stored fields, each bound to its owner object and a column number,
 * together with the owned partners and contributions.
 */
#pragma once

#include "Partner.h"

namespace Lgdataspace {

// A forward declaration is enough for the pointer GetBook returns; the cast that needs the full
// type is in the source file.
class TBook;

// The taxpayer: a person running a business or a partnership of persons.
class TCompany : public TBasicDataObject
{
public:
    explicit TCompany(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                      bool referential = false);

    TVarcharProperty FullName{this, {}, 332};
    TVarcharProperty FirstName{this, {}, 333};
    TVarcharProperty LastName{this, {}, 334};
    TVarcharProperty Vatid{this, {}, 335};
    TVarcharProperty Regon{this, {}, 336};
    TVarcharProperty Pesel{this, {}, 337};
    TDateProperty BirthDate{this, 0.0, 338};
    TVarcharProperty Street{this, {}, 339};
    TVarcharProperty House{this, {}, 340};
    TVarcharProperty Flat{this, {}, 341};
    TVarcharProperty City{this, {}, 342};
    TVarcharProperty Zip{this, {}, 343};
    TVarcharProperty Post{this, {}, 344};
    TVarcharProperty Commune{this, {}, 345};
    TVarcharProperty County{this, {}, 346};
    TVarcharProperty Voivodship{this, {}, 347};
    TVarcharProperty State{this, {}, 348};
    // Switches GetDescriptiveName and IsDataFilled between the partnership's FullName and a
    // person's names, Pesel and BirthDate.
    TBooleanProperty Partnership{this, false, 349};
    // Shares column 350 with the link under which the constructor attaches Contributions, so the
    // two numbers must change together.
    TUnsignedIntegerProperty ContributionsId{this, 0, 350};
    TVarcharProperty Email{this, {}, 351, Sign(DataVersion::LG500VAR18)};
    TVarcharProperty Phone{this, {}, 352, Sign(DataVersion::LG720VAR20)};

    // Owned; null for a bare object.
    TPartnersList* Partners = nullptr;
    TContributions* Contributions = nullptr;

    // The owner when it is a book.
    virtual TBook* GetBook() const;
    virtual QString GetDescriptiveName() const;
    virtual bool IsDataFilled() const;
};

} // namespace Lgdataspace
