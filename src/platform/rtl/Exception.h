#pragma once

#include <QString>

#include <exception>

namespace tv {

// Base of every exception the program raises; the message is what the user or a
// caller sees, so it is kept as a QString rather than narrowed to bytes.
class Exception : public std::exception
{
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FBytes(FMessage.toUtf8()) {}
    const QString &Message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FBytes.constData(); }

private:
    QString FMessage;
    QByteArray FBytes;
};

// A list or dictionary refused an operation (duplicate key, index out of range).
class EListError : public Exception
{
public:
    using Exception::Exception;
};

// A document could not be parsed, or a DOM operation was not possible.
class EXMLDocError : public Exception
{
public:
    using Exception::Exception;
};

} // namespace tv
