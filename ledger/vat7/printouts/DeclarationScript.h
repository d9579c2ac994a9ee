#pragma once

#include "TypesetterScriptBase.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// One field of a declaration printout: the whole placeholder with both hash signs ("#10#") and
// the plain text to print there.
struct TDeclarationValue
{
    QString Key;
    QString Value;
};

// The frame of the declaration printouts: a fixed form whose body is a template among the
// program's resources, with a "#key#" placeholder in every field. A subclass picks the template,
// its style sheet and the title, and supplies the field texts through FillValues.
class TDeclarationScript : public TTypesetterScriptBase
{
public:
    // Head, filled template, foot. Measures the page in portrait; the application printer's
    // orientation is given back afterwards (the print job sets its own). A resource that is
    // missing loads as nothing. When FillValues throws, output keeps the head.
    void Make(TScriptLines& output) override;

    const std::vector<TDeclarationValue>& Values() const { return FValues; }

protected:
    // Appends one pair per field; texts are plain (no markup, no entities).
    virtual void FillValues() = 0;
    void AddValue(QString key, QString value);

    std::int32_t FTemplateId = 0;
    std::int32_t FStylesId = 0;
    std::vector<TDeclarationValue> FValues;
};

// The lines of an RCDATA resource as the renderer gets them: UTF-8 bytes, a leading byte-order
// mark dropped; an empty list when the program holds no such resource.
TScriptLines LoadResourceLines(int id);

// One pass over a template line: every "#key#" of a pair is replaced by its prepared text and
// the scan goes on after it, so an inserted text is never searched again. Of pairs with the same
// key the first counts; a placeholder without a pair stays as it is.
class PlaceholderFiller
{
public:
    explicit PlaceholderFiller(const std::vector<TDeclarationValue>& values);
    QByteArray Fill(const QByteArray& line) const;

private:
    std::vector<std::pair<QByteArray, QByteArray>> FPairs; // key, prepared text; sorted by key
    const QByteArray* Find(QByteArrayView key) const;
};
