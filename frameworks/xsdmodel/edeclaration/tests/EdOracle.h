#pragma once

#include "Xsd.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// An official schema file and its namespace; its published address is the namespace followed
// by the file name, which the shared catalog maps to the local copy.
struct OfficialSchema
{
    const char* Namespace;
    const char* FileName;
};

// Whether the official type accepts the text as element content: a wrapper schema that imports
// the official one declares an element of the type, and libxml2 validates one element.
// Whether element, a <v> element written without namespaces ("<v>...</v>"), is valid content of
// the official type; its children may use the prefix etd for the schema's namespace.
testing::AssertionResult ValidatesAsOfficialType(const OfficialSchema& schema,
                                                 const QString& typeName, QByteArray element);
bool OfficialAccepts(const OfficialSchema& schema, const QString& typeName, const QString& text);

// A binding whose root factory chains the given factory; reports are counted, not raised.
class EdBinding : public TXsdStructure
{
public:
    explicit EdBinding(std::unique_ptr<TXsdValueFactory> chained);
    // A new element of the type id under the root; null value when no factory knows the id.
    TXsdValue* NewValue(int typeId);
    TXsdAtom& Root() const;
    int Reports = 0;

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override;
    std::unique_ptr<TXsdDocument> CreateDocument() override;

private:
    std::unique_ptr<TXsdValueFactory> FChained;
};

// Whether our value takes the text as it stands: no report, and nothing corrected (AutoCorrect
// is switched off for the test, so a cut or rounding is a report).
bool OurTypeAccepts(EdBinding& binding, int typeId, const QString& text);

// The enumeration values of a simple type of an official schema, in the schema's order.
QStringList OfficialEnumeration(const OfficialSchema& schema, const QString& typeName);
// The path of the local copy of an official schema.
QString OfficialSchemaPath(const OfficialSchema& schema);
