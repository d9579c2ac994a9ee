/*
 * Runs a fixed list of upgrade steps over tables whose data was written by older versions.
 * UpgradeOlderData walks kSteps in order, fetches each table through the caller's lookup, skips it
 * when it is missing or recent enough, and passes the rest to the function for the step's kind.
 * Objects are addressed by numeric table types and property ids, and the typed accessors tolerate
 * a property that is absent or of another class. Stored objects are edited inside ChangeStored so
 * that the multi-indices keep matching their values, while new records are filled in before they
 * are inserted.
 */
#include "DataUpgrade.h"

#include "DataObject.h"
#include "FvDataVersions.h"
#include "GlobalContainer.h"
#include "ObjectFactory.h"
#include "Properties.h"

#include <array>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace Dbstorage {

namespace {

enum class StepKind
{
    // Create a record of the target table for each link property (only where it is 0 when
    // OnlyEmpty) and store its id there.
    CreateLinks,
    // Set each Boolean property to true.
    SetFlags,
    // Add a third party and a customer copy for each recipient whose customer is found.
    ThirdPartiesOfRecipients,
    // The same for issuers, which also need their document data record to be found.
    ThirdPartiesOfIssuers,
};

struct UpgradeStep
{
    StepKind Kind;
    std::uint16_t Table;
    // The table is upgraded when its data predates this version.
    FvVersion Before;
    // Table type of the records to create. Only CreateLinks steps read it, so the other kinds
    // leave it 0.
    std::uint16_t Target = 0;
    // Link ids for CreateLinks, flag ids for SetFlags. A 0 marks an unused slot, which both loops
    // skip.
    std::array<std::uint16_t, 3> Properties = {};
    bool OnlyEmpty = true;
    // Boolean properties of a created record that start false.
    std::array<std::uint16_t, 2> CreatedFalse = {};
};

constexpr std::array<std::uint16_t, 2> kItemOptionsFlags = {2667, 2668};

// The rows run from top to bottom and several can apply to one table: data of table 22 older than
// FV400VAR25 gets flags 1890 and 1889, then 1914, then a new link in 1917. The third party rows
// add customers to table 16, so they stand before the row that sets flag 453 there; that way the
// copies get the flag too.
constexpr UpgradeStep kSteps[] = {
    {StepKind::CreateLinks, 74, FvVersion::FV340VAR19, 30, {1517, 1518, 1519}},
    {StepKind::CreateLinks, 76, FvVersion::FV340VAR19, 30, {1566}},
    {StepKind::SetFlags, 57, FvVersion::FV400VAR25, 0, {1150}},
    {StepKind::SetFlags, 22, FvVersion::FV400VAR25, 0, {1890, 1889}},
    {StepKind::CreateLinks, 27, FvVersion::FV400VAR25, 119, {215}, true, kItemOptionsFlags},
    {StepKind::CreateLinks, 111, FvVersion::FV400VAR25, 119, {2465}, true, kItemOptionsFlags},
    {StepKind::CreateLinks, 37, FvVersion::FV400VAR25, 119, {575}, true, kItemOptionsFlags},
    {StepKind::CreateLinks, 56, FvVersion::FV400VAR25, 119, {1127}, true, kItemOptionsFlags},
    {StepKind::CreateLinks, 40, FvVersion::FV400VAR25, 119, {585}, true, kItemOptionsFlags},
    {StepKind::CreateLinks, 93, FvVersion::FV400VAR25, 119, {2108}, true, kItemOptionsFlags},
    {StepKind::ThirdPartiesOfRecipients, 92, FvVersion::FV400VAR25},
    {StepKind::ThirdPartiesOfIssuers, 91, FvVersion::FV400VAR25},
    {StepKind::SetFlags, 16, FvVersion::FV410VAR26, 0, {453}},
    {StepKind::SetFlags, 22, FvVersion::FV410VAR26, 0, {1914}},
    // Every invoice data gets new transaction terms, whatever it linked before.
    {StepKind::CreateLinks, 22, FvVersion::FV430VAR26, 129, {1917}, false},
};

// Table types a step needs beyond the one it visits.
constexpr std::uint16_t kCustomers = 16;
constexpr std::uint16_t kThirdParties = 116;
constexpr std::uint16_t kDocumentData = 20;

// The role codes of a third party made from an actual recipient's kind (1 receiver, 2 payer)
// and from an actual issuer.
constexpr std::uint32_t kReceiverRole = 2;
constexpr std::uint32_t kPayerRole = 6;
constexpr std::uint32_t kOtherIssuerRole = 12;

template <typename P> P* PropertyOf(const TBasicDataObject& object, unsigned id)
{
    // The cast gives null both when the object has no such property and when the property is of
    // another class, so callers need a single check.
    return dynamic_cast<P*>(object.FindProperty(id));
}

std::uint32_t UIntOf(const TBasicDataObject& object, unsigned id)
{
    // A result of 0 can mean a stored 0 or no such property. A caller that must tell them apart
    // looks the property up first, as CreateLinks does.
    const auto* property = PropertyOf<TUnsignedIntegerProperty>(object, id);
    return property ? property->GetValue() : 0;
}

bool BoolOf(const TBasicDataObject& object, unsigned id)
{
    const auto* property = PropertyOf<TBooleanProperty>(object, id);
    return property && property->GetValue();
}

void SetUInt(TBasicDataObject& object, unsigned id, std::uint32_t value)
{
    if (auto* property = PropertyOf<TUnsignedIntegerProperty>(object, id))
        property->SetValue(value);
}

void SetBool(TBasicDataObject& object, unsigned id, bool value)
{
    if (auto* property = PropertyOf<TBooleanProperty>(object, id))
        property->SetValue(value);
}

bool Predates(const TGlobalContainer& table, FvVersion version)
{
    // The sign belongs to this table's data, not to the archive as a whole, so two steps with the
    // same version may differ in whether they run.
    return !IsPropertyInVersion(Sign(version), table.GetInformation().DataSign);
}

// A change of a stored object's values, with its entries in the table's multi-indices moved
// along.
template <typename Change>
void ChangeStored(TGlobalContainer& table, TBasicDataObject& object, const Change& change)
{
    // Removal comes first, while the object still holds the values its entries were filed under.
    table.RemoveFromMultiIndices(object);
    change();
    table.AddToMultiIndices(object);
}

// The new object's id, 0 when the factory has no such class.
std::uint32_t InsertNew(TGlobalContainer& table, std::unique_ptr<TBasicDataObject> object)
{
    // The reference is taken before the move, because the pointer is given away in the call and
    // the id is read after it.
    TBasicDataObject& inserted = *object;
    return table.Insert(std::move(object)) ? inserted.Id() : 0;
}

void CreateLinks(const UpgradeStep& step, TGlobalContainer& table, TGlobalContainer& target)
{
    for (int i = 0; i < table.GetCount(); ++i) {
        TBasicDataObject& object = *table.GetObject(i);
        if (object.ObjectType() != step.Table)
            continue;
        for (const std::uint16_t link : step.Properties) {
            // This check also keeps a missing property from passing for an empty link below, which
            // would leave a created record that nothing points to.
            if (link == 0 || !PropertyOf<TUnsignedIntegerProperty>(object, link))
                continue;
            if (step.OnlyEmpty && UIntOf(object, link) != 0)
                continue;
            std::unique_ptr<TBasicDataObject> created = CreateDataObject(target.GetClassId(), true);
            if (!created)
                continue;
            for (const std::uint16_t flag : step.CreatedFalse)
                if (flag != 0)
                    SetBool(*created, flag, false);
            // The record goes into its table first, since the link needs its id. Each link gets a
            // record of its own: an object of table 74 with 1517, 1518 and 1519 all 0 ends up with
            // three new records of table 30.
            const std::uint32_t id = InsertNew(target, std::move(created));
            ChangeStored(table, object, [&] { SetUInt(object, link, id); });
        }
    }
}

void SetFlags(const UpgradeStep& step, TGlobalContainer& table)
{
    for (int i = 0; i < table.GetCount(); ++i) {
        TBasicDataObject& object = *table.GetObject(i);
        if (object.ObjectType() != step.Table)
            continue;
        // One wrapper around all flags takes the object out of the indices and puts it back once,
        // however many flags the step sets.
        ChangeStored(table, object, [&] {
            for (const std::uint16_t flag : step.Properties)
                if (flag != 0)
                    SetBool(object, flag, true);
        });
    }
}

// What a third party made for an older actual issuer or recipient says of its own.
struct PartyValues
{
    const TBasicDataObject* Customer;
    // When false, Role is ignored and the new party keeps the role it was created with.
    bool SetRole;
    std::uint32_t Role;
    // Null keeps the description the party was created with.
    const char16_t* Description;
    bool Used;
    std::uint32_t OwnerType;
    std::uint32_t OwnerId;
};

void AddThirdParty(TGlobalContainer& customers, TGlobalContainer& parties,
                   const PartyValues& values)
{
    // Both objects are made before either is inserted, so a failure to create one leaves both
    // tables as they were.
    std::unique_ptr<TBasicDataObject> party = CreateDataObject(kThirdParties, true);
    std::unique_ptr<TBasicDataObject> copy = CreateDataObject(kCustomers, true);
    if (!party || !copy)
        return;
    // The copy takes over just these three properties from the source customer; the rest stay as
    // created.
    for (const unsigned property : {422u, 423u, 424u}) {
        const TObjectProperty* from = values.Customer->FindProperty(property);
        TObjectProperty* to = copy->FindProperty(property);
        if (from && to)
            to->SetAsString(from->GetAsString());
    }
    // The customer copy is inserted ahead of the party because property 2606 must hold its id.
    const std::uint32_t customerId = InsertNew(customers, std::move(copy));
    if (values.SetRole)
        SetUInt(*party, 2602, values.Role);
    if (values.Description)
        if (TObjectProperty* description = party->FindProperty(2604))
            description->SetAsString(QString::fromUtf16(values.Description));
    SetBool(*party, 2603, values.Used);
    SetBool(*party, 2609, values.Used);
    // Properties 2608 and 2607 are the multi-indexed links of table 116. They are set before the
    // insert, so no ChangeStored is needed here.
    SetUInt(*party, 2608, values.OwnerType);
    SetUInt(*party, 2607, values.OwnerId);
    SetUInt(*party, 2606, customerId);
    parties.Insert(std::move(party));
}

const TBasicDataObject* FindOfType(const TGlobalContainer& table, std::uint32_t id)
{
    const TBasicDataObject* object = table.FindObject(id);
    // An object of another type under the same id counts as not found.
    return object && object->ObjectType() == table.GetClassId() ? object : nullptr;
}

void ThirdPartiesOfRecipients(const TGlobalContainer& recipients, TGlobalContainer& customers,
                              TGlobalContainer& parties)
{
    for (int i = 0; i < recipients.GetCount(); ++i) {
        const TBasicDataObject& recipient = *recipients.GetObject(i);
        if (recipient.ObjectType() != recipients.GetClassId())
            continue;
        const TBasicDataObject* customer = FindOfType(customers, UIntOf(recipient, 2083));
        if (!customer)
            continue;
        // Kind 1 gives role 2 and kind 2 gives role 6. With another kind, say 3, the expression
        // below still yields 6, but SetRole is false and the value is not stored.
        const std::uint32_t kind = UIntOf(recipient, 2084);
        AddThirdParty(customers, parties,
                      {customer, kind == 1 || kind == 2, kind == 1 ? kReceiverRole : kPayerRole,
                       nullptr, BoolOf(recipient, 2085), kCustomers, UIntOf(recipient, 2082)});
    }
}

void ThirdPartiesOfIssuers(const TGlobalContainer& issuers, TGlobalContainer& customers,
                           const TGlobalContainer& documentData, TGlobalContainer& parties)
{
    for (int i = 0; i < issuers.GetCount(); ++i) {
        const TBasicDataObject& issuer = *issuers.GetObject(i);
        if (issuer.ObjectType() != issuers.GetClassId())
            continue;
        // An issuer missing either record is passed over: the customer supplies the texts to copy,
        // and the document data supplies the flag in 1814.
        const TBasicDataObject* customer = FindOfType(customers, UIntOf(issuer, 2063));
        const TBasicDataObject* data = FindOfType(documentData, UIntOf(issuer, 2062));
        if (!customer || !data)
            continue;
        AddThirdParty(customers, parties,
                      {customer, true, kOtherIssuerRole, u"Inny wystawca", BoolOf(*data, 1814),
                       kDocumentData, UIntOf(issuer, 2062)});
    }
}

} // namespace

