/*
 * Hands texts out in C-allocated buffers and keeps the last error for a host to ask for later. An
 * error is stored as a code and UTF-8 message, and the message leaves through ReturnText like
 * other texts, to be released by FreeMem. The remaining helpers prepare a query's options and turn
 * its result into CR LF text.
 */
#include "StorageLibBase.h"

#include "Codepage.h"
#include "DatabaseClient.h"
#include "SelectQuery.h"
#include "XML.h"
#include "XMLElement.h"

#include <cstdlib>
#include <cstring>
#include <new>

TStorageLibBase::~TStorageLibBase() = default;

void TStorageLibBase::ReturnText(const QByteArray& text, char** buffer, std::uint32_t* size) const
{
    *size = 0;
    *buffer = nullptr;
    if (text.isEmpty())
        return;
    // The extra byte stays zero and ends the text, and the reported size includes it: "OK" gives
    // 3.
    const auto length = std::size_t(text.size()) + 1;
    char* copy = static_cast<char*>(std::calloc(length, 1));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, text.constData(), std::size_t(text.size()));
    *size = std::uint32_t(length);
    *buffer = copy;
}

void TStorageLibBase::FreeMem(void* buffer) const
{
    // Must stay the counterpart of the calloc in ReturnText; a null pointer is accepted.
    std::free(buffer);
}

void TStorageLibBase::SetLastError(const EDatabaseError& error)
{
    KeepLastError(std::uint32_t(error.Code()), error.Message().toUtf8());
}

void TStorageLibBase::ClearLastError()
{
    FLastErrorCode = 0;
    FLastErrorMessage.clear();
}

void TStorageLibBase::KeepLastError(std::uint32_t code, QByteArray message)
{
    FLastErrorCode = code;
    FLastErrorMessage = std::move(message);
}

bool TStorageLibBase::GetLastErrorMsg(char** buffer, std::uint32_t* size) const
{
    // Code 0 means no error, and then buffer and size are left untouched.
    if (FLastErrorCode == 0)
        return false;
    ReturnText(FLastErrorMessage, buffer, size);
    return true;
}

std::optional<std::string> TStorageLibBase::ObjectTypeAttribute(const QByteArray& xml)
{
    XML document;
    if (!document.Parse(std::string_view(xml.constData(), std::size_t(xml.size()))).Ok())
        return std::nullopt;
    const XMLElement* root = document.GetRootElement();
    // The attribute is looked up first, so an absent "type" gives no value while an empty one
    // gives an empty string.
    if (!root || root->GetElementName() != "object" || !root->FindVariable("type"))
        return std::nullopt;
    return std::string(root->GetVariableValue("type"));
}

void TStorageLibBase::SetUpQuery(TSelectQuery& query, std::uint32_t queryId,
                                 const char* const* lines, std::uint32_t count)
{
    query.SetQueryId(queryId);
    // With no lines SetParams is not called at all, rather than called with an empty list.
    if (count == 0)
        return;
    QStringList options;
    for (std::uint32_t i = 0; i < count; ++i)
        options.append(lines[i] ? Cp1250ToUnicode(QByteArrayView(lines[i])) : QString());
    query.SetParams(&options);
}

QByteArray TStorageLibBase::QueryResultText(const TSelectQuery& query)
{
    QByteArrayList lines;
    query.Result().SaveToStrings(lines);
    return JoinXmlLines(lines);
}

QByteArray JoinXmlLines(const QByteArrayList& lines)
{
    QByteArray text;
    // Unlike join, this also ends the last line: "a", "b" give "a\r\nb\r\n", and no lines give an
    // empty text.
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}
