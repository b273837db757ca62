#include "engine/network/http_request.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/core.h>

#include "base/files.h"
#include "engine/platform/application.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

constexpr long MaxRedirects = 10;

/// Bounds what a fast network adds to a frame.
constexpr std::size_t MaxBytesPerPoll = 1 << 20;

struct Trust {
    std::string authorities;  ///< Empty for the system's.
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void Require(bool condition, const char* error) {
    if (!condition) throw std::runtime_error(error);
}

}  // namespace

/// Inside, every failure is an exception, which `Attempt` turns into the end of the request.
class HttpRequest::Transfer {
public:
    enum class State { Running, Succeeded, Failed };

    explicit Transfer(HttpGet get) : _get(std::move(get)) { Attempt(&Transfer::Start); }
    ~Transfer() {
        if (state == State::Running) Fail("Aborted");
    }

    void Poll() {
        if (state == State::Running) Attempt(&Transfer::Advance);
    }

    State state = State::Running;
    float progress = 0;
    std::string error;
    std::string body;

private:
    void Attempt(void (Transfer::*step)()) {
        try {
            (this->*step)();
        } catch (const std::exception& failure) {
            Fail(failure.what());
        }
    }

    void Start() {
        if (!_get.file.empty()) {
            _files.CreateFolder(ParentFolder(_get.file));
            _output = _files.Create(_get.file);
        }
        _multi.reset(curl_multi_init());
        _easy.reset(curl_easy_init());
        Require(_multi && _easy, "The network library did not start");
        Describe();
        Secure();
        Check(curl_multi_add_handle(_multi.get(), _easy.get()));
    }

    void Describe() {
        Set(CURLOPT_URL, _get.address.c_str());
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_ERRORBUFFER, _reason);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or an abort would wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void Secure() {
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);

        if (std::string& authorities = PerRun<Trust>().authorities; !authorities.empty()) {
            curl_blob text{authorities.data(), authorities.size(), CURL_BLOB_COPY};
            Set(CURLOPT_CAINFO_BLOB, &text);
            Set(CURLOPT_CAINFO, nullptr);
            Set(CURLOPT_CAPATH, nullptr);
        } else if (curl_version_info(CURLVERSION_NOW)->capath) {
            // The system's folder is read one authority at a time; its bundle would be parsed in one frame.
            Set(CURLOPT_CAINFO, nullptr);
        }
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        Check(curl_easy_setopt(_easy.get(), option, value));
    }
    void Check(CURLcode code) const {
        Require(code == CURLE_OK, *_reason ? _reason : curl_easy_strerror(code));
    }
    static void Check(CURLMcode code) { Require(code == CURLM_OK, curl_multi_strerror(code)); }

    /// No exception may cross the library, so a failed write is kept until it has returned.
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        try {
            if (self._output) {
                self._output->Write({bytes, count});
            } else {
                self.body.append(bytes, count);
            }
            self._received += count;
            return count;
        } catch (...) {
            self._writeFailure = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void Advance() {
        Drain();
        if (_writeFailure) std::rethrow_exception(_writeFailure);
        MeasureProgress();

        int queued = 0;
        if (const CURLMsg* end = curl_multi_info_read(_multi.get(), &queued)) return Finish(end->data.result);
        Require(Time::Real() < _deadline, "Request timed out");
    }

    /// One turn of the library reads as little as one TLS record.
    void Drain() {
        const std::size_t limit = _received + MaxBytesPerPoll;
        std::size_t before = 0;
        do {
            before = _received;
            int running = 0;
            Check(curl_multi_perform(_multi.get(), &running));
        } while (_received > before && _received < limit);
    }

    void MeasureProgress() {
        curl_off_t total = 0;
        Check(curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total));
        if (total > 0) progress = std::min(1.0f, static_cast<float>(_received) / static_cast<float>(total));
    }

    void Finish(CURLcode result) {
        Check(result);
        long status = 0;
        Check(curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status));
        if (status / 100 != 2) throw std::runtime_error(fmt::format("HTTP status {}", status));
        if (_output) _output->Close();
        Disconnect();
        progress = 1;
        state = State::Succeeded;
    }

    void Fail(std::string why) {
        state = State::Failed;
        error = std::move(why);
        Disconnect();
        if (!_output) return;
        _output.reset();
        try {
            _files.Delete(_get.file);
        } catch (const FileError& failure) {
            error += fmt::format("; {}", failure.what());
        }
    }

    void Disconnect() {
        if (_multi && _easy) curl_multi_remove_handle(_multi.get(), _easy.get());
        _easy.reset();
        _multi.reset();
    }

    const HttpGet _get;
    const double _deadline = Time::Real() + _get.timeoutSeconds;
    FileSystem& _files = Application::Files();
    std::unique_ptr<OutputFile> _output;
    std::size_t _received = 0;
    std::exception_ptr _writeFailure;
    char _reason[CURL_ERROR_SIZE] = {};
    Owned<CURLM, &curl_multi_cleanup> _multi;
    Owned<CURL, &curl_easy_cleanup> _easy;
};

HttpRequest::HttpRequest(HttpGet get) : _transfer(std::make_unique<Transfer>(std::move(get))) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::TrustOnly(std::string authorities) {
    PerRun<Trust>().authorities = std::move(authorities);
}

bool HttpRequest::Poll() {
    _transfer->Poll();
    return _transfer->state != Transfer::State::Running;
}

float HttpRequest::Progress() const {
    return _transfer->progress;
}

bool HttpRequest::Succeeded() const {
    return _transfer->state == Transfer::State::Succeeded;
}

const std::string& HttpRequest::Error() const {
    return _transfer->error;
}

const std::string& HttpRequest::Body() const {
    return _transfer->body;
}

}  // namespace pelmora
