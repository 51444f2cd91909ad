/*
 * Sorts the exception in flight by rethrowing it, which needs one to be active: a bare throw
 * without one ends the process.
 */
#include "engine/base/Error.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace Engine
{

void LogCurrentError(std::string_view context)
{
    try
    {
        throw;
    }
    catch (const FatalError&)
    {
        // Must come before the std::exception handler, which would also match.
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Error(Format("{0}: {1}", context, error.what()));
    }
    catch (...)
    {
        Log::Error(Format("{0}: an error of unknown type", context));
    }
}

} // namespace Engine
