/*
 * Creates ledger objects from a class id and answers whether stored data of some version holds a
 * property. CreateObject turns the id into an index, takes the maker from the constant table and,
 * where that is empty, from a second table that RegisterLedgerClass fills at run time. A class
 * registered late can therefore be created only after its registration has run. Version questions
 * go straight to kLedgerDataVersions.
 */
#include "LgDataObjectFactory.h"

#include "DataVersions.h"

// Each class's header, in class id order.
#include "BasicDocument.h"
#include "Book.h"
#include "BookItem.h"
#include "BookItemTemplate.h"
#include "BookMonth.h"
#include "CashRegister.h"
#include "Company.h"
#include "CostUpdateReceipt.h"
#include "Customer.h"
#include "Declaration.h"
#include "EquipmentRecord.h"
#include "EwBook.h"
#include "EwBookItemTemplate.h"
#include "FixedAsset.h"
#include "OwnerContributions.h"
#include "Partner.h"
#include "Payroll.h"
#include "Salary.h"
#include "StockTakingTable.h"
#include "VatItem.h"
#include "VatRecord.h"
#include "VatRegister.h"

namespace Lgdataspace {

namespace {

// Gives constructors of different classes one function type, so that a plain table can hold them.
// The object starts with no owner and link column 0; bare is passed on, and in classes such as
// TContributions it leaves the owned list out.
template <class T> std::unique_ptr<TBasicDataObject> Make(bool bare)
{
    return std::make_unique<T>(nullptr, 0, bare);
}

// Report objects take no flag: they always own their lists.
template <class T> std::unique_ptr<TBasicDataObject> MakeWhole(bool)
{
    return std::make_unique<T>(nullptr, 0);
}

// constinit makes the compiler reject any initialisation at run time, so code in another file's
// static initialiser can already use the factory.
constinit TLgDataObjectFactory gFactory;

} // namespace

// One row per class id from 16 on; a null maker means no class.
const LedgerClass kLedgerClasses[] = {
    {16, &Make<TCustomer>},
    {17, &Make<TCustomersDirItem>},
    {18, &Make<TBookItem>},
    {19, &Make<TVatItem>},
    {20, &Make<TBookMonth>},
    {21, &Make<TBook>},
    {22, &Make<TCompany>},
    {23, &Make<TPartner>},
    {24, &Make<TEquipmentRecordItem>},
    {25, &Make<TEquipmentRecord>},
    {26, &MakeWhole<TVatRegister>},
    {27, &MakeWhole<TVatRegisterRecord>},
    {28, &Make<TDeclarationData>},
    {29, &Make<TDeclaration>},
    {30, nullptr}, // TVat7Data
    {31, nullptr}, // TVat7
    {32, &Make<TBasicDocumentData>},
    {33, &Make<TBasicDocument>},
    {34, &Make<TInternalReceiptData>},
    {35, &Make<TInternalReceipt>},
    {36, &Make<TBookItemTemplate>},
    {37, &Make<TContributionMonth>},
    {38, &Make<TContributions>},
    {39, &Make<TFixedAssetsRecord>},
    {40, &Make<TFixedAsset>},
    {41, &Make<TDepreciationYear>},
    {42, &Make<TDepreciationMonth>},
    {43, &Make<TVatRecord>},
    {44, &Make<TEmployee>},
    {45, &Make<TSalary>},
    {46, &Make<TEmployeeContributionMonth>},
    {47, &Make<TEmployeeContributionYear>},
    {48, &Make<TPayroll>},
    {49, &Make<TIncidentalSalaryItem>},
    {50, &Make<TCostUpdateReceiptData>},
    {51, &Make<TCostUpdateReceipt>},
    {52, nullptr}, // TVat7_v15Data
    {53, nullptr}, // TVat7_v15
    {54, nullptr}, // TVat7_v16Data
    {55, nullptr}, // TVat7_v16
    {56, nullptr}, // TVat7_v17Data
    {57, nullptr}, // TVat7_v17
    {58, &Make<TStockTakingInfoItem>},
    {59, &Make<TStockTakingTable>},
    {60, &Make<TBookSummary>},
    {61, nullptr},
    {62, nullptr},
    {63, &Make<TCashRegister>},
    {64, &Make<TCashRegisterItem>},
    {65, &Make<TCashRegisterPayment>},
    {66, &Make<TEwBookItem>},
    {67, &Make<TEwBookAmount>},
    {68, &Make<TEwBookMonth>},
    {69, &Make<TEwBook>},
    {70, &Make<TEwBookItemTemplate>},
};
// 55 rows, for 16 to 70. The lookup goes by position and never compares ClassId, so a row left out
// or out of order would make every id after it create the wrong class.
const int kLedgerClassCount = int(std::size(kLedgerClasses));

namespace {

// Parallel to kLedgerClasses, index for index. It is zeroed before any code runs, so a
// registration made during static initialisation is not wiped later.
TLedgerObjectMaker gLateMakers[std::size(kLedgerClasses)] = {};

} // namespace

void RegisterLedgerClass(int classId, TLedgerObjectMaker make)
{
    const int index = classId - kLedgerClasses[0].ClassId;
    // An id out of range or one with a maker in the table is ignored silently. Registering the
    // same empty id twice keeps the later maker.
    if (index >= 0 && index < kLedgerClassCount && !kLedgerClasses[index].Make)
        gLateMakers[index] = make;
}

std::unique_ptr<TBasicDataObject> TLgDataObjectFactory::CreateObject(int objectType, bool bare)
{
    // For example, 30 gives index 14, whose row is empty, so the late maker is used; 15 gives -1
    // and 71 gives 55, both outside the table.
    const int index = objectType - kLedgerClasses[0].ClassId;
    if (index < 0 || index >= kLedgerClassCount)
        return nullptr;
    const TLedgerObjectMaker make =
        kLedgerClasses[index].Make ? kLedgerClasses[index].Make : gLateMakers[index];
    return make ? make(bare) : nullptr;
}

bool TLgDataObjectFactory::CompareVersions(const QByteArray& propertySign,
                                           const QByteArray& dataSign)
{
    return kLedgerDataVersions.PropertyInData(propertySign, dataSign);
}

bool TLgDataObjectFactory::IsKnownVersion(const QByteArray& dataSign)
{
    return kLedgerDataVersions.Contains(dataSign);
}

TLgDataObjectFactory* LgDataObjectFactory()
{
    return &gFactory;
}

} // namespace Lgdataspace
