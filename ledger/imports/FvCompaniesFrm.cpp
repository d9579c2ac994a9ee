/*
 * Fills a combo box with the invoicing program's companies and turns the chosen row back into a
 * data folder. Refresh loads the list into FStorage and gives each row its index there as item
 * data; GetCompanyPath uses that index on the same list, so the list must not be reloaded without
 * refilling the combo.
 */
#include "FvCompaniesFrm.h"

#include "Exception.h"
#include "MultiStorage.h"
#include "Paths.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TFvCompaniesFrame::TFvCompaniesFrame(std::function<QString()> directory, QWidget* parent)
    : QFrame(parent), FDirectory(std::move(directory)), FStorage(std::make_unique<TMultiStorage>())
{
    setObjectName(u"BwCompaniesFrame"_s);
    CBCompany = new QComboBox(this);
    CBCompany->setObjectName(u"CBCompany"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBCompany);
}

// Defaulted here, where TMultiStorage is complete; the header only declares that class, and
// unique_ptr needs the full type to delete it.
TFvCompaniesFrame::~TFvCompaniesFrame() = default;

void TFvCompaniesFrame::SetEnabled(bool value)
{
    setEnabled(value);
    // An empty combo stays disabled even when the frame is enabled.
    CBCompany->setEnabled(value && CBCompany->count() > 0);
}

void TFvCompaniesFrame::Refresh()
{
    CBCompany->clear();
    CBCompany->setEnabled(false);
    const QString directory = FDirectory();
    // Leaves the combo empty, so GetCompanyPath returns an empty string.
    if (directory.isEmpty() || !QFileInfo(directory).isDir())
        return;
    CBCompany->setEnabled(true);
    FStorage->SingleModeFolder = QDir(directory).absolutePath();
    try {
        FStorage->CompaniesFolder = DataFolder(u"Billwise"_s);
    } catch (const Exception&) {
        FStorage->CompaniesFolder.clear();
    }
    FStorage->InfoFilePath = QDir(directory).filePath(u"multistorage.info"_s);
    try {
        FStorage->Load();
    } catch (const Exception&) {
        // An unreadable list leaves the program's own folder.
    }
    // Item data -1 marks the program's own folder, since real companies count from 0.
    CBCompany->addItem(u"Domyślna (tryb pojedynczej firmy)"_s, -1);
    for (int i = 0; i < FStorage->GetCount(); ++i) {
        const TMultiStorageItem* item = FStorage->GetItem(i);
        CBCompany->addItem(item->Description.isEmpty() ? item->Name : item->Description, i);
    }
    // Row 0 is the program's own folder, so company i sits in row i + 1: a selected company with
    // index 1 selects row 2.
    int current = 0;
    if (FStorage->Mode == TMultiStorageMode::Multiple && FStorage->SelectedItem)
        for (int i = 0; i < FStorage->GetCount(); ++i)
            if (FStorage->GetItem(i) == FStorage->SelectedItem)
                current = i + 1;
    CBCompany->setCurrentIndex(current);
}

QString TFvCompaniesFrame::GetCompanyPath() const
{
    const int index = CBCompany->currentIndex();
    if (index < 0)
        return {};
    const int company = CBCompany->itemData(index).toInt();
    if (company < 0 || company >= FStorage->GetCount())
        return FStorage->SingleModeFolder;
    return QDir(FStorage->CompaniesFolder).filePath(FStorage->GetItem(company)->Name);
}
