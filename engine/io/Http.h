#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

struct HttpLimits {
    std::chrono::milliseconds connect = std::chrono::seconds(15);
    /// How long a connected transfer may go without a byte.
    std::chrono::milliseconds stall = std::chrono::seconds(30);
    /// How long it may take in all, so that a trickle ends too.
    std::chrono::milliseconds total = std::chrono::minutes(5);
    std::size_t bodyBytes = std::size_t{8} << 20;
};

struct HttpResponse {
    /// 0 when no whole answer arrived; `error` then says why.
    int status = 0;
    std::string headers;
    std::string body;
    std::string error;

    bool ok() const { return status == 200; }
};

/// Whom an https server's certificate must be signed by: a file of certificates in PEM form, or a folder of
/// them named by their hashes as OpenSSL's rehash names them. Empty, curl's own default, which a phone lacks.
using CertificateAuthorities = std::string;

/// GET over http and https, nothing else even after a redirect, with certificates verified.
/// Destroying the client abandons its transfers at once, unanswered.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    /// Any thread. `onAnswer` runs once, on the game thread, in a later frame.
    void get(std::string url, Callback onAnswer);
    /// For the requests made from now on.
    void setLimits(const HttpLimits& limits);
    /// For the requests made from now on.
    void setCertificateAuthorities(CertificateAuthorities fileOrFolder);
    /// Whether a request still waits for its answer to be handed to the game thread.
    bool busy() const;

private:
    class Worker;

    mutable std::mutex mutex_;
    HttpLimits limits_;
    CertificateAuthorities authorities_;
    /// Started by the first request: most runs never make one.
    std::unique_ptr<Worker> worker_;
};

/// The client of the running engine.
Http& http();

}  // namespace engine
