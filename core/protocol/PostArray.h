#pragma once

#include "DateTime.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdint>

class TRequest;
class TStream;

// Writes a request as name=value lines (8-bit; the value part UTF-8). With escapeLineBreaks
// every line break of a value is sent as "%0D%0A" (a lone CR or LF is completed to CR LF first,
// so that no value can open a line of its own); otherwise values are form-URL-encoded. An index
// above 0 prefixes each name with the index and "_" (the requests of a batch).
void WriteRequestLines(const TRequest& request, QByteArrayList& lines, int index = -1,
                       bool escapeLineBreaks = true);

// A request as a handler reads it: names (lower-cased) and values (UTF-8 bytes) side by side,
// looked up by the first matching name. A missing name reads as empty text, so as 0 or false.
class TPostArray
{
public:
    int Count() const { return int(FNames.size()); }
    QByteArray NameAt(int index) const;
    void Clear();

    // The wire form: "%0D%0A" becomes CR LF, the name is what stands before the first "=".
    int LoadFromStrings(const QByteArrayList& lines);
    int LoadFromStream(TStream& stream);
    int LoadFromText(const QByteArray& text);
    // In process: the request's pairs as they are, never joined into one text that a value
    // holding a line break or "=" could split.
    int LoadFromRequest(const TRequest& request);
    void Add(const QByteArray& name, const QByteArray& value);

    QString GetText(const QByteArray& name) const;
    QString TextAt(int index) const;
    QByteArray GetRaw(const QByteArray& name) const;
    QByteArray RawAt(int index) const;
    std::int32_t GetInteger(const QByteArray& name) const;
    std::uint32_t GetUnsigned(const QByteArray& name) const;
    double GetFloat(const QByteArray& name) const;
    bool GetBoolean(const QByteArray& name) const;
    TDateTime GetDate(const QByteArray& name) const;
    TDateTime GetTime(const QByteArray& name) const;
    TDateTime GetDateTime(const QByteArray& name) const;
    bool Exists(const QByteArray& name) const;

private:
    int IndexOf(const QByteArray& name) const;

    QByteArrayList FNames;
    QByteArrayList FValues;
};

// TextToInt that never throws: digits and a minus before the first digit; 0 when nothing is
// left or the rest cannot be read.
std::int32_t LenientTextToInt(QStringView text);
