/*
 * Exercises file lookup, reading, writing, renaming and removal against real files in a temporary
 * folder. The fixture makes that folder the resource root and puts the writable path inside it, so
 * the tests share no files with one another. Tests prepare files with plain standard-library
 * helpers rather than the class under test, then compare results, bytes on disk and captured log
 * lines. Failures are provoked either by real conditions, such as a pipe or a size limit, or
 * through the fault hook.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Bytes;
using engine::FileOperation;
using engine::FileUtils;

void put(const std::string& path, const std::string& text) {
    // Creates missing parent folders first, because an ofstream creates the file but not the
    // folders above it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty braces make the end-of-stream iterator. A missing file reads as "", so a check for
    // absence needs exists() instead.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FileUtilsTest : public ::testing::Test {
protected:
    FileUtilsTest() {
        // m_root is declared before m_files, so the folder exists by now and is removed after
        // m_files is destroyed.
        m_files.setResourceRoot(m_root.path());
        m_files.setWritablePath(m_root.path() + "writable");
    }

    testsupport::TempFolder m_root;
    FileUtils m_files;
};

TEST_F(FileUtilsTest, SearchPathsStartAtTheRootAndResolveRelativeEntriesAgainstIt) {
    // Before any search path is set, the list holds the resource root alone.
    EXPECT_EQ(m_files.getSearchPaths(), std::vector<std::string>{m_root.path()});
    const std::string root = m_files.getSearchPaths()[0];
    // Covers a full path without its separator, one with it, the root itself and a relative name.
    // The order is kept, and an entry lacking the final "/" gains one.
    m_files.setSearchPaths({root + "hd", root + "sd/", root, "instant"});
    EXPECT_EQ(m_files.getSearchPaths(),
              (std::vector<std::string>{root + "hd/", root + "sd/", root, root + "instant/"}));
}

TEST_F(FileUtilsTest, RelativeNamesResolveToTheFirstEntryHoldingTheFile) {
    const std::string root = m_root.path();
    put(root + "hd/a.png", "hd");
    put(root + "sd/a.png", "sd");
    put(root + "sd/b.png", "sd");
    put(root + "instant/c.png", "instant");
    put(root + "sd/folder/d.png", "x");
    // A folder that bears a file's name must not be found as a file, hence the empty result
    // expected for "dir.png".
    std::filesystem::create_directories(root + "hd/dir.png");
    m_files.setSearchPaths({"hd/", "sd/", root, "instant/"});

    struct Case {
        std::string name;
        std::string expected;
    };
    // "a.png" is in both hd and sd, and hd wins by coming first. A name not found gives an empty
    // string, but a full path comes back unchanged even though nothing was created there.
    const Case cases[] = {
        {"a.png", root + "hd/a.png"},
        {"b.png", root + "sd/b.png"},
        {"c.png", root + "instant/c.png"},
        {"folder/d.png", root + "sd/folder/d.png"},
        {"dir.png", ""},
        {"missing.png", ""},
        {"", ""},
        {"/elsewhere/e.png", "/elsewhere/e.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_files.fullPathForFilename(c.name), c.expected) << c.name;
    }
}

TEST_F(FileUtilsTest, ExistsAndSizeAcceptRelativeAndFullPaths) {
    put(m_root.path() + "sd/a.txt", "12345");
    m_files.setSearchPaths({"sd/"});
    EXPECT_TRUE(m_files.isFileExist("a.txt"));
    EXPECT_TRUE(m_files.isFileExist(m_root.path() + "sd/a.txt"));
    // A folder is not a file, whether it is named relative to the root or by its full path.
    EXPECT_FALSE(m_files.isFileExist("sd"));
    EXPECT_FALSE(m_files.isFileExist(m_root.path() + "sd"));
    EXPECT_FALSE(m_files.isFileExist(m_root.path() + "none.txt"));
    EXPECT_EQ(m_files.getFileSize("a.txt"), 5);
    // A missing file reports -1, which keeps it apart from an empty file of size 0.
    EXPECT_EQ(m_files.getFileSize("none.txt"), -1);
}

TEST_F(FileUtilsTest, WritablePathEndsWithASeparatorAndExists) {
    const std::string writable = m_files.getWritablePath();
    EXPECT_EQ(writable, m_root.path() + "writable/");
    // Nothing in the fixture creates this folder directly, so setting or asking for the writable
    // path has to do it.
    EXPECT_TRUE(m_files.isDirectoryExist(writable));
}

TEST(FileUtilsDefault, WritablePathHonoursXdgDataHomeThenHome) {
    // The first two rows differ by a trailing "/" and must give the same path. An empty
    // XDG_DATA_HOME is treated like an unset one, and with HOME missing too the path falls back to
    // /tmp.
    const struct {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::string expected;
    } cases[] = {
        {"/data", "/home/player", "/data/kzgame/"},
        {"/data/", "/home/player", "/data/kzgame/"},
        {"", "/home/player", "/home/player/.local/share/kzgame/"},
        {std::nullopt, "/home/player", "/home/player/.local/share/kzgame/"},
        {std::nullopt, std::nullopt, "/tmp/kzgame/"},
    };
    for (const auto& c : cases) {
        const testsupport::ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const testsupport::ScopedVariable home("HOME", c.home);
        EXPECT_EQ(FileUtils::defaultWritablePath(), c.expected) << c.dataHome.value_or("(unset)");
    }
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsBytesAndText) {
    // The length is passed explicitly because the text holds a zero byte; without it the string
    // would stop after "a".
    const std::string binary("a\0b\xff", 4);
    put(m_root.path() + "bin", binary);
    put(m_root.path() + "empty", "");

    const auto bytes = m_files.getDataFromFile("bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (Bytes{'a', 0, 'b', 0xff}));
    EXPECT_EQ(m_files.getStringFromFile(m_root.path() + "bin"), binary);

    const auto empty = m_files.getDataFromFile("empty");
    // An empty file is a successful read of no bytes, so the optional has to be set while its
    // content is empty.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST_F(FileUtilsTest, ReadingAMissingFileOrAFolderFailsWithALog) {
    testsupport::LogCapture log;
    EXPECT_FALSE(m_files.getDataFromFile("missing.bin"));
    EXPECT_FALSE(m_files.getStringFromFile(m_root.path() + "writable"));
    EXPECT_TRUE(log.contains("missing.bin"));
    EXPECT_TRUE(log.contains("writable"));
}

// Only regular files are read, and only up to the bound: anything else is refused at once,
// neither waited on (a named pipe without a writer) nor read without end (a device).
TEST_F(FileUtilsTest, ReadsOnlyRegularFilesWithinTheBound) {
    // Each case puts one kind of object at the path and names the reason expected in the log.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* why;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path); }, "not a regular file"},
        {"a link to an endless device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }, "not a regular file"},
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "not a regular file"},
        {"a sparse 20 GB file",
         [](const std::string& path) {
             // resize_file needs an existing file, so one byte is written first. Growing it to 20
             // << 30 = 21474836480 bytes leaves a hole that takes up almost no disk space, and the
             // wide type keeps the shift from overflowing.
             put(path, "x");
             std::filesystem::resize_file(path, std::uintmax_t{20} << 30);
         },
         "larger than"},
        {"a file one byte over the bound", [](const std::string& path) { put(path, std::string(101, 'x')); },
         "larger than 100 bytes"},
    };
    for (const Case& c : cases) {
        const std::string path = m_root.path() + "copy";
        // Clears what the previous case left under the same name. For a symbolic link this removes
        // the link, not what it points to.
        std::filesystem::remove_all(path);
        c.make(path);
        testsupport::LogCapture log;
        EXPECT_FALSE(m_files.getDataFromFile(path, 100)) << c.name;
        // The log must hold the path, a colon and the reason together, so a refusal for another
        // reason does not pass.
        EXPECT_TRUE(log.contains(path + ": " + c.why)) << c.name << ": " << testing::PrintToString(log.lines());
    }
    // The bound is inclusive: 100 bytes are read with a bound of 100, while the 101 bytes of the
    // last case were refused.
    put(m_root.path() + "copy", std::string(100, 'x'));
    EXPECT_EQ(m_files.getStringFromFile(m_root.path() + "copy", 100), std::string(100, 'x'));
    std::filesystem::remove(m_root.path() + "copy");
    // The link points to nothing, yet its name is taken. isPathTaken therefore has to look at the
    // link itself rather than follow it.
    std::filesystem::create_symlink(m_root.path() + "missing", m_root.path() + "copy");
    EXPECT_TRUE(m_files.isPathTaken(m_root.path() + "copy"));
    EXPECT_FALSE(m_files.isPathTaken(m_root.path() + "missing"));
}

// What a stale staging name holds is never written through: a named pipe would wait for a
// reader, a link would lead the bytes elsewhere.
TEST_F(FileUtilsTest, AStaleStagingFileOfAnyKindIsReplaced) {
    const std::string path = m_files.getWritablePath() + "save.sav";
    const std::string elsewhere = m_root.path() + "elsewhere";
    put(elsewhere, "keep");
    // The lambdas run in turn against the same target, so from the second round on the write also
    // replaces an existing save.
    for (const std::function<void()>& stale : std::vector<std::function<void()>>{
             [&] { ASSERT_EQ(::mkfifo((path + ".part").c_str(), 0600), 0); },
             [&] { std::filesystem::create_symlink(elsewhere, path + ".part"); },
             [&] { put(path + ".part", "half a save"); },
         }) {
        stale();
        ASSERT_TRUE(m_files.writeStringToFile("new", path));
        EXPECT_EQ(contents(path), "new");
        // Would differ if the write had followed the stale link.
        EXPECT_EQ(contents(elsewhere), "keep");
        EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    }
}

// Past the process's file-size limit a write fails as a full disk would, instead of the signal
// killing the program, and the file keeps its previous bytes.
TEST_F(FileUtilsTest, AWritePastTheFileSizeLimitFails) {
    const std::string path = m_files.getWritablePath() + "save.sav";
    put(path, "old");
    testsupport::LogCapture log;
    // Starts as true so that the check below can pass only if the write really reported failure.
    bool written = true;
    {
        // The limit lives in its own block so that the checks, and any output they cause, run
        // after it is gone. 10000 bytes go past the 4096 allowed, so the write cannot complete.
        const testsupport::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.isSet());
        written = m_files.writeStringToFile(std::string(10000, 'x'), path);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(contents(path), "old");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_TRUE(log.contains("File too large")) << testing::PrintToString(log.lines());
}

TEST_F(FileUtilsTest, WriteReplacesTheWholeFile) {
    const std::string path = m_files.getWritablePath() + "save.sav";
    ASSERT_TRUE(m_files.writeStringToFile("a longer first version", path));
    // The second version is shorter, 2 bytes after 22, so any tail of the first left in place
    // would show in the contents.
    ASSERT_TRUE(m_files.writeDataToFile(Bytes{'v', '2'}, path));
    EXPECT_EQ(contents(path), "v2");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(FileUtilsTest, FailedWritesLeaveTheTargetAsItWas) {
    const std::string path = m_files.getWritablePath() + "save.sav";
    put(path, "old");
    // Returning true makes the operation fail. The hook is given the final path, not the ".part"
    // name, so it compares with the path itself.
    m_files.setFaultHook([&](FileOperation operation, const std::string& target) {
        return operation == FileOperation::Write && target == path;
    });
    testsupport::LogCapture log;
    EXPECT_FALSE(m_files.writeStringToFile("new", path));
    EXPECT_EQ(contents(path), "old");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_TRUE(log.contains(path));

    // An empty hook lets operations through again, so the failures below come from the paths:
    // parent folders are not created for a write, and an empty path is refused.
    m_files.setFaultHook({});
    EXPECT_FALSE(m_files.writeStringToFile("x", m_root.path() + "no/such/folder/f"));
    EXPECT_FALSE(m_files.writeStringToFile("x", ""));
}

TEST_F(FileUtilsTest, RenameReplacesTheTarget) {
    const std::string from = m_root.path() + "new.sav";
    const std::string to = m_root.path() + "cur.sav";
    put(from, "new");
    put(to, "current");
    ASSERT_TRUE(m_files.renameFile(from, to));
    EXPECT_EQ(contents(to), "new");
    EXPECT_FALSE(m_files.isFileExist(from));

    testsupport::LogCapture log;
    // The source is gone after the first rename, so the second fails, and it must leave the
    // earlier result in place.
    EXPECT_FALSE(m_files.renameFile(from, to));
    EXPECT_EQ(contents(to), "new");
    EXPECT_TRUE(log.contains(from));
}

TEST_F(FileUtilsTest, FaultHookSeesEachOperationAndCanFailIt) {
    const std::string a = m_root.path() + "a";
    const std::string b = m_root.path() + "b";
    put(a, "a");
    std::vector<std::pair<FileOperation, std::string>> seen;
    m_files.setFaultHook([&](FileOperation operation, const std::string& target) {
        // Notes the call before vetoing it, so the list shows the order of the attempts although
        // none took effect.
        seen.emplace_back(operation, target);
        return true;
    });
    testsupport::LogCapture log;
    EXPECT_FALSE(m_files.writeStringToFile("b", b));
    EXPECT_FALSE(m_files.renameFile(a, b));
    EXPECT_FALSE(m_files.removeFile(a));
    // A rename is reported under its destination, b, not under its source, a.
    EXPECT_EQ(seen, (std::vector<std::pair<FileOperation, std::string>>{
                        {FileOperation::Write, b}, {FileOperation::Rename, b}, {FileOperation::Remove, a}}));
    EXPECT_EQ(contents(a), "a");
    EXPECT_FALSE(std::filesystem::exists(b));
}

TEST_F(FileUtilsTest, RemoveAndCreateFolderReportFailure) {
    const std::string file = m_root.path() + "f";
    put(file, "x");
    EXPECT_TRUE(m_files.removeFile(file));
    EXPECT_FALSE(m_files.isFileExist(file));

    testsupport::LogCapture log;
    // Removing a file that is not there is a failure, whereas creating a folder that already
    // exists, with or without the final "/", is a success.
    EXPECT_FALSE(m_files.removeFile(file));
    EXPECT_TRUE(m_files.createDirectory(m_root.path() + "x/y/z"));
    EXPECT_TRUE(m_files.createDirectory(m_root.path() + "x/y/z/"));
    EXPECT_TRUE(m_files.isDirectoryExist(m_root.path() + "x/y/z"));
    put(file, "x");
    // The name now belongs to a file, so it can become neither a folder nor the parent of one.
    EXPECT_FALSE(m_files.createDirectory(file));
    EXPECT_FALSE(m_files.createDirectory(file + "/sub"));
    // One line for each of the three failures: the second removal and the two folders blocked by
    // the file. The successful calls must log nothing.
    EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
