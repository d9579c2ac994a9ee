#pragma once

#include "DataObject.h"
#include "ObjectList.h"
#include "Properties.h"

#include <memory>

// One row of the multilingual dictionary editor: an entry's text in one language. Rows are
// carriers while the editor is open and never reach the store.
class TLanguageColumn : public TBasicDataObject
{
public:
    TLanguageColumn();
    // -1: the entry's default text; otherwise a position in the application's language list.
    TIntegerProperty Language{this, -1, 0};
    TVarcharProperty Text{this, {}, 0};
};

// The rows of entry: its default text (property 0), then one per data language, in list order.
std::unique_ptr<TBasicObjectList> LanguageRowsOf(const TBasicDataObject& entry);
// Writes the rows' texts back into entry; a language whose property the entry lacks is skipped.
void StoreLanguageRows(const TBasicObjectList& rows, TBasicDataObject& entry);
// The language cell of a row: "(domyślny)" for the default text, else the language's symbol.
QString LanguageCellText(const TLanguageColumn& row);
