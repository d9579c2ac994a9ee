// The class table, the property tables and the version signs, checked as tables.
#include "Customer.h"
#include "Dictionaries.h"
#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "ModelTestSupport.h"
#include "ObjectList.h"
#include "Parties.h"
#include "Stream.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <set>

namespace {

// The class ids of the model: 11, 16-20, 22, 24, 25, 27-40, 42-67, 69-87, 90-108, 111-130.
std::set<int> ModelClassIds()
{
    // Nine single ids plus the inclusive ranges make 9 + 14 + 26 + 19 + 19 + 20 = 107 ids. The
    // gaps matter as much as the members: the second table test walks them and expects nothing to
    // be made there.
    std::set<int> ids{11, 16, 17, 18, 19, 20, 22, 24, 25};
    for (const auto& [first, last] : {std::pair{27, 40}, {42, 67}, {69, 87}, {90, 108}, {111, 130}})
        for (int id = first; id <= last; ++id)
            ids.insert(id);
    return ids;
}

// Translates a declared kind into the type code of the property class that should implement it, so
// a declaration can be checked against the property object actually built.
int KindTypeCode(FvKind kind)
{
    switch (kind) {
    case FvKind::Varchar:
        return TVarcharProperty::kTypeCode;
    case FvKind::Text:
        return TTextProperty::kTypeCode;
    case FvKind::UnsignedInteger:
        return TUnsignedIntegerProperty::kTypeCode;
    case FvKind::Integer:
        return TIntegerProperty::kTypeCode;
    case FvKind::Boolean:
        return TBooleanProperty::kTypeCode;
    case FvKind::Byte:
        return TByteProperty::kTypeCode;
    case FvKind::Double:
        return TDoubleProperty::kTypeCode;
    case FvKind::Currency:
        return TCurrencyProperty::kTypeCode;
    case FvKind::Date:
        return TDateProperty::kTypeCode;
    case FvKind::DateTime:
        return TDateTimeProperty::kTypeCode;
    case FvKind::Time:
        return TTimeProperty::kTypeCode;
    }
    // Reached only by a kind without a case above. Add a case along with each new kind, or its
    // properties are compared with -1.
    return -1;
}

} // namespace

// Two checks work together: strictly rising neighbours rule out duplicates and disorder, and set
// equality rules out missing or extra ids. A new class therefore needs both its place in the table
// and its id in ModelClassIds().
TEST(FvClassTable, HoldsEveryClassIdOnceInOrder)
{
    std::set<int> seen;
    for (int i = 0; i < kFvClassCount; ++i) {
        if (i > 0) {
            EXPECT_LT(kFvClasses[i - 1].ClassId, kFvClasses[i].ClassId);
        }
        seen.insert(kFvClasses[i].ClassId);
    }
    EXPECT_EQ(seen, ModelClassIds());
}

TEST(FvClassTable, IdsOutsideTheModelMakeNothing)
{
    UseInvoicingFactory();
    const std::set<int> model = ModelClassIds();
    // The range runs past 130, the highest model id, so the ids after the last class are probed as
    // well as the gaps inside, such as 12-15, 41 or 109-110.
    for (int id = 0; id <= 140; ++id) {
        if (model.count(id))
            continue;
        SCOPED_TRACE(id);
        EXPECT_EQ(FvDataObjectFactory()->CreateObject(id, false), nullptr);
        // Below 11 the core answers with its own system records.
        if (id > 11) {
            EXPECT_EQ(CreateDataObject(id, false), nullptr);
        }
    }
    // The core's memo item, not the model's.
    EXPECT_EQ(FvDataObjectFactory()->CreateObject(11, false), nullptr);
    // Id 11 is in the model set, so the loop above skipped it. The model's factory declines it,
    // and the free CreateDataObject() still has to return an object for it.
    const auto memo = CreateDataObject(11, false);
    ASSERT_NE(memo, nullptr);
    EXPECT_NE(dynamic_cast<TMemoDictItem*>(memo.get()), nullptr);
}

