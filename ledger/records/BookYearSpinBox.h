#pragma once

class QSpinBox;
class QWidget;

// "UDYear": the book year a printout covers, this year at first.
QSpinBox* MakeBookYearSpinBox(QWidget* owner);
