#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tools/localservice/Replies.h"

namespace httplib {
class Server;
}

/// A stand-in for the game's HTTP service, for tests and development: login, the four rankings, a probe
/// page at "/" and files under "/files/". It listens on loopback only, until it is destroyed. Any thread.
class LocalService {
public:
    /// Port 0 takes any free one.
    explicit LocalService(int port = 0, const std::string& filesFolder = {});
    ~LocalService();

    /// 0 when the port could not be had.
    int port() const { return port_; }
    std::string url(const std::string& path) const;

    void setLoginVerdict(const localservice::LoginVerdict& verdict);
    /// `path` now answers with this, in place of whatever it did.
    void serve(const std::string& path, std::string body, int status = 200);
    /// The path and query of each request so far, as sent.
    std::vector<std::string> requests() const;
    /// Each answer from now on waits a random time up to `most`, so that answers come late and out of order.
    void delayAnswers(std::chrono::milliseconds most, unsigned seed = 1);

private:
    struct Page {
        std::string body;
        int status;
    };

    void addGameRoutes();
    void addServedPages();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    localservice::LoginVerdict verdict_;
    std::map<std::string, Page> pages_;
    std::vector<std::string> requests_;
    std::chrono::milliseconds mostDelay_{0};
    std::minstd_rand delays_;
};
