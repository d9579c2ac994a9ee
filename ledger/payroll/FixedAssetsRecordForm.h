#pragma once

#include "CompanyRecordWnd.h"

class QLabel;
class QRadioButton;
class QSpinBox;
class TFixedAssetWnd;
class TFixedAssetsFrame;

namespace Lgdataspace {
class TFixedAssetsRecord;
}

// "Wydruk ewidencji": all assets or the checked ones, for one year.
class TFixedAssetsRecordPrintSettingsWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TFixedAssetsRecordPrintSettingsWnd(QWidget* parent = nullptr);
    virtual bool GetSelectedOnly() const;
    virtual int GetYear() const;

    QRadioButton* RBAll;
    QRadioButton* RBSelected;
    QSpinBox* UDYear;
};

// "Ewidencja środków trwałych oraz wartości niematerialnych i prawnych": the company's record of
// fixed assets (object 1), its printout and its store.
class TFixedAssetsRecordWnd : public TCompanyRecordWnd
{
    Q_OBJECT
public:
    TFixedAssetsRecordWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                          TFixedAssetWnd& assetWnd, TFixedAssetsRecordPrintSettingsWnd& settings,
                          std::function<bool()> saveDatabase, QWidget* parent = nullptr);

    void UpdateControls(int mode) override;
    void ShowObject(bool initial) override;
    bool ApplyControls(bool forSave) override;
    void MakePrintScript(TStringList& script) override;
    // Field 825 the name, 826 the symbol.
    static bool MatchSearch(const TBasicDataObject& object, const QString& phrase, int field);

    Lgdataspace::TFixedAssetsRecord* FRecord = nullptr;
    TFixedAssetsFrame* FixedAssetsFrame;
    QPushButton* BPrinter;
    QPushButton* BPreview;
    QPushButton* BPrint;
    QPushButton* BPdf;

private:
    bool AskPrintSettings();
    TFixedAssetsRecordPrintSettingsWnd& FSettings;
};
