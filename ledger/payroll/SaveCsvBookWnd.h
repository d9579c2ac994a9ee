#pragma once

#include "SaveFileWnd.h"

#include <cstdint>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class TCharsetFrame;
class TDateFormatFrame;

// "Zapisz jako CSV": the file, the field and decimal separators, the date format, the character
// set and whether a heading line comes first.
class TSaveCsvBookWnd : public TSaveFileWnd
{
    Q_OBJECT
public:
    explicit TSaveCsvBookWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual QChar GetFieldSeparator() const;
    virtual QChar GetDecimalSeparator() const;
    virtual QString GetDateFormat() const;
    virtual std::uint8_t GetCharset() const;
    virtual bool GetIncludeHeadingRow() const;

    QRadioButton* RBTab;
    QRadioButton* RBSemicolon;
    QRadioButton* RBComma;
    QRadioButton* RBOther;
    QLineEdit* EOther;
    QRadioButton* RBDecimalComma;
    QRadioButton* RBDecimalPoint;
    TDateFormatFrame* DateFormatFrame;
    TCharsetFrame* CharsetFrame;
    QCheckBox* CBHeadingRow;
};

// "Zapisz jako HTML" and "Zapisz jako XLS": the save-file window with their file types.
void SetupSaveHtmlBookWnd(TSaveFileWnd& window);
void SetupSaveXlsBookWnd(TSaveFileWnd& window);
