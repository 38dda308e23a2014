#pragma once
// The service executables as child processes, as the README and CI start them (--port 0, the
// chosen port read from the start-up line), and raw loopback sockets that talk to them the
// way a careless or hostile client would.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace testsvc {

struct Child {
    pid_t pid = -1;
    int port = 0;
    FILE* out = nullptr;
};

// Starts exe with args (stdout to a pipe, stderr to /dev/null) and reads lines until one
// matches "<name> listening on 127.0.0.1:PORT"; port stays 0 when the child ends first.
inline Child SpawnService(const std::string& exe, const std::vector<std::string>& args) {
    int fds[2];
    Child c;
    if (pipe(fds) != 0) return c;
    c.pid = fork();
    if (c.pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<std::string> all = {exe};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    c.out = fdopen(fds[0], "r");
    static const std::regex kListening("-service listening on 127\\.0\\.0\\.1:(\\d+)");
    char line[1024];
    while (fgets(line, sizeof line, c.out)) {
        std::smatch m;
        std::string s = line;
        if (std::regex_search(s, m, kListening)) {
            c.port = std::stoi(m[1]);
            break;
        }
    }
    return c;
}

// The next line the child prints ("" at its end).
inline std::string NextLine(Child& c) {
    char line[2048];
    return fgets(line, sizeof line, c.out) ? std::string(line) : std::string();
}

// Sends `sig` and waits; the exit code, or -1 when a signal ended the child.
inline int StopChild(Child& c, int sig = SIGTERM) {
    if (c.pid <= 0) return -1;
    kill(c.pid, sig);
    int status = 0;
    waitpid(c.pid, &status, 0);
    if (c.out) fclose(c.out);
    c.out = nullptr;
    c.pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Exit code of a whole command line run to its end, its output dropped.
inline int RunToEnd(const std::string& exe, const std::vector<std::string>& args,
                    std::string* out = nullptr) {
    std::string cmd = exe;
    for (const auto& a : args) cmd += " '" + a + "'";
    cmd += " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    std::string text;
    while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
    if (out) *out = text;
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int Connect(int port, bool nonBlocking = false) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (nonBlocking) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && !nonBlocking) {
        close(fd);
        return -1;
    }
    return fd;
}

inline bool SendText(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        ssize_t n = send(fd, s.data() + done, s.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads until the peer closes, `until` appears, or the time is up.
inline std::string ReadFor(int fd, int timeoutMs, const std::string& until = "\r\n\r\n") {
    std::string got;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buf[4096];
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
        if (!until.empty() && got.find(until) != std::string::npos) break;
    }
    return got;
}

// One request on a fresh connection; the answer's head (and what came with it).
inline std::string RawRequest(int port, const std::string& request, int timeoutMs = 3000) {
    int fd = Connect(port);
    if (fd < 0) return "";
    SendText(fd, request);
    std::string got = ReadFor(fd, timeoutMs);
    close(fd);
    return got;
}

// A loopback port from `from` upwards that nothing listens on now.
inline int FreePort(int from) {
    for (int port = from; port < from + 2000; ++port) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool free = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (free) return port;
    }
    return 0;
}

// A whole file's bytes ("" when it cannot be read).
inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testsvc
