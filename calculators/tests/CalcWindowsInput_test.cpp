// Every window the calculators define, against the sources: the main windows are driven in the
// built programs (CalcPrograms_test), every other window is opened here directly, from a table
// checked against the window classes the sources define, so that a window added later and left
// out fails. In each: every edit, editable combo box, spin box and grid cell editor is made by the
// input rule's makers or as free text, and each number and date field refuses what it cannot hold
// with the reason beside it, and no accepting action goes on past such a text. Every window, the
// main windows too (made here as their programs make them), is looked through and left by Esc.
#include "AboutForm.h"
#include "CLV300VAR26_AA.h"
#include "CLV300VAR26_CI.h"
#include "CLV300VAR26_CR.h"
#include "CLV300VAR26_DA.h"
#include "CLV300VAR26_DE.h"
#include "CLV300VAR26_MI.h"
#include "CLV300VAR26_ML.h"
#include "CLV300VAR26_NI.h"
#include "CLV300VAR26_TI.h"
#include "CLV300VAR26_VF.h"
#include "CalcProgram.h"
#include "CalcTesting.h"
#include "CloseCheck.h"
#include "CurrencyData.h"
#include "CurrencySelectForm.h"
#include "DeleteWalk.h"
#include "InterestRates.h"
#include "InterestRatesWnd.h"
#include "LeavingCheck.h"
#include "LicenceForm.h"
#include "ObjectFactory.h"
#include "RateTableFiles.h"
#include "ScriptedUi.h"
#include "SourceClasses.h"
#include "TypedFieldsCheck.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

// The programs' main windows, each with the program's entry that makes it: the programs' test
// drives each built program through the launcher's channel; here each is made as its entry makes
// it.
struct MainWindow
{
    QString Class;
    QString Program; // the entry's source, under calculators/
    std::unique_ptr<QWidget> (*Make)(CalcEnvironment& environment);
};
template <typename Window> std::unique_ptr<QWidget> MakeMain(CalcEnvironment& environment)
{
    return std::make_unique<Window>(environment);
}
const MainWindow kMainWindows[] = {
    {u"TCLV300VAR26_AA"_s, u"perdiemabroad/PerDiemAbroad.cpp"_s, &MakeMain<TCLV300VAR26_AA>},
    {u"TCLV300VAR26_CI"_s, u"statinterest/StatInterest.cpp"_s, &MakeMain<TCLV300VAR26_CI>},
    {u"TCLV300VAR26_CR"_s, u"vevuzu/Vevuzu.cpp"_s, &MakeMain<TCLV300VAR26_CR>},
    {u"TCLV300VAR26_DA"_s, u"perdiemhome/PerDiemHome.cpp"_s, &MakeMain<TCLV300VAR26_DA>},
    {u"TCLV300VAR26_DE"_s, u"veduvuvirir/Veduvuvirir.cpp"_s, &MakeMain<TCLV300VAR26_DE>},
    {u"TCLV300VAR26_MI"_s, u"latepay/LatePay.cpp"_s, &MakeMain<TCLV300VAR26_MI>},
    {u"TCLV300VAR26_ML"_s, u"vodurazeduro/Vodurazeduro.cpp"_s, &MakeMain<TCLV300VAR26_ML>},
    {u"TCLV300VAR26_NI"_s, u"contractinterest/ContractInterest.cpp"_s, &MakeMain<TCLV300VAR26_NI>},
    {u"TCLV300VAR26_TI"_s, u"vovozev/Vovozev.cpp"_s, &MakeMain<TCLV300VAR26_TI>},
    {u"TCLV300VAR26_VF"_s, u"zivezurivuv/Zivezurivuv.cpp"_s, &MakeMain<TCLV300VAR26_VF>},
};

// Whether the program's entry makes the window its main window.
bool MakesMainWindow(const MainWindow& main)
{
    QFile file(QStringLiteral(LG_SOURCE_DIR "/calculators/") + main.Program);
    return file.open(QIODevice::ReadOnly) &&
           QString::fromUtf8(file.readAll()).contains(u"make_unique<"_s + main.Class + u'>');
}

// A user who answers every message (the refusals the accepting buttons name) with its Escape
// answer.
class AnsweringUi : public ScriptedUi
{
public:
    int AskMessage(const QString& text, unsigned flags, const QString&) override
    {
        Messages << text;
        Flags.push_back(flags);
        return LayoutOfMessageBox(flags).Escape;
    }
    QStringList Messages;
    std::vector<unsigned> Flags; // of each message, in order
};

// A window the main windows open, and how it is made here.
struct SecondaryWindow
{
    QString Class;
    std::function<std::unique_ptr<QWidget>()> Make;
};

class CalcWindowsInput : public CalcTestGround, public testing::Test
{
protected:
    std::vector<SecondaryWindow> SecondaryWindows()
    {
        std::vector<SecondaryWindow> windows{
            {u"TAboutWnd"_s,
             [this] { return std::make_unique<Calcframe::TAboutWnd>(Ui, Licence); }},
            {u"TLicenceWnd"_s, [] { return std::make_unique<Calcframe::TLicenceWnd>(); }},
            {u"TCurrencySelectWnd"_s, [] { return std::make_unique<TCurrencySelectWnd>(); }},
        };
        // The rate-table editor over each table with its built-in rates (the rates of the first
        // have a decimal less).
        for (std::uint8_t kind = 1; FindRateTableKind(kind); ++kind)
            windows.push_back({u"TInterestRatesWnd"_s, [this, kind] {
                                   Vartaxcalc::RestoreDefaultRatesTable(kind);
                                   auto window = std::make_unique<TInterestRatesWnd>(Ui);
                                   window->SetKind(kind);
                                   return window;
                               }});
        return windows;
    }

