#pragma once

#include "BaseForm.h"

#include <vector>

class TAppSettingsFrame;
class UiServices;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// A modal settings dialog of pages: titles on the left, the selected page on the right under a
// title bar, OK and cancel below. A derived window creates its pages in CreatePages and calls
// InitializePages at the end of its constructor.
class TAppSettingsWndBase : public TBaseForm
{
    Q_OBJECT
public:
    explicit TAppSettingsWndBase(UiServices& ui, QWidget* parent = nullptr);

    // The page of the selected title, or null.
    virtual TAppSettingsFrame* GetCurrentPage() const;
    // A page not in Pages changes nothing.
    virtual void SelectPage(TAppSettingsFrame* page);
    // The page becomes a child of ContentPanel; its owner stays whoever created it.
    virtual void AddPage(TAppSettingsFrame* page, bool selected);
    // False at the first page that refuses, which is then shown.
    virtual bool ValidatePages();
    virtual void RebuildPagesList();
    virtual void CreatePages() = 0;
    // The OK action: validates every page, then saves every page, then closes with OK.
    virtual void Apply();
    // Null when index is out of range.
    virtual TAppSettingsFrame* GetPage(int index) const;
    virtual int GetPageCount() const { return int(Pages.size()); }

    void OnShellLoaded() override;
    // The page that holds the first refused field is selected before the user is told.
    bool AcceptInputs(TStoppedAction stopped) override;

    void PagesListSelectItem();
    void BOKClick() { Apply(); }
    void BCancelClick() { done(2); }

    QWidget* Panel1;
    QListWidget* PagesList;
    QWidget* ContentPanel;
    QPushButton* BOK;
    QPushButton* BCancel;
    QFrame* Bevel1;
    QLabel* TitlePanel;
    // Lent: each page belongs to the component that created it.
    std::vector<TAppSettingsFrame*> Pages;

protected:
    // Construction's last step, run by the derived constructor once it can create pages.
    void InitializePages();
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void SelectRow(int row);

    UiServices& FUi;
};
