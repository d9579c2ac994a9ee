#pragma once

#include "Customer.h"
#include "ObjectList.h"
#include "Product.h"
#include "Properties.h"
#include "SystemObjects.h"

#include <QByteArray>
#include <QString>

// The classes that only the sales-and-warehouse library reads from its server: the system user
// and settings with their texts in several languages, the document designer's images, and
// customers and products that the object lists can sort by column.

// One language version of a text of its owner.
class TDocumentTranslation : public TBasicDataObject
{
public:
    explicit TDocumentTranslation(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false);
    TIntegerProperty P1982{this, -1, 1982};
    TTextProperty P1983{this, {}, 1983};
    TUnsignedIntegerProperty P1984{this, 0, 1984}; // the link column
    TUnsignedIntegerProperty P1985{this, 0, 1985}; // the owner's type
};

class TDocumentTranslationsList : public TItemsListBase<TDocumentTranslation, 88, 0>
{
public:
    using TItemsListBase::TItemsListBase;
};

class TDesignerImage : public TBasicDataObject
{
public:
    explicit TDesignerImage(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool bare = false, bool referential = false);
    TBlobProperty P2032{this, 2032};
    TBlobProperty P2033{this, 2033};
    TUnsignedIntegerProperty P2034{this, 0, 2034};
    TUnsignedIntegerProperty P2035{this, 0, 2035};
    TUnsignedIntegerProperty P2036{this, 0, 2036};
    TUnsignedIntegerProperty P2037{this, 0, 2037};
    TVarcharProperty P2038{this, {}, 2038};
    TVarcharProperty P2039{this, {}, 2039};
};

class TSystemUser : public TSystemUserBase
{
public:
    // bare: without the list of language versions.
    explicit TSystemUser(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                         bool referential = false);
    TUnsignedIntegerProperty P1961{this, 2, 1961};
    TUnsignedIntegerProperty P1962{this, 63, 1962};
    TUnsignedIntegerProperty P1963{this, 7999, 1963};
    TTextProperty P1964{this, {}, 1964};
    TBooleanProperty P1965{this, false, 1965, "FV340VAR19", "WM140VAR17"};
    TUnsignedIntegerProperty P1966{this, 0, 1966, "FV340VAR19", "WM140VAR17"};

    // Null when made bare.
    TDocumentTranslationsList* Translations() const { return FTranslations; }

private:
    TDocumentTranslationsList* FTranslations = nullptr;
};

class TSystemSettings : public TSystemSettingsBase
{
public:
    explicit TSystemSettings(bool bare = false);
    TTextProperty P2001{this, {}, 2001};

    TDocumentTranslationsList* Translations() const { return FTranslations; }

private:
    TDocumentTranslationsList* FTranslations = nullptr;
};

// Customers ordered by name (422, by the user's locale), tax id (424) or PESEL digits (432).
class TWmCustomer : public TCustomer
{
public:
    using TCustomer::TCustomer;
    int CompareInColumn(const TBasicDataObject& other, const unsigned* column) const override;
};

// Products ordered by name (462) or fiscal name (472), by the user's locale.
class TWmProduct : public TProduct
{
public:
    using TProduct::TProduct;
    int CompareInColumn(const TBasicDataObject& other, const unsigned* column) const override;
};

// Locale-aware, case-sensitive comparison of two texts in the user's language.
int CompareLocaleTexts(const QString& first, const QString& second);
