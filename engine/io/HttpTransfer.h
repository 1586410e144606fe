#pragma once

#include <curl/curl.h>

#include "engine/io/Http.h"

namespace engine {

/// One request of `Http` and the answer it collects.
class HttpTransfer {
public:
    HttpTransfer(std::string url, const HttpLimits& limits, CertificateAuthorities authorities,
                 Http::Callback onAnswer);

    /// Null when the request cannot be made.
    CURL* begin();
    CURL* handle() const { return handle_.get(); }
    bool stalled() const;
    /// Hands the outcome, and with it the callback, to the game thread.
    void finish(CURLcode result);

private:
    using Clock = std::chrono::steady_clock;

    static int onConnected(void* self, char*, char*, int, int);
    static std::size_t onHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* self);
    std::size_t collect(std::string& into, std::string_view bytes);

    std::string url_;
    HttpLimits limits_;
    CertificateAuthorities authorities_;
    Http::Callback onAnswer_;
    HttpResponse response_;
    Clock::time_point deadline_ = Clock::time_point::max();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{nullptr, &curl_easy_cleanup};
};

}  // namespace engine
