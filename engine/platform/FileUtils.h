#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

enum class FileOperation { Write, Rename, Remove, SyncFolder };

// File access for the whole engine: asset names are looked up along an ordered list of search
// paths, and game data lives in the writable folder. Every operation reports failure to its caller
// (false, nullopt, empty) after logging why. Safe to call from any thread.
class FileUtils {
public:
    // What a whole-file read takes unless its caller sets a bound of its own: more than any asset.
    static constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

    // Called before every write, rename, remove and folder sync with the target path; returning
    // true makes the operation fail as a real I/O error would (a folder sync as on a file system
    // that does not support it). Lets tests walk through every failure point.
    using FaultHook = std::function<bool(FileOperation operation, const std::string& path)>;

    static FileUtils& getInstance();

    FileUtils();

    // The resource root (stored with a trailing "/"); resets the search paths to just the root.
    void setResourceRoot(const std::string& root);
    std::string getResourceRoot() const;

    // Entry 0 is where lookups start. Relative entries are taken relative to the resource root;
    // every entry is stored with a trailing "/". An empty list leaves only the root.
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // A full path is returned as it is; a relative name becomes the first search-path entry that
    // holds a regular file of that name, or the empty string.
    std::string fullPathForFilename(const std::string& name) const;

    // $XDG_DATA_HOME/kzgame/, else ~/.local/share/kzgame/: where a fresh instance writes, and the
    // one definition of the game's data folder on a desktop.
    static std::string defaultWritablePath();

    // Always ends with "/"; the folder is created when it does not exist yet.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    bool isFileExist(const std::string& name) const;
    // Whether anything at all is at a full path: a file, a folder, a link (even a broken one).
    bool isPathTaken(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // -1 when the file does not exist.
    long long getFileSize(const std::string& name) const;

    // Only a regular file is read (a folder, a device, a named pipe or a link to one is refused
    // without waiting), and only when it holds at most maxBytes.
    std::optional<Bytes> getDataFromFile(const std::string& name, std::size_t maxBytes = kMaxReadBytes) const;
    std::optional<std::string> getStringFromFile(const std::string& name, std::size_t maxBytes = kMaxReadBytes) const;

    // Replaces the whole file at a full path. The bytes go to a sibling file first and are renamed
    // over the target, so a failed write leaves the previous target intact. A write beyond the
    // process's file-size limit fails like any other (the signal it raises is ignored).
    bool writeDataToFile(const Bytes& data, const std::string& path) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;

    // Replaces the target when it exists.
    bool renameFile(const std::string& from, const std::string& to) const;
    bool removeFile(const std::string& path) const;
    // Flushes the entries of the folder holding the file at a full path, so that renames into
    // it survive a power cut. False (after a log line) where the file system cannot.
    bool syncFolderOf(const std::string& path) const;
    // Creates missing parents too; an existing folder is success.
    bool createDirectory(const std::string& path) const;

    void setFaultHook(FaultHook hook);

private:
    bool faultInjected(FileOperation operation, const std::string& path) const;
    std::optional<Bytes> readRegularFile(const std::string& path, std::size_t maxBytes) const;
    bool writeBytes(const void* data, std::size_t size, const std::string& path) const;
    std::string resolve(const std::string& name) const;

    mutable std::mutex m_mutex;
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    FaultHook m_faultHook;
};

}  // namespace engine
