/*
 * Fixes the wire vocabulary as compile-time constants: a request is built from the parameter
 * names, its action parameter carries one of the numeric codes, and the simple replies are the
 * upper-case words. Sender and handler need the same values, since a changed one still compiles
 * but no longer matches a peer built with the old one.
 */
#pragma once

// Parameter names and reply words of the database request protocol, shared by the sending and
// the handling side. Names travel as 8-bit text; handlers compare them lower-cased.
namespace Databaseclientconst {

// These names are all lower-case because handlers compare lower-cased text; a capital letter here
// would keep a name from matching.
inline constexpr char kId[] = "id";
inline constexpr char kAction[] = "action";
inline constexpr char kQuery[] = "query";
inline constexpr char kObjectType[] = "objecttype";
inline constexpr char kObjectXml[] = "objectxml";
inline constexpr char kMode[] = "mode";
inline constexpr char kDuplicates[] = "duplicates";
inline constexpr char kDuplicationParam[] = "duplicationparam";
inline constexpr char kSaveToDictionary[] = "savetodictionary";
inline constexpr char kDictSaveParam[] = "dictsaveparam";
inline constexpr char kType[] = "type";
inline constexpr char kDismiss[] = "dismiss";
inline constexpr char kColumns[] = "columns";
inline constexpr char kSkipColumns[] = "skipcolumns";
inline constexpr char kAscending[] = "ascending";
inline constexpr char kCsvData[] = "csvdata";
inline constexpr char kCsvFieldSeparator[] = "csvfieldseparator";
inline constexpr char kCsvDecimalSeparator[] = "csvdecimalseparator";
inline constexpr char kCsvDateFormat[] = "csvdateformat";
inline constexpr char kCsvIncludesHeaders[] = "csvincludesheaders";
inline constexpr char kCsvImportMode[] = "csvimportmode";
inline constexpr char kDuplicationColumns[] = "duplicationcolumns";
inline constexpr char kExAction[] = "exaction";

inline constexpr char kReplyOk[] = "OK";
inline constexpr char kReplyYes[] = "YES";
inline constexpr char kReplyNo[] = "NO";
inline constexpr char kReplyNull[] = "NULL";
inline constexpr char kReplyFail[] = "FAIL";

// Action codes.
enum TDBAction : int
{
    // The codes are protocol values with gaps between them, so each is written out and a new entry
    // cannot shift the others.
    daExecuteQuery = 3,
    daInsertObject = 4,
    daUpdateObject = 5,
    daRetrieveObject = 6,
    daReleaseObject = 7,
    daDeleteObjects = 8,
    daIsObjectInUse = 10,
    daObjectExists = 11,
    daCountObjects = 14,
    daImportCsv = 15,
    daGetRequiredColumns = 16,
    daCsvCapabilities = 21,
    // TDBServerCore itself answers this one with error 13, decUnknownAction; a derived handler
    // overrides DoExtendedAction to serve it.
    daExtendedAction = 51,
};

} // namespace Databaseclientconst