// Every class made follows its declaration: its id, its properties in table order with their
// kinds and version signs, and its owned objects only when not bare.
TEST(FvClassTable, ObjectsFollowTheirDeclarations)
{
    UseInvoicingFactory();
    // property id -> the class that declares it and its position there; a class derived from
    // another declared class repeats the base's properties at the same positions.
    std::map<unsigned, std::pair<std::uint16_t, std::size_t>> owners;
    for (int i = 0; i < kFvClassCount; ++i) {
        const FvClassEntry& entry = kFvClasses[i];
        // An entry may have no maker; such a class has an id in the table but nothing here to
        // build or compare.
        if (!entry.Make)
            continue;
        SCOPED_TRACE(entry.Name);
        // Each class is built twice, since the bare form must keep the same properties while
        // leaving out most owned objects.
        for (const bool bare : {false, true}) {
            const auto object = entry.Make(bare);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->ObjectType(), entry.ClassId);
            const auto* declared = dynamic_cast<const FvDataObject*>(object.get());
            ASSERT_NE(declared, nullptr);
            const FvClassDecl& decl = declared->Declaration();
            EXPECT_EQ(decl.ClassId, entry.ClassId);
            // Fatal on mismatch, because the loop below uses the declaration's index to fetch the
            // property from the object.
            ASSERT_EQ(object->GetPropertyCount(), int(decl.Properties.size()));
            for (std::size_t p = 0; p < decl.Properties.size(); ++p) {
                const FvPropertyDecl& d = decl.Properties[p];
                const TObjectProperty* property = object->GetProperty(int(p));
                EXPECT_EQ(property->PropertyId(), d.Id);
                EXPECT_EQ(property->GetTypeCode(), KindTypeCode(d.Kind)) << d.Id;
                EXPECT_EQ(property->GetVersionSign(), Sign(d.SinceA)) << d.Id;
                EXPECT_EQ(property->GetWmVersionSign(), Sign(d.SinceB)) << d.Id;
                // The bare pass would only repeat the same ids at the same positions, so one pass
                // per class is enough for the map.
                if (!bare) {
                    // emplace() leaves an existing entry alone, so the map keeps the first class
                    // in table order that declared the id. If that class has a property at
                    // position 2, a later class may repeat it at position 2, but at position 3 the
                    // check fails and names the first class.
                    const auto [at, fresh] = owners.emplace(d.Id, std::pair(entry.ClassId, p));
                    EXPECT_TRUE(fresh || at->second.second == p)
                        << "property " << d.Id << " also in class " << at->second.first;
                }
            }
            // Only the sales register always owns its lines; a bare object otherwise holds only
            // what is declared to exist even then, in declaration order, the other slots empty.
            const bool owns = !bare || entry.ClassId == 54;
            // Slots whose object should exist, in declaration order. Children are numbered without
            // the empty slots: if only slot 2 of slots 0-2 exists in a bare object, made is {2}
            // and child 0 belongs to slot 2.
            std::vector<int> made;
            for (std::size_t slot = 0; slot < decl.Owned.size(); ++slot) {
                if (owns || decl.Owned[slot].EvenBare)
                    made.push_back(int(slot));
                else {
                    EXPECT_EQ(declared->OwnedObject(int(slot)), nullptr);
                }
            }
            // Fatal on mismatch, because the child index is used to look up made below.
            ASSERT_EQ(object->GetChildCount(), int(made.size()));
            for (int c = 0; c < object->GetChildCount(); ++c) {
                const int slot = made[std::size_t(c)];
                const FvOwnedDecl& o = decl.Owned[std::size_t(slot)];
                const TBasicDataObject* child = object->GetChild(c);
                // The same pointer is expected, not merely an equal object: the slot and the child
                // list are two ways to reach one object.
                EXPECT_EQ(declared->OwnedObject(slot), child);
                EXPECT_EQ(child->ObjectType(), o.ClassId);
                EXPECT_EQ(child->LinkColumn(), o.LinkColumn);
                EXPECT_EQ(child->Owner(), object.get());
                EXPECT_EQ(child->Referential(), o.Referential);
                const TBasicObjectList* list = child->AsList();
                EXPECT_EQ(list != nullptr, o.IsList);
                if (list) {
                    EXPECT_EQ(list->ParentTypeColumn(), o.ParentTypeColumn);
                }
            }
        }
    }
}

