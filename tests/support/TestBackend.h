#pragma once

#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {

// The scripted test backend (tests/backend/server.py, a real Socket.IO
// server) as a child process on a free loopback port, driven by JSON-line
// commands. Its accounts live in a state file, so Kill and Start play a
// server crash and restart on the same port. Stopped when destroyed.
class TestBackend {
  public:
    // Which script runs: the game backend (server.py) or the hostile peer
    // (hostile.py: raw Engine.IO frames scripted by the test).
    enum class Kind { Game, Hostile };

    // Starts the server; a failure to start fails the test (ADD_FAILURE) and
    // leaves Running() false.
    explicit TestBackend(std::filesystem::path stateFile, Kind kind = Kind::Game);
    // Serves wss:// with a PEM certificate and key instead of ws://.
    TestBackend(std::filesystem::path stateFile, std::filesystem::path tlsCert, std::filesystem::path tlsKey);
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    bool Running() const { return pid_ > 0; }
    int Port() const { return port_; }
    // "ws://127.0.0.1:<port>/socket.io/" ("wss://localhost:..." with TLS).
    std::string Url() const;

    // Sends a command ({"cmd": ...}) and returns the server's answer; a
    // missing or failed answer within `timeout` seconds fails the test and
    // gives null.
    nlohmann::json Command(nlohmann::json command, double timeout = 60.0);
    // The server's state ({"accounts", "received", "sessions"}).
    nlohmann::json State() { return Command({{"cmd", "state"}}); }

    // Ends the process at once (SIGKILL), as a crash would.
    void Kill();
    // Starts it again (on the same port once it had one).
    void Start();

  private:
    bool ReadLine(std::string& line, double timeout);

    std::filesystem::path stateFile_;
    Kind kind_ = Kind::Game;
    std::filesystem::path tlsCert_;
    std::filesystem::path tlsKey_;
    pid_t pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    int port_ = 0;
    int nextId_ = 0;
    std::string buffer_;
};

}  // namespace testing_support
