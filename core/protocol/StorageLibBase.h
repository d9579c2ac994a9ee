#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <cstdint>
#include <optional>
#include <string>

class EDatabaseError;
class TSelectQuery;

// What the storage libraries' API objects share: the texts they hand out in buffers the host gives
// back through FreeMem, and the last error with its message.
class TStorageLibBase
{
public:
    TStorageLibBase() = default;
    virtual ~TStorageLibBase();
    TStorageLibBase(const TStorageLibBase&) = delete;
    TStorageLibBase& operator=(const TStorageLibBase&) = delete;

    // Size 0 and a null pointer, then for a non-empty text a zero-filled buffer of its length + 1
    // bytes holding the text; the caller frees it with FreeMem.
    virtual void ReturnText(const QByteArray& text, char** buffer, std::uint32_t* size) const;
    virtual void FreeMem(void* buffer) const;

    // The error's code and its message in UTF-8.
    virtual void SetLastError(const EDatabaseError& error);
    virtual void ClearLastError();
    virtual std::uint32_t GetLastError() const { return FLastErrorCode; }
    // False while there is no error; else the message handed out as ReturnText does.
    virtual bool GetLastErrorMsg(char** buffer, std::uint32_t* size) const;
    const QByteArray& LastErrorMessage() const { return FLastErrorMessage; }

protected:
    void KeepLastError(std::uint32_t code, QByteArray message);
    // The raw "type" attribute of a document whose root is "object"; none for anything else.
    static std::optional<std::string> ObjectTypeAttribute(const QByteArray& xml);
    // The query of the id with its option lines: count 8-bit lines (Windows-1250), a null one
    // standing for an empty line; none when count is 0.
    static void SetUpQuery(TSelectQuery& query, std::uint32_t queryId, const char* const* lines,
                           std::uint32_t count);
    // The executed query's result as the libraries hand it out.
    static QByteArray QueryResultText(const TSelectQuery& query);

private:
    std::uint32_t FLastErrorCode = 0;
    QByteArray FLastErrorMessage;
};

// The XML lines of an object form or a query result joined as the libraries hand them out (CR LF
// after each).
QByteArray JoinXmlLines(const QByteArrayList& lines);
