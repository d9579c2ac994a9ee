#pragma once

#include "JpkV7Elements.h"

#include <QByteArray>
#include <QString>

#include <memory>

// What the JPK_V7 tests share: the official schema of each version and form, and one binding of
// any version behind a common face.

struct JpkV7FormSchema
{
    const char* Namespace; // the target namespace, with its trailing slash
    const char* FileName;  // the published file name ("schemat.xsd")
    const char* Path;      // the local copy, relative to the shared schemas folder
};

struct JpkV7FormSchemas
{
    JpkV7FormSchema Monthly;
    JpkV7FormSchema Quarterly;
};

const JpkV7FormSchemas& JpkV7Forms(JpkV7Schema schema);
const JpkV7FormSchema& JpkV7Form(JpkV7Schema schema, bool monthly);
QString JpkV7Name(JpkV7Schema schema, bool monthly);

// The version's own value factory, to chain in a test binding.
std::unique_ptr<TXsdValueFactory> JpkV7FactoryOf(JpkV7Schema schema);

// A binding of one version, initialised, with the operations the tests need.
class AnyJpkV7
{
public:
    virtual ~AnyJpkV7() = default;
    virtual TXsdStructure& Binding() = 0;
    virtual TXsdDocument& Root() = 0;
    virtual void Setup(bool monthly) = 0;
    virtual TXsdElement* Position(const QString& name) = 0;
    virtual void Recalculate() = 0;
    virtual const char* FirstTotalPast(const char* position, Currency amount, Currency most) = 0;
    // The header's fixed creation time (its initial value is the current date), the taxpayer as
    // a company with its e-mail, the form's declaration header, Pouczenia, empty controls.
    virtual void FillMinimal(bool monthly) = 0;
    // Named children the tests reach: "Naglowek", "Podmiot1", "Deklaracja", "Ewidencja",
    // "OsobaFizyczna", "OsobaNiefizyczna", "SprzedazWiersz", "ZakupWiersz", "Kwartal".
    virtual TXsdElement& Named(const QString& name) = 0;

    // The bytes of the document as a file written from its lines.
    QByteArray Bytes();
};

std::unique_ptr<AnyJpkV7> MakeJpkV7(JpkV7Schema schema);

inline constexpr JpkV7Schema kJpkV7Schemas[] = {JpkV7Schema::V1, JpkV7Schema::V2, JpkV7Schema::V3};
