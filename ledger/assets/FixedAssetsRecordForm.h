#pragma once

#include "CompanyRecordWnd.h"

class TFixedAssetWnd;
class TFixedAssetsFrame;
class TFixedAssetsRecordPrintSettingsWnd;

namespace Lgdataspace {
class TFixedAssetsRecord;
}

// "Ewidencja środków trwałych oraz wartości niematerialnych i prawnych": the company's record of
// fixed assets (object 1), its printout and its store.
class TFixedAssetsRecordWnd : public TCompanyRecordWnd
{
    Q_OBJECT
public:
    TFixedAssetsRecordWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                          TFixedAssetWnd& assetWnd, TFixedAssetsRecordPrintSettingsWnd& settings,
                          QWidget* parent = nullptr);

    void UpdateControls(int mode) override;
    void ShowObject(bool initial) override;
    void MakePrintScript(TStringList& script) override;
    // Field 825 the name, 826 the symbol.
    static bool MatchSearch(const TBasicDataObject& object, const QString& phrase, int field);

    Lgdataspace::TFixedAssetsRecord* FRecord = nullptr;
    TFixedAssetsFrame* FixedAssetsFrame;
    QPushButton* BPrinter;
    QPushButton* BPreview;
    QPushButton* BPrint;
    QPushButton* BPdf;

protected:
    bool WriteControls(bool forSave) override;

private:
    bool AskPrintSettings();
    TFixedAssetsRecordPrintSettingsWnd& FSettings;
};
