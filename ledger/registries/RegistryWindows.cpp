/*
 * Runs the white-list and VIES look-ups by putting seven reusable windows behind the interfaces
 * that the check loops use for input and output. A look-up fills a report with the caller's
 * values, builds a short-lived adapter over the shared window set and hands both to
 * RunVatRegisterCheck or RunViesCheck. The adapters lend reports and lists to the windows for one
 * modal run and then take the pointers back. The set is made on first use and kept for later
 * look-ups. For the program, one instance sits in a function static, is installed as the look-ups
 * and is withdrawn on release.
 */
#include "RegistryWindows.h"

#include "DatabaseClient.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "ProgramServices.h"
#include "ShellServices.h"
#include "UiServices.h"
#include "VatRegisterClientBasicReportWnd.h"
#include "VatRegisterClientFullReportWnd.h"
#include "VatRegisterClientRequestWnd.h"
#include "VatRegisterClientSelectEntityWnd.h"
#include "ViesClientReportWnd.h"
#include "ViesClientRequestWnd.h"
#include "XmlPreviewWnd.h"

using namespace Vatregisterclient;
using namespace Viesclient;

namespace {

// Shows a window modally as a pop-up of parent; true for the result 1.
bool ShowPopup(UiServices& ui, TBaseForm& window, QWidget* parent)
{
    // The scope object is a named local so that it outlives RunModal; an unnamed temporary would
    // be destroyed before the window opened.
    TDynamicPopupScope popup(window, parent);
    return ui.RunModal(window) == 1;
}

// Answers the white-list loop's steps with the shared windows. It owns none of them, so making one
// per look-up costs little.
class VatRegisterLoopWindows final : public VatRegisterCheckWindows
{
public:
    VatRegisterLoopWindows(RegistryWindowSet& windows, UiServices& ui, QWidget* parent)
        : FWindows(windows), FUi(ui), FParent(parent)
    {}

    // Sets each of the four values, even empty ones, because the window is reused and could still
    // hold those of the previous look-up.
    void SetRequest(const TVatRegisterReport& report) override
    {
        TVatRegisterClientRequestWnd& w = *FWindows.VatRegisterClientRequestWnd;
        w.SetRequestKind(report.SearchValueType);
        w.SetNip(report.Nip);
        w.SetRegon(report.Regon);
        w.SetBankAccount(report.BankAccount);
    }
    bool ShowRequest() override
    {
        return ShowPopup(FUi, *FWindows.VatRegisterClientRequestWnd, FParent);
    }
    // The reporting date has no counterpart in SetRequest, so it comes from the window alone.
    VatRegisterRequestValues RequestValues() const override
    {
        const TVatRegisterClientRequestWnd& w = *FWindows.VatRegisterClientRequestWnd;
        return {w.GetRequestKind(), w.GetNip(), w.GetRegon(), w.GetBankAccount(),
                w.GetReportingDate()};
    }
    // Gives the index of the chosen entity in entities, or -1 when the window is dismissed or
    // nothing is selected. With three entities and the second one chosen the answer is 1.
    int ShowSelectEntity(const TVatRegisterEntitiesList& entities) override
    {
        TVatRegisterClientSelectEntityWnd& w = *FWindows.VatRegisterClientSelectEntityWnd;
        w.FEntities = &entities;
        w.FillList();
        const bool chosen = ShowPopup(FUi, w, FParent);
        // Read while the window still has its list; the refill below runs with a null FEntities.
        const TVatRegisterEntity* entity = w.GetSelectedEntity();
        // The list belongs to the caller, so the reused window must drop both the pointer and the
        // rows made from it.
        w.FEntities = nullptr;
        w.FillList();
        if (!chosen || !entity)
            return -1;
        // Compares addresses, not contents, so two entities with equal data are still told apart.
        for (int i = 0; i < entities.GetCount(); ++i)
            if (entities.GetItem(i) == entity)
                return i;
        return -1;
    }
    void ShowReport(const TVatRegisterReport& report) override
    {
        TVatRegisterClientBasicReportWnd& w = *FWindows.VatRegisterClientBasicReportWnd;
        // Must be set before LoadReport, which dereferences it.
        w.FReport = &report;
        w.LoadReport();
        ShowPopup(FUi, w, FParent);
        w.FReport = nullptr;
        // Opening the full report copies the report pointer into that window too, so both copies
        // are cleared before the caller's report goes away.
        FWindows.VatRegisterClientFullReportWnd->FReport = nullptr;
    }

private:
    RegistryWindowSet& FWindows;
    UiServices& FUi;
    QWidget* FParent;
};

class ViesLoopWindows final : public ViesCheckWindows
{
public:
    ViesLoopWindows(RegistryWindowSet& windows, UiServices& ui, QWidget* parent)
        : FWindows(windows), FUi(ui), FParent(parent)
    {}

