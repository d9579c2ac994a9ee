/*
 * Constructs declarations together with the data object they own. The public constructor passes
 * its class id to the protected one, which derived declarations call with their own.
 */
#include "Declaration.h"

namespace Lgdataspace {

TDeclarationData::TDeclarationData(TBasicDataObject* owner, int linkColumn, bool, bool referential)
    : TBasicDataObject(kDeclarationDataClass, owner, linkColumn, referential)
{}

TDeclaration::TDeclaration(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TDeclaration(kDeclarationClass, owner, linkColumn, bare, referential)
{}

TDeclaration::TDeclaration(std::uint16_t objectType, TBasicDataObject* owner, int linkColumn,
                           bool bare, bool referential)
    : TBasicDataObject(objectType, owner, linkColumn, referential)
{
    // The link column 542 is the one DeclarationDataId uses, so the two must change together.
    if (!bare)
        DeclarationData = &Attach(std::make_unique<TDeclarationData>(this, 542));
}

} // namespace Lgdataspace
