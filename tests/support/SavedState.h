#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameThread.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Services.h"
#include "engine/io/Store.h"
#include "support/TempFolder.h"

/// The store, the files, a held clock and the log, without a scene. The asset folder starts empty.
class SavedStateTest : public testing::Test {
protected:
    /// Noon on the last day of 2024.
    static constexpr std::int64_t kStartMs = 1'735'646'400'000;

    SavedStateTest() {
        engine::clock::hold(kStartMs);
        engine::seedRandom(1);
        engine::setLogSink(
            [this](std::string_view, std::string_view line) { logged.append(line).append("\n"); });
        open(assets_.path());
    }

    ~SavedStateTest() override {
        close();
        engine::setLogSink({});
        engine::clock::hold(std::nullopt);
    }

    /// Forgets everything but what is on disk.
    void reopen(const std::string& assetFolder = {}) {
        close();
        open(assetFolder.empty() ? assets_.path() : assetFolder);
    }

    /// Reopens with `bytes` for the saved game's file, and no copy of it.
    void reopenWithSave(std::string_view bytes) {
        close();
        const engine::Files data(data_.path(), data_.path());
        for (const char* name : {"save.db-wal", "save.db-shm", "save.db.copy"}) data.remove(name);
        if (!data.write("save.db", bytes)) throw std::runtime_error("cannot write the saved game");
        open(assets_.path());
    }

    static void putAsset(const std::string& path, std::string_view text) {
        engine::files().createDirectories(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::files().write(path, text));
    }

    /// A negative time sets the clock back.
    static void pass(std::chrono::milliseconds time) {
        engine::clock::hold(engine::clock::nowMs() + time.count());
    }

    std::string logged;

private:
    void open(const std::string& assetFolder) {
        std::string error;
        services_ = engine::Services::open({assetFolder, data_.path()}, error);
        if (!services_) throw std::runtime_error(error);
    }

    /// The clock stays where it was, though the run's end gives it back.
    void close() {
        const std::int64_t heldMs = engine::clock::nowMs();
        engine::endRun();
        services_.reset();
        engine::dropWaitingWork();
        engine::clock::hold(heldMs);
    }

    TempFolder assets_;
    TempFolder data_;
    std::unique_ptr<engine::Services> services_;
};

/// `text` with the first `from` in it replaced.
inline std::string edited(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}
