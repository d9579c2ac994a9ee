#include "Exception.h"

#include <cstring>

Exception::Exception(QString message) : FMessage(std::move(message)), FWhat(FMessage.toStdString())
{}

QString SystemErrorText(int errorNumber)
{
    char buffer[256];
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(errorNumber, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}
