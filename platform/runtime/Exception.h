/*
 * Declares the exceptions the runtime throws, all under one base that carries the message in two
 * forms. The derived classes add no data, only a type to catch: a handler for EStreamError also
 * gets the read, write, open and create failures, while the other kinds derive from Exception
 * directly.
 */
#pragma once

#include <QString>

#include <exception>
#include <string>

// Base of every exception a program raises; the message is what the user is shown.
class Exception : public std::exception
{
public:
    explicit Exception(QString message = {});
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FWhat.c_str(); }

private:
    // Must stay declared before FWhat: members are initialized in this order, and the constructor
    // makes FWhat from FMessage after moving its argument away.
    QString FMessage;
    // A UTF-8 copy kept for what(), whose pointer has to stay valid as long as the exception does;
    // a temporary conversion there would leave it dangling.
    std::string FWhat;
};

class EConvertError : public Exception
{
public:
    using Exception::Exception;
};
class EListError : public Exception
{
public:
    using Exception::Exception;
};
class EInvalidCast : public Exception
{
public:
    using Exception::Exception;
};
class EAbstractError : public Exception
{
public:
    using Exception::Exception;
};
class EInvalidOperation : public Exception
{
public:
    using Exception::Exception;
};
class EArgumentException : public Exception
{
public:
    using Exception::Exception;
};
class ERangeError : public Exception
{
public:
    using Exception::Exception;
};
class EZeroDivide : public Exception
{
public:
    using Exception::Exception;
};
class EInOutError : public Exception
{
public:
    using Exception::Exception;
};
class EStreamError : public Exception
{
public:
    using Exception::Exception;
};
class EReadError : public EStreamError
{
public:
    using EStreamError::EStreamError;
};
class EWriteError : public EStreamError
{
public:
    using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError
{
public:
    using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError
{
public:
    using EStreamError::EStreamError;
};
class ERegularExpressionError : public Exception
{
public:
    using Exception::Exception;
};
class EZipException : public Exception
{
public:
    using Exception::Exception;
};

// The system's text for an errno value, for messages that name a failed file operation.
QString SystemErrorText(int errorNumber);
