/*
 * Builds the currency list from a comma-separated table held in the program's resources. The first
 * call of Currencies() runs LoadCurrencies into a list that later callers share, and
 * CurrencyISOById looks ids up in it. The factory makes blank currency objects by class id.
 */
#include "CurrencyData.h"

#include <QFile>
#include <QList>

using namespace Qt::StringLiterals;

// The caller owns the new object; a class id other than TCurrency's gives null, and the second
// argument changes nothing.
std::unique_ptr<TBasicDataObject> TCurrCalcDataObjectFactory::CreateObject(int objectType, bool)
{
    if (objectType == TCurrency::kClassId)
        return std::make_unique<TCurrency>();
    return nullptr;
}

TCurrCalcDataObjectFactory& CurrCalcDataObjectFactory()
{
    static TCurrCalcDataObjectFactory factory;
    return factory;
}

void LoadCurrencies(TCurrenciesList& list, const QByteArray& table)
{
    QByteArray text = table;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() < 10)
            continue;
        TCurrency* currency = list.CreateItem();
        if (!currency)
            return;
        currency->SetId(std::uint32_t(i + 1));
        currency->NameSingular = QString::fromUtf8(fields[0]);
        currency->NamePlural = QString::fromUtf8(fields[1]);
        currency->NameGenitivePlural = QString::fromUtf8(fields[2]);
        currency->NameEnglish = QString::fromUtf8(fields[3]);
        currency->ISOCode = QString::fromLatin1(fields[4]);
        currency->Symbol = QString::fromUtf8(fields[5]);
        currency->TableLetter = QString::fromLatin1(fields[6]);
        // An empty field, or one with a character that is no digit, such as -1, gives 0, and a
        // conversion with that denominator leaves the amount unchanged.
        bool digits = !fields[7].isEmpty();
        for (char c : fields[7])
            digits = digits && c >= '0' && c <= '9';
        currency->Denominator.SetValue(digits ? fields[7].toUInt() : 0);
        currency->Rate.SetValue(0);
    }
}

TCurrenciesList& Currencies()
{
    static TCurrenciesList list;
    // A static initializer runs once, so a resource that did not open is not tried again.
    static const bool loaded = [] {
        QFile resource(u":/rcdata/IDR_CURRENCIES"_s);
        if (resource.open(QIODevice::ReadOnly))
            LoadCurrencies(list, resource.readAll());
        return true;
    }();
    (void)loaded;
    return list;
}

QString CurrencyISOById(std::uint32_t id)
{
    const TCurrency* currency = Currencies().FindById(id);
    return currency ? currency->ISOCode.GetAsString() : QString();
}
