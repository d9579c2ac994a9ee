#pragma once

#include "DateTime.h"
#include "TypesetterScriptBase.h"

// The base of every calculator printout: 20 mm margins, Arial 12 pt, the style classes "h1",
// "table" and "subtext", and the closing block with the program, its version and rights and the
// time the document was made. A derived script writes its body and ends it with
// GenerateProgramInfo.
class TCalcDocScript : public TStandardDocumentScript
{
public:
    TCalcDocScript();

    // The moment the closing block names; the current local time unless set.
    void SetGeneratedAt(TDateTime value) { FGeneratedAt = value; }

protected:
    virtual void GenerateProgramInfo();
    // A paragraph of one rendered text, with the given attributes after "p".
    void AddParagraph(const QString& text, const QByteArray& attributes = {});

private:
    TDateTime FGeneratedAt;
};
