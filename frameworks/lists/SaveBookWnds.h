#pragma once

#include "SaveFileWnd.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class TCharsetFrame;
class TDateFormatFrame;
struct CsvExportOptions;

// "Zapisz jako CSV": the target file of a book or equipment-record export and the CSV options.
// The options keep their last values between uses.
class TSaveCsvBookWnd : public TSaveFileWnd
{
    Q_OBJECT
public:
    explicit TSaveCsvBookWnd(UiServices& ui, QWidget* parent = nullptr);

    // Tab, ";", ",", or the low 8 bits of the other edit's first character (an empty one: ",").
    virtual char GetFieldSeparator() const;
    // "," for "przecinek", else ".".
    virtual char GetDecimalSeparator() const;
    virtual QString GetDateFormat() const;
    // The text codec's code of the chosen character set.
    virtual int GetCharset() const;
    virtual bool GetIncludeHeadingRow() const;
    // The options above, into the export's options.
    void ReadCsvOptions(CsvExportOptions& options) const;
    void RBOtherClick();

    QLabel* Label1;
    QLabel* LSeparator;
    QButtonGroup* SeparatorGroup;
    QRadioButton* RBTabulator;
    QRadioButton* RBSemicolon;
    QRadioButton* RBComma;
    QRadioButton* RBOther;
    QLineEdit* EOther;
    QComboBox* CBDecimalSeparator;
    TDateFormatFrame* DateFormatFrame;
    TCharsetFrame* CharsetFrame;
    QCheckBox* CBIncludeHeadingRow;
};

// "Zapisz jako HTML": the target file of an HTML export.
class TSaveHtmlBookWnd : public TSaveFileWnd
{
    Q_OBJECT
public:
    explicit TSaveHtmlBookWnd(UiServices& ui, QWidget* parent = nullptr);
};

// "Zapisz jako XLS": the target file of a spreadsheet-XML export.
class TSaveXlsBookWnd : public TSaveFileWnd
{
    Q_OBJECT
public:
    explicit TSaveXlsBookWnd(UiServices& ui, QWidget* parent = nullptr);
};
