/*
 * Gives the user record type code 1, and the settings record code 5 and id 1.
 */
#include "SystemObjects.h"

TSystemUserBase::TSystemUserBase(TBasicDataObject* owner, int linkColumn, bool, bool referential)
    : TBasicDataObject(1, owner, linkColumn, referential)
{}

TSystemSettingsBase::TSystemSettingsBase() : TBasicDataObject(5)
{
    SetId(1);
}