    AnsweringUi Ui;
    Calcframe::TLicenceWnd Licence;
};

TEST_F(CalcWindowsInput, EveryWindowIsOpenedAndRefusesWhatItsFieldsCannotHold)
{
    const QStringList defined = WindowClassesOfTheTree(
        QStringLiteral(LG_SOURCE_DIR), {u"calculators"_s, u"frameworks"_s, u"foundation"_s},
        {u"calculators"_s});
    ASSERT_GE(defined.size(), std::size(kMainWindows)); // the sources were read
    const std::vector<SecondaryWindow> secondary = SecondaryWindows();
    QStringList listed;
    for (const MainWindow& main : kMainWindows) {
        EXPECT_TRUE(MakesMainWindow(main))
            << main.Program.toStdString() << " makes no " << main.Class.toStdString();
        listed << main.Class;
    }
    for (const SecondaryWindow& window : secondary)
        listed << window.Class;
    // A window class added later is opened here or is a program's main window, or this fails.
    for (const QString& name : defined)
        EXPECT_TRUE(listed.contains(name)) << "no test opens: " << name.toStdString();
    for (const QString& name : listed)
        EXPECT_TRUE(defined.contains(name)) << "no such window: " << name.toStdString();

    std::vector<TypedFieldFinding> findings;
    int fields = 0;
    for (const SecondaryWindow& entry : secondary) {
        const std::unique_ptr<QWidget> window = entry.Make();
        EXPECT_EQ(SourceClassName(typeid(*window)), entry.Class);
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        int count = 0;
        for (TypedFieldFinding& finding : CheckTypedFields(*window, {}, &count))
            findings.push_back(std::move(finding));
        std::cout << entry.Class.toStdString() << ": " << count << " fields\n";
        fields += count;
    }
    EXPECT_GE(fields, 1); // the rate table's rate at least was typed into
    EXPECT_TRUE(findings.empty()) << DescribeFindings(findings).toStdString();
}

// Every delete of the windows opened here (the rate tables' "Usuń" over each table), pressed as a
// user presses it, asks with "Nie" by default; answered "Nie", it takes nothing.
TEST_F(CalcWindowsInput, EveryDeleteAsksWithNoByDefault)
{
    DeleteWalkResult deletes;
    for (const SecondaryWindow& entry : SecondaryWindows()) {
        const std::unique_ptr<QWidget> window = entry.Make();
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        PressEveryDelete(*window, entry.Class, Ui.Flags, Ui.Messages, deletes);
    }
    EXPECT_TRUE(deletes.Asked.contains(u"TInterestRatesWnd / BDelete"_s))
        << deletes.Asked.join(u"; "_s).toStdString();
    EXPECT_TRUE(deletes.DefaultingToYes.isEmpty())
        << deletes.DefaultingToYes.join(u'\n').toStdString();
    EXPECT_TRUE(deletes.Unasked.isEmpty())
        << "deleted without a question: " << deletes.Unasked.join(u'\n').toStdString();
}

// Each window opened here goes by its leaving buttons, Esc and × past a refused text in any of
// its fields (LeavingCheck).
TEST_F(CalcWindowsInput, LeavingIsNeverStoppedByARefusedText)
{
    std::vector<TypedFieldFinding> findings;
    int left = 0;
    for (const SecondaryWindow& entry : SecondaryWindows()) {
        const std::unique_ptr<QWidget> window = entry.Make();
        const auto show = [&] {
            window->show();
            QApplication::setActiveWindow(window.get());
            QApplication::processEvents();
        };
        show();
        for (TypedFieldFinding& finding :
             CheckLeavingPastRefusals(*window, Ui.Messages, Ui.Flags, show, &left))
            findings.push_back(std::move(finding));
    }
    EXPECT_GE(left, 3); // the rate table's fields at least were left past a refusal
    EXPECT_TRUE(findings.empty()) << DescribeFindings(findings).toStdString();
}

// Every window of the calculators, each main window and every window they open, looked through as
// a user looks before leaving it (CheckClosingLookedAt: every page turned to, box ticked and
// unticked, list row moved, view choice switched), then left by Esc: nothing was typed, so
// nothing is asked.
TEST_F(CalcWindowsInput, LookingThroughAWindowLeavesNothingToAsk)
{
    // The currency calculator's objects, as its program registers them before its window.
    static const bool registered = [] {
        RegisterDataObjectFactory(&CurrCalcDataObjectFactory());
        return true;
    }();
    (void)registered;
    CalcEnvironment environment(Ui);
    environment.Printing = std::make_unique<RecordingPrint>();
    std::vector<TypedFieldFinding> findings;
    QStringList lookless;
    int looks = 0;
    const auto lookThrough = [&](QWidget& window, const QString& name) {
        const auto show = [&] {
            window.show();
            QApplication::setActiveWindow(&window);
            QApplication::processEvents();
        };
        show();
        const int before = looks;
        for (TypedFieldFinding& finding :
             CheckClosingLookedAt(window, Ui.Messages, Ui.Flags, show, &looks))
            findings.push_back(std::move(finding));
        if (looks == before)
            lookless << name;
        window.hide();
    };
    for (const MainWindow& main : kMainWindows) {
        const std::unique_ptr<QWidget> window = main.Make(environment);
        lookThrough(*window, main.Class);
    }
    for (const SecondaryWindow& entry : SecondaryWindows()) {
        const std::unique_ptr<QWidget> window = entry.Make();
        lookThrough(*window, entry.Class);
    }
    std::cout << "looks left by Esc: " << looks << '\n';
    EXPECT_TRUE(lookless.isEmpty())
        << "not looked through: " << lookless.join(u", "_s).toStdString();
    EXPECT_TRUE(findings.empty()) << DescribeFindings(findings).toStdString();
}

} // namespace
