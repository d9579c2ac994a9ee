/*
 * Puts the process-wide state the model reads under a test's control: the deliverable, the default
 * object factory, the database client and the document languages. A request reaches the current
 * ScriptedClient, which records it and writes the scripted reply into the caller's stream.
 * Language texts stay in a global map that lingo.so reads through a callback, so they must be in
 * place before a language is loaded.
 */
#include "ModelTestSupport.h"

#include "FvDataObjectFactory.h"
#include "GuiLingo.h"
#include "Languages.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "ObjectFactory.h"
#include "Stream.h"

namespace {

TDeliverable gDeliverable = TDeliverable::Lg;
std::map<int, QByteArray> gLanguageTexts;

} // namespace

// Stands in for the library's answer, so one test program can play each deliverable.
TDeliverable ThisDeliverable()
{
    return gDeliverable;
}

void SetTestDeliverable(TDeliverable deliverable)
{
    gDeliverable = deliverable;
}

void UseInvoicingFactory()
{
    // The static initialiser runs once per process, so a later call neither resets nor registers
    // again.
    static const bool registered = [] {
        ResetDataObjectFactoriesForTest();
        RegisterDataObjectFactory(FvDataObjectFactory());
        return true;
    }();
    (void)registered;
}

ScriptedClient::ScriptedClient()
{
    SetDatabaseClient(this);
}

ScriptedClient::~ScriptedClient()
{
    // Leaves no client set, even if another was set before this one was constructed.
    SetDatabaseClient(nullptr);
}

void ScriptedClient::Execute(TStream& stream, const TRequest* request)
{
    const TRequest& sent = request ? *request : FRequest;
    // Recorded before Reply runs, so a request whose reply throws still appears in Sent.
    Sent.push_back(sent.Items());
    const QByteArray body = Reply ? Reply(sent) : QByteArray();
    stream.SetSize(0);
    stream.WriteBuffer(body.constData(), body.size());
    stream.SetPosition(0);
}

void LoadTestDocLanguages(const std::map<int, QByteArray>& texts,
                          const std::vector<std::pair<int, int>>& languages)
{
    InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
    UnloadTestLanguages();
    gLanguageTexts = texts;
    // Static because the library receives its address; the captureless callback finds the texts
    // through the global map.
    static const LingoResourceModule resources{nullptr,
                                               [](void*, int id, QByteArray* out) {
                                                   const auto it = gLanguageTexts.find(id);
                                                   if (it == gLanguageTexts.end())
                                                       return false;
                                                   *out = it->second;
                                                   return true;
                                               },
                                               nullptr};
    LG_ENTRY(Guilingo(), GTL_SetResourceModule)(&resources);
    for (const auto& [code, resId] : languages)
        if (!LoadEmbeddedDocLang(code, resId))
            throw std::runtime_error("a test language does not load");
}

void UnloadTestLanguages()
{
    ResetLanguages();
    LG_ENTRY(Guilingo(), GTL_FreeAllShells)();
}
