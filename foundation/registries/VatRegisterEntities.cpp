/*
 * Moves taxpayers between jansson values and lists of owned objects, and writes them back as JSON
 * lines that the same loaders can read. Loading runs from the entities list down through each
 * taxpayer to its persons and account numbers; saving follows the same path and appends to one
 * shared line list. Each level writes just its own value, and the level above adds the commas and
 * keys around it. A member added to a loader therefore needs its counterpart in the matching
 * writer, with the comma in the right place.
 */
#include "VatRegisterEntities.h"

#include "JsonUtils.h"
#include "JsonValues.h"
#include "StoredValues.h"

using namespace Qt::StringLiterals;

namespace Vatregisterclient {

namespace {

// A date member: "yyyy-mm-dd", a longer text cut to that; anything else 0.
TDateTime JsonDate(const json_t* object, const char* name)
{
    // "2019-07-01T10:00:00" is cut to "2019-07-01" before it is converted; a text under 10
    // characters gives 0 without a conversion.
    const QString text = JsonGetString(object, name);
    return text.size() < 10 ? 0 : DBTextToDate(QStringView(text).left(10));
}

// Persons and taxpayers lists: "[", the items with a "," line between two, "]".
template <typename List> void SaveItems(const List& list, QByteArrayList& lines)
{
    // An empty list still writes both brackets, so the value stays a valid JSON array. Three items
    // get two "," lines.
    lines.append("[");
    for (int i = 0; i < list.GetCount(); ++i) {
        if (i > 0)
            lines.append(",");
        list.GetItem(i)->SaveToJson(lines);
    }
    lines.append("]");
}

// Null and values that are not arrays count as empty, so the loaders can be handed an absent
// member directly.
std::size_t ArraySize(const json_t* array)
{
    return json_is_array(array) ? json_array_size(array) : 0;
}

} // namespace

void TVatRegisterEntityPerson::LoadFromJson(const json_t* object)
{
    CompanyName = JsonGetString(object, "companyName");
    FirstName = JsonGetString(object, "firstName");
    LastName = JsonGetString(object, "lastName");
    Pesel = JsonGetString(object, "pesel");
    Nip = JsonGetString(object, "nip");
}

void TVatRegisterEntityPerson::SaveToJson(QByteArrayList& lines) const
{
    lines.append("{");
    lines.append(JsonStringPair("companyName", CompanyName) + ',');
    lines.append(JsonStringPair("firstName", FirstName) + ',');
    lines.append(JsonStringPair("lastName", LastName) + ',');
    lines.append(JsonStringPair("pesel", Pesel) + ',');
    // The last member goes without a comma, since JSON allows none before the closing brace. A
    // member added after it must move the comma.
    lines.append(JsonStringPair("nip", Nip));
    lines.append("}");
}

void TVatRegisterEntityPersonsList::LoadFromJson(const json_t* array)
{
    // Clearing first keeps a second load from doubling the persons.
    Clear();
    for (std::size_t i = 0; i < ArraySize(array); ++i)
        Append(std::make_unique<TVatRegisterEntityPerson>()).LoadFromJson(json_array_get(array, i));
}

void TVatRegisterEntityPersonsList::SaveToJson(QByteArrayList& lines) const
{
    SaveItems(*this, lines);
}

void TVatRegisterAccountNumbersList::LoadFromJson(const json_t* array)
{
    Clear();
    // The elements are plain strings and not objects, so they are read by index from the array
    // itself.
    for (std::size_t i = 0; i < ArraySize(array); ++i)
        Append(std::make_unique<TVatRegisterAccountNumber>(JsonArrayGetString(array, i)));
}

void TVatRegisterAccountNumbersList::SaveToJson(QByteArrayList& lines) const
{
    // The numbers are collected first because JsonStringArray formats the whole array at once.
    QStringList numbers;
    for (const auto& item : FItems)
        numbers.append(item->Number);
    lines.append(JsonStringArray(numbers));
}

// The four lists exist from construction on. LoadFromJson and SaveToJson use them without a null
// check, so code that resets or moves one of these public pointers must put a list back before
// either is called.
TVatRegisterEntity::TVatRegisterEntity()
    : Representatives(std::make_unique<TVatRegisterEntityPersonsList>()),
      AuthorizedClerks(std::make_unique<TVatRegisterEntityPersonsList>()),
      Partners(std::make_unique<TVatRegisterEntityPersonsList>()),
      AccountNumbers(std::make_unique<TVatRegisterAccountNumbersList>())
{}

TVatRegisterEntity::~TVatRegisterEntity() = default;

std::int32_t TVatRegisterEntity::StatusFromText(const QString& text) const
{
    // Case is ignored, so "Czynny" gives 0 just as "czynny" does. An empty text falls through to
    // 2.
    const QString lower = text.toLower();
    if (lower == u"czynny"_s)
        return 0;
    if (lower == u"zwolniony"_s)
        return 1;
    return 2;
}

QString TVatRegisterEntity::StatusText() const
{
    switch (StatusVat) {
    case 0:
        return u"czynny"_s;
    case 1:
        return u"zwolniony"_s;
    // A StatusVat outside 0 and 1 is written with this text, which StatusFromText turns back into
    // 2; the three statuses thus survive saving and loading.
    default:
        return u"niezarejestrowany"_s;
    }
}

void TVatRegisterEntity::LoadFromJson(const json_t* object)
{
    Name = JsonGetString(object, "name");
    Nip = JsonGetString(object, "nip");
    StatusVat = StatusFromText(JsonGetString(object, "statusVat"));
    Regon = JsonGetString(object, "regon");
    Pesel = JsonGetString(object, "pesel");
    Krs = JsonGetString(object, "krs");
    ResidenceAddress = JsonGetString(object, "residenceAddress");
    WorkingAddress = JsonGetString(object, "workingAddress");
    // Gives null for a missing member or a value that is not an object. The list loaders take that
    // as empty and clear themselves, so nothing of a previously loaded taxpayer stays in them.
    const auto member = [object](const char* name) {
        return json_is_object(object) ? json_object_get(object, name) : nullptr;
    };
    Representatives->LoadFromJson(member("representatives"));
    AuthorizedClerks->LoadFromJson(member("authorizedClerks"));
    Partners->LoadFromJson(member("partners"));
    RegistrationLegalDate = JsonDate(object, "registrationLegalDate");
    RegistrationDenialDate = JsonDate(object, "registrationDenialDate");
    RegistrationDenialBasis = JsonGetString(object, "registrationDenialBasis");
    RestorationDate = JsonDate(object, "restorationDate");
    RestorationBasis = JsonGetString(object, "restorationBasis");
    RemovalDate = JsonDate(object, "removalDate");
    RemovalBasis = JsonGetString(object, "removalBasis");
    AccountNumbers->LoadFromJson(member("accountNumbers"));
    HasVirtualAccounts = JsonGetBoolean(object, "hasVirtualAccounts");
}

void TVatRegisterEntity::SaveToJson(QByteArrayList& lines) const
{
    lines.append("{");
    // Pointers to the fields avoid copying the texts; they are valid for this call, during which
    // the object does not change.
    const std::pair<const char*, const QString*> texts[] = {
        {"name", &Name},
        {"nip", &Nip},
        {"regon", &Regon},
        {"pesel", &Pesel},
        {"krs", &Krs},
        {"residenceAddress", &ResidenceAddress},
        {"workingAddress", &WorkingAddress},
    };
    const QString status = StatusText();
    for (const auto& [key, value] : texts) {
        lines.append(JsonStringPair(key, *value) + ',');
        // The status is kept as a number and has no text field to point at, so it is slipped in
        // after "nip". The test compares addresses, not contents: a REGON with the same characters
        // as the NIP does not trigger it.
        if (value == &Nip)
            lines.append(JsonStringPair("statusVat", status) + ',');
    }
    const std::pair<const char*, const TVatRegisterEntityPersonsList*> persons[] = {
        {"representatives", Representatives.get()},
        {"authorizedClerks", AuthorizedClerks.get()},
        {"partners", Partners.get()},
    };
    for (const auto& [key, list] : persons) {
        // The key line ends open, the list appends its lines as the value, and the comma follows
        // on a line of its own. That comma is right for the last list too, since the dates come
        // next.
        lines.append('"' + QByteArray(key) + "\": ");
        list->SaveToJson(lines);
        lines.append(",");
    }
    lines.append(JsonDatePair("registrationLegalDate", RegistrationLegalDate) + ',');
    lines.append(JsonDatePair("registrationDenialDate", RegistrationDenialDate) + ',');
    lines.append(JsonStringPair("registrationDenialBasis", RegistrationDenialBasis) + ',');
    lines.append(JsonDatePair("restorationDate", RestorationDate) + ',');
    lines.append(JsonStringPair("restorationBasis", RestorationBasis) + ',');
    lines.append(JsonDatePair("removalDate", RemovalDate) + ',');
    lines.append(JsonStringPair("removalBasis", RemovalBasis) + ',');
    lines.append("\"accountNumbers\": ");
    AccountNumbers->SaveToJson(lines);
    lines.append(",");
    // Closes the member list, hence no comma here.
    lines.append(JsonBooleanPair("hasVirtualAccounts", HasVirtualAccounts));
    lines.append("}");
}

void TVatRegisterEntitiesList::LoadFromJson(const json_t* array, bool append)
{
    if (!append)
        Clear();
    // The taxpayer joins the list before it is loaded, so the list owns it throughout and nothing
    // is left to free if loading throws.
    for (std::size_t i = 0; i < ArraySize(array); ++i)
        AddNew()->LoadFromJson(json_array_get(array, i));
}

TVatRegisterEntity* TVatRegisterEntitiesList::AddNew()
{
    // The list holds pointers to its items, so the returned address stays good while more
    // taxpayers are added; Clear or the end of the list makes it invalid.
    return &Append(std::make_unique<TVatRegisterEntity>());
}

void TVatRegisterEntitiesList::SaveToJson(QByteArrayList& lines) const
{
    SaveItems(*this, lines);
}

} // namespace Vatregisterclient
