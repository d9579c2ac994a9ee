/*
 * Turns a request into a reply on an output stream, and offers the main store operations as direct
 * calls too. HandleRequest loads FRequest, sets FOutput and calls Dispatch, which picks the action
 * by its code; the action checks its parameters, works on FStore and answers through ReplyBytes.
 * The direct calls leave this state alone and run through Direct, which reports failures as
 * EDatabaseError using the same mapping of exceptions to codes. As request, output and FReplied
 * are members, one object handles one request at a time.
 */
#include "DBServerCore.h"

#include "Codepage.h"
#include "DBStorageCore.h"
#include "DatabaseClient.h"
#include "DatabaseClientConst.h"
#include "Hash.h"
#include "LanguageTexts.h"
#include "NetworkClient.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "QueryRequest.h"
#include "SelectQuery.h"
#include "Stream.h"
#include "StringUtils.h"
#include "XmlEscape.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Databaseclientconst;
using Dbstorage::EStorageError;

namespace {

// Must stay sorted by code, because FindDBErrorEntry does a binary search. Gaps are allowed: there
// is no 26. The key finds a text in the current language texts, and the English and Polish texts
// are used when that gives nothing.
const std::vector<DBErrorEntry> kErrorTable = {
    {1, "ERROR_USER_NOT_LOGGED", u"The user is not logged in.", u"Użytkownik nie jest zalogowany."},
    {2, "ERROR_SESSION_EXPIRED", u"Session has timed out; relogin.",
     u"Wygasła sesja użytkownika; należy zalogować się ponownie."},
    {3, "ERROR_AUTH_FAILED", u"Invalid login or password.",
     u"Podana para loginu i hasła jest nieprawidłowa."},
    {4, "ERROR_DBSERVER_DOWN", u"Database server is down.",
     u"Serwer bazy danych nie działa prawidłowo - żądana operacja nie może zostać wykonana."},
    {5, "ERROR_DBQUERY_FAILED",
     u"Requested operation cannot be performed, because either the database server is not "
     u"working properly or a database query contains errors or a conflict in data access occured.",
     u"Nie można wykonać żądanej operacji, gdyż serwer bazy danych nie działa prawidłowo, "
     u"kwerenda ma błędną składnię lub zaistniał konflikt w dostępie do danych."},
    {6, "ERROR_OBJECT_IN_USE", u"Object already in use.",
     u"Nie można uzyskać dostępu do obiektu, gdyż jest on otwarty przez innego użytkownika."},
    {7, "ERROR_INVALID_REQUEST", u"Invalid request.", u"Zapytanie do serwera jest nieprawidłowe."},
    {8, "ERROR_ALREADY_LOGGED", u"The user is already logged in.",
     u"Użytkownik jest już zalogowany."},
    {9, "ERROR_NO_PRIVILEGES", u"Insufficient privileges to perform this operation.",
     u"Użytkownik nie ma dostatecznych uprawnień do wykonania tej operacji."},
    {10, "ERROR_EMPTY_QUERY_RESULT", u"The query has no results.",
     u"Zapytanie nie zwróciło wyników."},
    {11, "ERROR_UNKNOWN_COLUMN_IN_QUERY", u"Unknown column in query.",
     u"Zadano zapytanie o wartość nieznanej kolumny."},
    {12, "ERROR_UNKNOWN_OBJECT_TYPE", u"Unknown object type.",
     u"Zażądano operacji na obiekcie nieznanego typu."},
    {13, "ERROR_UNKNOWN_ACTION_TYPE", u"Unknow action type.",
     u"Zażądano operacji nieznanego typu."},
    {14, "ERROR_OBJECT_DOESNT_EXIST", u"Object does not exist.", u"Obiekt nie istnieje."},
    {15, "ERROR_OPERATION_FORBIDDEN", u"Operation forbidden.",
     u"Żądana operacja jest niedozwolona."},
    {16, "ERROR_INCOMPATIBLE_CLIENT",
     u"Incompatible client application. Update the client software.",
     u"Niewłaściwa wersja klienta. Należy zaktualizować oprogramowanie klienckie."},
    {17, "ERROR_UNDERPRIVILEGED_LOGIN",
     u"A session which has timed out can be overtaken by another user only on condition that he "
     u"has at least as high privileges as his predecessor had.",
     u"Wygasła sesja może zostać przejęta przez innego użytkownika tylko pod warunkiem, że ma on "
     u"co najmniej tak samo wysokie uprawnienia jak poprzednik."},
    {18, "ERROR_LOGIN_ALREADY_EXISTS", u"Another user with the same login already exists.",
     u"Istnieje już inny użytkownik o takim samym loginie."},
    {19, "ERROR_USER_SELF_DELETION", u"User cannot delete himself.",
     u"Użytkownik nie może usunąć samego siebie."},
    {20, "ERROR_USER_SELF_REVOCATION", u"User cannot downgrade his privileges.",
     u"Użytkownik nie może sam sobie zmienić uprawnień na niższe."},
    {21, "ERROR_USER_SELF_DEACTIVATION", u"User cannot deactivate himself.",
     u"Użytkownik nie może zdezaktywować sam siebie."},
    {22, "ERROR_QUERY_DOESNT_EXIST", u"Requested query does not exist.",
     u"Zażądano wykonania nieistniejącej kwerendy."},
    {23, "ERROR_DUPLICATED_OBJECT", u"Object already exists and duplicates are not allowed.",
     u"Obiekt już istnieje, a duplikaty nie są dozwolone."},
    {24, "ERROR_CSV_LACKS_REQUIRED_COLUMNS",
     u"Imported CSV data lack some or all required columns.",
     u"W danych wejściowych brakuje niektórych lub wszystkich wymaganych kolumn."},
    {25, "ERROR_CSV_INVALID_COLUMN_COUNT", u"Column count in a row does not match declared number.",
     u"Ilość kolumn w wierszu niezgodna z ilością zadeklarowaną."},
    {27, "ERROR_CSV_TO_MANY_IMPORT_LINES",
     u"Maximum line count in input CSV exceeded (%s). In order to import more data, divide them "
     u"into parts.",
     u"Przekroczona maksymalna liczba wierszy w źródłowym CSV (%s). Aby zaimportować więcej danych "
     u"należy podzielić je na części."},
    {28, "ERROR_INVALID_QUERY_PARAMS", u"Invalid query parameters.",
     u"Nieprawidłowe parametry kwerendy."},
    {29, "ERROR_USER_PASSWORD_EXPIRED", u"Password expired.", u"Hasło użytkownika wygasło."},
    {30, "ERROR_MISFORMATTED_USER_PASSWORD", u"Misformatted user password.",
     u"Nieprawidłowy format hasła użytkownika."},
    {31, "ERROR_NEW_PASSWORD_SAME_AS_PREVIOUS", u"New password must differ from previous one.",
     u"Nowe hasło nie może być takie samo jak poprzednie."},
    {32, "ERROR_USER_DOES_NOT_EXIST", u"User does not exist.", u"Użytkownik nie istnieje."},
    {33, "ERROR_EMAIL_SENDING_FAILED", u"Sending email failed.",
     u"Nie można wysłać wiadomości e-mail."},
    {34, "ERROR_OPERATION_NOT_SUPPORTED", u"Operation not supported.",
     u"Operacja nie jest obsługiwana."},
    {35, "ERROR_INVALID_REQUEST_PARAM", u"Invalid request parameter.",
     u"Nieprawidłowy parametr żądania."},
    {36, "ERROR_GENERAL_CATASTROPHICAL_ERROR", u"General catastrophical error.",
     u"Ogólny katastrofalny błąd."},
    {37, "ERROR_UNINITIALIZED_ACCESS_RIGHTS", u"Uninitialized access rights.",
     u"Niezainicjowane prawa dostępu."},
    {38, "ERROR_SIGNATURE_ALREADY_EXISTS", u"Another user with the same signature already exists.",
     u"Istnieje już inny użytkownik o takiej samej sygnaturze."},
    {39, "ERROR_SESSION_DOES_NOT_EXIST", u"Session does not exist.", u"Sesja nie istnieje."},
    {40, "ERROR_SELF_ADMIN_LOGOUT", u"User cannot logout administratively himself.",
     u"Użytkownik nie może wylogować administracyjnie sam siebie."},
    {41, "ERROR_USER_PASSWORD_DIFFER", u"Password and its confirmation differ.",
     u"Hasło i jego potwierdzenie różnią się."},
    {42, "ERROR_USER_PASSWORD_EMPTY", u"Password is empty.", u"Hasło jest puste."},
    {43, "ERROR_USER_LOGIN_EMPTY", u"Login is empty.", u"Login jest pusty."},
    {44, "ERROR_MISFORMATTED_USER_LOGIN", u"Misformatted user login.",
     u"Nieprawidłowy format loginu użytkownika."},
    {45, "ERROR_MISFORMATTED_USER_SIGNATURE", u"Misformatted user signature.",
     u"Nieprawidłowy format sygnatury użytkownika."},
};

// Property type codes of the texts whose line breaks a result set completes.
constexpr int kTypeVarchar = 6;
constexpr int kTypeText = 10;

// The one argument of error 27's text.
constexpr char16_t kCsvLineLimitText[] = u"5000";

QByteArray TrimmedBytes(const QByteArray& body)
{
    qsizetype first = 0;
    qsizetype last = body.size();
    // The cast matters: where char is signed, UTF-8 bytes from 0x80 up would be negative and be
    // trimmed as if they were spaces.
    while (first < last && static_cast<unsigned char>(body[first]) <= 0x20)
        ++first;
    // Stopping at first keeps the length from going negative: three spaces give first = last = 3
    // and an empty result.
    while (last > first && static_cast<unsigned char>(body[last - 1]) <= 0x20)
        --last;
    return body.mid(first, last - first);
}

// UTF-8 bytes as an attribute value.
QByteArray Escaped(const QByteArray& utf8)
{
    return XmlAttributeValue(QString::fromUtf8(utf8));
}

void SelectAllColumns(TBasicDataObject& object)
{
    TSmartColsRange all;
    // Including column 0 selects every column.
    all.Include(0);
    object.SetUpdateColumns(all);
}

// Reads ids separated by semicolons. A bad list is reported as an invalid request; left alone, the
// conversion error would become decInvalidParam.
std::vector<std::uint32_t> SplitIds(const QString& text)
{
    UIntList ids;
    try {
        SplitUInts(u';', text, ids);
    } catch (const EConvertError&) {
        throw EStorageError(decInvalidRequest);
    }
    return ids;
}

// The error code that stands for the exception being handled: one rule for the replies of the
// wire path and the exceptions of the direct operations.
std::uint32_t CurrentFailureCode()
{
    // Throwing again is how the current exception's type is found; with none being handled, this
    // would end the program.
    try {
        throw;
    } catch (const EStorageError& e) {
        return e.Code();
    } catch (const EConvertError&) {
        return decInvalidParam;
    } catch (...) {
        // Anything else, including an EDatabaseError on the wire path, gets the general code.
        return decGeneral;
    }
}

} // namespace

