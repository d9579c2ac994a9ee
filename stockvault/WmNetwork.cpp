/*
 * Sets up the server's client, keeps the options of the login reply and answers rights tests from
 * them. One process-wide instance is owned by a holder: DatabaseClient makes it on demand and
 * registers it with the data objects, FreeDatabaseClient takes it back.
 */
#include "WmNetwork.h"

#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "LingoTypes.h"
#include "PostArray.h"

#include <memory>

using namespace Qt::StringLiterals;

TFvDatabaseClient::TFvDatabaseClient()
{
    SetServerPath(Network::LocalHostName());
    SetServerPort(Wmnetwork::kDefaultServerPort);
    SetUseSSL(false);
}

void TFvDatabaseClient::SetOption(const QByteArray& name, const QByteArray& value)
{
    // The conversion skips letters ahead of the digits, so "ab2" gives 2.
    const std::int32_t number = LenientTextToInt(QString::fromLatin1(value));
    // Names match exactly, case included. An unknown name changes nothing, and an option that a
    // later reply leaves out keeps its earlier value.
    if (name == "actions")
        FActions = number;
    else if (name == "departments")
        FDepartments = number;
    else if (name == "settingsscope")
        FSettingsScope = number;
    else if (name == "provideobjectshistory")
        FProvideObjectsHistory = number != 0;
    else if (name == "customerassistant")
        FCustomerAssistant = number;
}

bool TFvDatabaseClient::HasUserRight(std::int32_t mask, bool fullRights) const
{
    if (Privileges() == 1)
        return true;
    // One shared bit is enough: departments 6 has bits 2 and 4, so mask 2 is granted and mask 8 is
    // not.
    const bool granted = (FDepartments & mask) != 0;
    // The condition is granted && fullRights, so a missing department bit stays false even with
    // actions 2.
    return granted && fullRights ? FActions == 2 : granted;
}

bool TFvDatabaseClient::BeforeSend(TRequest& request)
{
    // Without a bound language library, an active shell header or a symbol in it, the request goes
    // out with no clientlang.
    if (Guilingo().IsBound()) {
        LangHeader header;
        if (LG_ENTRY(Guilingo(), GTL_GetShellHdr)(LG_ENTRY(Guilingo(), GTL_GetActiveShell)(),
                                                  &header) &&
            !header.Symbol.isEmpty())
            request.Add("clientlang", QString::fromLatin1(header.Symbol));
    }
    return Network::TDatabaseClient::BeforeSend(request);
}

namespace Wmnetwork {

const std::array<const char*, 48> kParameterNames = {
    "documenttype",
    "documentdate",
    "seqnoprefix",
    "seqnosuffix",
    "seqnopadding",
    "ratesdate",
    "productnames",
    "stocksavailabilityoption",
    "stocksincludeavailability",
    "stocksavailabilityordered",
    "stocksavailabilityorderedstartdate",
    "stocksavailabilityorderedenddate",
    "stocksavailabilitysupplies",
    "stocksavailabilitysuppliesstartdate",
    "stocksavailabilitysuppliesenddate",
    "inventoryhistoryitemlimit",
    "inventoryoperation",
    "inventoryoperationstoredoc",
    "inventoryoperationsupplyxml",
    "inventoryoperationorderxml",
    "initialstocks",
    "initial_stock_prices",
    "referentialproductid",
    "fiscalname",
    "nip",
    "regon",
    "krs",
    "actions",
    "departments",
    "settingsscope",
    "settings",
    "documentcount",
    "provideobjectshistory",
    "customerassistant",
    "salesregister_start",
    "salesregister_end",
    "salesregister_vat",
    "salesregister_mp",
    "salesregister_daily",
    "salesregister_crt",
    "salesregister_internal",
    "salesregister_local",
    "salesregister_eu",
    "salesregister_export",
    "salesregister_skip_fiscal_receipt_associated",
    "designertype",
    "designerimagetype",
    "image",
};

namespace {

// The client ends with the library; the data objects' reference to it goes first.
struct ClientHolder
{
    std::unique_ptr<TFvDatabaseClient> Client;
    ~ClientHolder()
    {
        // A destructor's body runs before its members are destroyed, so the client still exists
        // while the data objects let go of it.
        if (Client)
            SetDatabaseClient(nullptr);
    }
};

std::unique_ptr<TFvDatabaseClient>& TheClient()
{
    static ClientHolder holder;
    return holder.Client;
}

} // namespace

TFvDatabaseClient& DatabaseClient()
{
    std::unique_ptr<TFvDatabaseClient>& client = TheClient();
    if (!client) {
        client = std::make_unique<TFvDatabaseClient>();
        // Only a plain pointer is handed over; the holder stays the owner.
        SetDatabaseClient(client.get());
    }
    return *client;
}

void FreeDatabaseClient()
{
    std::unique_ptr<TFvDatabaseClient>& client = TheClient();
    if (client) {
        // Must come before the reset, or the data objects would keep a pointer to a destroyed
        // client.
        SetDatabaseClient(nullptr);
        client.reset();
    }
}

} // namespace Wmnetwork
