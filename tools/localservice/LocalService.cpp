/*
 * Runs an HTTP server on a thread of its own, bound to loopback. A request first meets the
 * pre-routing handler, which records it, may hold it back, and answers it if serve() has set a
 * page for its path; otherwise it goes on to the mounted files and the game's routes. Handlers run
 * on the server's threads while the owner calls the setters, so the verdict, pages, request list
 * and delay share one mutex.
 */
#include "tools/localservice/LocalService.h"

#include <httplib.h>

using httplib::Request;
using httplib::Response;
using namespace localservice;

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJson = "application/json";

}  // namespace

LocalService::LocalService(int port, const std::string& filesFolder)
    : server_(std::make_unique<httplib::Server>()) {
    // An idle connection would hold one of the server's few threads, and its shutdown.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    // The library's own options would let a second service share the port unnoticed.
    server_->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    if (!filesFolder.empty()) server_->set_mount_point("/files", filesFolder);
    addGameRoutes();
    addServedPages();

    if (port == 0) {
        // A failed bind gives a negative port, which becomes the 0 that port() reports for
        // failure.
        port_ = std::max(server_->bind_to_any_port(kLoopback), 0);
    } else if (server_->bind_to_port(kLoopback, port)) {
        port_ = port;
    }
    // Without a port no thread starts, which is why the destructor asks whether there is one to
    // join.
    if (port_ == 0) return;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the server ran would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

// The join must come before the members go: the mutex and the pages are declared after the thread,
// so they are destroyed ahead of it while a handler could still be using them.
LocalService::~LocalService() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LocalService::url(const std::string& path) const {
    return std::string("http://") + kLoopback + ':' + std::to_string(port_) + path;
}

void LocalService::setLoginVerdict(const LoginVerdict& verdict) {
    const std::lock_guard lock(mutex_);
    verdict_ = verdict;
}

void LocalService::serve(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(mutex_);
    pages_[path] = {std::move(body), status};
}

std::vector<std::string> LocalService::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LocalService::delayAnswers(std::chrono::milliseconds most, unsigned seed) {
    const std::lock_guard lock(mutex_);
    mostDelay_ = most;
    delays_.seed(seed);
}

void LocalService::addGameRoutes() {
    server_->Get("/", [](const Request&, Response& response) {
        response.set_content("Corvatide's local service\n", "text/plain");
    });
    server_->Get("/zoretservice/login", [this](const Request& request, Response& response) {
        // Anything but "0" counts as 1, a missing parameter included.
        const Account account{request.get_param_value("username"), request.get_param_value("displayname"),
                              request.get_param_value("typelogin") == "0" ? 0 : 1};
        const std::lock_guard lock(mutex_);
        response.set_content(loginReply(account, verdict_), kJson);
    });
    const std::map<std::string, Board> boards{
        {"rich", Board::Rich}, {"level", Board::Level}, {"win", Board::Wins}, {"event", Board::Event}};
    for (const auto& [name, board] : boards) {
        // The reply is built once, here, and each handler keeps its own copy, so answering needs
        // no lock.
        server_->Get("/zoretservice/rank" + name,
                     [reply = rankingReply(board)](const Request&, Response& response) {
                         response.set_content(reply, kJson);
                     });
    }
}

void LocalService::addServedPages() {
    server_->set_pre_routing_handler([this](const Request& request, Response& response) {
        std::unique_lock lock(mutex_);
        requests_.push_back(request.target);
        if (mostDelay_.count() > 0) {
            // The remainder is taken by one more than the limit so that the limit itself can come
            // up: with 20 ms, a draw of 41 gives 41 % 21 = 20.
            const auto delay = std::chrono::milliseconds(delays_() % (mostDelay_.count() + 1));
            // Sleeping with the lock held would make the other requests and the setters wait too.
            // The page is looked up after the sleep, so one set meanwhile is the one sent.
            lock.unlock();
            std::this_thread::sleep_for(delay);
            lock.lock();
        }
        const auto page = pages_.find(request.path);
        if (page == pages_.end()) return httplib::Server::HandlerResponse::Unhandled;
        response.status = page->second.status;
        response.set_content(page->second.body, "application/octet-stream");
        return httplib::Server::HandlerResponse::Handled;
    });
}
