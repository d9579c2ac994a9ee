#pragma once

#include <QString>

class QWidget;

// What the contractor frame hands to and reads from the VIES look-up.
struct ViesLookup
{
    QString CountryCode;
    QString VatNumber;
    // Filled by an accepted reply.
    bool ApproxMode = false;
    QString Name;
    QString Address;
    QString TraderName;
    QString TraderAddress;
};

// The white-list and VIES look-up windows. The program installs them once their clients
// exist; until then there are none and the frames leave their look-up commands disabled.
class RegistryLookups
{
public:
    virtual ~RegistryLookups() = default;
    // Shows the white-list request filled with a tax id (search by tax id).
    virtual void ShowVatRegisterLookup(const QString& taxId, QWidget* parent) = 0;
    // True when the user accepted a successful reply, which is then in lookup.
    virtual bool ShowViesLookup(ViesLookup& lookup, QWidget* parent) = 0;
};

// Null while no look-ups are installed. Not owned; the installer keeps them alive.
RegistryLookups* InstalledRegistryLookups();
void InstallRegistryLookups(RegistryLookups* lookups);

// The digits of a typed tax id, for the white list.
QString WhiteListTaxId(const QString& typed);
// A typed tax id split into a VIES prefix (as typed) and the rest; both empty unless the first
// two characters are a VIES prefix and something follows.
ViesLookup ViesLookupOf(const QString& typed);
bool IsViesCountryCode(const QString& code);
