#include "DBSafeIniFiles.h"

double TDBSafeMemIniFile::ReadFloat(const QString& section, const QString& key,
                                    double defaultValue) const
{
    const QString text = ReadString(section, key, QString()).trimmed();
    return text.isEmpty() ? defaultValue : SafeIniStrToFloat(text);
}

void TDBSafeMemIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    WriteString(section, key, SafeIniFloatToStr(value));
}

double SafeIniStrToFloat(const QString& text)
{
    // QString's conversions use the C locale: "." and no grouping, whatever the user's settings.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

QString SafeIniFloatToStr(double value)
{
    return QString::number(value, 'g', 15);
}
