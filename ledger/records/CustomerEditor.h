#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class UiServices;

namespace Lgdataspace {
class TCustomer;
}

// The texts of the contractor controls.
struct CustomerFields
{
    QString Name;
    QString Address;
    QString VatId;
};

// The contractor editor without its controls: storing with the validity check, and the save
// path that settles a duplicate with the user.
class CustomerEditor
{
public:
    explicit CustomerEditor(UiServices& ui);

    static CustomerFields Load(const Lgdataspace::TCustomer& customer);
    // Trimmed texts into the contractor; false, after the error box, when it is not valid.
    bool Store(const CustomerFields& fields, Lgdataspace::TCustomer& customer);
    // Stores in the window's modes 1 and 3 in one edit session, asking before the stored
    // duplicates are replaced.
    // objectId is the contractor's id, set after an insert. EDatabaseError other than a
    // refused duplicate passes to the caller.
    bool Accept(const CustomerFields& fields, Lgdataspace::TCustomer& customer, int mode,
                std::uint32_t& objectId);
    // The dictionary's contractors other than the one with ownId that are the same party.
    static int CountDuplicates(const Lgdataspace::TCustomer& customer, std::uint32_t ownId);
    static QString DuplicateQuestion(int count);

private:
    UiServices& FUi;
};