const std::vector<DBErrorEntry>& DBErrorTable()
{
    return kErrorTable;
}

const DBErrorEntry* FindDBErrorEntry(std::uint32_t code)
{
    // Finds the first entry not below the code, which need not be the code itself: 26 lands on 27,
    // and the comparison below turns that into null.
    const auto it =
        std::lower_bound(kErrorTable.begin(), kErrorTable.end(), code,
                         [](const DBErrorEntry& e, std::uint32_t c) { return e.Code < c; });
    return it != kErrorTable.end() && it->Code == code ? &*it : nullptr;
}

QByteArray TrimmedReplyText(const QByteArray& text)
{
    return TrimmedBytes(text);
}

QByteArray ReplyChecksum(const QByteArray& body)
{
    // The sum covers the trimmed body, so white space at either end of the text does not change
    // it.
    return Md5Hex(TrimmedBytes(body));
}

// The store is held by reference and must outlive this object.
TDBServerCore::TDBServerCore(Dbstorage::TDBStorageCore& store) : FStore(store)
{}

TDBServerCore::~TDBServerCore() = default;

QString TDBServerCore::GetCustomErrorText(std::uint32_t) const
{
    // Asked by GetErrorText for codes outside the table; here they have no text.
    return {};
}

QString TDBServerCore::GetErrorText(std::uint32_t code) const
{
    const DBErrorEntry* entry = FindDBErrorEntry(code);
    if (!entry)
        return GetCustomErrorText(code);
    QString text = CurrentLanguageTexts().Text(u"DBSERVER", QString::fromLatin1(entry->Key));
    // FLanguage matters only when the language texts have no entry for the key.
    if (text.isEmpty())
        text = QString::fromUtf16(FLanguage == TErrorTextLanguage::English ? entry->English
                                                                           : entry->Polish);
    // Filled in after the text is chosen, so a translated text gets the number too. It is written
    // separately from kMaxCsvLines, which the import checks, so the two must be changed together.
    if (code == 27)
        text.replace(u"%s"_s, QString::fromUtf16(kCsvLineLimitText));
    return text;
}

