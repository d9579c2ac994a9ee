#include "Ksef2LocalStorageErrorWnd.h"

#include "GuiLingo.h"
#include "Ksef2WindowSupport.h"
#include "UiServices.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSection = "KSEF2LOCALSTORAGEERRORWND";

} // namespace

TKsef2LocalStorageErrorWnd::TKsef2LocalStorageErrorWnd(QWidget* parent)
    : TCustomMessageWndBase(parent)
{
    setObjectName(u"Ksef2LocalStorageErrorWnd"_s);
    setWindowTitle(Ksef2Text(kSection, "Ksef2LocalStorageErrorWnd",
                             u"Błąd zapisu w lokalnym magazynie danych"_s));
    resize(600, height());
    SetIconResID(kIconWarning);
    BRetry =
        AddKsef2PanelButton(*this, *ButtonsPanel(), "BRetry", u"Ponów zapis w magazynie"_s, kIdYes);
    BIgnore = AddKsef2PanelButton(*this, *ButtonsPanel(), "BIgnore",
                                  u"Zignoruj i kontynuuj mimo to"_s, kIdIgnore);
}

QString TKsef2LocalStorageErrorWnd::MessageFor(const QString& error)
{
    return GTL_LngStrW(kSection, "Message", {error});
}
