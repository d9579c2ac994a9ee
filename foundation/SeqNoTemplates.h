#pragma once

#include "CommonContainerU.h"
#include "DateTime.h"
#include "IniFile.h"
#include "SettingsEscaping.h"

#include <QString>
#include <QStringView>

#include <cstdint>

// The most counter digits a template pads to.
constexpr std::uint32_t kMaxSeqNoPadding = 99;

// The numbering template of one document type: number = prefix, counter, suffix; prefix and
// suffix may hold date tokens, padding is the minimum number of counter digits (0: none).
class TSeqNoTemplate : public TObject
{
public:
    TSeqNoTemplate() = default;
    TSeqNoTemplate(std::uint32_t documentType, QString prefix, QString suffix,
                   std::uint32_t padding);
    void Copy(const TSeqNoTemplate& source) { *this = source; }

    std::uint32_t DocumentType() const { return FDocumentType; }
    void SetDocumentType(std::uint32_t value) { FDocumentType = value; }
    const QString& Suffix() const { return FSuffix; }
    void SetSuffix(const QString& value) { FSuffix = value; }
    const QString& Prefix() const { return FPrefix; }
    void SetPrefix(const QString& value) { FPrefix = value; }
    std::uint32_t Padding() const { return FPadding; }
    void SetPadding(std::uint32_t value) { FPadding = value; }

private:
    std::uint32_t FDocumentType = 0;
    QString FSuffix;
    QString FPrefix;
    std::uint32_t FPadding = 0;
};

// An owning, ordered set of templates; several may serve one type (FindByType gives the first).
// Templates are known by their position in the set.
class TSeqNoTemplates : public TCommonContainer
{
public:
    // Null outside the range; an item of another class throws EInvalidCast.
    TSeqNoTemplate* getPointer(int index) const { return ItemAs<TSeqNoTemplate>(index); }
    TSeqNoTemplate* First() const { return getPointer(0); }
    TSeqNoTemplate* Last() const { return getPointer(getZeroCount()); }
    TSeqNoTemplate* FindByType(std::uint32_t type) const;
    // The new template; the set owns it.
    TSeqNoTemplate* AddItem(std::uint32_t documentType, const QString& prefix,
                            const QString& suffix, std::uint32_t padding);
    // Template<i>Prefix, Template<i>Suffix (both escaped) and Template<i>LPadding for every
    // position i; the document type is not written, keys of positions past the set stay.
    void SaveToIni(TCustomIniFile& iniFile, const QString& section,
                   const SettingsEscaping& escaping) const;
    // Overlays the templates already in the set, each only when all three of its keys exist;
    // adds and removes none.
    void LoadFromIni(const TCustomIniFile& iniFile, const QString& section,
                     const SettingsEscaping& escaping);
    // Frees this set's templates and appends a copy of each template of source, in order.
    void Copy(const TSeqNoTemplates& source);

    // Replaces, without regard to case and in this order, #RRRR# #RR# #YYYY# #YY# #MM# #M# #DD#
    // #D# by the date's four- and two-digit year, two-digit and plain month and day. Only
    // templates go through here: document numbers are never expanded.
    static QString ExpandSeqNoTemplate(const QString& templateText, TDateTime documentDate);
    // prefix and suffix already expanded; they must match exactly (case matters) and the
    // counter between them hold digits only (an empty counter matches).
    static bool SeqNoMatchesTemplate(QStringView seqNo, QStringView prefix, QStringView suffix);
    // The digits of the counter part; 0 when there are none or the value passes 2147483647.
    static std::uint32_t GetSeqNoCounter(QStringView seqNo, QStringView prefix, QStringView suffix);
};

// The set the main program starts from: internal receipts and the cost-correction receipts.
void AddDefaultSeqNoTemplates(TSeqNoTemplates& templates);
