#include "platform/store/FileIO.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>

namespace plat {
namespace {
void SetError(std::string* error, const std::string& what, const std::filesystem::path& p) {
    if (error) *error = what + " " + p.string() + ": " + std::strerror(errno);
}

bool WriteFully(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::optional<std::string> FileIO::ReadAll(const std::filesystem::path& path, std::string* error) {
    return ReadAll(path, std::numeric_limits<size_t>::max(), error);
}

std::optional<std::string> FileIO::ReadAll(const std::filesystem::path& path, size_t maxBytes,
                                           std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open", path);
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, "cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        if (static_cast<size_t>(n) > maxBytes - out.size()) {
            if (error) *error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return std::nullopt;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

std::optional<std::filesystem::path> FileIO::KeepAside(const std::filesystem::path& path, bool move,
                                                       std::string* error) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::filesystem::path aside = path;
    aside += std::string(".broken-") + stamp;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = path;
        aside += std::string(".broken-") + stamp + "-" + std::to_string(n);
    }
    if (move)
        std::filesystem::rename(path, aside, ec);
    else
        std::filesystem::copy_file(path, aside, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    return aside;
}

std::filesystem::path FileIO::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

namespace {
// Whether name is a temporary file of a write of the file whose plain temporary name is plain:
// the plain one, or "<plain>.<process>.<n>" of a process that is gone (one still running may be
// writing it, and this process's own are its writes in flight).
bool IsStaleTemp(const std::string& name, const std::string& plain) {
    if (name == plain) return true;
    if (!name.starts_with(plain + ".")) return false;
    const std::string rest = name.substr(plain.size() + 1);
    const size_t dot = rest.find('.');
    char* end = nullptr;
    const long pid = std::strtol(rest.c_str(), &end, 10);
    if (dot == std::string::npos || end != rest.c_str() + dot || pid <= 0) return false;
    if (pid == ::getpid()) return false;
    // A process that answers (or that we may not signal) is still there.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
}  // namespace

int FileIO::RemoveStaleTemps(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string plain = TempPathFor(path).filename().string();
    fs::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    int removed = 0;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (!IsStaleTemp(it->path().filename().string(), plain)) continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

int FileIO::RemoveStaleTempsIn(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // "<file>.tmp" or "<file>.tmp.<process>.<n>": the last ".tmp" ends the plain name.
        const size_t at = name.rfind(".tmp");
        if (at == std::string::npos || at == 0 || !it->is_regular_file(ec)) continue;
        if (!IsStaleTemp(name, name.substr(0, at + 4))) continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

bool FileIO::WriteAtomically(const std::filesystem::path& path, std::string_view data, std::string* error) {
    // Each write has a temporary file of its own, so two processes (or threads) saving the same
    // file never rename each other's half-written file; the last rename wins whole.
    static std::atomic<unsigned> writes{0};
    std::filesystem::path tmp = TempPathFor(path);
    tmp += "." + std::to_string(::getpid()) + "." + std::to_string(writes.fetch_add(1));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create", tmp);
        return false;
    }
    if (!WriteFully(fd, data)) {
        SetError(error, "cannot write", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::fsync(fd) != 0) {
        SetError(error, "cannot sync", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        SetError(error, "cannot close", tmp);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        SetError(error, "cannot rename onto", path);
        ::unlink(tmp.c_str());
        return false;
    }
    // A temporary file a crash left behind under the plain name goes too.
    ::unlink(TempPathFor(path).c_str());
    // The rename is durable only once the folder entry is on disk.
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace plat
