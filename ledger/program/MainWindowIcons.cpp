#include "MainWindowIcons.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The view switches have none: they are check items, and their mark says which one holds.
constexpr NamedIcon kIcons[] = {
    {u"ABooks", u"x-office-address-book"},
    {u"AEwBooks", u"kspread"},
    {u"AVatRegisters", u"view-documents-finances"},
    {u"AJpkV7", u"text-xml"},
    {u"AJpkVat", u"text-xml"},
    {u"AJpkPkpir", u"text-xml"},
    {u"AAnnualReport", u"view-statistics"},
    {u"ANewInternalPurchaseReceipt", u"document-new"},
    {u"ANewInternalSalesReceipt", u"document-new"},
    {u"AInternalReceiptsList", u"view-list-text"},
    {u"ANewCostDecreaseReceipt24d", u"document-new"},
    {u"ANewCostIncreaseReceipt24d", u"document-new"},
    {u"ANewCostDecreaseReceipt22p", u"document-new"},
    {u"ACostUpdateReceiptsList", u"view-list-text"},
    {u"AExit", u"application-exit"},
    {u"ADepreciationRecord", u"user-home"},
    {u"AEquipmentRecord", u"computer"},
    {u"APayroll", u"system-users"},
    {u"ACashRegisters", u"wallet-open"},
    {u"AVat7", u"document-edit"},
    {u"ACustomers", u"x-office-contact"},
    {u"ABookItemTemplates", u"application-vnd.oasis.opendocument.text-template"},
    {u"AEwBookItemTemplates", u"application-vnd.oasis.opendocument.text-template"},
    {u"AFtpFileStorage", u"network-server"},
    {u"AEmailFileStorage", u"internet-mail"},
    {u"AGoogleFileStorage", u"folder-cloud"},
    {u"ABackup", u"utilities-file-archiver"},
    {u"AExchange", u"text-csv"},
    {u"ACCSalary", u"document-sign"},
    {u"ALCSalary", u"meeting-participant"},
    {u"ACInterest", u"view-time-schedule-calculus"},
    {u"ATInterest", u"view-time-schedule-calculus"},
    {u"AMInterest", u"view-time-schedule-calculus"},
    {u"ANInterest", u"view-time-schedule-calculus"},
    {u"ADepreciation", u"office-chart-line-percentage"},
    {u"ACurrencies", u"view-currency-list"},
    {u"AMileage", u"chronometer"},
    {u"ADomesticAllowance", u"view-calendar-day"},
    {u"AAbroadAllowance", u"application-x-marble"},
    {u"AVerifier", u"preflight-verifier"},
    {u"ASettings", u"preferences-system"},
    {u"ACompanies", u"system-switch-user"},
    {u"AHelp", u"help-contents"},
    {u"ALicence", u"view-certificate"},
    {u"AAbout", u"help-browser"},
    // Drop-down tool buttons, by their pop-up menus, and the sub-menus holding the same commands.
    {u"BookMenu", u"x-office-address-book"},
    {u"JpkMenu", u"text-xml"},
    {u"TemplatesMenu", u"application-vnd.oasis.opendocument.text-template"},
    {u"popRemoteFileStorage", u"folder-remote"},
    {u"popCalcs", u"accessories-calculator"},
    {u"MMJpk", u"text-xml"},
    {u"MMRemoteFileStorage", u"folder-remote"},
    {u"MMVerifiers", u"accessories-calculator"},
};

} // namespace

std::span<const NamedIcon> MainWindowIcons()
{
    return kIcons;
}

QIcon BundledIcon(QStringView iconName)
{
    QIcon icon;
    for (const int size : {kMenuIconSize, kAdvancedToolIconSize, kSimpleToolIconSize}) {
        const QString path = u":/icons/%1/%2.png"_s.arg(size).arg(iconName);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

QIcon MainWindowIcon(QStringView name)
{
    const auto* it = std::find_if(std::begin(kIcons), std::end(kIcons),
                                  [name](const NamedIcon& row) { return name == row.Name; });
    return it == std::end(kIcons) ? QIcon() : BundledIcon(it->Icon);
}