void UpgradeOlderData(const FvTableLookup& tables)
{
    for (const UpgradeStep& step : kSteps) {
        TGlobalContainer* table = tables(step.Table);
        if (!table)
            continue;
        // No step records that it has run. A second call on tables with the same data signs would
        // add the third parties again.
        if (!Predates(*table, step.Before))
            continue;
        switch (step.Kind) {
        case StepKind::CreateLinks: {
            TGlobalContainer* target = tables(step.Target);
            if (!target)
                return;
            CreateLinks(step, *table, *target);
            break;
        }
        case StepKind::SetFlags:
            SetFlags(step, *table);
            break;
        case StepKind::ThirdPartiesOfRecipients: {
            TGlobalContainer* customers = tables(kCustomers);
            TGlobalContainer* parties = tables(kThirdParties);
            if (!customers || !parties)
                return;
            ThirdPartiesOfRecipients(*table, *customers, *parties);
            break;
        }
        case StepKind::ThirdPartiesOfIssuers: {
            TGlobalContainer* customers = tables(kCustomers);
            TGlobalContainer* parties = tables(kThirdParties);
            TGlobalContainer* documentData = tables(kDocumentData);
            if (!customers || !parties || !documentData)
                return;
            ThirdPartiesOfIssuers(*table, *customers, *documentData, *parties);
            break;
        }
        }
    }
}

} // namespace Dbstorage
