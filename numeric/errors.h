#pragma once
// The program's failures: one exception type per family, each carrying the exact text the user sees.
#include <stdexcept>
#include <string>
#include <string_view>

namespace slc {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Floating-point faults of the checked arithmetic.
class EMathError : public Error {
public:
    using Error::Error;
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// A text that is not a number of the expected form.
class EConvertError : public Error {
public:
    using Error::Error;
    static EConvertError NotFloat(std::string_view text)
    {
        return Quoting(text, "' is not a valid floating point value");
    }
    static EConvertError NotInteger(std::string_view text)
    {
        return Quoting(text, "' is not a valid integer value");
    }

private:
    // The text may be megabytes long: the message is built in one piece.
    static EConvertError Quoting(std::string_view text, std::string_view rest)
    {
        std::string message;
        message.reserve(1 + text.size() + rest.size());
        message += '\'';
        message += text;
        message += rest;
        return EConvertError(message);
    }
};

// An index past the end of a list.
class EListError : public Error {
public:
    explicit EListError(long long index)
        : Error("List index out of bounds (" + std::to_string(index) + ")") {}
};

// A file that cannot be opened, created or written.
class EFileError : public Error {
public:
    using Error::Error;
};

// Ends a command without any message (the user has been told already).
class EAbort : public Error {
public:
    EAbort() : Error("Operation aborted") {}
};

} // namespace slc