// --- replies

void TDBServerCore::WriteReply(const QByteArray& bytes)
{
    // With no output set, or nothing to write, the call does nothing.
    if (!bytes.isEmpty() && FOutput)
        FOutput->WriteBuffer(bytes.constData(), bytes.size());
}

void TDBServerCore::ReplyBytes(const QByteArray& body)
{
    // A reply is the body as given, CR LF, then the checksum of the trimmed body. The body is sent
    // untrimmed, so a reader has to trim it before comparing.
    WriteReply(body + "\r\n" + ReplyChecksum(body));
    // Tells Dispatch that an answer is out, which stops it from adding an error reply.
    FReplied = true;
}

void TDBServerCore::ReplyText(const QString& text, bool utf8)
{
    // The encoding is chosen before the checksum is made, so the sum covers the bytes as sent.
    ReplyBytes(utf8 ? text.toUtf8() : UnicodeToCp1250(text));
}

void TDBServerCore::ReplyXml(const QByteArray& text)
{
    // The XML declaration is part of the body and so of the checksum.
    ReplyBytes(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + text);
}

void TDBServerCore::ReplyError(std::uint32_t code)
{
    // Three parts on lines of their own: the fail word, the code and the text. For code 7 the
    // second line is 7.
    ReplyBytes(QByteArray(kReplyFail) + "\r\n" + QByteArray::number(code) + "\r\n" +
               GetErrorText(code).toUtf8());
}

