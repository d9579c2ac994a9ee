#pragma once

#include "BaseForm.h"
#include "DictionaryEntryEditor.h"

#include <memory>

class QPushButton;
class TBasicObjectList;
class TMultiLingualDictionaryEditFrame;
class UiServices;

// Edits the default text and the text in every document language of one dictionary entry. The
// rows only carry the texts while the window is open: the entry changes on StoreEntry alone.
class TMultiLingualDictionaryEditWnd : public TBaseForm, public DictionaryEntryEditor
{
    Q_OBJECT
public:
    explicit TMultiLingualDictionaryEditWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TMultiLingualDictionaryEditWnd() override;

    virtual void LoadEntry();
    virtual void StoreEntry();
    // Loads entry, shows the window modally and stores the texts on OK.
    bool EditEntry(TBasicDataObject& entry) override;

    void BOKClick();
    void BCancelClick();
    void OnBeforeShellLoad() override {}
    void OnShellLoaded() override {}

    TMultiLingualDictionaryEditFrame* MultiLingualDictionaryEditFrame;
    QPushButton* BOK;
    QPushButton* BCancel;
    std::unique_ptr<TBasicObjectList> Rows;
    TBasicDataObject* Entry = nullptr; // the caller's

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
};
