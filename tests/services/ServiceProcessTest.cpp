// The service executables as the README and CI start them: --port 0, the chosen port read from
// the start-up line, stopped with SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>

#include "ServiceFixture.h"

namespace {

struct Child {
    pid_t pid = -1;
    int port = 0;
    FILE* out = nullptr;
};

Child Spawn(const char* exe, const std::string& db, const std::vector<std::string>& extra = {}) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    Child c;
    c.pid = fork();
    if (c.pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<std::string> args = {exe, "--port", "0", "--db", db};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe, argv.data());
        _exit(127);
    }
    close(fds[1]);
    c.out = fdopen(fds[0], "r");
    char line[512];
    if (fgets(line, sizeof line, c.out)) {
        std::smatch m;
        std::string s = line;
        if (std::regex_search(s, m, std::regex("listening on 127\\.0\\.0\\.1:(\\d+)")))
            c.port = std::stoi(m[1]);
    }
    return c;
}

int Stop(Child& c) {
    kill(c.pid, SIGTERM);
    int status = 0;
    waitpid(c.pid, &status, 0);
    fclose(c.out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ServiceProcess, BothServicesStartOnLoopbackAnswerAndStopCleanly) {
    for (const char* exe : {RANKING_SERVICE_EXE, BACKEND_SERVICE_EXE}) {
        Child c = Spawn(exe, testsvc::FreshDbPath("process"));
        ASSERT_GT(c.port, 0) << exe;
        plat::HttpRequest r;
        r.url = "http://127.0.0.1:" + std::to_string(c.port) + "/v1/r/fetch";
        r.body = "junk";
        // Without it the idle kept-alive connection holds the service's stop for a second.
        r.headers.emplace_back("Connection", "close");
        long status = 0;
        plat::HttpClient::Instance().Send(r, [&](const plat::HttpResponse& resp) { status = resp.status; });
        EXPECT_TRUE(testsvc::Drain());
        EXPECT_TRUE(status == 401 || status == 404) << exe << " answered " << status;
        char line[512];
        ASSERT_TRUE(fgets(line, sizeof line, c.out));
        EXPECT_NE(std::string(line).find("POST /v1/r/fetch"), std::string::npos)
            << "one log line per request";
        EXPECT_EQ(std::string(line).find("junk"), std::string::npos) << "bodies stay out of the log";
        EXPECT_EQ(Stop(c), 0) << exe;
    }
}

TEST(ServiceProcess, BadCommandLineIsRefused) {
    for (const char* exe : {RANKING_SERVICE_EXE, BACKEND_SERVICE_EXE}) {
        std::string cmd = std::string(exe) + " --port 70000 --db /tmp/x.db >/dev/null 2>&1";
        EXPECT_NE(std::system(cmd.c_str()), 0) << exe;
    }
}

}  // namespace
