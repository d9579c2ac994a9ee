#pragma once

#include "DateTime.h"

#include <jansson.h>

#include <QByteArrayList>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// What the national VAT white list says about taxpayers. One JSON form serves both ways:
// LoadFromJson reads the service's answer and the copy the request handler hands back,
// SaveToJson writes that copy as UTF-8 lines. The jansson values stay the caller's.
namespace Vatregisterclient {

class TVatRegisterEntityPerson
{
public:
    QString CompanyName;
    QString FirstName;
    QString LastName;
    QString Pesel;
    QString Nip;

    void LoadFromJson(const json_t* object);
    void SaveToJson(QByteArrayList& lines) const;
};

struct TVatRegisterAccountNumber
{
    explicit TVatRegisterAccountNumber(QString number) : Number(std::move(number)) {}
    QString Number;
};

// An owning list; GetItem's index must lie below GetCount.
template <typename T> class TVatRegisterList
{
public:
    T* GetItem(int index) const { return FItems.at(std::size_t(index)).get(); }
    int GetCount() const { return int(FItems.size()); }
    void Clear() { FItems.clear(); }

protected:
    T& Append(std::unique_ptr<T> item)
    {
        FItems.push_back(std::move(item));
        return *FItems.back();
    }
    std::vector<std::unique_ptr<T>> FItems;
};

class TVatRegisterEntityPersonsList : public TVatRegisterList<TVatRegisterEntityPerson>
{
public:
    // Replaces the items; a value that is not an array gives none.
    void LoadFromJson(const json_t* array);
    void SaveToJson(QByteArrayList& lines) const;
};

class TVatRegisterAccountNumbersList : public TVatRegisterList<TVatRegisterAccountNumber>
{
public:
    void LoadFromJson(const json_t* array);
    // One line: "[" the numbers "]".
    void SaveToJson(QByteArrayList& lines) const;
};

class TVatRegisterEntity
{
public:
    TVatRegisterEntity();
    virtual ~TVatRegisterEntity();

    // 0 "czynny", 1 "zwolniony", anything else 2.
    virtual std::int32_t StatusFromText(const QString& text) const;
    virtual QString StatusText() const;
    // Overwrites every field but Selected.
    virtual void LoadFromJson(const json_t* object);
    virtual void SaveToJson(QByteArrayList& lines) const;

    QString Name;
    QString Nip;
    std::int32_t StatusVat = 2;
    QString Regon;
    QString Pesel;
    QString Krs;
    QString ResidenceAddress;
    QString WorkingAddress;
    std::unique_ptr<TVatRegisterEntityPersonsList> Representatives;
    std::unique_ptr<TVatRegisterEntityPersonsList> AuthorizedClerks;
    std::unique_ptr<TVatRegisterEntityPersonsList> Partners;
    TDateTime RegistrationLegalDate = 0;
    TDateTime RegistrationDenialDate = 0;
    QString RegistrationDenialBasis;
    TDateTime RestorationDate = 0;
    QString RestorationBasis;
    TDateTime RemovalDate = 0;
    QString RemovalBasis;
    std::unique_ptr<TVatRegisterAccountNumbersList> AccountNumbers;
    bool HasVirtualAccounts = false;
    bool Selected = false;
};

class TVatRegisterEntitiesList : public TVatRegisterList<TVatRegisterEntity>
{
public:
    // Without append the list is cleared first.
    void LoadFromJson(const json_t* array, bool append);
    // Appends a new taxpayer, still owned by the list.
    TVatRegisterEntity* AddNew();
    void SaveToJson(QByteArrayList& lines) const;
};

} // namespace Vatregisterclient
