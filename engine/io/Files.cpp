#include "engine/io/Files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {
namespace {

/// A draft has a short name of its own, because the final one may be as long as a name can be. `mkstemp`
/// fills in the Xs.
constexpr std::string_view kDraftPrefix = ".draft-";
constexpr std::string_view kDraftPattern = ".draft-XXXXXX";

bool isDraft(const std::filesystem::path& path) {
    const std::string name = path.filename();
    return name.size() == kDraftPattern.size() && name.starts_with(kDraftPrefix);
}

std::string withSlash(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

Files::Files(const std::string& assetFolder, const std::string& dataFolder)
    : assetPath_(withSlash(assetFolder)), writablePath_(withSlash(dataFolder)) {}

std::string Files::fullPath(std::string_view path) const {
    return path.starts_with('/') ? std::string(path) : assetPath_ + std::string(path);
}

bool Files::exists(std::string_view path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(fullPath(path), error);
}

std::string Files::read(std::string_view path) const {
    const std::string file = fullPath(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return {};
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

std::string Files::read(std::string_view path, std::size_t offset, std::size_t size) const {
    const std::string file = fullPath(path);
    std::error_code error;
    const std::uintmax_t whole = std::filesystem::file_size(file, error);
    if (error || offset > whole || size > whole - offset) return {};
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.seekg(static_cast<std::streamoff>(offset)) ||
        !stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return {};
    }
    return bytes;
}

bool Files::write(std::string_view path, std::string_view bytes) const {
    const std::filesystem::path file = fullPath(path);
    std::string draft = file.parent_path() / kDraftPattern;
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

bool Files::createDirectories(std::string_view path) const {
    const std::string folder = fullPath(path);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

bool Files::remove(std::string_view path) const {
    return ::unlink(fullPath(path).c_str()) == 0;
}

void Files::removeDrafts() const {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> drafts;
    for (auto entry = fs::recursive_directory_iterator(writablePath_, error);
         !error && entry != fs::end(entry); entry.increment(error)) {
        if (isDraft(entry->path()) && entry->is_regular_file(error)) drafts.push_back(entry->path());
    }
    for (const fs::path& draft : drafts) fs::remove(draft, error);
}

}  // namespace engine
