#include "JsonUtils.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

json_t* Member(const json_t* object, const char* name)
{
    if (!object || !json_is_object(object) || !name)
        return nullptr;
    return json_object_get(object, name);
}

QString StringOf(const json_t* value)
{
    if (!value || !json_is_string(value))
        return {};
    return QString::fromUtf8(json_string_value(value),
                             static_cast<qsizetype>(json_string_length(value)));
}

} // namespace

QString JsonGetString(const json_t* object, const char* name)
{
    return StringOf(Member(object, name));
}

std::int64_t JsonGetInteger(const json_t* object, const char* name)
{
    return json_integer_value(Member(object, name));
}

bool JsonGetBoolean(const json_t* object, const char* name)
{
    const json_t* value = Member(object, name);
    return value && json_is_true(value);
}

double JsonGetReal(const json_t* object, const char* name)
{
    return json_real_value(Member(object, name));
}

QString JsonArrayGetString(const json_t* array, std::size_t index)
{
    if (!array || !json_is_array(array))
        return {};
    return StringOf(json_array_get(array, index));
}

QString JsonErrorText(const json_error_t& error)
{
    // jansson's text is zero-terminated within its buffer; never read past the buffer.
    const char* text = error.text;
    const std::size_t length = strnlen(text, sizeof error.text);
    QString t = QString::fromUtf8(text, static_cast<qsizetype>(length));
    QString lineWord = u"Line "_s;
    if (!t.isEmpty()) {
        if (t.endsWith(u'.'))
            lineWord = u" line "_s;
        else
            t += u". "_s;
        t.replace(0, 1, t.left(1).toUpper());
    }
    return t + lineWord + QString::number(error.line) + u", column "_s +
           QString::number(error.column) + u'.';
}
