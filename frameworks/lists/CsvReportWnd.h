/*
 * Declares the CSV report options window, which extends the file export window with separators,
 * formats and a charset.
 */
#pragma once

#include "ExportReportBaseWnd.h"

class QComboBox;
class QTabWidget;
class TCharsetFrame;
class TDateFormatFrame;

// The base of the CSV export windows; it adds nothing.
class TCsvReportBaseWnd : public FileExportReportWnd
{
    Q_OBJECT
public:
    using FileExportReportWnd::FileExportReportWnd;
};

class TCsvReportWnd : public TCsvReportBaseWnd
{
    Q_OBJECT
public:
    explicit TCsvReportWnd(UiServices& ui, QWidget* parent = nullptr);

    // Choices calls these virtual getters, so an override also changes the record handed to the
    // export.
    virtual char GetFieldSeparator() const;
    virtual char GetDecimalSeparator() const;
    virtual QByteArray GetDateFormat() const;
    virtual int GetCharset() const;
    virtual bool GetIncludeHeadingRow() const;
    ListExportChoices Choices() const override;

    // The constructor sets all these pointers; the widgets belong to their Qt parents and are
    // deleted with the window.
    QTabWidget* PageControl;
    QRadioButton* RBComma;
    QRadioButton* RBSemicolon;
    QRadioButton* RBTabulator;
    QRadioButton* RBOther;
    QLineEdit* EOther;
    QComboBox* CBDecimalSeparator;
    TDateFormatFrame* DateFormatFrame;
    TCharsetFrame* CharsetFrame;
    QCheckBox* CBIncludeHeadingRow;

protected:
    void showEvent(QShowEvent* event) override;
};
