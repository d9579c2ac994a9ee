/*
 * Turns a type number into a new data object. CreateObject sends 1 and 5 through
 * CreateSystemObject, builds four more types itself and leaves the others to the invoicing
 * factory, which also answers the version checks.
 */
#include "WmDataObjectFactory.h"

#include "ExtraDataClasses.h"
#include "FvDataObjectFactory.h"

std::unique_ptr<TBasicDataObject> TWmDataObjectFactory::CreateSystemObject(int objectType,
                                                                           bool bare)
{
    switch (objectType) {
    case 1:
        return std::make_unique<TSystemUser>(nullptr, 0, bare);
    case 5:
        return std::make_unique<TSystemSettings>(bare);
    default:
        // This falls back on the base class, not on the invoicing factory: type 16 gets no
        // TWmCustomer here, only through CreateObject.
        return TDataObjectFactory::CreateSystemObject(objectType, bare);
    }
}

std::unique_ptr<TBasicDataObject> TWmDataObjectFactory::CreateObject(int objectType, bool bare)
{
    switch (objectType) {
    case 1:
    case 5:
        return CreateSystemObject(objectType, bare);
    case 16:
        return std::make_unique<TWmCustomer>(nullptr, 0, bare);
    case 17:
        return std::make_unique<TWmProduct>(nullptr, 0, bare);
    case 88:
        return std::make_unique<TDocumentTranslation>(nullptr, 0, bare);
    case 89:
        return std::make_unique<TDesignerImage>(nullptr, 0, bare);
    default:
        return FvDataObjectFactory()->CreateObject(objectType, bare);
    }
}

bool TWmDataObjectFactory::CompareVersions(const QByteArray& propertySign,
                                           const QByteArray& dataSign)
{
    return FvDataObjectFactory()->CompareVersions(propertySign, dataSign);
}

bool TWmDataObjectFactory::IsKnownVersion(const QByteArray& dataSign)
{
    return FvDataObjectFactory()->IsKnownVersion(dataSign);
}

TWmDataObjectFactory* WmDataObjectFactory()
{
    // Built on the first call and kept until the process ends; callers share it and must not
    // delete the pointer.
    static TWmDataObjectFactory factory;
    return &factory;
}
