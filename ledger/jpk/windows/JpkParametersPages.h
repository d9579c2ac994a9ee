#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLineEdit;
class QRadioButton;
class QTabWidget;
class QWidget;
class TBaseForm;
class TTDateFrame;
class UiServices;

namespace Lgdataspace {
class TBooksList;
class TCompany;
} // namespace Lgdataspace

// What the parameters windows of the JPK creations share.

// The tabs of the two pages: as high as the window's buttons and a quarter of the window wide.
void SizeJpkParametersTabs(QTabWidget& pages, int windowWidth);

// A parameters window's name, caption and fixed size, framed as a dialog.
void SetUpJpkParametersWindow(QWidget& window, const QString& name, const QString& title,
                              int height);
// The books of the open company, where the windows read them from unless told otherwise.
std::unique_ptr<Lgdataspace::TBooksList> ReadCompanyBooks();

// The window's two pages, "Ogólne" and "Podatnik", in a new tab control.
struct JpkParametersTabs
{
    QTabWidget* Pages;
    QWidget* General;
    QWidget* Company;
};
JpkParametersTabs MakeJpkParametersTabs(QWidget& window);

// Runs a parameters window modally above parent.
int RunJpkParametersWindow(TBaseForm& window, QWidget* parent, UiServices& ui);

// The taxpayer's edits of the page "Podatnik"; a window without phone or birth date leaves them
// null.
struct JpkTaxpayerEdits
{
    QRadioButton* Person;
    QRadioButton* Partnership;
    QLineEdit* FullName;
    QLineEdit* FirstName;
    QLineEdit* LastName;
    QLineEdit* Vatid;
    QLineEdit* Email;
    QLineEdit* Phone = nullptr;
    TTDateFrame* BirthDate = nullptr;
};
void ShowJpkTaxpayer(const Lgdataspace::TCompany& company, const JpkTaxpayerEdits& edits);
// The edits' texts trimmed as the file keeps them.
void StoreJpkTaxpayer(const JpkTaxpayerEdits& edits, Lgdataspace::TCompany& company);

// The source list read anew into its frame, the year's items checked.
template <typename Frame, typename List, typename Read>
void ReloadJpkSources(Frame& frame, std::unique_ptr<List>& all, const Read& read, int year)
{
    frame.SetList(nullptr);
    all = read();
    frame.SetList(all.get());
    frame.RefreshList();
    frame.CheckYear(year);
}

// Asks whether to go on although the taxpayer data of the header are incomplete; false for No.
bool ContinueWithIncompleteTaxpayer(UiServices& ui);

// Replaces the items of the driver's list, when it gave one, by new items that carry only the
// ids of the chosen books; the driver reads them in full.
template <typename List> void HandOverIds(List* list, const std::vector<std::uint32_t>& ids)
{
    if (!list)
        return;
    while (list->GetCount() > 0)
        list->DeleteItemAt(0);
    for (const std::uint32_t id : ids)
        list->CreateItem()->SetId(id);
}
