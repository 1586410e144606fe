#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// An empty folder that goes, with all that is in it, when this object does.
class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "corvatide-XXXXXX") {
        if (!mkdtemp(path_.data())) std::abort();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