void TDBServerCore::ReplyOk()
{
    ReplyBytes(kReplyOk);
}
void TDBServerCore::ReplyYes()
{
    ReplyBytes(kReplyYes);
}
void TDBServerCore::ReplyNo()
{
    ReplyBytes(kReplyNo);
}
void TDBServerCore::ReplyNull()
{
    ReplyBytes(kReplyNull);
}
void TDBServerCore::ReplyFail()
{
    ReplyBytes(kReplyFail);
}

// --- dispatch

void TDBServerCore::HandleRequest(const QByteArrayList& lines, TStream& output)
{
    // The request must be loaded and the output set before Dispatch, since actions read the one
    // and reply to the other.
    FRequest.LoadFromStrings(lines);
    FOutput = &output;
    Dispatch();
}

void TDBServerCore::HandleRequest(const TRequest& request, TStream& output)
{
    FRequest.LoadFromRequest(request);
    FOutput = &output;
    Dispatch();
}

void TDBServerCore::Dispatch()
{
    using Action = void (TDBServerCore::*)();
    // Pairs an action code with the method that serves it.
    struct Route
    {
        int Code;
        Action Run;
    };
    // A new action needs an entry here; a code without one is answered as unknown.
    static constexpr Route kRoutes[] = {
        {daExecuteQuery, &TDBServerCore::DoExecuteQuery},
        {daInsertObject, &TDBServerCore::DoInsertObject},
        {daUpdateObject, &TDBServerCore::DoUpdateObject},
        {daRetrieveObject, &TDBServerCore::DoRetrieveObject},
        {daReleaseObject, &TDBServerCore::DoReleaseObject},
        {daDeleteObjects, &TDBServerCore::DoDeleteObjects},
        {daIsObjectInUse, &TDBServerCore::DoIsObjectInUse},
        {daObjectExists, &TDBServerCore::DoObjectExists},
        {daCountObjects, &TDBServerCore::DoCountObjects},
        {daImportCsv, &TDBServerCore::DoImportCsv},
        {daGetRequiredColumns, &TDBServerCore::DoGetRequiredColumns},
        {daExtendedAction, &TDBServerCore::DoExtendedAction},
    };
    // Cleared for each request, as the object may serve many and the flag of the last one would
    // suppress an error reply.
    FReplied = false;
    // Every failure ends in one error reply: the caller never waits on an empty stream.
    try {
        if (!FRequest.Exists(kAction)) {
            ReplyError(decInvalidRequest);
            return;
        }
        const int action = FRequest.GetInteger(kAction);
        const auto route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                        [action](const Route& r) { return r.Code == action; });
        if (route == std::end(kRoutes))
            ReplyError(decUnknownAction);
        else
            (this->*route->Run)();
    } catch (const std::exception&) {
        // Once a reply is written, a second one would only be appended to it, so a later failure
        // adds nothing.
        if (!FReplied)
            ReplyError(CurrentFailureCode());
    }
    // Catches an action that returned without replying.
    if (!FReplied)
        ReplyError(decGeneral);
}

