/*
 * Hosts the asset list in the company record window, with search, printer setup, preview, printing
 * and PDF export. ShowObject hands the record's assets to the frame, whose asset window edits them
 * in place, so WriteControls has nothing to copy. The three output buttons first run the settings
 * dialog, and MakePrintScript later reads the choices back from that same dialog.
 */
#include "FixedAssetsRecordForm.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "Exception.h"
#include "FixedAsset.h"
#include "FixedAssetsFrm.h"
#include "FixedAssetsRecordPrintSettingsForm.h"
#include "FixedAssetsRecordScript.h"
#include "LedgerClassIds.h"
#include "NamedControls.h"
#include "RecordLists.h"
#include "StringList.h"
#include "UiServices.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TFixedAssetsRecordWnd::TFixedAssetsRecordWnd(UiServices& ui, PrintingServices& printing,
                                             SignaturePrompts& signature, TFixedAssetWnd& assetWnd,
                                             TFixedAssetsRecordPrintSettingsWnd& settings,
                                             QWidget* parent)
    : TCompanyRecordWnd(ui, printing, signature, parent), FSettings(settings)
{
    setObjectName(u"FixedAssetsRecordWnd"_s);
    CaptionText = u"Ewidencja środków trwałych oraz wartości niematerialnych i prawnych"_s;
    setWindowTitle(CaptionText);
    // Class id and object number together name the one record this window shows.
    ObjectType = TFixedAssetsRecord::kClassId;
    ObjectId = 1;
    FixedAssetsFrame = new TFixedAssetsFrame(ui, assetWnd, this);
    // The numbers 825 and 826 are the keys MatchSearch tests, so a new or renumbered field must be
    // changed in both places.
    FixedAssetsFrame->AddSearchField(825, u"Nazwa / opis"_s);
    FixedAssetsFrame->AddSearchField(826, u"Symbol KŚT"_s);
    SetUpRecordSearch(*FixedAssetsFrame, &TFixedAssetsRecordWnd::MatchSearch);
    StoreChangesOf(*FixedAssetsFrame);
    auto* bottom = new QHBoxLayout;
    AddPrintoutButtons(this, *bottom, u"Drukuj..."_s, {BPrinter, BPreview, BPrint, BPdf});
    bottom->addStretch();
    bottom->addWidget(BSave);
    bottom->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FixedAssetsFrame, 1);
    layout->addLayout(bottom);
    resize(980, 480);

    connect(BPrinter, &QPushButton::clicked, this, [this] { PrinterSetup(); });
    connect(BPreview, &QPushButton::clicked, this, [this] {
        // Cancelling the settings dialog stops the output before anything is produced; the other
        // two buttons follow the same pattern.
        if (AskPrintSettings())
            Preview(true, false);
    });
    connect(BPrint, &QPushButton::clicked, this, [this] {
        if (AskPrintSettings())
            Print(true, false);
    });
    connect(BPdf, &QPushButton::clicked, this, [this] {
        if (AskPrintSettings())
            SaveAsPDF(true, false, true, false, false);
    });
}

bool TFixedAssetsRecordWnd::AskPrintSettings()
{
    // The popup scope lasts until the function returns, so it covers the whole modal run.
    const TDynamicPopupScope popup(FSettings, this);
    return Ui().RunModal(FSettings) == QDialog::Accepted;
}

void TFixedAssetsRecordWnd::UpdateControls(int mode)
{
    // A record handed in by a caller is not looked for in the database.
    if (mode == kOwnObject)
        EnsureFixedAssetsRecordStored();
    // Comes after the check above, so that the base class finds a stored record when it works on
    // the window's own object.
    TCompanyRecordWnd::UpdateControls(mode);
}

void TFixedAssetsRecordWnd::ShowObject(bool)
{
    // An object of another type, or none, gives a null record and the frame then receives no list.
    FRecord = dynamic_cast<TFixedAssetsRecord*>(Object);
    FixedAssetsFrame->SetList(FRecord ? FRecord->Assets : nullptr);
    FixedAssetsFrame->RefreshList();
}

bool TFixedAssetsRecordWnd::WriteControls(bool)
{
    // The assets are edited in place by their window.
    return true;
}

bool TFixedAssetsRecordWnd::MatchSearch(const TBasicDataObject& object, const QString& phrase,
                                        int field)
{
    const auto* asset = dynamic_cast<const TFixedAsset*>(&object);
    if (!asset)
        return false;
    // A field number other than these two searches an empty text.
    const QString text = field == 825   ? asset->Name.GetValue()
                         : field == 826 ? asset->Symbol.GetValue()
                                        : QString();
    return ContainsPhrase(text, phrase);
}

void TFixedAssetsRecordWnd::MakePrintScript(TStringList& script)
{
    // Checked first, so an unsuitable paper size ends the printout with a message to the user
    // while the script is still untouched.
    if (!IsPaperA4())
        throw Exception(u"Aby wydrukować lub zapisać do PDF ewidencję środków trwałych oraz "
                        u"wartości niematerialnych i prawnych, należy wybrać w ustawieniach "
                        u"drukarki papier o rozmiarze co najmniej A4."_s);
    TFixedAssetsRecordScript printout;
    printout.LoadLayoutParams(Settings());
    printout.FixedAssetsRecord = FRecord;
    printout.SelectedOnly = FSettings.GetSelectedOnly();
    printout.Year = FSettings.GetYear();
    // Ticks live in the list frame and not in the assets, so the chosen ones are collected here.
    // Deleted assets remain in the list until stored, hence the IsNotDeleted test. Without a
    // record the loop is skipped.
    if (printout.SelectedOnly && FRecord)
        for (int i = 0; i < FRecord->Assets->GetCount(); ++i)
            if (const TFixedAsset* asset = FRecord->Assets->GetItem(i);
                asset->IsNotDeleted() && FixedAssetsFrame->IsObjectChecked(*asset))
                printout.AddSelectedAsset(asset);
    printout.MakeInto(script);
}
