#pragma once

#include <stdexcept>
#include <string>

namespace Engine
{

/// The base of every error that this code base raises. Its text is one line that names the culprit.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A file operation failed.
class IoError : public Error
{
public:
    using Error::Error;
};

/// A text or a run of bytes does not have the form it should.
class FormatError : public Error
{
public:
    using Error::Error;
};

/// The run cannot go on. Unlike other errors it leaves the frame loop: the player prints it and exits with 1.
class FatalError : public Error
{
public:
    using Error::Error;
};

/// For use in a `catch (...)` around someone else's callback: logs the error in flight after `context`, so that
/// the caller can go on. A FatalError is raised again.
void LogCurrentError(std::string_view context);

} // namespace Engine
