/*
 * Builds the calculators' web addresses from the host of the publisher's website, so they all
 * follow that one setting.
 */
#include "CalcAddresses.h"

#include "AppCommons.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString CalculatorsWebHost()
{
    // QUrl finds no host in an address written without a scheme; the result would then be empty.
    return QUrl(MyApp().PublisherWebsite()).host();
}

QString CalculatorsPageText()
{
    return CalculatorsWebHost() + u"/kalkulatory"_s;
}

QString OnlineCalcAddress(int calcId)
{
    return u"http://"_s + CalculatorsWebHost() + u"/runcalc.php?id="_s + QString::number(calcId);
}