    void SetRequest(const QString& countryCode, const QString& vatNumber) override
    {
        FWindows.ViesClientRequestWnd->SetCountryCode(countryCode);
        FWindows.ViesClientRequestWnd->SetVatNumber(vatNumber);
    }
    bool ShowRequest() override { return ShowPopup(FUi, *FWindows.ViesClientRequestWnd, FParent); }
    ViesRequestValues RequestValues() const override
    {
        const TViesClientRequestWnd& w = *FWindows.ViesClientRequestWnd;
        ViesRequestValues values{w.GetCountryCode(), w.GetVatNumber(), w.IsApproxMode(), {}, {}};
        // The requester's fields are read only in approximate mode. Otherwise both stay empty,
        // even if the window still holds text in them.
        if (values.ApproxMode) {
            values.RequesterCountryCode = w.GetRequesterCountryCode();
            values.RequesterVatNumber = w.GetRequesterVatNumber();
        }
        return values;
    }
    bool ShowReport(const TViesReport& report) override
    {
        TViesClientReportWnd& w = *FWindows.ViesClientReportWnd;
        w.FReport = &report;
        w.LoadReport();
        // Unlike the white-list report, the result matters here: only closing with 1 counts as
        // selecting the entry.
        const bool selected = ShowPopup(FUi, w, FParent);
        w.FReport = nullptr;
        return selected;
    }

private:
    RegistryWindowSet& FWindows;
    UiServices& FUi;
    QWidget* FParent;
};

} // namespace

// Members are built in the order the struct declares them, whatever the order written here. The
// full report must stay declared before the basic one, and the XML preview before the VIES report,
// because each is passed by reference to the later window. Destruction runs in reverse, so the
// borrower goes first.
RegistryWindowSet::RegistryWindowSet(UiServices& ui, PrintingServices& printing,
                                     TCalendarWnd& calendar)
    : VatRegisterClientRequestWnd(std::make_unique<TVatRegisterClientRequestWnd>(ui, calendar)),
      VatRegisterClientSelectEntityWnd(std::make_unique<TVatRegisterClientSelectEntityWnd>()),
      VatRegisterClientFullReportWnd(
          std::make_unique<TVatRegisterClientFullReportWnd>(ui, printing)),
      VatRegisterClientBasicReportWnd(std::make_unique<TVatRegisterClientBasicReportWnd>(
          ui, printing, *VatRegisterClientFullReportWnd)),
      ViesClientRequestWnd(std::make_unique<TViesClientRequestWnd>(ui)),
      XmlPreviewWnd(std::make_unique<TXmlPreviewWnd>()),
      ViesClientReportWnd(std::make_unique<TViesClientReportWnd>(ui, printing, *XmlPreviewWnd))
{}

// Defined here, where the window classes are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete.
RegistryWindowSet::~RegistryWindowSet() = default;

