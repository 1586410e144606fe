#include "desktop/LogFile.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace desktop {

LogFile::LogFile() {
    engine::setLogSink([this](std::string_view, std::string_view line) { early_.append(line) += '\n'; });
}

LogFile::~LogFile() {
    engine::setLogSink(nullptr);
}

void LogFile::open(const std::string& path) {
    std::rename(path.c_str(), (path + ".old").c_str());
    file_.open(path);
    engine::setLogSink([this](std::string_view, std::string_view line) {
        file_ << early_ << line << std::endl;
        early_.clear();
    });
    engine::log("Corvatide " CORVATIDE_VERSION);
}

}  // namespace desktop
