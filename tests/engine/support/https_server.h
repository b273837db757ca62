#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pelmora {

struct HttpReply {
    enum class Midway { GoesOn, Stalls, HangsUp };

    int status = 200;
    std::string body;
    std::size_t repeats = 1;  ///< The body is sent this many times over, so a large one is never held whole.
    Midway midway = Midway::GoesOn;  ///< What happens once half of the repeats are sent.
    std::string location;            ///< For a redirect.
};

/// A real server on a free port of 127.0.0.1. Its certificate names that address alone, and is signed by an
/// authority made for this one server. From its creation on, the process uses no proxy.
class HttpsServer {
public:
    HttpsServer();
    ~HttpsServer();

    /// "https://127.0.0.1:<port>/", or the same port under another scheme and host.
    std::string Address(const std::string& origin = "https://127.0.0.1") const;

    /// The authority's certificate, in PEM.
    const std::string& Authority() const;

    /// Any other path is a 404.
    void Serve(const std::string& path, HttpReply reply);

    /// Lets stalled replies go on, now and later.
    void Resume();

    /// The paths asked for so far.
    std::vector<std::string> Requests() const;

private:
    struct Host;

    std::unique_ptr<Host> _host;
};

}  // namespace pelmora
