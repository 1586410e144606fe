/*
 * Resolves paths against the asset folder, reads whole files or ranges with a size limit, and
 * replaces files through drafts. Both ways of writing take the same path: openDraft makes a
 * temporary file, the bytes go in, and finishDraft syncs it and renames it over the target, or
 * deletes it. Drafts for the data folder gather at its top, where removeDrafts later finds
 * leftovers by name. The object's two folder paths are not changed by its methods, so calls share
 * no mutable state but the disk.
 */
#include "engine/io/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// A draft has a short name of its own, because the final one may be as long as a name can be. `mkstemp`
/// fills in the Xs.
constexpr std::string_view kDraftPrefix = ".draft-";
constexpr std::string_view kDraftPattern = ".draft-XXXXXX";

/// Only what `mkstemp` makes of the pattern: six letters or digits after the prefix.
bool isDraftName(std::string_view name) {
    // The whole name must be 13 characters, 7 of prefix and 6 filled in, so ".draft-notes.txt" is
    // left alone.
    if (name.size() != kDraftPattern.size() || !name.starts_with(kDraftPrefix)) return false;
    name.remove_prefix(kDraftPrefix.size());
    return std::ranges::all_of(name, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

std::string withSlash(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

/// Whether `file` is the folder or lies somewhere below it.
bool isWithin(const std::filesystem::path& file, const std::string& folder) {
    // Compares text, so the folder must end in a slash: "/data/" then does not match
    // "/database/x". Normalizing first turns "/data/../x" into "/x", which is outside. Symbolic
    // links are not followed.
    return file.lexically_normal().string().starts_with(folder);
}

/// Refuses what no file of the game's reaches, well within what a string holds even on a 32-bit processor.
bool withinBound(const std::string& file, std::uintmax_t size) {
    if (size <= Files::kLargestRead && size <= std::string().max_size()) return true;
    log("files: %s is too large to read (%ju bytes)", file.c_str(), size);
    return false;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // A signal before any byte was written is no failure, so the call is simply repeated.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A write may take only part of the bytes; the loop goes on with the rest.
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
    if (error || !withinBound(file, size)) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since it was measured fails here and reads as empty, not as a part. One
    // that grew gives only the measured length.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
    return bytes;
}

std::string Files::read(std::string_view path, std::size_t offset, std::size_t size) const {
    const std::string file = fullPath(path);
    std::error_code error;
    const std::uintmax_t whole = std::filesystem::file_size(file, error);
    // The order matters: offset is checked against the whole first, so the unsigned subtraction
    // cannot wrap. With 100 bytes and offset 90, a size of 20 exceeds the 10 left and gives
    // nothing. The bound applies to the range, so a small piece of a very large file can be read.
    if (error || offset > whole || size > whole - offset || !withinBound(file, size)) return {};
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.seekg(static_cast<std::streamoff>(offset)) ||
        !stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return {};
    }
    return bytes;
}

int Files::openDraft(const std::string& file, std::string& draft) const {
    // Within the data folder drafts go to its top, the only place that the sweep at start looks.
    const std::filesystem::path path(file);
    const bool ours = isWithin(path, writablePath_);
    // A rename cannot cross file systems, so outside the data folder the draft is made beside its
    // target.
    draft = (ours ? std::filesystem::path(writablePath_) : path.parent_path()) / kDraftPattern;
    // Replaces the Xs in place, so on success the caller's string holds the draft's real name.
    return ::mkstemp(draft.data());
}

bool Files::finishDraft(int descriptor, bool written, const std::string& draft, const std::string& file,
                        std::string* why) {
    // Remembers the filler's own result before the sync is folded into it, so that only failures
    // from here on are explained in why.
    const bool filled = written;
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on an incomplete file.
    written = written && ::fdatasync(descriptor) == 0;
    // Closes the descriptor whether or not the filling succeeded; finishDraft owns it from the
    // call on.
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    // Read before unlink, which may set errno itself.
    if (why && filled) *why = std::strerror(errno);
    ::unlink(draft.c_str());
    return false;
}

bool Files::write(std::string_view path, std::string_view bytes) const {
    const std::string file = fullPath(path);
    std::string draft;
    const int descriptor = openDraft(file, draft);
    if (descriptor < 0) return false;
    return finishDraft(descriptor, writeAll(descriptor, bytes), draft, file);
}

bool Files::writeWith(std::string_view path, const std::function<bool(const std::string& draft)>& fill,
                      std::string* why) const {
    const std::string file = fullPath(path);
    std::string draft;
    const int descriptor = openDraft(file, draft);
    if (descriptor < 0) {
        if (why) *why = std::strerror(errno);
        return false;
    }
    // The filler works by path while this descriptor stays open on the same file for the sync. It
    // must therefore write into the draft in place, not swap in another file, and flush its own
    // buffers before it returns.
    return finishDraft(descriptor, fill(draft), draft, file, why);
}

bool Files::createDirectories(std::string_view path) const {
    const std::string folder = fullPath(path);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Asks for the outcome instead of relying on the error, so a folder that was already there
    // counts as success.
    return std::filesystem::is_directory(folder, error);
}

bool Files::remove(std::string_view path) const {
    // A missing file gives false as well.
    return ::unlink(fullPath(path).c_str()) == 0;
}

void Files::removeDrafts() const {
    namespace fs = std::filesystem;
    std::error_code error;
    // Names are collected first, because it is unspecified whether a directory iterator notices
    // deletions made during the walk.
    std::vector<fs::path> drafts;
    for (auto entry = fs::directory_iterator(writablePath_, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        // The regular-file test follows links, hence the separate test that leaves symbolic links
        // alone.
        if (isDraftName(entry->path().filename().string()) && entry->is_regular_file(error) &&
            !entry->is_symlink(error)) {
            drafts.push_back(entry->path());
        }
    }
    for (const fs::path& draft : drafts) fs::remove(draft, error);
}

}  // namespace engine
