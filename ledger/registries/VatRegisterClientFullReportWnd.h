#pragma once

#include "BaseForm.h"

#include <memory>

class PrintingServices;
class QAction;
class QMenu;
class QPushButton;
class QTemporaryFile;
class QToolButton;
class QWidget;
class TStringList;
class THtmlFrame;
class UiServices;

namespace Vatregisterclient {
class TVatRegisterEntity;
struct TVatRegisterReport;
} // namespace Vatregisterclient

// The full white-list report of the selected taxpayer as an HTML page; prints and saves the
// full printable report. The page's file is private and goes when the window closes, however it
// closes, and when the window is destroyed.
class TVatRegisterClientFullReportWnd : public TBaseForm
{
    Q_OBJECT
public:
    // The services are lent and must outlive the window.
    TVatRegisterClientFullReportWnd(UiServices& ui, PrintingServices& printing,
                                    QWidget* parent = nullptr);
    ~TVatRegisterClientFullReportWnd() override;

    virtual void MakeScript(TStringList& script);
    virtual const Vatregisterclient::TVatRegisterEntity* GetSelectedEntity() const;
    // Writes the page and shows it; without a selected taxpayer shows the not-found text and
    // writes nothing.
    virtual void LoadReport();
    void done(int result) override;

    void BCloseClick() { done(1); }
    void BMenuClick();
    void popSaveToPdfClick();
    void popPrintClick();
    void popPrinterClick();

    // The page's file while it is shown; empty otherwise.
    QString HtmlFileName() const;

    // Not owned.
    const Vatregisterclient::TVatRegisterReport* FReport = nullptr;

    THtmlFrame* HtmlFrame;
    QWidget* Panel1;
    QToolButton* BMenu;
    QPushButton* BClose;
    QMenu* PopupMenu;
    QAction* popSaveToPdf;
    QAction* popPrint;
    QAction* popPrinter;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DropHtmlFile();
    void BringToFront();

    UiServices& FUi;
    PrintingServices& FPrinting;
    std::unique_ptr<QTemporaryFile> FHtmlFile;
};
