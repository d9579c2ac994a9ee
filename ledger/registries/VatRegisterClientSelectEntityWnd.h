#pragma once

#include "BaseForm.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace Vatregisterclient {
class TVatRegisterEntity;
class TVatRegisterEntitiesList;
} // namespace Vatregisterclient

// The taxpayers a white-list question found, one row each; Select (1) names the one chosen,
// Close gives 2.
class TVatRegisterClientSelectEntityWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TVatRegisterClientSelectEntityWnd(QWidget* parent = nullptr);

    // The first selected row's taxpayer in list order; null when no row is selected.
    virtual const Vatregisterclient::TVatRegisterEntity* GetSelectedEntity() const;
    virtual void UpdateControls();
    virtual void FillItem(QTreeWidgetItem& item);
    virtual void FillList();

    void BCloseClick() { done(2); }
    void BSelectClick();
    void ListViewSelectItem() { UpdateControls(); }

    // Not owned; the rows point into it, so the caller fills the list anew before each showing.
    const Vatregisterclient::TVatRegisterEntitiesList* FEntities = nullptr;

    QTreeWidget* ListView;
    QWidget* Panel1;
    QPushButton* BSelect;
    QPushButton* BClose;

protected:
    void showEvent(QShowEvent* event) override;
};
