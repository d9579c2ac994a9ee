/*
 * Runs the three JPK creations over the main window. Each command takes its windows from one
 * static set, packs them with the list loaders and the result windows into a parts record, and
 * runs a local creation object on it, so the windows outlive the creation that used them. The
 * result windows are shared by all three commands and can be replaced as a pair.
 */
#include "JpkCommands.h"

#include "AppCommons.h"
#include "AppSettings.h"
#include "Book.h"
#include "EwBook.h"
#include "JpkV7DeclarationWnd.h"
#include "JpkV7Gui.h"
#include "JpkV7SelectItemsWnd.h"
#include "JpkV7SelectVatRecordsWnd.h"
#include "MessageBoxes.h"
#include "NewJpkPkpirWnd.h"
#include "NewJpkV7Wnd.h"
#include "NewJpkVatWnd.h"
#include "ProgramServices.h"
#include "SelectQuery.h"
#include "ShellServices.h"
#include "UiServices.h"

#include <array>
#include <memory>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

struct Windows
{
    std::unique_ptr<TNewJpkV7Wnd> Parameters;
    std::unique_ptr<TJpkV7SelectItemsWnd> Items;
    std::unique_ptr<TJpkV7SelectVatRecordsWnd> VatRecords;
    std::unique_ptr<TJpkV7_v1_0_DeclarationWnd> Declaration1;
    std::unique_ptr<TJpkV7_v2_0_DeclarationWnd> Declaration2;
    std::unique_ptr<TJpkV7_v3_0_DeclarationWnd> Declaration3;
    std::unique_ptr<TNewJpkPkpirWnd> PkpirParameters;
    std::unique_ptr<TNewJpkVatWnd> VatParameters;
};

// A local static is constructed on the first call, so no window pointer exists before a command
// needs it.
Windows& Made()
{
    static Windows windows;
    return windows;
}

constexpr int kReportLinesInBox = 20;

JpkResultWindows& Results()
{
    static JpkResultWindows results{
        [](const QStringList& report, QWidget*) {
            // A report of 25 lines shows the first 20 and an ellipsis; one of exactly 20 is shown
            // whole without it.
            QStringList shown = report.mid(0, kReportLinesInBox);
            if (report.size() > kReportLinesInBox)
                shown << u"…"_s;
            // The yes or no answer is turned into the modal result the driver compares with kIdOk;
            // a refusal leads back to the parameters window.
            return ConfirmMsg(ShellUi(), shown.join(u'\n') + u"\n\nKontynuować mimo wszystko?"_s)
                       ? kIdOk
                       : kIdCancel;
        },
        [](const XsdLines&, QWidget*) { return kIdOk; },
    };
    return results;
}

// The window hands over items that carry only their ids: without a query of its own the list
// reads the objects of those ids in full, in one request.
template <typename List> void LoadInFull(List& list)
{
    list.GetQuery().SetQueryId(0);
    list.Retrieve(0);
}

QString SystemName()
{
    return MyApp().ProductName() + u' ' + MyApp().FileVersion();
}

} // namespace

void SetProgramJpkResultWindows(JpkResultWindows windows)
{
    // Both functions are replaced together, and an empty one makes the driver skip that step. A
    // JpkCreationDriver holds its own copy, so one that already exists keeps the windows it was
    // given.
    Results() = std::move(windows);
}

const JpkResultWindows& ProgramJpkResultWindows()
{
    return Results();
}

void ExecuteProgramJpkV7(QWidget* mainWindow)
{
    Windows& w = Made();
    UiServices& ui = ShellUi();
    // The declaration windows of all three versions are obtained before the creation starts, and
    // their pointers go in version order.
    JpkV7GuiParts parts{
        ui,
        ProgramWindow(w.Parameters, ui, ProgramCalendar(), Settings()),
        ProgramWindow(w.Items, ui, ProgramPrinting()),
        ProgramWindow(w.VatRecords, ui, ProgramPrinting()),
        {&ProgramWindow(w.Declaration1, ui), &ProgramWindow(w.Declaration2, ui),
         &ProgramWindow(w.Declaration3, ui)},
        ProgramJpkResultWindows(),
        [](TBooksList& books) { LoadInFull(books); },
        [](TEwBooksList& records) { LoadInFull(records); },
        SystemName(),
    };
    TJpkV7Gui gui(std::move(parts));
    gui.Execute(mainWindow);
}

void ExecuteProgramJpkPkpir(QWidget* mainWindow)
{
    UiServices& ui = ShellUi();
    TJpkPkpirGui gui({
        ui,
        ProgramWindow(Made().PkpirParameters, ui, ProgramCalendar(), Settings()),
        ProgramJpkResultWindows(),
        [](TBooksList& books) { LoadInFull(books); },
    });
    gui.Execute(mainWindow);
}

void ExecuteProgramJpkVat(QWidget* mainWindow)
{
    UiServices& ui = ShellUi();
    // The last part captures mainWindow so that the VAT creation can start the JPK_V7 command over
    // the same window.
    TJpkVatGui gui({
        ui,
        ProgramWindow(Made().VatParameters, ui, ProgramCalendar(), Settings()),
        ProgramJpkResultWindows(),
        [](TBooksList& books) { LoadInFull(books); },
        SystemName(),
        [mainWindow] { ExecuteProgramJpkV7(mainWindow); },
    });
    gui.Execute(mainWindow);
}
