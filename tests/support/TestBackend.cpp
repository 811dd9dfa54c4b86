/*
 * Runs a Python server as a child process and talks to it in lines of JSON over two pipes, its
 * stdin and stdout. Starting waits for a line that announces the port; after that each command
 * carries an id and waits for the reply with the same id. Failures are reported as test failures,
 * and commands then return null. The destructor ends the server and reaps the process.
 */
#include "support/TestBackend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace testing_support {

namespace {

std::string Python() {
    if (const char* p = std::getenv("MS_BACKEND_PYTHON"); p && *p) return p;
    // The Debian interpreter has the Debian Socket.IO packages; a user's
    // interpreter earlier on PATH may not.
    if (access("/usr/bin/python3", X_OK) == 0) return "/usr/bin/python3";
    // A bare name works because execvp searches PATH.
    return "python3";
}

std::string Script(TestBackend::Kind kind) {
    const char* src = std::getenv("MS_SOURCE_DIR");
    const char* name = kind == TestBackend::Kind::Hostile ? "hostile.py" : "server.py";
    return (std::filesystem::path(src && *src ? src : ".") / "tests" / "backend" / name).string();
}

// A steady clock, so deadlines do not shift when the system time is changed.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TestBackend::TestBackend(std::filesystem::path stateFile, Kind kind)
    : stateFile_(std::move(stateFile)), kind_(kind) {
    Start();
}

TestBackend::TestBackend(std::filesystem::path stateFile, std::filesystem::path tlsCert,
                         std::filesystem::path tlsKey)
    : stateFile_(std::move(stateFile)), tlsCert_(std::move(tlsCert)), tlsKey_(std::move(tlsKey)) {
    Start();
}

TestBackend::~TestBackend() {
    if (!Running()) return;
    // Closing stdin asks it to stop; a stuck server is killed.
    close(toServer_);
    // Marks the pipe as closed, so that Kill does not close the same descriptor again.
    toServer_ = -1;
    double until = Now() + 10.0;
    while (Now() < until) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        // With no descriptors this is just a 20 ms sleep between checks.
        poll(nullptr, 0, 20);
    }
    if (pid_ > 0) Kill();
    if (fromServer_ >= 0) close(fromServer_);
}

std::string TestBackend::Url() const {
    if (!tlsCert_.empty()) return "wss://localhost:" + std::to_string(port_) + "/socket.io/";
    return "ws://127.0.0.1:" + std::to_string(port_) + "/socket.io/";
}

void TestBackend::Start() {
    if (Running()) return;
    // A write to a server that just died must fail, not end the test run.
    signal(SIGPIPE, SIG_IGN);
    // Close-on-exec keeps the child from inheriting the parent's ends. If it held the write end of
    // its own stdin, it would never see that pipe close. The copies made by dup2 do survive the
    // exec.
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "test backend: no pipes";
        return;
    }
    // The port learned from an earlier start is passed again, so a restarted server is asked for
    // the same one and Url stays the same.
    std::vector<std::string> args = {Python(),  Script(kind_),      "--port", std::to_string(port_),
                                     "--state", stateFile_.string()};
    if (!tlsCert_.empty())
        args.insert(args.end(), {"--tls-cert", tlsCert_.string(), "--tls-key", tlsKey_.string()});
    // These pointers refer into args, which must not change until the exec.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execvp(argv[0], argv.data());
        // Reached only when the exec fails. _exit skips the exit handlers and buffers copied from
        // the test program.
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    if (pid < 0) {
        close(in[1]);
        close(out[0]);
        ADD_FAILURE() << "test backend: fork failed";
        return;
    }
    pid_ = pid;
    toServer_ = in[1];
    fromServer_ = out[0];
    // Drops leftovers from an earlier server, which would otherwise be read as the greeting.
    buffer_.clear();
    std::string line;
    // A slow shared machine may take a while to start Python and aiohttp.
    if (!ReadLine(line, 60.0)) {
        ADD_FAILURE() << "test backend did not start (" << args[0] << " " << args[1] << ")";
        Kill();
        return;
    }
    auto hello = nlohmann::json::parse(line, nullptr, false);
    if (!hello.is_object() || hello.value("event", "") != "listening") {
        ADD_FAILURE() << "test backend said: " << line;
        Kill();
        return;
    }
    port_ = hello.value("port", 0);
}

void TestBackend::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    if (toServer_ >= 0) close(toServer_);
    if (fromServer_ >= 0) close(fromServer_);
    toServer_ = fromServer_ = -1;
}

bool TestBackend::ReadLine(std::string& line, double timeout) {
    double until = Now() + timeout;
    for (;;) {
        // Buffered lines come first, even when the time is up. One read may bring several lines;
        // the remainder stays for the next call.
        if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return true;
        }
        double left = until - Now();
        if (left <= 0 || fromServer_ < 0) return false;
        pollfd p{fromServer_, POLLIN, 0};
        // The extra millisecond rounds up: with 0.4 ms left the cast gives 0, and the loop would
        // spin without waiting.
        int ready = poll(&p, 1, static_cast<int>(left * 1000) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char chunk[65536];
        ssize_t n = read(fromServer_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

nlohmann::json TestBackend::Command(nlohmann::json command, double timeout) {
    if (!Running()) {
        ADD_FAILURE() << "test backend is not running";
        return nullptr;
    }
    int id = ++nextId_;
    command["id"] = id;
    // dump escapes line breaks inside strings, so one command is exactly one line.
    std::string text = command.dump() + "\n";
    for (std::size_t done = 0; done < text.size();) {
        // A pipe may accept only part of the text, so the loop continues from where the last write
        // stopped.
        ssize_t n = write(toServer_, text.data() + done, text.size() - done);
        if (n <= 0) {
            ADD_FAILURE() << "test backend: cannot write a command";
            return nullptr;
        }
        done += static_cast<std::size_t>(n);
    }
    double until = Now() + timeout;
    std::string line;
    // All lines share one deadline, so unrelated output cannot extend the wait.
    while (ReadLine(line, until - Now())) {
        auto reply = nlohmann::json::parse(line, nullptr, false);
        // Skips lines that are not JSON objects, and late answers to earlier commands that timed
        // out: their ids are lower.
        if (!reply.is_object() || reply.value("id", -1) != id) continue;
        if (!reply.value("ok", false)) {
            ADD_FAILURE() << "test backend refused " << command.dump() << ": " << line;
            return nullptr;
        }
        return reply;
    }
    ADD_FAILURE() << "test backend did not answer " << command.dump();
    return nullptr;
}

}  // namespace testing_support
