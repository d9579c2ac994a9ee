#include "SeqNoTemplates.h"

#include <charconv>

using namespace Qt::StringLiterals;

namespace {

QStringView CounterPart(QStringView seqNo, QStringView prefix, QStringView suffix)
{
    const qsizetype length = seqNo.size() - prefix.size() - suffix.size();
    if (length <= 0)
        return {};
    return seqNo.mid(prefix.size(), length);
}

struct DefaultTemplate
{
    std::uint32_t DocumentType;
    const char16_t* Prefix;
};

// The two cost decreases have prefixes of their own: with one template they would share a counter
// and their numbers could not tell the two kinds apart.
constexpr DefaultTemplate kDefaults[] = {
    {1, u"DW/"}, {2, u"DW/"}, {3, u"KZM/"}, {4, u"KZW/"}, {5, u"KZP/"},
};
constexpr char16_t kDefaultSuffix[] = u"/#MM#/#RRRR#";

} // namespace

TSeqNoTemplate::TSeqNoTemplate(std::uint32_t documentType, QString prefix, QString suffix,
                               std::uint32_t padding)
    : FDocumentType(documentType), FSuffix(std::move(suffix)), FPrefix(std::move(prefix)),
      FPadding(padding)
{}

TSeqNoTemplate* TSeqNoTemplates::FindByType(std::uint32_t type) const
{
    for (int i = 0; i < getCount(); ++i)
        if (TSeqNoTemplate* t = getPointer(i); t && t->DocumentType() == type)
            return t;
    return nullptr;
}

TSeqNoTemplate* TSeqNoTemplates::AddItem(std::uint32_t documentType, const QString& prefix,
                                         const QString& suffix, std::uint32_t padding)
{
    auto item = std::make_unique<TSeqNoTemplate>(documentType, prefix, suffix, padding);
    TSeqNoTemplate* added = item.get();
    Add(std::move(item));
    return added;
}

void TSeqNoTemplates::Copy(const TSeqNoTemplates& source)
{
    if (&source == this)
        return;
    Clear();
    for (int i = 0; i < source.getCount(); ++i)
        if (const TSeqNoTemplate* t = source.getPointer(i))
            Add(std::make_unique<TSeqNoTemplate>(*t));
}

QString TSeqNoTemplates::ExpandSeqNoTemplate(const QString& templateText, TDateTime documentDate)
{
    const DateParts d = DecodeDate(documentDate);
    const QString year4 = QString::number(d.Year);
    const QString year2 = year4.mid(2, 2);
    const QString month = QString::number(d.Month);
    const QString day = QString::number(d.Day);
    const QString month2 = month.rightJustified(2, u'0');
    const QString day2 = day.rightJustified(2, u'0');
    const std::pair<QString, const QString&> tokens[] = {
        {u"#RRRR#"_s, year4}, {u"#RR#"_s, year2}, {u"#YYYY#"_s, year4}, {u"#YY#"_s, year2},
        {u"#MM#"_s, month2},  {u"#M#"_s, month},  {u"#DD#"_s, day2},    {u"#D#"_s, day},
    };
    QString text = templateText;
    for (const auto& [token, value] : tokens)
        text.replace(token, value, Qt::CaseInsensitive);
    return text;
}

bool TSeqNoTemplates::SeqNoMatchesTemplate(QStringView seqNo, QStringView prefix,
                                           QStringView suffix)
{
    if (!prefix.isEmpty() && !seqNo.startsWith(prefix))
        return false;
    if (!suffix.isEmpty() && !seqNo.endsWith(suffix))
        return false;
    for (const QChar c : CounterPart(seqNo, prefix, suffix))
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::uint32_t TSeqNoTemplates::GetSeqNoCounter(QStringView seqNo, QStringView prefix,
                                               QStringView suffix)
{
    QByteArray digits;
    for (const QChar c : CounterPart(seqNo, prefix, suffix))
        if (c >= u'0' && c <= u'9')
            digits += static_cast<char>(c.unicode());
    std::int32_t value = 0;
    const auto [end, ec] =
        std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    if (digits.isEmpty() || ec != std::errc() || end != digits.constData() + digits.size())
        return 0;
    return static_cast<std::uint32_t>(value);
}

namespace {

QString TemplateKey(int index, const char16_t* field)
{
    return u"Template"_s + QString::number(index) + QString::fromUtf16(field);
}

} // namespace

void TSeqNoTemplates::SaveToIni(TCustomIniFile& iniFile, const QString& section,
                                const SettingsEscaping& escaping) const
{
    for (int i = 0; i < getCount(); ++i) {
        const TSeqNoTemplate* t = getPointer(i);
        iniFile.WriteString(section, TemplateKey(i, u"Prefix"),
                            escaping.EncodeSpecialChars(t->Prefix()));
        iniFile.WriteString(section, TemplateKey(i, u"Suffix"),
                            escaping.EncodeSpecialChars(t->Suffix()));
        iniFile.WriteInteger(section, TemplateKey(i, u"LPadding"), static_cast<int>(t->Padding()));
    }
}

void TSeqNoTemplates::LoadFromIni(const TCustomIniFile& iniFile, const QString& section,
                                  const SettingsEscaping& escaping)
{
    for (int i = 0; i < getCount(); ++i) {
        TSeqNoTemplate* t = getPointer(i);
        const QString prefixKey = TemplateKey(i, u"Prefix");
        const QString suffixKey = TemplateKey(i, u"Suffix");
        const QString paddingKey = TemplateKey(i, u"LPadding");
        if (!iniFile.ValueExists(section, prefixKey) || !iniFile.ValueExists(section, suffixKey) ||
            !iniFile.ValueExists(section, paddingKey))
            continue;
        t->SetPrefix(
            escaping.DecodeSpecialChars(iniFile.ReadString(section, prefixKey, t->Prefix())));
        t->SetSuffix(
            escaping.DecodeSpecialChars(iniFile.ReadString(section, suffixKey, t->Suffix())));
        t->SetPadding(static_cast<std::uint32_t>(
            iniFile.ReadInteger(section, paddingKey, static_cast<int>(t->Padding()))));
    }
}

void AddDefaultSeqNoTemplates(TSeqNoTemplates& templates)
{
    for (const DefaultTemplate& d : kDefaults)
        templates.AddItem(d.DocumentType, QString::fromUtf16(d.Prefix),
                          QString::fromUtf16(kDefaultSuffix), 0);
}
