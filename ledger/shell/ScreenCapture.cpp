/*
 * Saves pictures of the program's windows as PNG files in one folder: the main window in both
 * views, three menus, the settings pages, the company windows and the book windows. Each picture
 * is taken after pending events are handled. A picture that fails does not stop the others, but
 * makes the final result false.
 */
#include "ScreenCapture.h"

#include "AppSettingsWnd.h"
#include "AppSettingsFrame.h"
#include "AppSettings.h"
#include "BookScreens.h"
#include "CompanyWindows.h"
#include "LG1260VR26.h"
#include "MultiCompanyGUI.h"
#include "ProgramActions.h"
#include "XDI.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

// Handling events can post new ones, such as a layout that leads to a repaint, so several rounds
// are run before a picture is taken.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool Save(QWidget& window, const QString& folder, const QString& name)
{
    Settle();
    // No format is passed, so Qt takes it from the ".png" suffix. The folder must already exist.
    return window.grab().save(folder + u'/' + name + u".png"_s);
}

bool SaveShown(QWidget& window, const QString& folder, const QString& name)
{
    window.show();
    const bool saved = Save(window, folder, name);
    window.hide();
    return saved;
}

} // namespace

bool CaptureScreens(TLG1260VR26& mainWindow, const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    bool saved = true;
    // No hint page may cover the windows.
    Settings().ShowWelcomeScreen = Settings().ShowFVHint = Settings().ShowTRHint = false;
    // The user's view mode is kept here and put back once the main window and menus are done; a
    // return added in between would leave the program in the wrong view.
    const int mode = XDI()->Mode;
    XDI()->SetMode(TXDI::kSimpleView);
    // &= always evaluates its right side, so the picture is taken even after an earlier failure;
    // && would skip it.
    saved &= Save(mainWindow, folder, u"main-simple"_s);
    XDI()->SetMode(TXDI::kAdvancedView);
    mainWindow.resize(1100, 700);
    saved &= Save(mainWindow, folder, u"main-advanced"_s);
    for (const QString& menu : {u"MMBooks"_s, u"MMTools"_s, u"MMVerifiers"_s}) {
        QMenu* popup = mainWindow.Menu(menu);
        // The menu is never popped up here, so it is given the size of its content before it is
        // drawn.
        popup->adjustSize();
        saved &= Save(*popup, folder, u"menu-"_s + menu);
    }
    XDI()->SetMode(mode);

    TAppSettingsWnd settingsWnd(mainWindow.Ui(), &mainWindow);
    settingsWnd.show();
    for (int i = 0; i < settingsWnd.GetPageCount(); ++i) {
        settingsWnd.PagesList->setCurrentRow(i);
        // The page's object name becomes part of the file name, so two pages with the same name
        // would overwrite each other's picture.
        saved &= Save(settingsWnd, folder, u"settings-"_s + settingsWnd.GetPage(i)->objectName());
    }
    settingsWnd.hide();

    TMultiCompanyGUI& companies = MultiCompanyGUI();
    saved &= SaveShown(companies.SingleCompanyWnd(), folder, u"company-SingleCompanyWnd"_s);
    saved &= SaveShown(companies.SingleToMultipleCompaniesWnd(), folder,
                       u"company-SingleToMultipleCompaniesWnd"_s);
    saved &= SaveShown(companies.NewCompanyParamsWnd(), folder, u"company-NewCompanyParamsWnd"_s);
    TMultipleCompaniesWnd& multiple = companies.MultipleCompaniesWnd();
    saved &= SaveShown(multiple, folder, u"company-MultipleCompaniesWnd"_s);
    saved &= SaveShown(*multiple.EditCompanyWnd, folder, u"company-EditCompanyWnd"_s);
    saved &= SaveShown(*multiple.NewCompanyWnd, folder, u"company-NewCompanyWnd"_s);
    saved &= SaveShown(companies.MultipleToSingleCompanyWnd(), folder,
                       u"company-MultipleToSingleCompanyWnd"_s);
    TLoadingCompanyWnd loading(&mainWindow);
    saved &= SaveShown(loading, folder, u"company-LoadingCompanyWnd"_s);
    // Makes the program's book windows if nothing has asked for them yet.
    saved &= CaptureBookScreens(ProgramBookWindows(mainWindow.Ui()), folder);
    return saved;
}
