#pragma once

#include "BaseForm.h"

class QListWidget;
class QPushButton;
class QWidget;
class TMultifilterDict;
class UiServices;

// The shared value picker of the multi-value filters: the values with their ticks, which reach
// the dictionary only on OK.
class TListMultifilterPickerWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TListMultifilterPickerWnd(QWidget* parent = nullptr);

    // The dictionary is lent until the picker closes.
    virtual void Fill(TMultifilterDict& dictionary);
    // Runs the picker under button (anchored below it, kept on the desktop); true on OK.
    bool RunFor(QWidget& button, TMultifilterDict& dictionary, UiServices& ui);
    // Places the picker at the anchor, then forgets the anchor.
    void PlaceAtAnchor(const QSize& desktop);

    void BOKClick();
    void BAllClick();
    void BNoneClick();
    void OnBeforeShellLoad() override {}
    void OnShellLoaded() override {}

    QListWidget* List;
    QPushButton* BCancel;
    QPushButton* BOK;
    QPushButton* BAll;
    QPushButton* BNone;
    int AnchorX = 0;
    int AnchorY = 0;
    int AnchorWidth = 0;
    int AnchorHeight = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TMultifilterDict* FDictionary = nullptr;
};
