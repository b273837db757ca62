/*
 * Runs an HTTPS server inside the test process, with a key and certificates made on the spot. The
 * constructor binds a port and starts a listener thread; worker threads then answer requests from
 * a table that the test fills through Serve. The mutex guards that table and the list of paths
 * asked for, while an atomic flag releases stalled replies. Bodies are streamed after the lock is
 * gone, so a stalled one does not block the test's own calls.
 */
#include "tests/engine/support/https_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace pelmora {

namespace {

constexpr long ValiditySeconds = 24 * 3600;
// A stalled reply keeps its worker, so three at once leave none for another request.
constexpr std::size_t WorkerCount = 3;

void Pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

/// Authorities are looked up by name, so no two may share one.
std::string NewAuthorityName() {
    static int made = 0;
    return "Test authority " + std::to_string(++made);
}

/// A new key with its certificate, signed by `issuer` or else by itself.
struct Identity {
    Identity(const std::string& name, int extensionId, const char* extensionText,
             const Identity* issuer = nullptr) {
        X509* made = certificate.get();
        X509_set_version(made, X509_VERSION_3);
        X509_gmtime_adj(X509_getm_notBefore(made), -ValiditySeconds);
        X509_gmtime_adj(X509_getm_notAfter(made), ValiditySeconds);
        X509_set_pubkey(made, key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);

        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, extensionId, extensionText);
        // This adds a copy, so the extension still has to be freed here.
        X509_add_ext(made, extension, -1);
        X509_EXTENSION_free(extension);

        // A self-signed certificate takes its issuer name from its own subject, which therefore
        // has to be set by now. Signing comes last, because the signature covers the fields filled
        // in above.
        const Identity& signer = issuer ? *issuer : *this;
        X509_set_issuer_name(made, X509_get_subject_name(signer.certificate.get()));
        if (!X509_sign(made, signer.key.get(), EVP_sha256())) throw std::runtime_error("Cannot sign");
    }

    std::string Pem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(memory.get(), certificate.get());
        char* text = nullptr;
        const long size = BIO_get_mem_data(memory.get(), &text);
        // The text belongs to the BIO, so it is copied out before the BIO is freed.
        return std::string(text, size);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

}  // namespace

struct HttpsServer::Host {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back(request.path);
        // An unknown path gets a 404 entry, a known one keeps its reply. The copy matters: the
        // body is sent after the lock is released, when Serve may already have replaced the entry.
        const HttpReply reply = replies.try_emplace(request.path, HttpReply{.status = 404}).first->second;
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        // Without this return, an empty body would make the division below one by zero.
        if (reply.body.empty()) return;
        response.set_content_provider(reply.body.size() * reply.repeats, "application/octet-stream",
                                      [this, reply](std::size_t sent, std::size_t, httplib::DataSink& sink) {
                                          // `sent` counts bytes, and a call writes one whole body:
                                          // 30 bytes sent of a 10-byte body make 3 repeats.
                                          return SendOnce(reply, sent / reply.body.size(), sink);
                                      });
    }

    bool SendOnce(const HttpReply& reply, std::size_t repeatsSent, httplib::DataSink& sink) const {
        // The half is rounded down: of 4 repeats two go out first, but of a single one none does,
        // so a stall or hang-up then comes before the body's first byte.
        if (repeatsSent == reply.repeats / 2) {
            if (reply.midway == HttpReply::Midway::HangsUp) return false;
            while (reply.midway == HttpReply::Midway::Stalls && !resumed) Pause();
        }
        return sink.write(reply.body.data(), reply.body.size());
    }

    // The order of these members counts, since they are built from top to bottom: the authority
    // signs the identity, whose certificate and key the server then takes.
    const Identity authority{NewAuthorityName(), NID_basic_constraints, "critical,CA:TRUE"};
    const Identity identity{"Test server", NID_subject_alt_name, "IP:127.0.0.1", &authority};
    const std::string authorityPem = authority.Pem();
    httplib::SSLServer server{identity.certificate.get(), identity.key.get()};
    int port = 0;
    std::thread listener;
    std::atomic<bool> resumed = false;

    std::mutex mutex;  ///< Guards the two below.
    std::map<std::string, HttpReply> replies;
    std::vector<std::string> requests;
};

HttpsServer::HttpsServer() : _host(std::make_unique<Host>()) {
    setenv("no_proxy", "*", 1);

    httplib::SSLServer& server = _host->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    server.set_tcp_nodelay(true);
    server.Get(".*", std::bind_front(&Host::Answer, _host.get()));
    _host->port = server.bind_to_any_port("127.0.0.1");
    if (_host->port <= 0) throw std::runtime_error("Cannot listen on 127.0.0.1");

    _host->listener = std::thread([&server] { server.listen_after_bind(); });
    // A server that does not run yet would not hear `stop`.
    while (!server.is_running()) Pause();
}

HttpsServer::~HttpsServer() {
    // This has to come first: a stalled worker would otherwise wait forever, and the listener
    // thread does not end before its workers do.
    Resume();
    _host->server.stop();
    _host->listener.join();
}

std::string HttpsServer::Address(const std::string& origin) const {
    // The slash is already there, so a client that appends "name" asks for "/name", which is the
    // path to give to Serve.
    return origin + ":" + std::to_string(_host->port) + "/";
}

const std::string& HttpsServer::Authority() const {
    return _host->authorityPem;
}

void HttpsServer::Serve(const std::string& path, HttpReply reply) {
    const std::lock_guard lock(_host->mutex);
    _host->replies[path] = std::move(reply);
}

void HttpsServer::Resume() {
    _host->resumed = true;
}

std::vector<std::string> HttpsServer::Requests() const {
    const std::lock_guard lock(_host->mutex);
    return _host->requests;
}

}  // namespace pelmora
