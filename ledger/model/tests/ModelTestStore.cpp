#include "ModelTestStore.h"

#include "FixedAsset.h"
#include "Payroll.h"
#include "Salary.h"
#include "InProcessObjects.h"
#include "ObjectFactory.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

class TestLedgerFactory final : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool bare) override
    {
        switch (objectType) {
        case 39: return std::make_unique<TFixedAssetsRecord>(nullptr, 0, false, bare);
        case 40: return std::make_unique<TFixedAsset>(nullptr, 0, false, bare);
        case 41: return std::make_unique<TDepreciationYear>(nullptr, 0, false, bare);
        case 42: return std::make_unique<TDepreciationMonth>(nullptr, 0, false, bare);
        case 44: return std::make_unique<TEmployee>(nullptr, 0, false, bare);
        case 45: return std::make_unique<TSalary>(nullptr, 0, false, bare);
        case 46: return std::make_unique<TEmployeeContributionMonth>(nullptr, 0, false, bare);
        case 47: return std::make_unique<TEmployeeContributionYear>(nullptr, 0, false, bare);
        case 48: return std::make_unique<TPayroll>(nullptr, 0, false, bare);
        case 49: return std::make_unique<TIncidentalSalaryItem>(nullptr, 0, false, bare);
        default: return nullptr;
        }
    }
    bool CompareVersions(const QByteArray&, const QByteArray&) override { return true; }
    bool IsKnownVersion(const QByteArray&) override { return true; }
};

} // namespace

void UseLedgerFactory()
{
    static TestLedgerFactory factory;
    RegisterDataObjectFactory(&factory);
    SetDefaultDataObjectFactory(&factory);
}

ModelTestStore::ModelTestStore()
{
    UseLedgerFactory();
    SetDataVersionSign("LG1260VR26");
    SetArchiveVersionSign("LG1200VR26_BCK");
    for (int classId : {25, 39, 48})
        RegisterClass(classId, {}, u"Data\\c%1.dat"_s.arg(classId), false, 0);
}

ModelTestDatabase::ModelTestDatabase()
{
    SetDatabaseClient(&Client);
    SetInProcessHandler(&Server);
}

ModelTestDatabase::~ModelTestDatabase()
{
    SetInProcessHandler(nullptr);
    SetDatabaseClient(nullptr);
}
