/*
 * Finds, reads and replaces files through POSIX calls. A read turns a name into a path with
 * fullPathForFilename and then goes through readRegularFile, which enforces the size bound; a
 * write goes through writeBytes, which fills a sibling file and renames it over the target.
 * m_mutex guards the stored paths and the fault hook, and is not held during file system work. For
 * a replacement to survive a power cut, syncFolderOf has to follow the write or rename.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

bool isFullPath(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// Lets callers append a name directly: "assets" becomes "assets/", "assets/" stays as it is, and
// an empty path becomes "/".
std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// Uses the error_code form, so a working directory that cannot be determined gives "./" instead of
// an exception.
std::string currentDirectory() {
    std::error_code error;
    const auto cwd = std::filesystem::current_path(error);
    return error ? std::string("./") : withTrailingSlash(cwd.string());
}

bool isRegularFile(const std::string& path) {
    // stat follows links, so a link to a regular file counts as one.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void logFailure(const std::string& what, const std::string& path, int error) {
    log("FileUtils: " + what + " " + path + ": " + std::strerror(error));
}

void logRefusal(const std::string& path, const std::string& why) { log("FileUtils: cannot read " + path + ": " + why); }

}  // namespace

std::string FileUtils::defaultWritablePath() {
    // An empty variable counts as unset. With XDG_DATA_HOME set to "/data" the result is
    // "/data/kzgame/".
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return withTrailingSlash(dataHome) + "kzgame/";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return withTrailingSlash(home) + ".local/share/kzgame/";
    }
    return "/tmp/kzgame/";
}

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

// m_searchPaths and its single entry are built from m_resourceRoot, so m_resourceRoot must stay
// declared before it.
FileUtils::FileUtils()
    : m_resourceRoot(currentDirectory()), m_searchPaths{m_resourceRoot}, m_writablePath(defaultWritablePath()) {
    // Past the file-size limit a write would kill the program; ignored, the write fails instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

void FileUtils::setResourceRoot(const std::string& root) {
    std::lock_guard lock(m_mutex);
    m_resourceRoot = withTrailingSlash(root);
    m_searchPaths = {m_resourceRoot};
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard lock(m_mutex);
    return m_resourceRoot;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard lock(m_mutex);
    m_searchPaths.clear();
    for (const auto& path : paths) {
        // With the root "/game/", "img" is stored as "/game/img/", "/mods" as "/mods/", and an
        // empty entry as the root itself.
        m_searchPaths.push_back(withTrailingSlash(isFullPath(path) ? path : m_resourceRoot + path));
    }
    if (m_searchPaths.empty()) {
        m_searchPaths.push_back(m_resourceRoot);
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    if (isFullPath(name)) {
        return name;
    }
    // getSearchPaths returns a copy, so the files are probed without the lock and another thread
    // may change the list meanwhile.
    for (const auto& path : getSearchPaths()) {
        std::string candidate = path + name;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

void FileUtils::setWritablePath(const std::string& path) {
    std::string folder = withTrailingSlash(path);
    // The result is not checked: the path is stored even if the folder could not be made, and
    // getWritablePath tries again.
    createDirectory(folder);
    std::lock_guard lock(m_mutex);
    m_writablePath = std::move(folder);
}

std::string FileUtils::getWritablePath() const {
    std::string folder;
    {
        std::lock_guard lock(m_mutex);
        folder = m_writablePath;
    }
    // Looked at on every call, so a folder deleted while the program runs is made again. The path
    // is returned even when that fails.
    if (!isDirectoryExist(folder)) {
        createDirectory(folder);
    }
    return folder;
}

bool FileUtils::isFileExist(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    // Tested here as well, because the lookup returns a full path without checking that anything
    // is there.
    return !path.empty() && isRegularFile(path);
}

bool FileUtils::isPathTaken(const std::string& path) const {
    struct stat info {};
    // lstat examines a link itself; stat would follow a broken link and report nothing there.
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

long long FileUtils::getFileSize(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    struct stat info {};
    // A folder or device gives -1 too, while an empty file gives 0.
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return -1;
    }
    return static_cast<long long>(info.st_size);
}

// Logs only names the lookup could not place. A missing full path gets through and is logged by
// readRegularFile.
std::string FileUtils::resolve(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        log("FileUtils: file not found: " + name);
    }
    return path;
}

std::optional<Bytes> FileUtils::getDataFromFile(const std::string& name, std::size_t maxBytes) const {
    const std::string path = resolve(name);
    if (path.empty()) {
        return std::nullopt;
    }
    return readRegularFile(path, maxBytes);
}

std::optional<Bytes> FileUtils::readRegularFile(const std::string& path, std::size_t maxBytes) const {
    // Checked before opening, since opening a named pipe waits for a writer, and again on what
    // was opened, in case the path changed in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        logFailure("cannot open", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        logRefusal(path, "not a regular file");
        return std::nullopt;
    }
    // O_NONBLOCK keeps the open from waiting if the path became a named pipe after the check, and
    // O_NOCTTY keeps a terminal from becoming the process's controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        logFailure("cannot open", path, errno);
        return std::nullopt;
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        logRefusal(path, S_ISREG(info.st_mode) ? tooLarge : "not a regular file");
        ::close(fd);
        return std::nullopt;
    }
    Bytes data;
    // The size was checked against maxBytes above, so this reserves no more than the bound.
    data.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[64 * 1024];
    // One byte past the bound is asked for, so a file that grew since its size was read is caught.
    while (data.size() <= maxBytes) {
        // With maxBytes 100 and 100 bytes held, 1 more is asked for: end of file leaves a valid
        // 100, while a byte received makes 101, which ends the loop and is refused below.
        const std::size_t wanted = std::min(sizeof chunk, maxBytes + 1 - data.size());
        const ssize_t got = ::read(fd, chunk, wanted);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            // A signal interrupted the call before any byte was read, so it is simply repeated.
            if (errno == EINTR) {
                continue;
            }
            logFailure("cannot read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        data.insert(data.end(), chunk, chunk + got);
    }
    ::close(fd);
    if (data.size() > maxBytes) {
        logRefusal(path, tooLarge);
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name, std::size_t maxBytes) const {
    auto data = getDataFromFile(name, maxBytes);
    if (!data) {
        return std::nullopt;
    }
    return std::string(data->begin(), data->end());
}

bool FileUtils::writeDataToFile(const Bytes& data, const std::string& path) const {
    return writeBytes(data.data(), data.size(), path);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeBytes(text.data(), text.size(), path);
}

// Writes the staging file, flushes it, closes it and renames it, in that order. The first failure
// clears ok, which skips the rename and deletes the staging file; the target is touched only by
// the rename.
bool FileUtils::writeBytes(const void* data, std::size_t size, const std::string& path) const {
    if (path.empty()) {
        log("FileUtils: cannot write a file without a name");
        return false;
    }
    if (faultInjected(FileOperation::Write, path)) {
        logFailure("cannot write", path, EIO);
        return false;
    }
    const std::string staging = path + ".part";
    // A fresh file, never what a stale staging name holds: opening a named pipe left there would
    // wait for a reader, and a link would lead the bytes elsewhere.
    ::unlink(staging.c_str());
    const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        logFailure("cannot create", staging, errno);
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < size) {
        // write may take less than it is given: after 4096 of 10000 bytes the next call starts at
        // offset 4096 and asks for 5904.
        const ssize_t put = ::write(fd, bytes + written, size - written);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A result of 0 sets no errno, so EIO is logged in its place; treating it as a failure
            // also keeps the loop from spinning without progress.
            logFailure("cannot write", staging, put < 0 ? errno : EIO);
            ok = false;
        } else {
            written += static_cast<std::size_t>(put);
        }
    }
    // Flushed before the rename, so that a power cut cannot leave the target's name on a file
    // whose bytes never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        logFailure("cannot flush", staging, errno);
        ok = false;
    }
    // close comes first in the condition so that it runs even after a failure and the descriptor
    // is not leaked; its own error is logged only if nothing failed before.
    if (::close(fd) != 0 && ok) {
        logFailure("cannot close", staging, errno);
        ok = false;
    }
    // The staging file is in the target's folder, so the rename replaces the target in one step
    // and readers see either the old file or the new one.
    if (ok && ::rename(staging.c_str(), path.c_str()) != 0) {
        logFailure("cannot replace", path, errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(staging.c_str());
    }
    return ok;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    // The hook is given the destination, not the source.
    if (faultInjected(FileOperation::Rename, to)) {
        logFailure("cannot rename " + from + " to", to, EIO);
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        logFailure("cannot rename " + from + " to", to, errno);
        return false;
    }
    return true;
}

bool FileUtils::syncFolderOf(const std::string& path) const {
    const auto slash = path.find_last_of('/');
    // "/a/b.txt" gives "/a", "/b.txt" gives "/", and "b.txt" gives ".".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (faultInjected(FileOperation::SyncFolder, folder)) {
        logFailure("cannot sync folder", folder, EINVAL);
        return false;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        logFailure("cannot open folder", folder, errno);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced) {
        // Logged before the close, which could change errno.
        logFailure("cannot sync folder", folder, errno);
    }
    ::close(fd);
    return synced;
}

bool FileUtils::removeFile(const std::string& path) const {
    if (faultInjected(FileOperation::Remove, path)) {
        logFailure("cannot remove", path, EIO);
        return false;
    }
    // A file that is already missing counts as a failure here.
    if (::unlink(path.c_str()) != 0) {
        logFailure("cannot remove", path, errno);
        return false;
    }
    return true;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) {
        log("FileUtils: cannot create a folder without a name");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories also returns false for a folder that already exists, so its result is
    // ignored and success means that the folder is there afterwards.
    if (error || !isDirectoryExist(path)) {
        log("FileUtils: cannot create folder " + path + ": " + (error ? error.message() : "not a folder"));
        return false;
    }
    return true;
}

void FileUtils::setFaultHook(FaultHook hook) {
    std::lock_guard lock(m_mutex);
    m_faultHook = std::move(hook);
}

bool FileUtils::faultInjected(FileOperation operation, const std::string& path) const {
    FaultHook hook;
    {
        std::lock_guard lock(m_mutex);
        hook = m_faultHook;
    }
    // Called on a copy, after the lock is released: m_mutex is not recursive, so a hook that used
    // a locking method of this object would otherwise deadlock. An empty hook injects nothing.
    return hook && hook(operation, path);
}

}  // namespace engine
