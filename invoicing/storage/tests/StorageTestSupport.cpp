/*
 * Prepares the process-wide store for the tests, writes their archive files and reads stored
 * objects back. FreshStorage registers the factory before it resets and rebuilds the store, then
 * sets the current signs, which a new store leaves empty.
 */
#include "StorageTestSupport.h"

#include "DBStorage.h"
#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "ObjectFactory.h"
#include "Properties.h"

#include <QProcess>
#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

void UseFvFactory()
{
    static const bool registered = [] {
        ResetDataObjectFactoriesForTest();
        RegisterDataObjectFactory(FvDataObjectFactory());
        return true;
    }();
    (void)registered;
}

Dbstorage::TDBStorage& FreshStorage()
{
    UseFvFactory();
    Dbstorage::ResetDBStorage();
    Dbstorage::TDBStorage& storage = *Dbstorage::DBStorage();
    storage.SetDataVersionSign(CurrentFvDataVersion());
    storage.SetArchiveVersionSign(CurrentFvArchiveVersion());
    return storage;
}

void WriteFixtureArchives(const QString& folder)
{
    QProcess writer;
    writer.start(u"python3"_s, {QStringLiteral(LG_ARCHIVE_WRITER), folder});
    // A writer that does not start, exceeds 60 seconds or exits with an error stops the test with
    // its error output.
    if (!writer.waitForFinished(60000) || writer.exitCode() != 0)
        throw std::runtime_error(writer.readAllStandardError().toStdString());
}

TBasicDataObject* Stored(int objectType, unsigned id)
{
    const Dbstorage::TGlobalContainer* table = Dbstorage::DBStorage()->FindContainer(objectType);
    return table ? table->FindObject(id) : nullptr;
}

unsigned UIntOf(const TBasicDataObject& object, unsigned propertyId)
{
    const auto* property =
        dynamic_cast<const TUnsignedIntegerProperty*>(object.FindProperty(propertyId));
    // A property of another class also gives 0, so a test expecting 0 cannot tell it from a stored
    // zero.
    return property ? property->GetValue() : 0;
}

bool BoolOf(const TBasicDataObject& object, unsigned propertyId)
{
    const auto* property = dynamic_cast<const TBooleanProperty*>(object.FindProperty(propertyId));
    return property && property->GetValue();
}
