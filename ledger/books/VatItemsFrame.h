#pragma once

#include "ObjectsFrame.h"

#include <QHash>
#include <QIcon>
#include <QList>

#include <functional>

class QPushButton;

namespace Lgdataspace {
class TVatItemsList;
class TVatItem;
} // namespace Lgdataspace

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
    ~TVatItemsFrame() override;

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
    // A cell came to hold a refused text, holds a taken one again or closed: what is worked out
    // from the lines beside the grid is out of date, or may be worked out again.
    std::function<void()> OnRefusalChanged;
    bool FAsInBook = false;
    bool FShowAsInBook = true;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refill(TSmartListItem& item);
    // The line's VAT and gross from the net and the rate its row shows; the cells being typed in
    // keep their text.
    void FollowNet(TSmartListItem& item);
    // A net or rate cell's editor came to hold a refused text, or holds a taken one again: the
    // line's VAT and gross, worked out from the net before, show empty meanwhile.
    void WatchCellEditor(QWidget& editor);
    // The line's VAT and gross in its row; empty while the line is outdated.
    void ShowFigures(TSmartListItem& item, const Lgdataspace::TVatItem& line);
    void CellRefusedChanged(QObject& guard, const QWidget& editor, bool refused);
    // Whether a cell of the line holds a refused net or rate.
    bool Outdated(const Lgdataspace::TVatItem& line) const;
    TSmartListItem* ItemOfLine(const Lgdataspace::TVatItem& line) const;

    Lgdataspace::TVatItemsList* FItems = nullptr;
    // The guards of the cells holding a refused net or rate, with their lines.
    QHash<const QObject*, const Lgdataspace::TVatItem*> FRefusing;
};
