#pragma once

#include "ObjectsFrame.h"

#include <QIcon>
#include <QList>

#include <functional>

class QPushButton;

namespace Lgdataspace {
class TVatItemsList;
}

// The pictures of the VAT line buttons by the list's picture index (the row buttons, then "from
// net" and "from gross"), from the program's bundled pictures; none without them, and the buttons
// keep their glyphs.
QList<QIcon> VatLinePictures();

// The VAT lines of an entry (or of a list of its own), one row per rate: net, rate, VAT and
// gross. VAT and gross follow the net and the rate as they are typed; gross may be typed too, and
// the two row actions compute from net or from gross. Rows go back into their lines through
// StoreAll, the row actions and the computation that follows the net.
class TVatItemsFrame : public TObjectsFrame
{
    Q_OBJECT
public:
    TVatItemsFrame(UiServices& ui, QWidget* parent = nullptr);

    // A VAT-lines list or none; any other list is refused.
    virtual void SetList(TBasicObjectList* list);
    Lgdataspace::TVatItemsList* List() const { return FItems; }
    void FillItem(TSmartListItem& item) override;
    bool StoreItem(TSmartListItem& item, bool flag) override;
    void SetupColumns() override;
    void RefreshList() override;
    bool StoreAll(bool flag) override;
    bool DoEditNew(TDataObject& object) override;
    void SetFrameEnabled(bool value);
    virtual void ComputeFromNet(TSmartListItem& item);
    virtual void ComputeFromGross(TSmartListItem& item);
    void BAddClick();
    void BAsInBookClick();
    // A line just added takes the focus in its net amount, ready to be typed over.
    void FocusNewLine();
    void UpdateAsInBookButton();
    void ListValueChanged(TSmartListItem& item, int column) override;

    QPushButton* BAsInBook;
    std::function<void()> OnBeforeAdd;
    bool FAsInBook = false;
    bool FShowAsInBook = true;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refill(TSmartListItem& item);
    // The line's VAT and gross from the net and the rate its row shows; the cells being typed in
    // keep their text.
    void FollowNet(TSmartListItem& item);

    Lgdataspace::TVatItemsList* FItems = nullptr;
};
