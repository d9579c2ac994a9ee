#pragma once

#include "ObjectFactory.h"

// The invoicing factory as this library builds it: it also makes the server's system user and
// settings, the language versions and designer images, and customers and products that sort by
// column. Every other type is the invoicing model's.
class TWmDataObjectFactory final : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool bare) override;
    std::unique_ptr<TBasicDataObject> CreateSystemObject(int objectType, bool bare) override;
    bool CompareVersions(const QByteArray& propertySign, const QByteArray& dataSign) override;
    bool IsKnownVersion(const QByteArray& dataSign) override;
};

// The library's one instance.
TWmDataObjectFactory* WmDataObjectFactory();
