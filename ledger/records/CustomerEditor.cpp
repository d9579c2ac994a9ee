/*
 * Checks and saves a contractor without touching controls. Accept first puts the trimmed texts
 * into the object, then writes it within an edit session; a refused duplicate leads to a count, a
 * question and, on consent, a second write with changed options. The session is committed only
 * when no step was refused or failed.
 */
#include "CustomerEditor.h"

#include "Customer.h"
#include "DataObject.h"
#include "DatabaseClient.h"
#include "EditSession.h"
#include "MessageBoxes.h"
#include "SelectQuery.h"
#include "TextTrim.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

constexpr int kDuplicateRefused = 23;
constexpr std::uint32_t kCustomersQuery = 25;

} // namespace

CustomerEditor::CustomerEditor(UiServices& ui) : FUi(ui)
{}

CustomerFields CustomerEditor::Load(const TCustomer& customer)
{
    return {customer.Name.GetValue(), customer.Address.GetValue(), customer.VatId.GetValue()};
}

bool CustomerEditor::Store(const CustomerFields& fields, TCustomer& customer)
{
    // The texts enter the object before the check, so they remain there even when false is
    // returned.
    customer.Name.SetAsString(TrimmedText(fields.Name));
    customer.Address.SetAsString(TrimmedText(fields.Address));
    customer.VatId.SetAsString(TrimmedText(fields.VatId));
    if (customer.IsComplete())
        return true;
    ErrorMsg(FUi, u"Należy podać albo nazwę i adres, albo co najmniej NIP kontrahenta."_s);
    return false;
}

int CustomerEditor::CountDuplicates(const TCustomer& customer, std::uint32_t ownId)
{
    TSelectQuery query;
    query.SetQueryId(kCustomersQuery);
    query.Execute();
    const TSelectResult& result = query.Result();
    const int idColumn = result.FindColumn(201);
    const int nameColumn = result.FindColumn(202);
    const int vatIdColumn = result.FindColumn(204);
    // Without the needed columns nothing can be compared; the result 0 makes DuplicateQuestion use
    // its wording for a single contractor.
    if (idColumn < 0 || nameColumn < 0 || vatIdColumn < 0)
        return 0;
    int count = 0;
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        const TSelectRecord& row = *result.GetRecord(i);
        // The edited contractor's stored row would match itself, so it is left out of the count.
        if (row.GetField(idColumn).GetAsUnsigned() == ownId)
            continue;
        // Only name and NIP are filled in for the comparison; the address of this temporary stays
        // unset.
        TCustomer stored;
        stored.Name.SetAsString(row.Value(nameColumn));
        stored.VatId.SetAsString(row.Value(vatIdColumn));
        if (customer.IsDuplicate(stored))
            ++count;
    }
    return count;
}

QString CustomerEditor::DuplicateQuestion(int count)
{
    if (count <= 1)
        return u"W bazie danych istnieje już kontrahent o takim samym NIP-ie lub nazwie. Nadpisać "
               u"go aktualnie edytowanym?"_s;
    // The store replaces every one of them, so the question says so.
    return u"W bazie danych jest więcej kontrahentów o takim samym NIP-ie lub nazwie (liczba: "
           u"%1). Wszyscy zostaną usunięci i zastąpieni aktualnie edytowanym. Kontynuować?"_s.arg(
               count);
}

bool CustomerEditor::Accept(const CustomerFields& fields, TCustomer& customer, int mode,
                            std::uint32_t& objectId)
{
    if (!Store(fields, customer))
        return false;
    constexpr int kOwnObject = 1;
    constexpr int kStoredOnOK = 3;
    Dbstorage::TEditSession session;
    // In other modes nothing is inserted or updated here; the object just keeps the texts that
    // Store gave it.
    if (mode == kOwnObject || mode == kStoredOnOK) {
        // Only the dictionary's contractors count: the entries' own copies are no duplicates
        // and must never be replaced.
        DuplicateCheckOptions options;
        options.Mode = 1;
        options.Param = 1;
        DictSaveOptions dictionary;
        dictionary.Param = 1;
        // Captures by reference, so the second call sees the changed options.Mode. If Insert
        // throws, objectId is still 0 and the retry inserts again; once it has an id, the same
        // call updates.
        const auto write = [&] {
            if (objectId == 0) {
                objectId = customer.Insert(&options, &dictionary);
            } else {
                customer.SetId(objectId);
                customer.Update(false, &options);
            }
        };
        try {
            write();
        } catch (const EDatabaseError& e) {
            // Only the refusal of a duplicate is settled here; other database errors leave the
            // function before the commit.
            if (e.Code() != kDuplicateRefused)
                throw;
            // Declining returns before Commit, with the new texts still in the customer object.
            if (!ConfirmDeleteMsg(FUi, DuplicateQuestion(CountDuplicates(customer, objectId))))
                return false;
            options.Mode = 2;
            write();
        }
    }
    session.Commit();
    return true;
}
