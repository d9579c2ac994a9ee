/*
 * Starts the invoicing library inside the first Billvault() call and serves the host from that
 * single instance. The start tries the shared libraries first, then sets up the object factory,
 * query results, data path and dictionaries. Languages come separately through LoadLanguages,
 * which does nothing until the lingo library is bound. Number and currency look-ups run under
 * Guarded, whose first argument is the answer given on failure, and texts go back through the
 * caller's buffer and size pointers.
 */
#include "Billvault.h"

#include "AppCommons.h"
#include "Codepage.h"
#include "Currencies.h"
#include "DBServer.h"
#include "DBStorage.h"
#include "DatabaseClient.h"
#include "DocumentTypes.h"
#include "FvDataObjectFactory.h"
#include "GuiLingo.h"
#include "InvoicingRequestNames.h"
#include "Languages.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "ObjectFactory.h"
#include "QueryResultBuilder.h"
#include "RendererBinding.h"
#include "StoredValues.h"
#include "TextcodecUnit.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace Dbstorage {

namespace {

// Both IsApplicationRunning and InvoicingProgramWindowClasses use this table, so a name added here
// reaches both.
constexpr const char* kWindowClasses[] = {
    "TFV100RKM05", "TFV110RKM06", "TFV120RKM06", "TFV1201RK06", "TFV130RKM06", "TFV131RKM06",
    "TFV140RKM06", "TFV1401RK06", "TFV1402RK06", "TFV1403RK06", "TFV150RKM06", "TFV151RKM07",
    "TFV160RKM07", "TFV161RKM07", "TFV171RKM07", "TFV172RKM09", "TFV180RKM08", "TFV181VAR09",
    "TFV182VAR09", "TFV183VAR10", "TFV190VAR10", "TFV191VAR11", "TFV192VAR12", "TFV193VAR12",
    "TFV194VAR12", "TFV195VAR13", "TFV200VAR12", "TFV210VAR12", "TFV220VAR12", "TFV230VAR12",
    "TFV240VAR12", "TFV250VAR13", "TFV260VAR13", "TFV261VAR14", "TFV262VAR15", "TFV270VAR16",
    "TFV280VAR17", "TFV300VAR17", "TFV310VAR19", "TFV320VAR19", "TFV330VAR19", "TFV340VAR19",
    "TFV341VAR20", "TFV350VAR20", "TFV360VAR20", "TFV361VAR20", "TFV370VAR21", "TFV380VAR21",
    "TFV381VAR22", "TFV382VAR22", "TFV390VAR23",
};

// The embedded GUI languages: Polish (code 0) and English (code 1), each of two parts.
constexpr int kPolishParts[] = {20102, 10002};
constexpr int kEnglishParts[] = {20103, 10003};

// The library's own language files; the host's resources of the same ids are not ours.
bool ReadLanguageResource(void*, int id, QByteArray* out)
{
    // Id 20102 opens :/billvault/languages/20102.lng. A file that cannot be opened clears the
    // output, and an empty one is reported as a failure too.
    QFile file(u":/billvault/languages/%1.lng"_s.arg(id));
    *out = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return !out->isEmpty();
}

template <typename Bind> void BindIgnoringFailure(Bind bind, const QString& path)
{
    // The catch covers one library at a time, so a failed bind does not keep Initialize from its
    // later steps.
    try {
        bind(path);
    } catch (const std::exception&) {
        // The library works without it; what needs it stays unavailable.
    }
}

} // namespace

std::span<const char* const> InvoicingProgramWindowClasses()
{
    return kWindowClasses;
}

TBillvault::~TBillvault() = default;

void TBillvault::Initialize()
{
    // File names are appended without a separator, so the folder text has to end with one.
    const QString folder = MyApp().Directory();
    BindIgnoringFailure(&InitGUILingo, folder + u"lingo.so"_s);
    BindIgnoringFailure(&InitTextcodec, folder + u"textcodec.so"_s);
    BindIgnoringFailure(&InitTypesetter, folder + u"typeset.so"_s);
    RegisterDataObjectFactory(FvDataObjectFactory());
    SetDefaultDataObjectFactory(FvDataObjectFactory());
    InstallQueryResultBuilder();
    InstallInvoicingDataPath();
    LoadBuiltInDictionaries();
}