TEST(FvDataVersions, SignsAndOrdinals)
{
    // Collects the signs so that duplicates show up as a smaller set; the archive signs are looked
    // up in it further down.
    std::set<QByteArray> signs;
    for (int i = 0; i < kFvDataVersionCount; ++i) {
        const QByteArray sign(kFvDataVersionSigns[i]);
        // The fixed length of 10 is what lets the archive check cut off the suffix with left(10).
        EXPECT_EQ(sign.size(), 10) << sign.constData();
        signs.insert(sign);
        // Enumerators count from 1 and the table from 0, so the sign at index i belongs to
        // FvVersion(i + 1). Inserting a sign in the middle shifts all later enumerators.
        EXPECT_EQ(Sign(FvVersion(i + 1)), sign);
    }
    EXPECT_EQ(int(signs.size()), kFvDataVersionCount);
    // Ordinals rise along the stored order except for the two older signs that rank later.
    std::set<int> ordinals(std::begin(kFvDataVersionOrdinals), std::end(kFvDataVersionOrdinals));
    // The set drops repeated ordinals, so this counts distinct ranks, not table entries.
    EXPECT_EQ(int(ordinals.size()), 37);
    EXPECT_EQ(*ordinals.rbegin(), 37);
    EXPECT_EQ(CurrentFvDataVersion(), "FV431VAR26");
    EXPECT_EQ(CurrentFvArchiveVersion(), "FV430VAR26_BCK");
    // An archive sign is a data version sign plus a suffix: FV430VAR26_BCK must lead back to a
    // known FV430VAR26.
    for (const char* archive : kFvArchiveVersionSigns) {
        const QByteArray a(archive);
        EXPECT_TRUE(a.endsWith("_BCK"));
        EXPECT_TRUE(signs.count(a.left(10))) << archive;
    }
    for (int i = 0; i < kWmDataVersionCount; ++i)
        EXPECT_EQ(Sign(WmVersion(i + 1)), kWmDataVersionSigns[i]);
}

