/*
 * Runs one HTTP request on a libcurl easy handle and passes the answer to its HttpExchange. The
 * constructor configures the handle and adds it to the multi handle; from then on libcurl calls
 * OnHeaderLine and OnBodyBytes as data arrives. The head is passed once, ahead of any body, and
 * heads of redirects and interim answers are skipped. Body bytes go through the shared
 * PieceBuffer, which has to be flushed before the exchange is ended.
 */
#include "engine/http/CurlTransfer.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/http/Address.h"

#include <curl/curl.h>

#include <cstdlib>

namespace Engine
{
namespace
{

constexpr long MaxRedirects = 10;
constexpr const char* WebProtocols = "http,https";

// curl_easy_setopt is variadic and converts nothing, so T must be exactly the type that the option
// expects. That is why numbers are passed as long, like 1L.
template <class T>
void SetOption(CURL* handle, CURLoption option, T value)
{
    if (const CURLcode result = curl_easy_setopt(handle, option, value); result != CURLE_OK)
        throw Error(curl_easy_strerror(result));
}

std::string EncodeForm(const HttpForm& form)
{
    std::string body;
    // {a: "1 2", b: "x&y"} becomes "a=1%202&b=x%26y"; escaping keeps a value's own "&" and "="
    // from splitting the form.
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + EscapeAddressPart(name) + "=" + EscapeAddressPart(value);
    return body;
}

// The environment's proxy is used, but it cannot reach this machine's own servers.
const std::string& HostsWithoutProxy()
{
    // Worked out once in the process, so later changes to the environment have no effect.
    static const std::string hosts = []
    {
        const char* listed = std::getenv("no_proxy");
        if (!listed)
            listed = std::getenv("NO_PROXY");
        const std::string others = listed ? listed : "";
        // libcurl understands "*" only when it stands alone, so nothing may be put before it.
        return others == "*" ? others : "localhost,127.0.0.1,::1," + others;
    }();
    return hosts;
}

// libcurl keeps no copy of a header list, so this one is never freed.
const curl_slist* CloseHeader()
{
    static const curl_slist* const header = curl_slist_append(nullptr, "Connection: close");
    return header;
}

std::optional<std::uint64_t> ParseCount(std::string_view text)
{
    const std::optional<std::int64_t> count = ParseInt64(text);
    if (!count || *count < 0)
        return std::nullopt;
    return *count;
}

// "bytes 10-99/100", where the total may be "*".
std::optional<HttpRange> ParseContentRange(std::string_view text)
{
    constexpr std::string_view Unit = "bytes ";
    if (!text.starts_with(Unit))
        return std::nullopt;
    const std::vector<std::string_view> halves = Split(text.substr(Unit.size()), "/");
    if (halves.size() != 2)
        return std::nullopt;
    const std::vector<std::string_view> ends = Split(halves[0], "-");
    if (ends.size() != 2)
        return std::nullopt;
    const std::optional<std::uint64_t> first = ParseCount(ends[0]);
    const std::optional<std::uint64_t> last = ParseCount(ends[1]);
    // Both ends are inclusive: "bytes 10-99/100" covers 90 bytes, and equal ends mean a single
    // byte.
    if (!first || !last || *last < *first)
        return std::nullopt;
    // A total that is not a number leaves the range valid but without a total.
    return HttpRange{*first, *last, ParseCount(halves[1])};
}

} // namespace

void PieceBuffer::Append(HttpExchange& exchange, ByteView bytes)
{
    // Bytes of two exchanges never share a piece, and a piece does not grow beyond MaxPieceSize,
    // as libcurl's own buffer is set to no more than that.
    if (m_exchange != &exchange || m_bytes.size() + bytes.size() > HttpClient::MaxPieceSize)
        Flush();
    m_exchange = &exchange;
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void PieceBuffer::Flush()
{
    if (!m_bytes.empty())
        m_exchange->PassBody(m_bytes);
    // Clearing keeps the memory for the next piece. The pointer is dropped as well, since the
    // exchange may be gone before the next Append.
    m_bytes.clear();
    m_exchange = nullptr;
}

CurlTransfer::CurlTransfer(void* multi, std::shared_ptr<HttpExchange> exchange, PieceBuffer& buffer)
    : m_multi(multi), m_exchange(std::move(exchange)), m_buffer(buffer), m_errorText(CURL_ERROR_SIZE, '\0'),
      m_handle(curl_easy_init(), curl_easy_cleanup)
{
    // If this or the adding throws, the destructor does not run, but the handle is still freed by
    // its owner and is not left in the multi handle.
    Configure();
    if (const CURLMcode result = curl_multi_add_handle(m_multi, Handle()); result != CURLM_OK)
        throw Error(curl_multi_strerror(result));
}

CurlTransfer::~CurlTransfer()
{
    // Runs before the members are destroyed, so the handle leaves the multi handle before it is
    // freed.
    curl_multi_remove_handle(m_multi, Handle());
}

std::string CurlTransfer::Conclude(int result)
{
    // The buffer has a fixed size and starts with zeros, so a zero first byte means that libcurl
    // wrote no detail, and c_str() ends the text where the detail ends.
    if (result != CURLE_OK)
        return m_errorText[0] != '\0' ? m_errorText.c_str() : curl_easy_strerror(static_cast<CURLcode>(result));
    return m_headPassed ? "" : "The answer ended inside its head.";
}

void CurlTransfer::Configure()
{
    const HttpRequest& request = m_exchange->Request();
    CURL* handle = Handle();
    SetOption(handle, CURLOPT_URL, request.url.c_str());
    SetOption(handle, CURLOPT_PROTOCOLS_STR, WebProtocols);
    SetOption(handle, CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
    SetOption(handle, CURLOPT_FOLLOWLOCATION, 1L);
    SetOption(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    SetOption(handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Otherwise a proxy's reply to CONNECT would reach OnHeaderLine and could be taken for the
    // server's head.
    SetOption(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
    SetOption(handle, CURLOPT_NOSIGNAL, 1L);
    SetOption(handle, CURLOPT_BUFFERSIZE, static_cast<long>(HttpClient::MaxPieceSize));
    SetOption(handle, CURLOPT_ERRORBUFFER, m_errorText.data());
    SetOption(handle, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    SetOption(handle, CURLOPT_HEADERDATA, this);
    SetOption(handle, CURLOPT_WRITEFUNCTION, &OnBodyBytes);
    SetOption(handle, CURLOPT_WRITEDATA, this);

    // The copying variant is needed because the encoded form is a temporary. Setting it also makes
    // the request a POST.
    if (request.form)
        SetOption(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());
    // A start of 100 gives "100-", from byte 100 to the end.
    if (request.rangeStart)
        SetOption(handle, CURLOPT_RANGE, (std::to_string(*request.rangeStart) + "-").c_str());
    if (!request.keepAlive)
    {
        SetOption(handle, CURLOPT_FORBID_REUSE, 1L);
        SetOption(handle, CURLOPT_HTTPHEADER, CloseHeader());
    }
}

std::size_t CurlTransfer::OnHeaderLine(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // A blank line closes each head, and a redirected request brings several; only the last one
    // counts.
    if (Trim({data, size * count}).empty() && transfer.IsFinalHead())
        transfer.PassHeadOnce();
    transfer.m_lastArrival = Clock::now();
    // Any result other than the byte count makes libcurl end the transfer, so an unwanted one
    // stops at its next data.
    return transfer.m_exchange->IsWanted() ? size * count : CURL_WRITEFUNC_ERROR;
}

std::size_t CurlTransfer::OnBodyBytes(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    transfer.PassHeadOnce();
    transfer.m_buffer.Append(*transfer.m_exchange, AsBytes({data, size * count}));
    transfer.m_lastArrival = Clock::now();
    return transfer.m_exchange->IsWanted() ? size * count : CURL_WRITEFUNC_ERROR;
}

int CurlTransfer::Status() const
{
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

// Looks at the latest answer only, which the -1 selects. The view points into libcurl's memory, so
// use it at once and do not store it.
std::optional<std::string_view> CurlTransfer::Header(const char* name) const
{
    curl_header* header = nullptr;
    if (curl_easy_header(Handle(), name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
        return std::nullopt;
    return Trim(header->value);
}

bool CurlTransfer::IsFinalHead() const
{
    const int kind = Status() / 100;
    // 100 and a 302 with a Location are followed by another head; 200, and 304 without a Location,
    // are final.
    return kind != 1 && (kind != 3 || Header("Location").value_or("").empty());
}

void CurlTransfer::PassHeadOnce()
{
    if (std::exchange(m_headPassed, true))
        return;
    HttpHead head;
    head.status = Status();
    // With a transfer encoding, Content-Length does not tell the body's size.
    if (!Header("Transfer-Encoding"))
        head.contentLength = ParseCount(Header("Content-Length").value_or(""));
    head.contentRange = ParseContentRange(Header("Content-Range").value_or(""));
    m_exchange->PassHead(head);
}

} // namespace Engine
