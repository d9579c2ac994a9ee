#pragma once

#include "ObjectsFrame.h"

// The grid of the multilingual dictionary editor: a row per language (the default text first),
// the language fixed and the text editable. The rows are the editor's TLanguageColumn carriers.
class TMultiLingualDictionaryEditFrame : public TObjectsFrame
{
    Q_OBJECT
public:
    explicit TMultiLingualDictionaryEditFrame(UiServices& ui, QWidget* parent = nullptr);

    void SetupColumns() override;
    void FillItem(TSmartListItem& item) override;
    bool StoreItem(TSmartListItem& item, bool flag) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