TEST(FvDataVersions, CompareAndKnow)
{
    TFvDataObjectFactory& f = *FvDataObjectFactory();
    struct Case
    {
        const char* Property;
        const char* Data;
        bool Present;
    };
    // TMP is absent even when the data version is empty, while an empty property sign is present
    // even in unknown data. FV194VAR12 and FV240VAR12 are each present in the other's data, so
    // they rank equal, and FV195VAR13 ranks after FV230VAR12 despite its lower number. Comparing
    // signs as text would break these cases. Unknown data, including a sign in lower case, has no
    // versioned property.
    const Case cases[] = {
        {"TMP", "", false},
        {"TMP", "FV431VAR26", false},
        {"", "", true},
        {"FV400VAR25", "", true},
        {"FV400VAR25", "FV344VAR19", false},
        {"FV400VAR25", "FV400VAR25", true},
        {"FV400VAR25", "FV431VAR26", true},
        {"FV194VAR12", "FV240VAR12", true},
        {"FV240VAR12", "FV194VAR12", true},
        {"FV195VAR13", "FV230VAR12", false},
        {"FV340VAR19", "XX999VAR99", false},
        {"", "XX999VAR99", true},
        {"FV340VAR19", "fv431var26", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.CompareVersions(c.Property, c.Data), c.Present)
            << c.Property << " in " << c.Data;
    EXPECT_TRUE(f.IsKnownVersion("FV431VAR26"));
    EXPECT_TRUE(f.IsKnownVersion("FV194VAR12"));
    // Archive signs, signs of the WM series, other letter case and the empty sign all count as
    // unknown, although the empty one is accepted by CompareVersions().
    EXPECT_FALSE(f.IsKnownVersion("FV430VAR26_BCK"));
    EXPECT_FALSE(f.IsKnownVersion("WM231VAR26"));
    EXPECT_FALSE(f.IsKnownVersion("fv431var26"));
    EXPECT_FALSE(f.IsKnownVersion(""));
}

// A customer stored by an older release: what that release did not store keeps its default.
TEST(FvDataVersions, OlderDataLeavesNewerPropertiesAtTheirDefaults)
{
    UseInvoicingFactory();
    // The bare form is enough, as the test writes and reads the customer's own properties one by
    // one.
    TCustomer written(nullptr, 0, true);
    written.Name().SetAsString(QStringLiteral("Firma"));
    written.P<439>().SetValue(7);  // FV340VAR19
    written.Country().SetValue(9); // FV400VAR25
    TMemoryStream stream;
    // What FV344VAR19 wrote: every property up to that release.
    for (int i = 0; i < written.GetPropertyCount(); ++i) {
        const TObjectProperty* p = written.GetProperty(i);
        // Imitates the older writer by skipping newer properties altogether. Country, set to 9
        // above, never enters the stream, so the reader must skip it by the same rule or take the
        // following bytes for it.
        if (IsPropertyInVersion(p->GetVersionSign(), "FV344VAR19"))
            p->WriteToStream(stream);
    }
    stream.SetPosition(0);
    TCustomer read(nullptr, 0, true);
    read.ReadFromStream(stream, "FV344VAR19");
    EXPECT_EQ(read.Name().GetAsString(), QStringLiteral("Firma"));
    EXPECT_EQ(read.P<439>().GetValue(), 7u);
    EXPECT_EQ(read.Country().GetValue(), 0u);
    // Ending exactly at the end shows that the reader consumed what was written, no more and no
    // less; a property wrongly read or skipped would normally leave the position elsewhere.
    EXPECT_EQ(stream.Position(), stream.Size());
}

// The object text another deliverable hands over reads back into the same tree: a customer with
// a third party (and its own customer object) and a bank account.
TEST(FvObjectText, CustomerTreeRoundTrip)
{
    UseInvoicingFactory();
    TCustomer customer;
    customer.SetId(4);
    // Letters outside ASCII, an ampersand, quotes and angle brackets all need correct encoding or
    // escaping to survive the text form.
    customer.Name().SetAsString(QStringLiteral("Łukasz & \"Syn\" <sp.j.>"));
    // XML parsers turn a literal CR LF into LF, so the address only returns unchanged if the
    // carriage return is written in an escaped form.
    customer.Address().SetAsString(QStringLiteral("ul. Długa 1\r\n00-950 Warszawa"));
    // 0.125 is exact in binary, so the later comparison needs no tolerance.
    customer.Discount().SetValue(0.125);
    customer.Country().SetValue(616);
    TThirdParty* party = customer.ThirdParties()->CreateItem();
    party->SetId(7);
    party->Role().SetValue(TThirdParty::kPayer);
    party->Customer()->Name().SetAsString(QStringLiteral("Płatnik"));
    TBankAccount* account = customer.BankAccounts()->CreateItem();
    account->SetId(8);
    account->Number().SetAsString(QStringLiteral("11 2222 3333"));

    const QByteArray text = customer.XMLText();
    TCustomer back;
    ASSERT_TRUE(back.ReadFromXMLText(text));
    EXPECT_EQ(back.Id(), 4u);
    EXPECT_EQ(back.Name().GetAsString(), customer.Name().GetAsString());
    EXPECT_EQ(back.Address().GetAsString(), customer.Address().GetAsString());
    EXPECT_EQ(back.Discount().GetValue(), 0.125);
    EXPECT_EQ(back.Country().GetValue(), 616u);
    ASSERT_EQ(back.ThirdParties()->GetCount(), 1);
    const TThirdParty* backParty = back.ThirdParties()->GetItem(0);
    EXPECT_EQ(backParty->Role().GetValue(), TThirdParty::kPayer);
    EXPECT_EQ(backParty->Customer()->Name().GetAsString(), QStringLiteral("Płatnik"));
    ASSERT_EQ(back.BankAccounts()->GetCount(), 1);
    EXPECT_EQ(back.BankAccounts()->GetItem(0)->Number().GetAsString(),
              QStringLiteral("11 2222 3333"));
    ObjectComparison comparison;
    // The checks above pick single values; the model's own comparison must also agree that the
    // trees match and list no difference.
    EXPECT_TRUE(customer.Compare(back, comparison));
    EXPECT_TRUE(comparison.Items.empty());
}
