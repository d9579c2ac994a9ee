#pragma once

#include "BaseForm.h"
#include "ColumnRanges.h"
#include "ListOutput.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class TSelectResult;
class UiServices;

// What sets the export windows apart: caption, title label (none: no title), the file's
// save dialog (no extension: no file) and the text of the button that accepts.
struct ExportWindowKind
{
    const char16_t* Caption;
    const char16_t* TitleLabel;
    const char16_t* DefaultExt;
    const char16_t* Filter;
    const char16_t* Note;
};

// The base of the export option windows: the column check boxes, the row range, the title and
// the file. The windows write nothing; the list window reads the choices after OK.
class TExportReportBaseWnd : public TBaseForm
{
    Q_OBJECT
public:
    TExportReportBaseWnd(UiServices& ui, const ExportWindowKind& kind, QWidget* parent = nullptr);

    virtual void UpdateButtons();
    virtual void ClearColumnChecks();
    virtual void BuildColumnChecks(QWidget& parent);
    virtual int GetRange() const; // 0 all visible rows, 1 the selected ones
    virtual void SetRange(bool selectedOnly);
    virtual QString GetTitle() const;
    virtual void SetTitle(const QString& text);
    virtual TLargeSet GetCheckedColumns() const;
    virtual void SetCheckedColumns(const TLargeSet& set);
    virtual QString GetFileName() const;
    virtual void SetFileName(const QString& text);
    virtual int GetCheckedCount() const;
    virtual int GetCheckedColumnId(int n) const;
    virtual bool QueryFlag() const { return false; }
    virtual void ExtensionHook() {}
    virtual bool ColumnsChanged();
    virtual bool GetShowSaved() const;
    virtual void InitCheckFont();
    virtual bool IsColumnChecked(int id) const;
    // What the list output reads after the window closed with OK.
    virtual ListExportChoices Choices() const;

    void SBFileClick();

    const TSelectResult* Source = nullptr; // the caller's, set before each showing
    int Action = 0;
    TLargeSet HiddenColumns;
    std::vector<QCheckBox*> ColumnChecks;
    QFont CheckFont;
    TLargeSet OfferedColumns;
    QScrollArea* ChecksFrame = nullptr;

    QLineEdit* ETitle = nullptr; // null in windows without a title
    QGroupBox* GBRange;
    QRadioButton* RBAll;
    QRadioButton* RBSelected;
    QGroupBox* GBColumns;
    QGroupBox* GBFile = nullptr; // null in windows without a file
    QLineEdit* EFile = nullptr;
    QToolButton* SBFile = nullptr;
    QCheckBox* CBShowSaved = nullptr;
    QHBoxLayout* Buttons;
    QPushButton* BClose;

protected:
    void showEvent(QShowEvent* event) override;
    // Adds a button that closes the window with OK after setting the action.
    QPushButton* AddOkButton(const QString& name, const QString& text, int action, int* target);
    // Lays the page out on host (the window itself unless it has pages), the buttons below.
    void FinishLayout(QWidget* host);
    QVBoxLayout* Page;
    UiServices& FUi;
    const ExportWindowKind& FKind;
};

// Exports that write a file: enabled when a column is checked and a file is named.
class FileExportReportWnd : public TExportReportBaseWnd
{
    Q_OBJECT
public:
    // saveAction, when given, takes 0 as "Eksportuj" closes the window.
    FileExportReportWnd(UiServices& ui, const ExportWindowKind& kind, QWidget* parent = nullptr,
                        int* saveAction = nullptr);
    void UpdateButtons() override;

    QPushButton* BSave;
};
