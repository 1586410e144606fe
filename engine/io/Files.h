#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The assets and the player's folder. A relative path names an asset; an absolute one stands for
/// itself. Any thread.
class Files {
public:
    /// Both folders are absolute.
    Files(const std::string& assetFolder, const std::string& dataFolder);

    /// The folder the game may write to, ending in a slash.
    const std::string& writablePath() const { return writablePath_; }
    std::string fullPath(std::string_view path) const;

    /// Whether a regular file is there.
    bool exists(std::string_view path) const;
    /// No file that the game reads is larger: a cached download or a picture past it is not one, and
    /// reading it whole would cost its size in time and memory at every start.
    static constexpr std::uint64_t kLargestRead = std::uint64_t{64} << 20;

    /// The bytes of a regular file; empty when it is missing, unreadable, or larger than `kLargestRead`
    /// (which is logged).
    std::string read(std::string_view path) const;
    /// `size` of them from `offset` on; empty unless the file holds them all, and `size` is within the bound.
    std::string read(std::string_view path, std::size_t offset, std::size_t size) const;
    /// Replaces the file in one step, so that a reader finds the old bytes or the new, never a part.
    bool write(std::string_view path, std::string_view bytes) const;
    /// Replaces the file in the same way with what `fill` writes into an empty draft of it, whose path it
    /// is given. False, and the file left as it was, when `fill` is.
    /// When `why` is given, it is told the reason of a failure that `fill` did not cause.
    bool writeWith(std::string_view path, const std::function<bool(const std::string& draft)>& fill,
                   std::string* why = nullptr) const;
    /// Makes the folder and its parents; true when it is there afterwards.
    bool createDirectories(std::string_view path) const;
    bool remove(std::string_view path) const;
    /// Deletes the drafts that writes cut short, by a kill or a failing disk, have left in the data folder.
    /// Every write into that folder or below drafts at its top under a name of one pattern, so nothing else
    /// is touched. Only while nothing else writes there.
    void removeDrafts() const;

private:
    /// An open draft for `file`, with its name in `draft`; -1 when none can be made.
    int openDraft(const std::string& file, std::string& draft) const;
    /// Puts the draft in the file's place once it is on the disk whole, or else deletes it.
    static bool finishDraft(int descriptor, bool written, const std::string& draft, const std::string& file,
                            std::string* why = nullptr);

    std::string assetPath_;
    std::string writablePath_;
};

/// The files of the running engine.
Files& files();

}  // namespace engine
