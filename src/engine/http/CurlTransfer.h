#pragma once

#include "engine/http/HttpExchange.h"

namespace Engine
{

/// Gathers libcurl's 16 KiB pieces into large ones, which cost a sink far fewer system calls. One serves all the
/// transfers of a client, so it stays in the processor's cache.
class PieceBuffer
{
public:
    void Append(HttpExchange& exchange, ByteView bytes);

    /// Due before the exchange that was last appended to ends.
    void Flush();

private:
    Bytes m_bytes;
    HttpExchange* m_exchange = nullptr;
};

/// One request as a libcurl handle, which belongs to `multi` while this object lives. Client's thread only.
class CurlTransfer
{
public:
    using Clock = std::chrono::steady_clock;

    /// Throws Error.
    CurlTransfer(void* multi, std::shared_ptr<HttpExchange> exchange, PieceBuffer& buffer);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    void* Handle() const { return m_handle.get(); }
    const std::shared_ptr<HttpExchange>& Exchange() const { return m_exchange; }

    /// When it counts as stalled unless more arrives.
    Clock::time_point Deadline() const { return m_lastArrival + m_exchange->Request().stallLimit; }

    /// Takes libcurl's result, and answers the error text for it; empty for success.
    std::string Conclude(int result);

private:
    static std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnBodyBytes(char* data, std::size_t size, std::size_t count, void* self);

    void Configure();
    int Status() const;
    std::optional<std::string_view> Header(const char* name) const;
    bool IsFinalHead() const;
    void PassHeadOnce();

    void* m_multi;
    std::shared_ptr<HttpExchange> m_exchange;
    PieceBuffer& m_buffer;
    std::string m_errorText;
    std::unique_ptr<void, void (*)(void*)> m_handle;
    Clock::time_point m_lastArrival = Clock::now();
    bool m_headPassed = false;
};

} // namespace Engine
