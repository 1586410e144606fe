/*
 * Runs HTTP requests on a single background thread through curl's multi interface. A request goes
 * from get into the worker's waiting list, is moved by the thread into the running list, and
 * leaves it when curl reports an end or the transfer has stalled. The waiting list is shared under
 * the worker's mutex, while the running list belongs to the thread until it has been joined. Two
 * atomics carry the stop flag and the number of unanswered requests across threads.
 */
#include "engine/io/Http.h"

#include <atomic>
#include <list>
#include <thread>

#include "engine/io/HttpTransfer.h"

namespace engine {

/// Drives every transfer from one thread.
class Http::Worker {
public:
    Worker() : multi_(curl_multi_init()), thread_([this] { run(); }) {}

    ~Worker() {
        // Set before the wakeup, so that the thread sees it when the poll returns.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        // The thread has ended, so no lock is needed. Handles leave the multi handle before their
        // transfers are destroyed, and the multi handle goes last.
        for (const HttpTransfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.handle());
        running_.clear();
        curl_multi_cleanup(multi_);
    }

    void add(std::string url, const HttpLimits& limits, const CertificateAuthorities& authorities,
             Callback onAnswer) {
        const std::lock_guard lock(mutex_);
        waiting_.emplace_back(std::move(url), limits, authorities, std::move(onAnswer));
        // Counted under the lock that beginWaiting needs to take the request, so the count cannot
        // be lowered before it was raised.
        ++unanswered_;
        // A wakeup sent before the poll starts still ends that poll, so a request arriving just
        // after beginWaiting does not sit out the idle wait.
        curl_multi_wakeup(multi_);
    }

    bool busy() const { return unanswered_ > 0; }

private:
    // A silent transfer causes no socket activity, so the poll must end by itself for stalls to be
    // noticed.
    static constexpr int kStallCheckMs = 100;
    static constexpr int kIdleMs = 3'600'000;

    void run() {
        while (!stopping_) {
            beginWaiting();
            int active = 0;
            curl_multi_perform(multi_, &active);
            finishEnded();
            curl_multi_poll(multi_, nullptr, 0, running_.empty() ? kIdleMs : kStallCheckMs, nullptr);
        }
    }

    void beginWaiting() {
        std::list<HttpTransfer> arrivals;
        {
            const std::lock_guard lock(mutex_);
            // Swapping keeps the lock short: callers of add never wait for curl to set up a
            // transfer.
            arrivals.swap(waiting_);
        }
        arrivals.remove_if([this](HttpTransfer& transfer) {
            CURL* handle = transfer.begin();
            if (handle && curl_multi_add_handle(multi_, handle) == CURLM_OK) return false;
            // A transfer that could not start is still finished, which also lowers the count.
            finish(transfer, CURLE_FAILED_INIT);
            return true;
        });
        running_.splice(running_.end(), arrivals);
    }

    void finishEnded() {
        int left = 0;
        while (const CURLMsg* ended = curl_multi_info_read(multi_, &left)) {
            // Handle and result are copied out, because removing the handle from curl invalidates
            // the message.
            const CURL* handle = ended->easy_handle;
            finishIf(ended->data.result,
                     [handle](const HttpTransfer& one) { return one.handle() == handle; });
        }
        // Comes after curl's own messages, so a transfer that has already ended keeps its real
        // result.
        finishIf(CURLE_OPERATION_TIMEDOUT, [](const HttpTransfer& one) { return one.stalled(); });
    }

    void finishIf(CURLcode result, const auto& applies) {
        running_.remove_if([&](HttpTransfer& transfer) {
            if (!applies(transfer)) return false;
            curl_multi_remove_handle(multi_, transfer.handle());
            finish(transfer, result);
            return true;
        });
    }

    void finish(HttpTransfer& transfer, CURLcode result) {
        transfer.finish(result);
        // Lowered last, so busy() stays true until the transfer's finish has returned.
        --unanswered_;
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::list<HttpTransfer> waiting_;
    std::list<HttpTransfer> running_;
    std::atomic<int> unanswered_ = 0;
    std::atomic<bool> stopping_ = false;
    // Declared last, so the other members exist before the thread starts using them.
    std::thread thread_;
};

Http::Http() = default;
Http::~Http() = default;

void Http::get(std::string url, Callback onAnswer) {
    // A local static is initialized once even when threads race, and before the first worker makes
    // its multi handle.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::lock_guard lock(mutex_);
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->add(std::move(url), limits_, authorities_, std::move(onAnswer));
}

void Http::setLimits(const HttpLimits& limits) {
    const std::lock_guard lock(mutex_);
    limits_ = limits;
}

void Http::setCertificateAuthorities(CertificateAuthorities fileOrFolder) {
    const std::lock_guard lock(mutex_);
    authorities_ = std::move(fileOrFolder);
}

bool Http::busy() const {
    const std::lock_guard lock(mutex_);
    return worker_ && worker_->busy();
}

}  // namespace engine
