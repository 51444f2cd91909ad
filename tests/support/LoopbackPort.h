#pragma once

#include <string>
#include <string_view>

namespace Testing
{

/// A free TCP port of 127.0.0.1, which the system gives to nobody else while this object lives. It refuses
/// connections until someone listens on it: on Socket(), or on a socket of their own with SO_REUSEADDR.
class LoopbackPort
{
public:
    LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    ~LoopbackPort();

    int Number() const { return m_number; }
    int Socket() const { return m_socket; }

    /// "http://127.0.0.1:PORT/name"; without a name there is no closing slash.
    std::string Url(std::string_view name = "") const;

    bool AcceptsConnections() const;

private:
    int m_socket;
    int m_number = 0;
};

} // namespace Testing