void TBillvault::LoadLanguages()
{
    // The loaded mark is set only at the end, so a call made before the lingo library is bound
    // leaves a later call free to load.
    if (LanguagesLoaded() || !Guilingo().IsBound())
        return;
    // Static, so the address handed over stays valid after this method returns; it is set before
    // the embedded parts are requested.
    static const LingoResourceModule resources{nullptr, &ReadLanguageResource, nullptr};
    LG_ENTRY(Guilingo(), GTL_SetResourceModule)(&resources);
    LoadEmbeddedGUILang(0, std::vector<int>(std::begin(kPolishParts), std::end(kPolishParts)));
    // Only Polish gets a Load call here, and only if its record was found.
    if (TLanguageRecord* polish = GUILanguages().FindByCode(0))
        polish->Load();
    LoadEmbeddedGUILang(1, std::vector<int>(std::begin(kEnglishParts), std::end(kEnglishParts)));
    SetLanguagesLoaded();
}

bool TBillvault::IsApplicationRunning()
{
    for (const char* name : kWindowClasses)
        if (WindowClassExists(QByteArray(name)))
            return true;
    return false;
}

bool TBillvault::GetNextSeqNo(std::uint32_t documentType, double dateOfIssue, const char* prefix,
                              const char* suffix, std::uint32_t padding, char** buffer,
                              std::uint32_t* size)
{
    // An unmapped document type is refused before the client is touched; no false return writes to
    // buffer or size.
    if (DocumentTypeToObjectType(documentType) == 0)
        return false;
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    // The request belongs to the client and is reused, so parameters of an earlier call must go
    // first.
    request.Clear();
    request.Add("action", u"51"_s);
    request.Add("exaction", u"1"_s);
    request.Add(Fvnetwork::kDocumentType, QString::number(documentType));
    // DateOf drops the time of day: 45000.75 is sent as day 45000.
    request.Add(Fvnetwork::kDocumentDate, QString::fromLatin1(DateToDBText(DateOf(dateOfIssue))));
    request.Add(Fvnetwork::kSeqNoPrefix, QString::fromUtf8(prefix ? prefix : ""));
    request.Add(Fvnetwork::kSeqNoSuffix, QString::fromUtf8(suffix ? suffix : ""));
    request.Add(Fvnetwork::kSeqNoPadding, QString::number(padding));
    QByteArray reply;
    // The lambda itself gives true, so false from Guarded means that the request failed.
    if (!Guarded(false, [&] {
            reply = client.ExecuteText();
            return true;
        }))
        return false;
    ReturnText(reply, buffer, size);
    return true;
}

std::uint32_t TBillvault::GetCurrencyId(const char* iso)
{
    // A null code is looked up as empty text, and a failure gives 0.
    return Guarded(std::uint32_t(0),
                   [&] { return GetCurrencyIdByISO(QByteArray(iso ? iso : "")); });
}

bool TBillvault::GetCurrencyISO(std::uint32_t currencyId, char** buffer, std::uint32_t* size)
{
    QByteArray iso;
    if (!Guarded(false, [&] {
            iso = GetCurrencyISOById(currencyId);
            return true;
        }))
        return false;
    ReturnText(iso, buffer, size);
    return true;
}

TBillvault& Billvault()
{
    // Started on the first call rather than by a load-time initialiser: the module's other
    // initialisers (its resources among them) run in no fixed order, and the start needs them.
    static TBillvault instance;
    // The instance is constructed first, then started once, with simultaneous first callers
    // waiting. If Initialize throws, the next call tries again on the same instance. Initialize
    // must not call Billvault() itself, as that would re-enter this unfinished initialiser.
    static const bool started = [] {
        instance.Initialize();
        return true;
    }();
    (void)started;
    return instance;
}

} // namespace Dbstorage