// Checks that the named parameters are present, not what they hold. On false the error reply has
// been sent, so the caller must return without another.
bool TDBServerCore::Require(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!FRequest.Exists(name)) {
            ReplyError(decInvalidRequest);
            return false;
        }
    return true;
}

// Creates the object for the request's class. The result is never null: an unknown class throws,
// and Dispatch replies with the code.
std::unique_ptr<TBasicDataObject> TDBServerCore::CreateRequestObject(bool bare)
{
    auto object = CreateDataObject(FRequest.GetInteger(kObjectType), bare);
    if (!object)
        throw EStorageError(decUnknownObjectType);
    return object;
}

// --- actions

void TDBServerCore::DoExecuteQuery()
{
    if (!Require({kQuery}))
        return;
    TQueryRequest query;
    query.QueryId = std::uint32_t(FRequest.GetInteger(kQuery));
    // Ascending unless the parameter is present with the value 0.
    query.Ascending = !FRequest.Exists(kAscending) || FRequest.GetInteger(kAscending) != 0;
    // Query parameters are named 0, 1, 2 and so on, and the first gap ends them: with 0, 1 and 3
    // sent, two are taken.
    for (int i = 0; FRequest.Exists(QByteArray::number(i)); ++i)
        query.Params.append(FRequest.GetRaw(QByteArray::number(i)));
    FStore.BuildQueryResult(query);

    // Every cell, id and caption is escaped: a value may hold markup or line breaks, and a raw
    // line break would split the reply's lines.
    QByteArray xml = "<select>\r\n<columns>\r\n";
    const qsizetype columnCount = query.Symbols.size();
    // Kept as numbers for the rows below, which need each column's type to treat its cells.
    std::vector<int> types(std::size_t(columnCount), 0);
    for (qsizetype c = 0; c < columnCount; ++c) {
        // The types and aliases may be shorter than the symbols; columns without one get an empty
        // text.
        const QByteArray type = c < query.Types.size() ? query.Types.at(c) : QByteArray();
        types[std::size_t(c)] = LenientTextToInt(QString::fromLatin1(type));
        xml += "<column symbol=\"" + Escaped(query.Symbols.at(c)) + "\" type=\"" +
               QByteArray::number(types[std::size_t(c)]) + "\" alias=\"" +
               Escaped(c < query.Aliases.size() ? query.Aliases.at(c) : QByteArray()) + "\" />\r\n";
    }
    xml += "</columns>\r\n";
    // Values is one flat list, row after row. Without the test for columnCount, zero columns would
    // make the product 0 for every row and the loop endless.
    for (qsizetype row = 0; columnCount > 0 && row * columnCount < query.Values.size(); ++row) {
        xml += "<record>";
        for (qsizetype c = 0; c < columnCount; ++c) {
            // With 3 columns, row 2 and column 1 is value 2 * 3 + 1 = 7.
            const qsizetype at = row * columnCount + c;
            // A last row that is cut short is filled up with empty cells: 7 values in 3 columns
            // give three records, the last with two empty.
            QByteArray cell = at < query.Values.size() ? query.Values.at(at) : QByteArray();
            // Line breaks in texts become CR LF pairs. This has to come before Escaped, which
            // leaves no raw line break to complete.
            if (types[std::size_t(c)] == kTypeVarchar || types[std::size_t(c)] == kTypeText) {
                CompleteLoneLF(cell);
                CompleteLoneCR(cell);
            }
            xml += "<fld value=\"" + Escaped(cell) + "\" />";
        }
        xml += "</record>\r\n";
    }
    xml += "</select>\r\n";
    ReplyXml(xml);
}

