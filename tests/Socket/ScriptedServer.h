#pragma once

#include <functional>
#include <string>
#include <vector>

/// A game server on loopback that does only what the test tells it, on the test's own thread. Bytes are spelt
/// as in `Wire.h`. A wait that takes too long throws.
class ScriptedServer {
public:
    using Condition = std::function<bool()>;

    /// Sleeps until `done`.
    static void idleUntil(const Condition& done);

    /// How it waits. A test of the running game has it run frames meanwhile.
    std::function<void(const Condition&)> waitUntil = idleUntil;

    ScriptedServer();
    ~ScriptedServer();

    int port() const { return port_; }

    /// Takes the next caller in place of the present one.
    void accept();
    bool hasCaller() const;
    void send(const std::string& bytes) const;
    /// The next frame, whole.
    std::string receive();
    /// Until the client has closed. Answers what it sent before that.
    std::string awaitHangUp();
    void hangUp();
    /// From now on a caller is neither accepted nor refused.
    void jam();

private:
    /// False once the client has closed.
    bool takeIn();

    int listener_;
    int port_ = 0;
    int client_ = -1;
    std::vector<int> jammers_;
    std::string received_;
};

/// How many descriptors this process has open.
int openDescriptors();
