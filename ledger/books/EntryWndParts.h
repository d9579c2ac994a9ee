#pragma once

#include <QString>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TCalendarWnd;
class TCustomerFrame;
class TVatRecordFrame;
class UiServices;

// The parts the editors of a book entry and of a lump-sum entry build alike. Each maker is
// called where the window builds that part, so the focus order stays the build order.
namespace EntryWndParts {

// The entry's position, shown only.
QLineEdit* ItemPosEdit(QWidget* parent);

struct CustomerBox
{
    QGroupBox* Box;
    TCustomerFrame* Frame;
    QCheckBox* Undefined;
};
CustomerBox MakeCustomerBox(QWidget* parent);

struct VatBox
{
    QGroupBox* Box;
    TVatRecordFrame* Frame;
};
// frameName: the VAT frame's object name; empty leaves it unnamed.
VatBox MakeVatBox(UiServices& ui, TCalendarWnd& calendar, const QString& frameName,
                  QWidget* parent);

struct CloseButtons
{
    QPushButton* Cancel;
    QPushButton* Save;
};
// Adds the right-aligned Cancel and Save row to layout.
CloseButtons AddCloseButtons(QBoxLayout& layout, QWidget* parent);

} // namespace EntryWndParts
