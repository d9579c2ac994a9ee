#pragma once

#include "BaseForm.h"
#include "CsvExchangeRun.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class TCharsetFrame;
class TDateFormatFrame;
class UiServices;

// The modal window that exports a whole object class to a CSV file or imports one, through the
// exchange configuration the opener hands it. What "Wykonaj" does lives in CsvExchangeRun.
class TCsvWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TCsvWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TCsvWnd() override;

    // The configuration is lent; set before showing.
    void SetUtility(Dataexchange::TCsvExchangeUtility* utility);

    virtual void FillColumnsList();
    virtual void SwapColumns(int row, int other);
    virtual void UpdateControls();
    virtual void BeforeExport(Dataexchange::TCsvExchangeItem&) {}

    void FormShow();
    void CBDatabaseSelect();
    void CBOperationTypeSelect();
    void ColumnsListSelectItem();
    void SBItemUpClick();
    void SBItemDownClick();
    void SBFileClick();
    void BExecuteClick();
    void OnBeforeShellLoad() override {}
    void OnShellLoaded() override {}

    Dataexchange::TCsvExchangeUtility* Utility = nullptr; // not owned
    // Captions from the ledger storage; the ids as text when not given.
    std::function<QString(std::uint32_t queryId)> QueryCaption;
    std::function<QString(std::uint32_t columnId)> ColumnCaption;
    // Refreshes the open list windows after an import.
    std::function<void()> OnImported;

    QComboBox* CBDatabase;
    QComboBox* CBOperationType;
    QLabel* LOperationType;
    QComboBox* CBImportMode;
    QLabel* LImportMode;
    QListWidget* ColumnsList;
    QToolButton* SBItemUp;
    QToolButton* SBItemDown;
    QRadioButton* RBComma;
    QRadioButton* RBSemicolon;
    QRadioButton* RBTabulator;
    QRadioButton* RBOther;
    QLineEdit* EOther;
    QComboBox* CBDecimalSeparator;
    TDateFormatFrame* DateFormatFrame;
    TCharsetFrame* CharsetFrame;
    QCheckBox* CBHeadingRow;
    QCheckBox* CBFlattenMultiLineText;
    QLineEdit* EFile;
    QToolButton* SBFile;
    QCheckBox* CBShowFile;
    QPushButton* BExecute;
    QPushButton* BClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The run's choices from the controls and back.
    void ReadControls();
    void ShowColumns();
    QString CaptionOf(std::uint32_t columnId) const;

    UiServices& FUi;
    std::unique_ptr<CsvExchangeRun> FRun;
};
