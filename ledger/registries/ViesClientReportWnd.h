#pragma once

#include "BaseForm.h"

class PrintingServices;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
class TStringList;
class TXmlPreviewWnd;
class UiServices;

namespace Viesclient {
struct TViesReport;
}

// The answer of one VIES check. Its menu shows and saves the service's reply, saves the report
// as PDF and prints it; Select (1) hands the trader back to the caller, Close gives 2.
class TViesClientReportWnd : public TBaseForm
{
    Q_OBJECT
public:
    // The services and the XML preview are lent and must outlive the window.
    TViesClientReportWnd(UiServices& ui, PrintingServices& printing, TXmlPreviewWnd& xmlPreview,
                         QWidget* parent = nullptr);

    virtual void MakeScript(TStringList& script);
    virtual void UpdateControls();
    virtual void LoadReport();

    void BSelectClick() { done(1); }
    void BCloseClick() { done(2); }
    void BMenuClick();
    void popShowSourceClick();
    void popSaveSourceClick();
    void popSaveToPdfClick();
    void popPrintClick();
    void popPrinterClick();

    // Not owned; the caller keeps it alive while the window shows it.
    const Viesclient::TViesReport* FReport = nullptr;
    bool FSelectAllowed = true;

    QWidget* Panel1;
    QPushButton* BSelect;
    QPushButton* BClose;
    QPushButton* BMenu;
    QWidget* Panel2;
    QLabel* LCountryCode;
    QLabel* LVatNumber;
    QLabel* LValid;
    QLabel* LName;
    QLabel* LAddress;
    QLabel* LRequestIdentifier;
    QLabel* LRequestDate;
    QLabel* LRequesterCountryCode;
    QLabel* LRequesterVatNumber;
    QLabel* LValidValue;
    QLineEdit* ECountryCode;
    QLineEdit* EVatNumber;
    QLineEdit* EName;
    QLineEdit* EAddress;
    QLineEdit* ERequestIdentifier;
    QLineEdit* ERequestDate;
    QLineEdit* ERequesterCountryCode;
    QLineEdit* ERequesterVatNumber;
    QMenu* PopupMenu;
    QAction* popShowSource;
    QAction* popSaveSource;
    QAction* popSaveToPdf;
    QAction* popPrint;
    QAction* popPrinter;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString ProposedFileName(const QString& ending) const;

    UiServices& FUi;
    PrintingServices& FPrinting;
    TXmlPreviewWnd& FXmlPreview;
};
