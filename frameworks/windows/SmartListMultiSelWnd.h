#pragma once

#include "SmartListEditDialog.h"

class QListWidget;
class QPushButton;

// The multi-choice dialog of bit-set columns: one entry per dictionary item, selected where the
// row's value has its bits.
class TSmartListMultiSelWnd : public TSmartListEditDialog
{
    Q_OBJECT
public:
    explicit TSmartListMultiSelWnd(QWidget* parent = nullptr);

    void FormShow();
    // Stores 0, then the running sum after each selected entry.
    void BOKClick();

    QListWidget* ListBox;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
};
