/*
 * Holds the decisions of the KSeF import wizard as plain functions on values, so none of them
 * needs a window. The file list keeps name and folder apart and puts them together again both to
 * spot duplicates and to return full paths. CheckKsefConversion turns a snapshot of the choices
 * into one error or a list of questions. The settings pair moves values between TMySettings and a
 * page structure, with tokens going through the secret accessors in both directions.
 */
#include "KsefConversionRules.h"

#include "AppSettings.h"
#include "DateUtils.h"
#include "Exception.h"
#include "FileErrors.h"
#include "TextTrim.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

TDateTime LocalDateTime(const QDateTime& moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return EncodeDate(d.year(), d.month(), d.day()) +
           EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

} // namespace

bool KsefConversionFiles::Add(const QString& fullName)
{
    const QFileInfo info(fullName);
    const QString name = info.fileName();
    QString folder = info.path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    // Both sides are folder plus name, so the slash added above matters: "/tmp/a.xml" is compared
    // as "/tmp/" + "a.xml". For a file in "/" the folder already ends with the slash and gets no
    // second one.
    const bool known = std::any_of(FFiles.begin(), FFiles.end(), [&](const TFileInfo& f) {
        return f.FilePath + f.FileName == folder + name;
    });
    if (known)
        return false;
    // Opening the file comes before the push, so a failure throws with the list unchanged. The
    // open file also supplies the size.
    QFile file(fullName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(FileFailureText(FileAction::Open, fullName, file, errno));
    const QDateTime modified = info.lastModified();
    FFiles.push_back(
        {name, folder, file.size(), modified.isValid() ? LocalDateTime(modified) : TDateTime(0)});
    return true;
}

void KsefConversionFiles::Remove(std::vector<int> indices)
{
    // Highest index first: erasing 3 and then 1 leaves 1 pointing at the same entry, while the
    // other way round 3 would have shifted to 2. Duplicates must go too, since {1, 1} would
    // otherwise erase the neighbour that moved into place 1.
    std::sort(indices.begin(), indices.end(), std::greater<>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (const int i : indices)
        if (i >= 0 && std::size_t(i) < FFiles.size())
            FFiles.erase(FFiles.begin() + i);
}

QStringList KsefConversionFiles::Paths() const
{
    QStringList paths;
    for (const TFileInfo& f : FFiles)
        paths << f.FilePath + f.FileName;
    return paths;
}

QString FileSizeText(qint64 size)
{
    // Small files can show as "0K": 500 bytes give 0.49 and round to 0, while 512 bytes give 0.5
    // and round to 1.
    return QString::number(std::llround(double(size) / 1024)) + u'K';
}

TDateTime MonthStart(int year, int month)
{
    return EncodeDate(year, month, 1);
}

TDateTime MonthEnd(int year, int month)
{
    // The day count and the time fraction add up to one moment; for February 2024 that is the 29th
    // at 23:59:59.999.
    return LastDayOfMonthOf(year, month) + EncodeTime(23, 59, 59, 999);
}

KsefConversionStep CheckKsefConversion(const KsefConversionChoices& c)
{
    // The checks run in a fixed order and the first failure is the only one returned, with no
    // questions beside it.
    if (c.Source == 1 && !c.Authenticated)
        return {u"Aby kontynuować import danych z KSeF, należy najpierw utworzyć lub przywrócić "
                u"wcześniejsze uwierzytelnienie."_s,
                {}};
    if (c.Source == 1 && c.InvoiceKinds == 0)
        return {u"Należy wybrać przynajmniej jeden rodzaj faktury KSeF do importu."_s, {}};
    if (c.Source == 2 && c.FileCount == 0)
        return {u"Aby kontynuować import danych z dokumentów XML, należy wybrać co najmniej jeden "
                u"plik źródłowy."_s,
                {}};
    if (!c.BookIntoPit && !c.BookIntoVat)
        return {u"Należy wybrać co najmniej jeden rodzaj księgowań docelowych."_s, {}};
    KsefConversionStep step;
    // Sales alone belong in the lump-sum record, so other parties' invoices need a confirmation
    // here. On line with SubjectType 1 both questions are listed, this one first.
    if (c.TargetType == 2 && c.BookIntoPit &&
        ((c.Source == 1 && c.SubjectType != 0) || (c.Source == 2 && c.ForeignFiles)))
        step.Questions << u"Wybrano opcję zaimportowania z KSeF faktur obcych (przychodzących od "
                          u"kontrahentów) do ewidencji ryczałtu. Ewidencja ryczałtu obejmuje "
                          u"wyłącznie sprzedaż w normalnych warunkach udokumentowaną fakturami "
                          u"własnymi. Czy mimo to kontynuować?"_s;
    if (c.Source == 1)
        step.Questions << u"Program połączy się teraz z usługą KSeF online i podejmie próbę "
                          u"pobrania zapisanych w niej i nadających się konwersji faktur wg "
                          u"wybranych parametrów. Kontynuować?"_s;
    return step;
}

QString ActiveKsefAuthenticationText(bool authenticated, int clientMode, int clientContextType,
                                     const QString& contextId)
{
    if (!authenticated)
        return u"Aktualne uwierzytelnienie: BRAK"_s;
    static const QString kContexts[] = {u"NIP"_s, u"NIPVATUE"_s, u"WEWN"_s};
    const QString context =
        clientContextType >= 0 && clientContextType < 3 ? kContexts[clientContextType] : QString();
    // Client mode 2 reads as PROD and any other as DEMO, a numbering separate from
    // KsefSettingsValues::Mode. An unknown context type leaves its place empty. The three-argument
    // arg() fills all places in one pass, so a "%1" inside contextId stays as text.
    return u"Aktualne uwierzytelnienie: [KSEF-%1-%2-%3]"_s.arg(
        clientMode == 2 ? u"PROD"_s : u"DEMO"_s, context, contextId);
}

KsefSettingsValues LoadKsefSettingsValues(const TMySettings& s)
{
    KsefSettingsValues v;
    v.Configure = s.KsefConfigure;
    v.StoreSession = s.KsefStoreSession;
    v.Mode = s.KsefMode == 3 ? 3 : 2;
    v.DemoCredentialType = s.KsefDemoCredentialType;
    v.DemoCredentialToken = s.KsefSecret(&MySettingsValues::KsefDemoCredentialToken);
    v.DemoAccessCerFilePath = s.KsefDemoAccessCerFilePath;
    v.DemoAccessKeyFilePath = s.KsefDemoAccessKeyFilePath;
    v.CredentialType = s.KsefCredentialType;
    v.CredentialToken = s.KsefSecret(&MySettingsValues::KsefCredentialToken);
    v.AccessCerFilePath = s.KsefAccessCerFilePath;
    v.AccessKeyFilePath = s.KsefAccessKeyFilePath;
    return v;
}

namespace {

// The exception ends here, so one token that cannot be sealed does not stop the remaining settings
// from being saved.
void StoreToken(TMySettings& s, QString MySettingsValues::*field, const QString& token)
{
    try {
        s.SetKsefSecret(field, TrimmedText(token));
    } catch (const Exception&) {
        s.*field = QString(); // never the token in clear
    }
}

} // namespace

void SaveKsefSettingsValues(const KsefSettingsValues& v, TMySettings& s)
{
    // Written before the early return, so switching the option off is saved while the credentials
    // stay for a later switch on.
    s.KsefConfigure = v.Configure;
    if (!v.Configure)
        return;
    s.KsefDemoCredentialType = v.DemoCredentialType;
    StoreToken(s, &MySettingsValues::KsefDemoCredentialToken, v.DemoCredentialToken);
    s.KsefDemoAccessCerFilePath = TrimmedText(v.DemoAccessCerFilePath);
    s.KsefDemoAccessKeyFilePath = TrimmedText(v.DemoAccessKeyFilePath);
    s.KsefCredentialType = v.CredentialType;
    StoreToken(s, &MySettingsValues::KsefCredentialToken, v.CredentialToken);
    s.KsefAccessCerFilePath = TrimmedText(v.AccessCerFilePath);
    s.KsefAccessKeyFilePath = TrimmedText(v.AccessKeyFilePath);
    // Same rule as on loading: anything but 3 is stored as 2.
    s.KsefMode = v.Mode == 3 ? 3 : 2;
    s.KsefStoreSession = v.StoreSession;
}
