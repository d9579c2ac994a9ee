#pragma once

#include "DateTime.h"
#include "SeqNoTemplates.h"

#include <QString>

#include <cstdint>

class DocumentNumbering;

// The numbering templates window without its controls: a working set the controls edit and a
// backup taken when the window is shown, so that cancelling undoes every change of a showing.
class SeqNoTemplatesEditor
{
public:
    // The document types the window offers, by their position in the type list.
    static constexpr int kDocumentTypeCount = 5;

    void LoadTemplates(const TSeqNoTemplates& source) { FWorking.Copy(source); }
    void SaveTemplates(TSeqNoTemplates& target) const { target.Copy(FWorking); }
    void BackupTemplates() { FBackup.Copy(FWorking); }
    void RestoreTemplates() { FWorking.Copy(FBackup); }

    // The working template shown at a position of the type list; null when none is there.
    TSeqNoTemplate* TemplateAt(int position) const;
    // The padding is kept only while padding is switched on.
    void StoreTemplate(int position, const QString& prefix, const QString& suffix,
                       bool padWithZeros, std::uint32_t padding);
    // A negative padding is refused (false).
    bool SetPadding(int position, int padding);
    // The number the next document of the template's type would get at that moment.
    QString Example(int position, TDateTime moment, DocumentNumbering& numbering) const;

    const TSeqNoTemplates& Working() const { return FWorking; }

private:
    TSeqNoTemplates FWorking;
    TSeqNoTemplates FBackup;
};