void TDBServerCore::DoRetrieveObject()
{
    if (!Require({kObjectType, kId}))
        return;
    auto object = CreateRequestObject(true);
    // The id tells the store which object to load, so it is set first.
    object->SetId(std::uint32_t(FRequest.GetInteger(kId)));
    // No result to test: a failure arrives as an exception and Dispatch replies with its code.
    FStore.RetrieveObject(*object);
    QByteArrayList lines{"<object>", "<record>"};
    for (int i = 0; i < object->GetPropertyCount(); ++i) {
        // Fields are identified by property id, the same numbers that insert and update expect as
        // parameter names.
        const TObjectProperty* property = object->GetProperty(i);
        lines.append("<fld column=\"" + QByteArray::number(property->PropertyId()) + "\" value=\"" +
                     XmlAttributeValue(property->GetAsString()) + "\" />");
    }
    lines.append("</record>");
    lines.append("</object>");
    ReplyXml(lines.join("\r\n"));
}

void TDBServerCore::DoInsertObject()
{
    if (!Require({kObjectType}))
        return;
    auto object = CreateRequestObject(true);
    for (int i = 0; i < object->GetPropertyCount(); ++i) {
        TObjectProperty* property = object->GetProperty(i);
        const QByteArray name = QByteArray::number(property->PropertyId());
        // An insert needs a value for every property, so one missing name refuses it before the
        // store is touched. DoUpdateObject, by contrast, accepts a part of them.
        if (!FRequest.Exists(name)) {
            ReplyError(decInvalidRequest);
            return;
        }
        property->SetAsUTF8(FRequest.GetRaw(name));
    }
    // The duplicate check runs only when both parameters are given; one alone is ignored.
    if (FRequest.Exists(kDuplicates) && FRequest.Exists(kDuplicationParam)) {
        DuplicateCheckOptions params;
        params.Mode = FRequest.GetUnsigned(kDuplicates);
        params.Param = FRequest.GetUnsigned(kDuplicationParam);
        TSmartColsRange range;
        if (FRequest.Exists(kDuplicationColumns))
            for (const std::uint32_t id : SplitIds(FRequest.GetText(kDuplicationColumns)))
                range.Include(id);
        else
            range.Include(0);
        object->SetUpdateColumns(range);
        // A non-zero result is the id of an object that already exists. It is sent in the same
        // form as a new id, and nothing is inserted or added to the dictionary.
        if (const std::uint32_t duplicate = FStore.ResolveDuplicates(*object, &params)) {
            ReplyText(u"id="_s + QString::number(duplicate), true);
            return;
        }
    }
    FStore.InsertObject(*object);
    if (FRequest.Exists(kSaveToDictionary) && FRequest.Exists(kDictSaveParam)) {
        // The number comes from kDictSaveParam; kSaveToDictionary counts by its presence alone.
        const int param = FRequest.GetInteger(kDictSaveParam);
        FStore.AddToDictionary(*object, &param);
    }
    // Read only now, because the insert gives the object its id.
    ReplyText(u"id="_s + QString::number(object->Id()), true);
}

