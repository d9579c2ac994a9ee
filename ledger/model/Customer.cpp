/*
 * Decides when two contractors are the same party and when one is filled in enough. The VAT id
 * takes precedence in both questions, and the name and address count where it is missing.
 */
#include "Customer.h"

#include "InvoicingHelpers.h"

namespace Lgdataspace {

namespace {

// Strips spaces and control bytes from both ends. The unsigned cast keeps letters above 0x7F from
// comparing as negative and being cut.
QByteArray TrimmedAnsi(const TStringProperty& text)
{
    QByteArray bytes = text.GetAnsiValue();
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 0x20)
        ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 0x20)
        --end;
    return bytes.mid(begin, end - begin);
}

} // namespace

TCustomer::TCustomer(TBasicDataObject* owner, int linkColumn, bool, bool referential)
    : TBasicDataObject(kCustomerClass, owner, linkColumn, referential)
{}

bool TCustomer::IsDuplicate(const TBasicDataObject& other) const
{
    const auto* customer = dynamic_cast<const TCustomer*>(&other);
    if (!customer)
        return false;
    const QByteArray own = TrimmedAnsi(VatId);
    const QByteArray theirs = TrimmedAnsi(customer->VatId);
    // With an id on both sides the ids alone decide, so equal names with different ids are no
    // duplicate.
    if (!own.isEmpty() && !theirs.isEmpty())
        return CompareVatIds(own, theirs, false) == 0;
    return Name.GetLowerCase() == customer->Name.GetLowerCase();
}

bool TCustomer::IsComplete() const
{
    return !VatId.IsBlank() || (!Name.IsBlank() && !Address.IsBlank());
}

TCustomersDirItem::TCustomersDirItem(TBasicDataObject* owner, int linkColumn, bool,
                                     bool referential)
    : TBasicDataObject(kCustomersDirItemClass, owner, linkColumn, referential)
{}

} // namespace Lgdataspace
