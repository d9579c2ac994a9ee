#pragma once

class TBasicDataObject;

// Edits the texts of one dictionary entry in every document language (the multilingual
// dictionary editor); true when the user confirmed and the texts were written into entry.
class DictionaryEntryEditor
{
public:
    virtual ~DictionaryEntryEditor() = default;
    virtual bool EditEntry(TBasicDataObject& entry) = 0;
};