void TDBServerCore::DoUpdateObject()
{
    if (!Require({kObjectType, kId}))
        return;
    auto object = CreateRequestObject(true);
    TSmartColsRange range;
    for (int i = 0; i < object->GetPropertyCount(); ++i) {
        TObjectProperty* property = object->GetProperty(i);
        const QByteArray name = QByteArray::number(property->PropertyId());
        // A property that was not sent stays out of the range, so the update does not touch its
        // stored value.
        if (!FRequest.Exists(name))
            continue;
        range.Include(property->PropertyId());
        property->SetAsString(FRequest.GetText(name));
    }
    object->SetUpdateColumns(range);
    // Set before both the duplicate check and the update, which work on the object with this id.
    object->SetId(std::uint32_t(FRequest.GetInteger(kId)));
    if (FRequest.Exists(kDuplicates) && FRequest.Exists(kDuplicationParam)) {
        DuplicateCheckOptions params;
        params.Mode = FRequest.GetUnsigned(kDuplicates);
        params.Param = FRequest.GetUnsigned(kDuplicationParam);
        FStore.ResolveDuplicates(*object, &params);
    }
    FStore.UpdateObject(*object);
    ReplyOk();
}

void TDBServerCore::DoDeleteObjects()
{
    if (!Require({kObjectType, kId}))
        return;
    const int classId = FRequest.GetInteger(kObjectType);
    // The whole list is read before the first deletion, so a malformed one deletes nothing.
    for (const std::uint32_t id : SplitIds(FRequest.GetText(kId)))
        if (FStore.ObjectExists(classId, id))
            FStore.DeleteObjectById(classId, id);
    ReplyOk();
}

void TDBServerCore::DoClearObjects()
{
    if (!Require({kObjectType}))
        return;
    // Takes no ids: all objects of the class are deleted.
    FStore.DeleteAllObjects(FRequest.GetInteger(kObjectType));
    ReplyOk();
}

// Only checks the parameters and confirms; the store is not asked, as no object is reserved by the
// actions here.
void TDBServerCore::DoReleaseObject()
{
    if (Require({kObjectType, kId}))
        ReplyOk();
}

void TDBServerCore::DoIsObjectInUse()
{
    // The answer is no for every object, whether or not it exists, to match DoReleaseObject.
    if (Require({kObjectType, kId}))
        ReplyNo();
}

void TDBServerCore::DoObjectExists()
{
    if (!Require({kObjectType, kId}))
        return;
    if (FStore.ObjectExists(FRequest.GetInteger(kObjectType), FRequest.GetUnsigned(kId)))
        ReplyYes();
    else
        ReplyNo();
}

void TDBServerCore::DoCountObjects()
{
    if (!Require({kObjectType}))
        return;
    const int classId = FRequest.GetInteger(kObjectType);
    int count = 0;
    // Given the parameter, the count is limited by it; a value of 0 is not the same as leaving it
    // out.
    if (FRequest.Exists(kDictSaveParam)) {
        const int param = FRequest.GetInteger(kDictSaveParam);
        count = FStore.GetObjectCountFor(classId, &param);
    } else {
        count = FStore.GetObjectCount(classId);
    }
    ReplyText(QString::number(count), true);
}

void TDBServerCore::DoGetRequiredColumns()
{
    if (!Require({kObjectType}))
        return;
    const auto* container = FStore.FindContainer(FRequest.GetInteger(kObjectType));
    // A class without a container is an error, unlike a class without required columns, which is
    // answered with OK.
    if (!container) {
        ReplyError(decDbQueryFailed);
        return;
    }
    UIntList ids;
    // Going through the ids in rising order makes the reply sorted: columns 7 and 3 come out as
    // 3;7.
    for (unsigned id = 1; id <= TLargeSet::kHigh; ++id)
        if (container->GetRequiredColumns().Contains(id))
            ids.push_back(id);
    if (ids.empty())
        ReplyOk();
    else
        ReplyText(JoinUInts(ids, u';'), true);
}

void TDBServerCore::DoExtendedAction()
{
    // The route exists, but the answer here is the same as for an unknown code.
    ReplyError(decUnknownAction);
}

// The four CSV hooks do nothing here. CsvRecordObject calls BeforeCsvRecord, then ConvertCsvValue
// for each column and AfterCsvValue for each one set, and AfterCsvRecord at the end. Leaving the
// flag as it is means normal conversion.
void TDBServerCore::ConvertCsvValue(TBasicDataObject&, std::uint32_t, QString&, const TCsvFormat&,
                                    bool&)
{}

