#pragma once

#include "NetworkDatabaseClient.h"

#include <array>
#include <cstdint>

// The client of the sales-and-warehouse server: the server's defaults (this computer, port 4501,
// no TLS), the user's options from the login reply and the rights tests on them, and the
// client-language item on every request.
class TFvDatabaseClient : public Network::TDatabaseClient
{
public:
    TFvDatabaseClient();

    bool BeforeSend(TRequest& request) override;
    void SetOption(const QByteArray& name, const QByteArray& value) override;

    // Privileges 1 always; otherwise departments & mask, and with fullRights actions 2 as well.
    virtual bool HasUserRight(std::int32_t mask, bool fullRights) const;
    bool HasDepartmentBit2(bool fullRights) const { return HasUserRight(2, fullRights); }
    bool HasDepartmentBit8(bool fullRights) const { return HasUserRight(8, fullRights); }
    bool HasDepartmentBit16(bool fullRights) const { return HasUserRight(16, fullRights); }
    bool HasDepartmentBit4(bool fullRights) const { return HasUserRight(4, fullRights); }
    bool HasDepartmentBit32(bool fullRights) const { return HasUserRight(32, fullRights); }

    std::int32_t Actions() const { return FActions; }
    std::int32_t Departments() const { return FDepartments; }
    std::int32_t SettingsScope() const { return FSettingsScope; }
    bool ProvideObjectsHistory() const { return FProvideObjectsHistory; }
    std::int32_t CustomerAssistant() const { return FCustomerAssistant; }

private:
    std::int32_t FActions = 0;
    std::int32_t FDepartments = 0;
    std::int32_t FSettingsScope = 0;
    bool FProvideObjectsHistory = false;
    std::int32_t FCustomerAssistant = 0;
};

namespace Wmnetwork {

inline constexpr std::uint32_t kDefaultServerPort = 4501;

// The request parameter and option names particular to the sales-and-warehouse server.
extern const std::array<const char*, 48> kParameterNames;

// The process-wide client, made with its defaults on first use and installed as the data
// objects' client.
TFvDatabaseClient& DatabaseClient();
inline TFvDatabaseClient& GetDatabaseClient()
{
    return DatabaseClient();
}
// Ends the client; the next DatabaseClient makes a new one.
void FreeDatabaseClient();

} // namespace Wmnetwork
