#pragma once

#include "BaseForm.h"

class PrintingServices;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;
class TStringList;
class TVatRegisterClientFullReportWnd;
class UiServices;

namespace Vatregisterclient {
class TVatRegisterEntity;
struct TVatRegisterReport;
} // namespace Vatregisterclient

// The basic white-list report of the selected taxpayer as labelled fields; prints and saves it
// and opens the full report.
class TVatRegisterClientBasicReportWnd : public TBaseForm
{
    Q_OBJECT
public:
    // The services and the full report window are lent and must outlive the window.
    TVatRegisterClientBasicReportWnd(UiServices& ui, PrintingServices& printing,
                                     TVatRegisterClientFullReportWnd& fullReport,
                                     QWidget* parent = nullptr);

    virtual const Vatregisterclient::TVatRegisterEntity* GetSelectedEntity() const;
    virtual void MakeScript(TStringList& script);
    // Fills the fields; without a selected taxpayer empties them and shows the not-found text.
    virtual void LoadReport();

    void BCloseClick() { done(1); }
    void BFullReportClick();
    void popSaveToPdfClick();
    void popPrintClick();
    void popPrinterClick();
    void BMenuClick();

    // Not owned; the caller keeps it alive while the window shows it.
    const Vatregisterclient::TVatRegisterReport* FReport = nullptr;

    QWidget* Panel1;
    QPushButton* BFullReport;
    QToolButton* BMenu;
    QPushButton* BClose;
    QWidget* Panel2;
    QLabel* LName;
    QLineEdit* EName;
    QLabel* LNip;
    QLineEdit* ENip;
    QLabel* LRegon;
    QLineEdit* ERegon;
    QLabel* LStatus;
    QLabel* LStatusValue;
    QLabel* LResidenceAddress;
    QLineEdit* EResidenceAddress;
    QLabel* LWorkingAddress;
    QLineEdit* EWorkingAddress;
    QLabel* LRequestId;
    QLineEdit* ERequestId;
    QLabel* LRequestDateTime;
    QLineEdit* ERequestDateTime;
    QLabel* LReportingDate;
    QLineEdit* EReportingDate;
    QMenu* PopupMenu;
    QAction* popSaveToPdf;
    QAction* popPrint;
    QAction* popPrinter;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    PrintingServices& FPrinting;
    TVatRegisterClientFullReportWnd& FFullReport;
};

// The white-list report windows' shared steps.
namespace VatRegisterReportWindows {
// The markup of the basic or full report; without a selected taxpayer shows the not-found text
// and answers false.
bool MakeScript(UiServices& ui, const Vatregisterclient::TVatRegisterReport& report, bool full,
                TStringList& script);
void SaveToPdf(UiServices& ui, PrintingServices& printing,
               const Vatregisterclient::TVatRegisterReport& report, bool full);
void Print(UiServices& ui, PrintingServices& printing,
           const Vatregisterclient::TVatRegisterReport& report, bool full);
// The split button of the report menus.
QToolButton* NewMenuButton(QWidget* parent, QMenu* menu);
void ShowNotFound(UiServices& ui);
} // namespace VatRegisterReportWindows
