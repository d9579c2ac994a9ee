/*
 * Edits the working templates by their position in the type list. The methods reach a template
 * through TemplateAt and check for null, so a position of -1, a combo box without a choice,
 * changes nothing.
 */
#include "SeqNoTemplatesEditor.h"

#include "DocumentNumbering.h"

TSeqNoTemplate* SeqNoTemplatesEditor::TemplateAt(int position) const
{
    if (position < 0 || position >= kDocumentTypeCount)
        return nullptr;
    return FWorking.getPointer(position);
}

void SeqNoTemplatesEditor::StoreTemplate(int position, const QString& prefix, const QString& suffix,
                                         bool padWithZeros, std::uint32_t padding)
{
    TSeqNoTemplate* pattern = TemplateAt(position);
    if (!pattern)
        return;
    pattern->SetPrefix(prefix);
    pattern->SetSuffix(suffix);
    // Zero stands for no padding, so the switch needs no field of its own.
    pattern->SetPadding(padWithZeros ? padding : 0);
}

bool SeqNoTemplatesEditor::SetPadding(int position, int padding)
{
    // False is kept for a refused number: a position without a template changes nothing and still
    // returns true.
    if (padding < 0)
        return false;
    if (TSeqNoTemplate* pattern = TemplateAt(position))
        pattern->SetPadding(std::uint32_t(padding));
    return true;
}

QString SeqNoTemplatesEditor::Example(int position, TDateTime moment,
                                      DocumentNumbering& numbering) const
{
    const TSeqNoTemplate* pattern = TemplateAt(position);
    if (!pattern)
        return {};
    return numbering.NextSeqNo(pattern->DocumentType(), moment, pattern->Prefix(),
                               pattern->Suffix(), pattern->Padding());
}
