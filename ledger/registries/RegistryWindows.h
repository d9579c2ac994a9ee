#pragma once

#include "RegistryChecks.h"
#include "RegistryLookups.h"

#include <functional>
#include <memory>

class PrintingServices;
class QWidget;
class TCalendarWnd;
class TDatabaseClient;
class TVatRegisterClientBasicReportWnd;
class TVatRegisterClientFullReportWnd;
class TVatRegisterClientRequestWnd;
class TVatRegisterClientSelectEntityWnd;
class TViesClientReportWnd;
class TViesClientRequestWnd;
class TXmlPreviewWnd;
class UiServices;

// The white-list and VIES windows in the order they are shown.
struct RegistryWindowSet
{
    RegistryWindowSet(UiServices& ui, PrintingServices& printing, TCalendarWnd& calendar);
    ~RegistryWindowSet();

    std::unique_ptr<TVatRegisterClientRequestWnd> VatRegisterClientRequestWnd;
    std::unique_ptr<TVatRegisterClientSelectEntityWnd> VatRegisterClientSelectEntityWnd;
    std::unique_ptr<TVatRegisterClientFullReportWnd> VatRegisterClientFullReportWnd;
    std::unique_ptr<TVatRegisterClientBasicReportWnd> VatRegisterClientBasicReportWnd;
    std::unique_ptr<TViesClientRequestWnd> ViesClientRequestWnd;
    std::unique_ptr<TXmlPreviewWnd> XmlPreviewWnd;
    std::unique_ptr<TViesClientReportWnd> ViesClientReportWnd;
};

// The white-list and VIES windows, made on the first look-up and reused, and the contractor
// frame's look-ups over the shell's check loops: each look-up sends its questions through the
// database client and shows the windows as pop-ups of the window that asked.
class RegistryWindows final : public RegistryLookups
{
public:
    // Everything is lent and must outlive this object. prepare, when given, is applied to each
    // window once it is made (the program gives it its texts).
    // printing and calendar are asked for when the windows are made (the program's printing
    // makes its preview windows).
    RegistryWindows(UiServices& ui, std::function<PrintingServices&()> printing,
                    std::function<TCalendarWnd&()> calendar, TDatabaseClient& client,
                    std::function<void(QWidget&)> prepare = {});
    ~RegistryWindows() override;

    void ShowVatRegisterLookup(const QString& taxId, QWidget* parent) override;
    bool ShowViesLookup(ViesLookup& lookup, QWidget* parent) override;

    // Makes the windows on first use.
    RegistryWindowSet& Windows();

private:
    UiServices& FUi;
    std::function<PrintingServices&()> FPrinting;
    std::function<TCalendarWnd&()> FCalendar;
    TDatabaseClient& FClient;
    std::function<void(QWidget&)> FPrepare;
    std::unique_ptr<RegistryWindowSet> FWindows;
};

// The program's windows with the active language's texts, installed as the look-ups until the
// program releases its windows.
void InstallProgramRegistryLookups();
// Null before InstallProgramRegistryLookups and after the release.
RegistryWindows* ProgramRegistryWindows();
