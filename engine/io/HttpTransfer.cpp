/*
 * Sets up a curl handle for one HTTP or HTTPS request, gathers the answer through curl's callbacks
 * and passes it to the game thread. `begin` must come first, since it makes the handle that
 * `finish` reads the status from. In between, curl calls back with `this`, so the object must stay
 * alive and at the same address while the transfer runs. Headers and body both go through
 * `collect`, which bounds their size and pushes back the deadline that `stalled` compares with the
 * clock.
 */
#include "engine/io/HttpTransfer.h"

#include <filesystem>

#include "engine/core/GameThread.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

/// Only the authorities named, where they are named: curl's own default would be looked for beside them.
void trust(CURL* easy, const CertificateAuthorities& authorities) {
    if (authorities.empty()) return;
    std::error_code unused;
    // A path that cannot be examined gives false here and is handed to curl as a file, not dropped
    // in favour of the defaults.
    const bool isFolder = std::filesystem::is_directory(authorities, unused);
    curl_easy_setopt(easy, CURLOPT_CAINFO, isFolder ? nullptr : authorities.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, isFolder ? authorities.c_str() : nullptr);
}

/// Whether the transfer failed because the server could not be trusted.
bool untrusted(CURLcode result) {
    return result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_CACERT_BADFILE ||
           result == CURLE_SSL_CONNECT_ERROR || result == CURLE_SSL_ISSUER_ERROR;
}

}  // namespace

HttpTransfer::HttpTransfer(std::string url, const HttpLimits& limits, CertificateAuthorities authorities,
                           Http::Callback onAnswer)
    : url_(std::move(url)),
      limits_(limits),
      authorities_(std::move(authorities)),
      onAnswer_(std::move(onAnswer)) {}

CURL* HttpTransfer::begin() {
    handle_.reset(curl_easy_init());
    CURL* easy = handle_.get();
    // Checked because curl refuses the list when it was built without one of these protocols; the
    // request is then not made at all.
    if (!easy || curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols) != CURLE_OK) return nullptr;
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.total.count()));
    // Without this curl may time out name lookups with a signal, which is unsafe in a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    trust(easy, authorities_);
    // Otherwise closing would wait for a name lookup in progress.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // A proxy named in the environment could not reach this machine's own services.
    if (url_.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &onConnected);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    return easy;
}

bool HttpTransfer::stalled() const {
    // Until the connection stands the deadline is the greatest time point, so this is false and
    // only curl's own timeouts apply.
    return Clock::now() > deadline_;
}

// To be called once, as it moves the callback and the response away.
void HttpTransfer::finish(CURLcode result) {
    if (result == CURLE_OK) {
        // An HTTP error is still a completed transfer: a 404 comes through here with its headers
        // and body. Curl writes through a pointer to `long`, hence the type.
        long status = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
    } else {
        // Replaces the whole response, so headers or body that arrived before the failure are
        // dropped. The write error is how curl reports a refusal by `collect`.
        response_ = {.error = result == CURLE_WRITE_ERROR ? "Answer too large" : curl_easy_strerror(result)};
        if (untrusted(result)) log("http: refused %s: %s", url_.c_str(), response_.error.c_str());
    }
    // Moved, never copied: what the callback holds may be counted by the game thread alone.
    runOnGameThread([onAnswer = std::move(onAnswer_), response = std::move(response_)] {
        if (onAnswer) onAnswer(response);
    });
}

int HttpTransfer::onConnected(void* self, char*, char*, int, int) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    // Runs once connected, before the request is sent, and again for each redirect followed; from
    // here on silence counts as a stall.
    transfer->deadline_ = Clock::now() + transfer->limits_.stall;
    return CURL_PREREQFUNC_OK;
}

std::size_t HttpTransfer::onHeader(char* bytes, std::size_t, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    // With redirects, the header lines of every response on the way add up in this one string.
    return transfer->collect(transfer->response_.headers, {bytes, count});
}

std::size_t HttpTransfer::onBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    return transfer->collect(transfer->response_.body, {bytes, count});
}

std::size_t HttpTransfer::collect(std::string& into, std::string_view bytes) {
    // The limit holds for headers and body separately. With a limit of 1000 and 990 bytes held, 10
    // more are taken, while 11 end the transfer with none of them added.
    if (into.size() + bytes.size() > limits_.bodyBytes) return CURL_WRITEFUNC_ERROR;
    into += bytes;
    // Each piece renews the full allowance, so a slow but steady answer never stalls and is
    // bounded by the total timeout instead.
    deadline_ = Clock::now() + limits_.stall;
    return bytes.size();
}

}  // namespace engine
