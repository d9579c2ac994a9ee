#pragma once

#include <QString>

class PrintingServices;
class QAction;
class QLineEdit;
class QMenu;
class QWidget;
class TStringList;

// What the report windows do with their printable report.

// Proposes fileName in the save dialog and writes the PDF there; nothing when cancelled.
void SaveReportToPdf(PrintingServices& printing, const TStringList& script,
                     const QString& fileName);
// The shared preview; its print button prints the whole document.
void PreviewAndPrintReport(PrintingServices& printing, const TStringList& script);
// Pops the menu up with its top-left corner at the button's.
void PopUpAtButton(QMenu& menu, QWidget& button);
// The white panel the report windows show their fields on.
void MakeWhitePanel(QWidget& panel);
// The read-only, borderless edits of the report windows.
void MakeReportField(QLineEdit& edit);
// A named entry of a report window's menu.
QAction* AddMenuAction(QMenu& menu, const QString& name, const QString& text);
