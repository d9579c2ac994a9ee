#pragma once

#include "BaseForm.h"

#include <memory>

class QCheckBox;
class QPushButton;
class QTabWidget;
class TBookFrame;
class UiServices;

namespace Lgdataspace {
class TBook;
class TCompany;
}

// The dialog in which a book is created or its settings changed. The company and partner pages
// come with the company frame of the records module; until then the book keeps the company data
// it was given (for a new book those of the program settings).
class TBookPropertiesWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TBookPropertiesWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TBookPropertiesWnd() override;

    void UpdateControls();
    void Initialise();

    Lgdataspace::TBook* FBook = nullptr;  // not owned

    QTabWidget* PGC;
    QWidget* TSBook;
    TBookFrame* BookFrame;
    QCheckBox* CBSaveCompanyData;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BOKClick();
    void BCancelClick();

    UiServices& FUi;
    // The book's company as it was at Initialise, to undo changes on cancel.
    std::unique_ptr<Lgdataspace::TCompany> FBackup;
};
