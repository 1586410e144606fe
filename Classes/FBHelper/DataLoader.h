#pragma once

#include <functional>
#include <string>

/// One HTTP GET. `onStart` runs at once; later, on the game thread, either the answer's callback runs
/// (status 200 with a body) or `onFail`. Any of them may be empty. A request cannot be cancelled, so a
/// callback must be able to tell that its screen has gone.
class DataLoader {
public:
    using Notice = std::function<void()>;
    using DataCallback = std::function<void(const char* body)>;
    using HeaderCallback = std::function<void(const char* headers, const char* body)>;

    static void loadData(const std::string& url, const Notice& onStart, Notice onFail, DataCallback onData);
    static void loadDataWithH(const std::string& url, const Notice& onStart, Notice onFail,
                              HeaderCallback onData);
    /// The same for a body that is not text.
    static void loadBytes(const std::string& url, const Notice& onStart, Notice onFail,
                          std::function<void(const std::string& headers, const std::string& body)> onBytes);
};