// Stores the two getters without calling them, so creating this object makes no window.
RegistryWindows::RegistryWindows(UiServices& ui, std::function<PrintingServices&()> printing,
                                 std::function<TCalendarWnd&()> calendar, TDatabaseClient& client,
                                 std::function<void(QWidget&)> prepare)
    : FUi(ui), FPrinting(std::move(printing)), FCalendar(std::move(calendar)), FClient(client),
      FPrepare(std::move(prepare))
{}

RegistryWindowSet& RegistryWindows::Windows()
{
    if (!FWindows) {
        // If making the set throws, FWindows stays null and the next call tries again.
        FWindows = std::make_unique<RegistryWindowSet>(FUi, FPrinting(), FCalendar());
        if (FPrepare)
            for (QWidget* w : std::initializer_list<QWidget*>{
                     FWindows->VatRegisterClientRequestWnd.get(),
                     FWindows->VatRegisterClientSelectEntityWnd.get(),
                     FWindows->VatRegisterClientFullReportWnd.get(),
                     FWindows->VatRegisterClientBasicReportWnd.get(),
                     FWindows->ViesClientRequestWnd.get(), FWindows->XmlPreviewWnd.get(),
                     FWindows->ViesClientReportWnd.get()})
                FPrepare(*w);
    }
    return *FWindows;
}

RegistryWindows::~RegistryWindows() = default;

// The report lives in this stack frame, so the windows may not keep a pointer to it past the
// check. An Exception ends the look-up with its message.
void RegistryWindows::ShowVatRegisterLookup(const QString& taxId, QWidget* parent)
{
    TVatRegisterReport report;
    report.SearchValueType = 1;
    report.Nip = taxId;
    VatRegisterLoopWindows windows(Windows(), FUi, parent);
    try {
        RunVatRegisterCheck(report, windows, FClient, FUi);
    } catch (const Exception& e) {
        ErrorMsg(FUi, e.Message());
    }
}

// Writes to lookup only when the check returns 1. After any other result, or an Exception, lookup
// keeps the values it came with and the answer is false.
bool RegistryWindows::ShowViesLookup(ViesLookup& lookup, QWidget* parent)
{
    TViesReport report;
    report.CountryCode = lookup.CountryCode;
    report.VatNumber = lookup.VatNumber;
    ViesLoopWindows windows(Windows(), FUi, parent);
    try {
        if (RunViesCheck(report, windows, FClient, FUi) != 1)
            return false;
    } catch (const Exception& e) {
        ErrorMsg(FUi, e.Message());
        return false;
    }
    // Country and number are copied back as well, since the request window lets them be edited.
    lookup.CountryCode = report.CountryCode;
    lookup.VatNumber = report.VatNumber;
    lookup.ApproxMode = report.ApproxMode;
    lookup.Name = report.Name;
    lookup.Address = report.Address;
    lookup.TraderName = report.TraderName;
    lookup.TraderAddress = report.TraderAddress;
    return true;
}

namespace {

// Holds the program's one instance. The release callback empties it, so the windows do not wait
// for static destruction after main has ended.
std::unique_ptr<RegistryWindows>& ProgramWindows()
{
    static std::unique_ptr<RegistryWindows> windows;
    return windows;
}

} // namespace

RegistryWindows* ProgramRegistryWindows()
{
    return ProgramWindows().get();
}

void InstallProgramRegistryLookups()
{
    std::unique_ptr<RegistryWindows>& windows = ProgramWindows();
    // Made on the first look-up: seven windows at start-up cost a tenth of the program's start.
    windows = std::make_unique<RegistryWindows>(ShellUi(), &ProgramPrinting, &ProgramCalendar,
                                                GetDatabaseClient(),
                                                [](QWidget& w) { ApplyProgramTexts(w); });
    InstallRegistryLookups(windows.get());
    // The look-ups are withdrawn before the object is destroyed; the other way round the installed
    // pointer would briefly dangle.
    AtProgramWindowsRelease([] {
        InstallRegistryLookups(nullptr);
        ProgramWindows().reset();
    });
}
