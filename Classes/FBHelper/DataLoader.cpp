/*
 * Fetches a URL over HTTP and reports through callbacks. The three loaders form a chain down to
 * loadBytes, which makes the request, and each layer adapts the answer to a simpler callback.
 */
#include "FBHelper/DataLoader.h"

#include "engine/io/Http.h"

using namespace engine;

void DataLoader::loadData(const std::string& url, const Notice& onStart, Notice onFail, DataCallback onData) {
    loadDataWithH(url, onStart, std::move(onFail),
                  [onData = std::move(onData)](const char*, const char* body) {
                      if (onData) onData(body);
                  });
}

void DataLoader::loadDataWithH(const std::string& url, const Notice& onStart, Notice onFail,
                               HeaderCallback onData) {
    loadBytes(url, onStart, std::move(onFail),
              [onData = std::move(onData)](const std::string& headers, const std::string& body) {
                  // The pointers belong to the response's strings, so a receiver that needs the
                  // text later must copy it. Read as C strings, they end at the first zero byte;
                  // binary data needs loadBytes.
                  if (onData) onData(headers.c_str(), body.c_str());
              });
}

void DataLoader::loadBytes(const std::string& url, const Notice& onStart, Notice onFail,
                           std::function<void(const std::string&, const std::string&)> onBytes) {
    if (onStart) onStart();
    http().get(url, [onFail = std::move(onFail), onBytes = std::move(onBytes)](const HttpResponse& response) {
        // A successful answer with an empty body counts as a failure.
        if (response.ok() && !response.body.empty()) {
            if (onBytes) onBytes(response.headers, response.body);
        } else if (onFail) {
            onFail();
        }
    });
}
