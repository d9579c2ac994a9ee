#include "VatRegisterClientSelectEntityWnd.h"

#include "ColumnFit.h"
#include "NamedControls.h"
#include "RegistryReportTexts.h"
#include "VatRegisterEntities.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;

namespace {

constexpr int kEntityRole = Qt::UserRole;

const TVatRegisterEntity* EntityOf(const QTreeWidgetItem& item)
{
    return static_cast<const TVatRegisterEntity*>(item.data(0, kEntityRole).value<const void*>());
}

} // namespace

TVatRegisterClientSelectEntityWnd::TVatRegisterClientSelectEntityWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"VatRegisterClientSelectEntityWnd"_s);
    setWindowTitle(u"Znalezione obiekty"_s);
    SetDynamicPopup(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(600, 360);
    resize(600, 360);
    ListView = NewNamed<QTreeWidget>(u"ListView"_s, this);
    ColumnFit::Attach(*ListView);
    ListView->setRootIsDecorated(false);
    ListView->setItemsExpandable(false);
    ListView->setUniformRowHeights(true);
    ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setAllColumnsShowFocus(true);
    ListView->setHeaderLabels({u"Nazwa"_s, u"NIP"_s, u"REGON"_s, u"Adres"_s});
    // Grid lines; a style sheet for the items must paint the selection itself.
    ListView->setStyleSheet(u"QTreeView::item { border-right: 1px solid #d0d0d0;"
                            " border-bottom: 1px solid #d0d0d0; }"
                            " QTreeView::item:selected { background: palette(highlight);"
                            " color: palette(highlighted-text); }"_s);
    QPalette navy = ListView->palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    // The selection stays visible when the list loses the focus.
    navy.setColor(QPalette::Inactive, QPalette::Highlight,
                  navy.color(QPalette::Active, QPalette::Highlight));
    navy.setColor(QPalette::Inactive, QPalette::HighlightedText,
                  navy.color(QPalette::Active, QPalette::HighlightedText));
    ListView->setPalette(navy);
    const int widths[] = {175, 100, 100, 175};
    for (int i = 0; i < int(std::size(widths)); ++i)
        ListView->setColumnWidth(i, widths[i]);
    Panel1 = NewNamed<QWidget>(u"Panel1"_s, this);
    Panel1->setFixedHeight(41);
    BSelect = NamedButton(Panel1, u"BSelect"_s, u"Wybierz"_s);
    BClose = NamedButton(Panel1, u"BClose"_s, u"Zamknij"_s);
    for (QPushButton* b : {BSelect, BClose}) {
        b->setFixedSize(97, 25);
        b->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(8, 8, 7, 8);
    buttons->setSpacing(6);
    buttons->addStretch();
    buttons->addWidget(BSelect);
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ListView, 1);
    layout->addWidget(Panel1);

    connect(ListView, &QTreeWidget::itemSelectionChanged, this,
            &TVatRegisterClientSelectEntityWnd::ListViewSelectItem);
    connect(BSelect, &QPushButton::clicked, this, &TVatRegisterClientSelectEntityWnd::BSelectClick);
    connect(BClose, &QPushButton::clicked, this, &TVatRegisterClientSelectEntityWnd::BCloseClick);
    UpdateControls();
}

const TVatRegisterEntity* TVatRegisterClientSelectEntityWnd::GetSelectedEntity() const
{
    for (int i = 0; i < ListView->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* item = ListView->topLevelItem(i); item->isSelected())
            return EntityOf(*item);
    return nullptr;
}

void TVatRegisterClientSelectEntityWnd::UpdateControls()
{
    BSelect->setEnabled(GetSelectedEntity() != nullptr);
}

void TVatRegisterClientSelectEntityWnd::FillItem(QTreeWidgetItem& item)
{
    const TVatRegisterEntity* entity = EntityOf(item);
    if (!entity)
        return;
    const QStringList texts = EntityRowTexts(*entity);
    for (int i = 0; i < texts.size(); ++i)
        item.setText(i, texts[i]);
}

void TVatRegisterClientSelectEntityWnd::FillList()
{
    ListView->setUpdatesEnabled(false);
    ListView->clear();
    if (FEntities) {
        for (int i = 0; i < FEntities->GetCount(); ++i) {
            auto* item = new QTreeWidgetItem(ListView);
            item->setData(0, kEntityRole, QVariant::fromValue<const void*>(FEntities->GetItem(i)));
            FillItem(*item);
        }
    }
    ListView->setUpdatesEnabled(true);
    UpdateControls();
}

void TVatRegisterClientSelectEntityWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    UpdateControls();
}

void TVatRegisterClientSelectEntityWnd::BSelectClick()
{
    if (GetSelectedEntity())
        done(1);
}
