#pragma once

#include <memory>
#include <string>

namespace pelmora {

struct HttpGet {
    std::string address;        ///< Anything but HTTPS is refused, here and in a redirect.
    double timeoutSeconds = 0;  ///< For the whole request, on the real clock.
    std::string file;           ///< Where the body streams to, folder included. Empty to keep it in memory.
};

/// One GET from a server whose certificate and host name are verified. It moves on only when polled, and
/// never waits for the network. Destroying it aborts it. Its file is left only by a request that succeeds.
///
///     HttpRequest request({.address = address, .timeoutSeconds = 5});
///     while (!request.Poll()) co_await NextFrame();
class HttpRequest {
public:
    /// A request that cannot start, as when its file cannot be made, has failed by the first poll.
    explicit HttpRequest(HttpGet get);
    ~HttpRequest();

    /// For the rest of the run, trusts the authorities in this PEM text and none of the system's. An
    /// empty text brings the system's back.
    static void TrustOnly(std::string authorities);

    /// Takes in what has arrived, and tells whether the request has ended.
    bool Poll();

    /// From 0 to 1. It stays at 0 while the size of the body is unknown.
    float Progress() const;

    /// Whether the whole body has come, with a status of success.
    bool Succeeded() const;
    const std::string& Error() const;
    const std::string& Body() const;

private:
    class Transfer;

    std::unique_ptr<Transfer> _transfer;
};

}  // namespace pelmora
