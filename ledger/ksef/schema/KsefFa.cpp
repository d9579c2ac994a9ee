#include "KsefFa.h"

#include "Edelem_v10_0e.h"

namespace KsefFa_v3_0 {

TKsefFa_Faktura* TKsefFa::GetFaktura() const
{
    return dynamic_cast<TKsefFa_Faktura*>(Document());
}

std::unique_ptr<TXsdValueFactory> TKsefFa::CreateValueFactory()
{
    auto root = std::make_unique<TXsdValueFactory>();
    root->AddFactory(std::make_unique<eDElem_v10_0E::TeDElemValueFactory>());
    root->AddFactory(std::make_unique<TKsefFaValueFactory>());
    return root;
}

std::unique_ptr<TXsdDocument> TKsefFa::CreateDocument()
{
    auto root = std::make_unique<TKsefFa_Faktura>(QStringLiteral("Faktura"), this);
    root->Namespaces.append(QStringLiteral("xmlns=\"%1\"").arg(QLatin1String(kKsefFaNamespace)));
    return root;
}

namespace {

// Characters up to the blank trimmed from both ends.
QString TrimControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

constexpr qsizetype kLineLength = 512;

} // namespace

void TKsefFa_Adres::SetAddressText(const QString& text)
{
    QString trimmed = TrimControls(text);
    if (trimmed.isEmpty()) {
        AdresL2->Absent = true;
        AdresL1->Value()->SetText(QString());
        return;
    }
    trimmed.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QStringList lines;
    for (const QString& line : trimmed.split(u'\n'))
        if (!TrimControls(line).isEmpty())
            lines.append(line);
    const auto join = [&](qsizetype from, qsizetype to) {
        return QStringList(lines.mid(from, to - from)).join(u' ').left(kLineLength);
    };
    switch (lines.size()) {
    case 1:
        AdresL1->Value()->SetText(join(0, 1));
        AdresL2->Absent = true;
        break;
    case 2:
        AdresL1->Value()->SetText(join(0, 1));
        AdresL2->Value()->SetText(join(1, 2));
        break;
    case 3:
        AdresL1->Value()->SetText(join(0, 2));
        AdresL2->Value()->SetText(join(2, 3));
        break;
    case 4:
        AdresL1->Value()->SetText(join(0, 2));
        AdresL2->Value()->SetText(join(2, 4));
        break;
    default: {
        const QString all = TrimControls(lines.join(u' '));
        AdresL1->Value()->SetText(all.left(kLineLength));
        if (all.size() <= kLineLength)
            AdresL2->Absent = true;
        else
            AdresL2->Value()->SetText(all.mid(kLineLength, kLineLength));
        break;
    }
    }
}

} // namespace KsefFa_v3_0
