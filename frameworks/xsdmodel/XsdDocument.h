#pragma once

#include "XsdElement.h"

#include <QString>
#include <QStringList>

#include <string_view>

class TStream;
class XsdLines;

// The root element of a typed document: writes the XML declaration and the root start tag with
// its namespace declarations, and reads a whole UTF-8 text. Reading goes through the platform's
// XML reader, which refuses any DTD (so no entity is ever expanded and nothing external is
// fetched); text that is not well formed, not UTF-8, truncated or oversized makes the readers
// return false with ParseError() saying why, and leaves the document as it was.
class TXsdDocument : public TXsdElement
{
public:
    TXsdDocument(const QString& name, TXsdStructure* structure);

    // Complete attributes for the start tag: xmlns="..." or xmlns:p="...".
    QStringList Namespaces;
    // The prefix of the root element's name in the last text read; unprefixed names of the model
    // are looked for under it.
    QString Prefix;
    bool QualifyNames = false;

    void SaveToStrings(XsdLineSink& lines) const override;
    void LoadFromXml(const XMLElement& element) override { TXsdElement::LoadFromXml(element); }

    // True when the text was read; false when it was not well-formed UTF-8 XML. Reports of the
    // error policy that are raised leave as exceptions, with what was read so far kept.
    virtual bool LoadFromText(std::string_view data);
    // Throws EFOpenError when the file cannot be read.
    virtual bool LoadFromFile(const QString& fileName);
    // The whole stream, whatever its position.
    virtual bool LoadFromStream(TStream& stream);
    // The lines as a file written from them would hold them.
    virtual bool LoadFromStrings(const XsdLines& lines);

    // Why the last read failed; empty after a successful one.
    const QString& ParseError() const { return FParseError; }

private:
    QString FParseError;
};
