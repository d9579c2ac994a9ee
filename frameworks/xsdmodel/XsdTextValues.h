#pragma once

#include "XsdValue.h"

// Each CR LF pair, lone CR, lone LF and TAB becomes one space, as XML Schema's "replace" does for
// normalizedString (a two-line name keeps its words apart).
QString LineBreaksAndTabsToSpaces(const QString& text);
// LineBreaksAndTabsToSpaces, then every character up to U+0020 trimmed from both ends and every
// run of spaces made one space. Other control characters inside the text stay.
QString CollapseWhitespace(const QString& text);

// The text types differ in their default maximum length and in what they do to the whitespace of
// a text before checking length, pattern and enumeration and storing it as text. A value set
// through SetValue goes through the same steps as its text form.
class XsdTextValue : public TXsdValue
{
protected:
    XsdTextValue(TXsdAtom* owner, const std::shared_ptr<const XsdFacets>& facets);
    void ParseText(const QString& text) override;
    QString FormatValue(const TMultiVar& value) const override;
    void CheckValue(TMultiVar value) override;
    virtual QString Normalized(const QString& text) const { return text; }
};

class TXsdString : public XsdTextValue
{
public:
    explicit TXsdString(TXsdAtom* owner);
};

class TXsdToken : public XsdTextValue
{
public:
    explicit TXsdToken(TXsdAtom* owner);

protected:
    QString Normalized(const QString& text) const override { return CollapseWhitespace(text); }
};

class TXsdNormalizedString : public TXsdString
{
public:
    explicit TXsdNormalizedString(TXsdAtom* owner);

protected:
    QString Normalized(const QString& text) const override
    {
        return LineBreaksAndTabsToSpaces(text);
    }
};