// Gets the whole record before any value is set, with the texts as they were decoded.
void TDBServerCore::BeforeCsvRecord(TBasicDataObject&, const std::vector<std::uint32_t>&,
                                    const QStringList&, const TCsvFormat&)
{}

void TDBServerCore::AfterCsvValue(TBasicDataObject&, std::uint32_t)
{}

// Runs before the record is compared with earlier ones, so what is changed here counts in that
// comparison.
void TDBServerCore::AfterCsvRecord(TBasicDataObject&, const std::vector<std::uint32_t>&)
{}

// --- direct operations

void TDBServerCore::RaiseDatabaseError(std::uint32_t code) const
{
    // The code is recorded first, as the throw leaves no later chance. It is thus available both
    // here and in the exception.
    SetLastDatabaseErrorCode(int(code));
    throw EDatabaseError(GetErrorText(code), int(code));
}

// Runs a step of a direct operation so that only EDatabaseError leaves it as a failure. Steps
// capture by reference and hand their results out through local variables.
template <typename Step> void TDBServerCore::Direct(Step&& step)
{
    try {
        step();
    } catch (const EDatabaseError&) {
        throw; // reported already, with its own code
    } catch (...) {
        // Still inside the handler, as CurrentFailureCode requires.
        RaiseDatabaseError(CurrentFailureCode());
    }
}

void TDBServerCore::DeleteObject(int classId, std::uint32_t id)
{
    Direct([&] {
        // Deleting an object that is not stored is no error, as in DoDeleteObjects.
        if (FStore.ObjectExists(classId, id))
            FStore.DeleteObjectById(classId, id);
    });
}

void TDBServerCore::ExecuteQuery(TQueryRequest& query)
{
    Direct([&] { FStore.BuildQueryResult(query); });
}

// Runs a query for callers that use TSelectQueryData: copies the input over, calls ExecuteQuery
// and copies the result back.
void TDBServerCore::RunSelectQuery(TSelectQueryData& data)
{
    TQueryRequest query;
    query.QueryId = data.QueryId;
    query.Ascending = data.Ascending;
    query.Limit1 = std::int32_t(data.LimitFirst);
    query.Limit2 = std::int32_t(data.LimitSecond);
    // Parameters go to the store as UTF-8 bytes, in their given order.
    for (const QString& param : std::as_const(data.Params))
        query.Params.append(param.toUtf8());
    ExecuteQuery(query);
    // Reached only on success; when the query throws, data keeps its former result fields.
    data.ColumnIds = query.Symbols;
    data.Aliases = query.Aliases;
    data.Types = query.Types;
    data.Values = query.Values;
}

void TDBServerCore::RetrieveObject(TBasicDataObject& object)
{
    Direct([&] { FStore.RetrieveObject(object); });
}

void TDBServerCore::UpdateObject(TBasicDataObject& object, const DuplicateCheckOptions* duplicates)
{
    // For a data object an empty update range means every column; the store copies a range.
    if (object.GetUpdateColumns().IsEmpty())
        SelectAllColumns(object);
    Direct([&] {
        // Runs before the update; both are one step, so a failure in the check means the object is
        // not updated.
        if (duplicates)
            FStore.ResolveDuplicates(object, duplicates);
        FStore.UpdateObject(object);
    });
}

// Returns the id of the new object, or that of a duplicate found first, in which case nothing is
// inserted. Null for duplicates or dictionary leaves that part out.
std::uint32_t TDBServerCore::InsertObject(TBasicDataObject& object,
                                          const DuplicateCheckOptions* duplicates,
                                          const DictSaveOptions* dictionary)
{
    std::uint32_t id = 0;
    Direct([&] {
        if (duplicates) {
            // The range is filled for the duplicate check; without one it stays as the caller set
            // it.
            if (object.GetUpdateColumns().IsEmpty())
                SelectAllColumns(object);
            id = FStore.ResolveDuplicates(object, duplicates);
            if (id != 0)
                return;
        }
        FStore.InsertObject(object);
        if (dictionary) {
            const int param = int(dictionary->Param);
            // Comes after the insert, as in DoInsertObject. If it fails the exception goes out,
            // though the object has already been inserted.
            FStore.AddToDictionary(object, &param);
        }
        id = object.Id();
    });
    return id;
}
