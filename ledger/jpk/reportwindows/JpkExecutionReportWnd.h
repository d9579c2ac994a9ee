#pragma once

#include "BaseForm.h"
#include "UiServices.h"

#include <QStringList>

class QLabel;
class QPushButton;
class TListViewEx;

// The problems met while a JPK file was made, one row per line: the user goes on anyway (OK),
// stops (Cancel) or saves the lines as a text file and stays.
class TJpkExecutionReportWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TJpkExecutionReportWnd(UiServices& ui, QWidget* parent = nullptr);

    // Not owned; set before LoadReport.
    const QStringList* Report = nullptr;

    // Refills the list from Report, then runs UpdateInterface (also when filling fails).
    virtual void LoadReport();
    // Run after every fill; nothing here.
    virtual void UpdateInterface() {}

    void BOKClick() { done(1); }
    void BCancelClick() { done(2); }
    void BSaveReportClick();
    void FormResize();

    QWidget* TopPanel;
    QWidget* Panel2;
    QPushButton* BOK;
    QPushButton* BCancel;
    QPushButton* BSaveReport;
    FileDialogRequest SaveDialog;
    QLabel* LHeader;
    QLabel* HeaderImage;
    TListViewEx* ReportList;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void reject() override { done(2); }

    UiServices& FUi;
};
