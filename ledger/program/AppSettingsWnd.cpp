/*
 * Builds the settings window on top of its base class: widens the base's controls, adds the pages
 * and checks them when the user confirms. Every page works on the one settings object the window
 * was given. ValidatePages looks for refused input first and leaves the remaining checks to the
 * base.
 */
#include "AppSettingsWnd.h"

#include "AppSettings.h"
#include "AppSettingsFrame.h"
#include "InputGuard.h"
#include "RecordsWindows.h"
#include "SettingsPageKsefFrm.h"
#include "SettingsPages.h"
#include "UiServices.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int kWidth = 640;
}

TAppSettingsWnd::TAppSettingsWnd(UiServices& ui, QWidget* parent)
    : TAppSettingsWnd(ui, Settings(), SeqNoTemplatesWnd(), parent)
{}

TAppSettingsWnd::TAppSettingsWnd(UiServices& ui, TMySettings& settings,
                                 TSeqNoTemplatesWnd& templates, QWidget* parent)
    : TAppSettingsWndBase(ui, parent), FUi(ui), FSettings(settings), FTemplates(templates)
{
    setObjectName(u"AppSettingsWnd"_s);
    setWindowTitle(u"Ustawienia"_s);
    Widen(kWidth);
    // Called here and not left to the base's constructor, from which a virtual call would not
    // reach this class's CreatePages. The references the pages need are bound by now, and the
    // panels have their final width.
    InitializePages();
}

void TAppSettingsWnd::Widen(int width)
{
    // The company page's two columns of labelled edits need more than the base's width; the
    // extra width goes to the pages, and the buttons keep their distance from the right edge.
    const int extra = width - this->width();
    // The extra width has to be worked out before this call, which changes width(). From a base of
    // 500, a width of 640 would give 140 to each panel and move the buttons by as much.
    setFixedSize(width, height());
    ContentPanel->resize(ContentPanel->width() + extra, ContentPanel->height());
    TitlePanel->resize(TitlePanel->width() + extra, TitlePanel->height());
    Panel1->resize(Panel1->width() + extra, Panel1->height());
    Bevel1->resize(Bevel1->width() + extra, Bevel1->height());
    for (QWidget* button : {static_cast<QWidget*>(BOK), static_cast<QWidget*>(BCancel)})
        button->move(button->x() + extra, button->y());
}

bool TAppSettingsWnd::ValidatePages()
{
    for (TAppSettingsFrame* page : Pages) {
        // The search goes through all levels of the page's children, so guards inside nested
        // panels are found too.
        const QList<TInputGuard*> guards = page->findChildren<TInputGuard*>();
        if (std::any_of(guards.begin(), guards.end(),
                        [](const TInputGuard* guard) { return !guard->Refusal().isEmpty(); })) {
            // The page is brought to the front before its input is settled, so the user sees the
            // field in question. Pages after it are not examined in this round.
            SelectPage(page);
            return SettleInputs(*page, FUi, TStoppedAction::Save);
        }
    }
    return TAppSettingsWndBase::ValidatePages();
}

void TAppSettingsWnd::CreatePages()
{
    AddPage(new TSettingsPageCompany(FSettings, FUi, this), true);
    // The year comes from the UI services' clock, so whoever supplies the services decides the
    // date.
    AddPage(new TSettingsPageBook(FSettings, FUi.Now().date().year(), this), false);
    AddPage(new TSettingsPageEwBook(FSettings, this), false);
    AddPage(new TSettingsPageDocuments(FSettings, FUi, FTemplates, this), false);
    AddPage(new TSettingsPageDeclarations(FSettings, this), false);
    AddPage(new TSettingsPageRecords(FSettings, this), false);
    AddPage(new TSettingsPageDatabase(FSettings, this), false);
    AddPage(new TSettingsPageKsef(FSettings, FUi, this), false);
    AddPage(new TSettingsPageFv(FSettings, FUi, this), false);
    AddPage(new TSettingsPageWm(FSettings, this), false);
}
