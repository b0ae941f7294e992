/*
 * Saves a small record through kzSave and checks which copy of it loads again after its files have
 * been damaged, replaced, renamed or only partly written. The fixture's save() and load() reduce a
 * record to a generation number, so a test can tell which of qmt.sav, qmtnew.sav and
 * qmtprevious.sav answered. A copy on disk is JSON text followed by a four-byte tail, scrambled
 * together, and the helpers that plant or inspect text have to redo or undo those steps. Tests of
 * the image alone keep it in memory through the vector wrapper. The fault hook belongs to the
 * FileUtils singleton, so a test that sets it has to clear it again before it goes on to load.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/save/kzSaveRWMultiWrapper.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/save/kzSaveRWWrapperVector.h"
#include "kzlib/save/kzSerializer.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/IrregularFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Files = std::vector<std::string>;

// No test passes -1 to save(), so the default generation can stand for "nothing loaded". The
// scalar and the list together show whether a failed load leaves a record alone.
class Progress : public kzSerializable {
public:
    int generation = -1;
    std::vector<int> levels;
    Progress() {
        // The names given here are the JSON member names, and the tests compare saved text that
        // contains them.
        _AddField("generation", generation);
        _AddField("levels", levels);
    }
};

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// gtest builds a new fixture for each test, so no copies carry over between tests. The folder is
// declared before the wrapper and is therefore set up first and torn down last.
class kzSaveFiles : public ::testing::Test {
public:
    testsupport::WritableFolder folder;
    // "qmt" is the stem of the three file names. KZ_FILE_SCRAMBLED means the files do not hold
    // readable text, hence plain() and writeScrambled().
    kzSaveRWWrapperFilename wrapper{"qmt", KZ_FILE_SCRAMBLED};

    // The levels follow from the generation: save(2) stores {2, 3}. A test that compares both
    // members can tell a whole older copy from a mix of two.
    bool save(int generation) {
        Progress progress;
        progress.generation = generation;
        progress.levels = {generation, generation + 1};
        return kzSave::Save(wrapper, progress);
    }

    // The generation of the copy that loads, or -1 when none does.
    int load() {
        // A fresh record for each load, so a value left by an earlier load cannot pass for a
        // result.
        Progress progress;
        return kzSave::Load(wrapper, progress) ? progress.generation : -1;
    }

    // The same ScrambleKZ call serves both directions and works in place on the buffer. The result
    // still ends with the four tail bytes, so tests compare only the start of it.
    std::string plain(const std::string& name) {
        std::string text = folder.read(name);
        kzGenerics::ScrambleKZ(reinterpret_cast<uint8_t*>(text.data()), text.size());
        return text;
    }

    // Taken by value because scrambling overwrites the buffer. No tail is added, so the bytes
    // given must already end in one if the copy is meant to pass the check.
    void writeScrambled(const std::string& name, std::string plainBytes) {
        kzGenerics::ScrambleKZ(reinterpret_cast<uint8_t*>(plainBytes.data()), plainBytes.size());
        folder.write(name, plainBytes);
    }

    // A copy of any text with the tail that text deserves.
    void writeTailed(const std::string& name, const std::string& text) {
        // The tail is computed over the plain text and scrambled along with it. In the other order
        // the check would fail, and the tests would never reach the reading of the text.
        Bytes tail;
        kzSave::_ComputeIntegrityValue(bytesOf(text), tail);
        writeScrambled(name, text + std::string(tail.begin(), tail.end()));
    }

    // Flips one bit of the stored bytes and keeps the length, so the size gives nothing away. The
    // file must not be empty, since back() needs a last byte, and a second call would undo the
    // first.
    void damage(const std::string& name) {
        std::string bytes = folder.read(name);
        bytes.back() ^= 0x01;
        folder.write(name, bytes);
    }
};

// The exact bytes matter: with another computation, copies already on disk would no longer pass
// their check.
TEST(kzSaveImage, TailIsPinned) {
    // Five stale bytes go in and exactly four come out, which shows that the output is replaced
    // and not appended to.
    Bytes tail{9, 9, 9, 9, 9};
    kzSave::_ComputeIntegrityValue(bytesOf("123456789"), tail);
    EXPECT_EQ(tail, (Bytes{0xE2, 0xA8, 0xDB, 0xA0}));
    // Empty text has a tail of its own, and the vector still holds the previous one when it is
    // passed in.
    kzSave::_ComputeIntegrityValue({}, tail);
    EXPECT_EQ(tail, (Bytes{0xC4, 0x91, 0x2F, 0x6B}));
}

TEST(kzSaveImage, JsonTextFollowedByItsTail) {
    Bytes image;
    kzSaveRWWrapperVector vector(image);
    Progress progress;
    progress.generation = 4;
    ASSERT_TRUE(kzSave::Save(vector, progress));
    const std::string text = "{\"generation\":4,\"levels\":[]}\n";
    // The image is the text plus four bytes, with no header in front, so cutting four bytes off
    // the end gives the text back.
    ASSERT_EQ(image.size(), text.size() + 4);
    EXPECT_EQ(std::string(image.begin(), image.end() - 4), text);
    // _CheckIntegrity hands back the text without its tail through this argument.
    Bytes text0;
    EXPECT_TRUE(kzSave::_CheckIntegrity(image, &text0));
    EXPECT_EQ(text0, bytesOf(text));

    Progress read;
    EXPECT_TRUE(kzSave::Load(vector, read));
    EXPECT_EQ(read.generation, 4);
}

TEST(kzSaveImage, DamagedImagesFailTheCheck) {
    Bytes image;
    kzSaveRWWrapperVector vector(image);
    ASSERT_TRUE(kzSave::Save(vector, Progress()));
    const Bytes good = image;
    std::vector<Bytes> damaged;
    // The default record gives 30 bytes of text and 4 of tail, so this flips bytes 0, 7, 14, 21
    // and 28, one in each image.
    for (size_t i = 0; i < good.size(); i += 7) {
        Bytes flipped = good;
        flipped[i] ^= 0x20;
        damaged.push_back(flipped);
    }
    // Then come images that lost their last or first byte, and two that are shorter than the tail
    // itself, where there is no text to split off.
    damaged.push_back(Bytes(good.begin(), good.end() - 1));
    damaged.push_back(Bytes(good.begin() + 1, good.end()));
    damaged.push_back(Bytes{1, 2, 3});
    damaged.push_back(Bytes{});
    for (const Bytes& bad : damaged) {
        // The 7 here and the 42 below are marks: a failed check must leave the output vector
        // alone, and a failed load must leave the caller's record alone.
        Bytes text{7};
        EXPECT_FALSE(kzSave::_CheckIntegrity(bad, &text));
        EXPECT_EQ(text, Bytes{7});
        image = bad;
        Progress read;
        read.generation = 42;
        EXPECT_FALSE(kzSave::Load(vector, read));
        EXPECT_EQ(read.generation, 42);
    }
}

TEST_F(kzSaveFiles, NamesInTheWritableFolder) {
    ASSERT_TRUE(save(1));
    ASSERT_TRUE(save(2));
    // The second save moved the first copy to previous. No qmtnew.sav is left, because the last
    // rename turns it into the current copy.
    EXPECT_EQ(folder.files(), (Files{"qmt.sav", "qmtprevious.sav"}));
    kzSaveRWWrapperFilename unnamed(nullptr, KZ_FILE_SCRAMBLED);
    Progress progress;
    ASSERT_TRUE(kzSave::Save(unnamed, progress));
    EXPECT_TRUE(folder.exists("save.sav"));  // no application yet

    kztest::CallLog calls;
    kztest::TestGame game(calls);
    // The same null name now leads to another file, because a game exists by this point.
    kzSaveRWWrapperFilename named(nullptr, KZ_FILE_SCRAMBLED);
    ASSERT_TRUE(kzSave::Save(named, progress));
    EXPECT_TRUE(folder.exists("tst.sav"));  // the application's short game name
}

TEST_F(kzSaveFiles, FirstRunFindsNothingAndLeavesTheRecord) {
    Progress progress;
    // These values differ from the defaults, so a load that reset the record before failing would
    // show.
    progress.generation = 77;
    progress.levels = {1};
    EXPECT_FALSE(kzSave::Load(wrapper, progress));
    EXPECT_EQ(progress.generation, 77);
    EXPECT_EQ(progress.levels, std::vector<int>{1});
}

TEST_F(kzSaveFiles, ThreeSavesLeaveTheLastTwo) {
    for (int generation : {1, 2, 3}) {
        ASSERT_TRUE(save(generation));
    }
    EXPECT_EQ(folder.files(), (Files{"qmt.sav", "qmtprevious.sav"}));
    // Fifteen characters cover {"generation": and one digit, so the comparison stops right after
    // the number.
    EXPECT_EQ(plain("qmt.sav").substr(0, 15), "{\"generation\":3");
    EXPECT_EQ(plain("qmtprevious.sav").substr(0, 15), "{\"generation\":2");
    EXPECT_EQ(load(), 3);
}

TEST_F(kzSaveFiles, FallsBackThroughTheCopies) {
    // arrange runs after save(2) and save(3), so the current copy holds 3 and the previous one 2.
    // The expected number therefore names the copy that answered, and -1 means that none did.
    struct Case {
        const char* name;
        std::function<void(kzSaveFiles&)> arrange;
        int expected;
    };
    const Case cases[] = {
        {"damaged current loads previous", [](kzSaveFiles& t) { t.damage("qmt.sav"); }, 2},
        {"short current loads previous", [](kzSaveFiles& t) { t.writeScrambled("qmt.sav", "{}\n"); }, 2},
        {"empty current loads previous", [](kzSaveFiles& t) { t.folder.write("qmt.sav", ""); }, 2},
        {"damaged current and previous load nothing",
         [](kzSaveFiles& t) {
             t.damage("qmt.sav");
             t.damage("qmtprevious.sav");
         },
         -1},
        {"missing current loads new",
         [](kzSaveFiles& t) {
             // This is the state between the two renames of a save: the old copy has moved to
             // previous and the new one is complete but not yet current. Loading 3 shows that new
             // is tried before previous.
             std::filesystem::rename(t.folder.path() + "qmt.sav", t.folder.path() + "qmtnew.sav");
         },
         3},
        {"damaged current, good new, loads new",
         [](kzSaveFiles& t) {
             // The copy is made before the damage, so the new file stays good.
             std::filesystem::copy_file(t.folder.path() + "qmt.sav", t.folder.path() + "qmtnew.sav");
             t.damage("qmt.sav");
         },
         3},
        {"damaged current and new load previous",
         [](kzSaveFiles& t) {
             std::filesystem::copy_file(t.folder.path() + "qmt.sav", t.folder.path() + "qmtnew.sav");
             t.damage("qmt.sav");
             t.damage("qmtnew.sav");
         },
         2},
    };
    for (const Case& c : cases) {
        // A qmtnew.sav left by one case could answer in the next, so each case starts from an
        // empty set of copies.
        wrapper.TEST_DeleteAll();
        ASSERT_TRUE(save(2));
        ASSERT_TRUE(save(3));
        c.arrange(*this);
        EXPECT_EQ(load(), c.expected) << c.name;
    }
}

// The tail only proves the bytes are the ones written: text that does not read back as the
// record is as damaged as a bad tail, and the older copy loads instead of the defaults.
TEST_F(kzSaveFiles, TextThatDoesNotReadBackFallsBackToTheOlderCopy) {
    // writeTailed() gives these texts a correct tail, so they pass the integrity check and fail
    // only when they are read as a record. Some are not valid JSON, some hold numbers beyond the
    // range of a double, and some are valid JSON with a root that is no object.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", "{\"generation\":3,\"levels\":[3,"},
        {"nested 200000 deep", "{\"levels\":" + std::string(200000, '[') + std::string(200000, ']') + "}"},
        {"a number out of range", "{\"generation\":1e400}"},
        {"the writer's infinity", "{\"generation\":3,\"levels\":[1e+9999]}"},
        {"an array as the root", "[3,4]"},
        {"a number as the root", "3"},
        {"no JSON", "\x01\x02"},
    };
    for (const auto& [what, text] : cases) {
        wrapper.TEST_DeleteAll();
        ASSERT_TRUE(save(2));
        ASSERT_TRUE(save(3));
        writeTailed("qmt.sav", text);
        testsupport::LogCapture log;
        Progress progress;
        // The final levels must be exactly the {2, 3} of the older copy. A 77 would be left from
        // before the load, and a lone 3 would come from the half-read newer text.
        progress.levels = {77};
        ASSERT_TRUE(kzSave::Load(wrapper, progress)) << what;
        EXPECT_EQ(progress.generation, 2) << what;
        EXPECT_EQ(progress.levels, (std::vector<int>{2, 3})) << what;
        EXPECT_TRUE(log.contains("damaged save copy")) << what;
    }
    // The only copy unreadable: nothing loads and the record is untouched.
    wrapper.TEST_DeleteAll();
    writeTailed("qmt.sav", "[1]");
    Progress untouched;
    untouched.levels = {5};
    testsupport::LogCapture log;
    EXPECT_FALSE(kzSave::Load(wrapper, untouched));
    EXPECT_EQ(untouched.levels, std::vector<int>{5});
}

// Whatever takes a copy's place that is not a regular file of a save's size is a damaged copy:
// it is neither waited on nor read whole, the older copy loads, and saving over it keeps the
// good copies there were.
TEST_F(kzSaveFiles, CopiesThatAreNotRegularFilesOfASavesSizeAreDamaged) {
    std::vector<testsupport::IrregularFile> kinds = testsupport::irregularFiles();
    // A kind is a label with a function that creates such a thing at a given path. The label is
    // also compared further down, where "a folder" has outcomes of its own.
    kinds.insert(kinds.end(), {
        {"a file one byte over the bound",
         [](const std::string& path) {
             // One byte is written and the file is then stretched to one byte past the bound, so
             // the whole size need not be written out.
             std::ofstream(path, std::ios::binary) << "x";
             std::filesystem::resize_file(path, kzSaveRWWrapper::MAX_IMAGE_SIZE + 1);
         }},
        {"a broken link", [](const std::string& path) { std::filesystem::create_symlink("nowhere", path); }},
    });
    for (const testsupport::IrregularFile& kind : kinds) {
        for (const char* copy : {"qmt.sav", "qmtnew.sav"}) {
            const std::string label = std::string(kind.name) + " as " + copy;
            // remove_all, because the thing left by the previous round may be a folder.
            for (const char* name : {"qmt.sav", "qmtnew.sav", "qmtprevious.sav"}) {
                std::filesystem::remove_all(folder.path() + name);
            }
            ASSERT_TRUE(save(2));
            ASSERT_TRUE(save(3));
            const bool asCurrent = std::string(copy) == "qmt.sav";
            // After two complete saves the current copy exists and must make way, while qmtnew.sav
            // does not exist and needs no removal.
            if (asCurrent) {
                std::filesystem::remove(folder.path() + copy);
            }
            kind.make(folder.path() + copy);
            testsupport::LogCapture log;
            // In place of the current copy, the odd file costs generation 3 and previous answers
            // with 2. In place of the new copy it does no harm, since the current one loads first.
            EXPECT_EQ(load(), asCurrent ? 2 : 3) << label;
            if (asCurrent) {
                EXPECT_TRUE(log.contains("Error: damaged save copy " + folder.path() + copy)) << label;
            }
            // A folder cannot be replaced by a file: that save fails, and its new copy is the
            // one that loads next.
            const bool folderInTheWay = std::string(kind.name) == "a folder";
            EXPECT_EQ(save(4), !folderInTheWay) << label;
            // With a folder as current, the new copy is written but cannot take its place, so 4
            // loads from qmtnew.sav. With a folder as new, nothing can be written and 3 stays
            // current.
            EXPECT_EQ(load(), folderInTheWay && !asCurrent ? 3 : 4) << label;
            // A damaged current copy is not moved over the good previous one, so 2 stays there.
            // Only a good current copy, generation 3, moves to previous, and only when no folder
            // stops the save.
            EXPECT_EQ(plain("qmtprevious.sav").substr(0, 15), asCurrent || folderInTheWay ? "{\"generation\":2" : "{\"generation\":3")
                << label;
        }
    }
}

// What the next load would refuse is never written over the copies that still load.
TEST_F(kzSaveFiles, AnImageLargerThanALoadTakesIsNotWritten) {
    ASSERT_TRUE(save(2));
    Progress huge;
    huge.generation = 3;
    // With n elements the list takes 2n - 1 bytes, just under the bound. The member names, the
    // brackets and the tail push the image over it.
    huge.levels.assign(kzSaveRWWrapper::MAX_IMAGE_SIZE / 2, 0);  // "0," each
    testsupport::LogCapture log;
    EXPECT_FALSE(kzSave::Save(wrapper, huge));
    EXPECT_TRUE(log.contains("Error: error saving kzSaveData: an image of")) << testing::PrintToString(log.lines());
    EXPECT_EQ(load(), 2);
    // Neither a new nor a previous copy appeared, so the refused save left the folder as it was.
    EXPECT_EQ(folder.files(), Files{"qmt.sav"});
}

// Under a file-size limit smaller than a save, the save fails as a full disk would (the signal
// that would kill the program is ignored) and the copies there were still load.
TEST_F(kzSaveFiles, ASavePastTheFileSizeLimitFailsAndTheOldCopiesStay) {
    ASSERT_TRUE(save(1));
    Progress large;
    large.generation = 2;
    // About 10000 bytes of text, well past the limit of 4096 set below.
    large.levels.assign(5000, 7);
    testsupport::LogCapture log;
    // Declared outside the block to outlive the limit, and true at first, so the check below
    // passes only if the save itself reported failure.
    bool saved = true;
    {
        const testsupport::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.isSet());
        saved = kzSave::Save(wrapper, large);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.contains("Error: error saving kzSaveData"));
    EXPECT_EQ(load(), 1);
    // The partly written new copy is not left behind.
    EXPECT_EQ(folder.files(), Files{"qmt.sav"});
}

// On POSIX systems a rename may be lost in a power failure until its folder is synced, so a sync
// made before the last rename would not cover it.
TEST_F(kzSaveFiles, TheFolderIsSyncedAfterTheLastRename) {
    auto& files = engine::FileUtils::getInstance();
    std::vector<std::pair<engine::FileOperation, std::string>> operations;
    // The hook sees an operation before its outcome is settled: false lets it run, true makes it
    // fail.
    files.setFaultHook([&](engine::FileOperation operation, const std::string& path) {
        operations.emplace_back(operation, path);
        return false;
    });
    ASSERT_TRUE(save(1));
    ASSERT_TRUE(save(2));
    files.setFaultHook(nullptr);
    ASSERT_FALSE(operations.empty());
    EXPECT_EQ(operations.back().first, engine::FileOperation::SyncFolder);
    // The hook receives the folder without the closing slash that folder.path() has.
    EXPECT_EQ(operations.back().second + "/", folder.path());
    EXPECT_EQ(operations[operations.size() - 2].first, engine::FileOperation::Rename);
}

TEST_F(kzSaveFiles, ASaveCompletesWhereFoldersCannotBeSynced) {
    auto& files = engine::FileUtils::getInstance();
    files.setFaultHook([](engine::FileOperation operation, const std::string&) {
        // Only the folder sync fails. The file is already complete and in place by then, so the
        // save reports success and logs a message.
        return operation == engine::FileOperation::SyncFolder;
    });
    testsupport::LogCapture log;
    // The results are kept in variables so that the hook is cleared before a failed check can end
    // the test.
    const bool first = save(1);
    const bool second = save(2);
    files.setFaultHook(nullptr);
    EXPECT_TRUE(first && second);
    EXPECT_TRUE(log.contains("cannot sync")) << testing::PrintToString(log.lines());
    EXPECT_EQ(load(), 2);
    EXPECT_EQ(folder.files(), (Files{"qmt.sav", "qmtprevious.sav"}));
}

TEST_F(kzSaveFiles, InterruptedBeforeTheRenamesKeepsTheCurrentCopy) {
    // The steps up to the load leave current 1, previous 1 and new 2, as when a save of 2 stopped
    // right after writing its new copy.
    ASSERT_TRUE(save(1));
    std::filesystem::copy_file(folder.path() + "qmt.sav", folder.path() + "qmtprevious.sav");
    ASSERT_TRUE(save(2));
    std::filesystem::copy_file(folder.path() + "qmt.sav", folder.path() + "qmtnew.sav");
    std::filesystem::copy_file(folder.path() + "qmtprevious.sav", folder.path() + "qmt.sav",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(load(), 1);  // the older current copy passes and wins over the new one
    ASSERT_TRUE(save(3));  // the stale new copy is overwritten
    EXPECT_EQ(load(), 3);
    EXPECT_FALSE(folder.exists("qmtnew.sav"));
}

TEST_F(kzSaveFiles, LoadAfterTheLastCopyIsReported) {
    ASSERT_TRUE(save(1));
    damage("qmt.sav");
    std::filesystem::rename(folder.path() + "qmt.sav", folder.path() + "qmtprevious.sav");
    // Init() starts the sequence of copies over, Load() takes the next one, and CanTryAgain()
    // tells whether another is left.
    wrapper.Init();
    Bytes image;
    // This succeeds although the copy is damaged: the wrapper only delivers bytes, and kzSave does
    // the checking. The absent current and new copies are passed over within this one call.
    ASSERT_TRUE(wrapper.Load(image));  // the previous copy: the last there is
    EXPECT_FALSE(wrapper.CanTryAgain());
    testsupport::LogCapture log;
    wrapper.Load(image);
    EXPECT_TRUE(log.contains("Error: should not load!"));
}

TEST_F(kzSaveFiles, KzzWrappersCannotWrite) {
    kzSaveRWWrapperFilename packed("qmt", KZ_FILE_KZZ);
    testsupport::LogCapture log;
    EXPECT_FALSE(kzSave::Save(packed, Progress()));
    EXPECT_TRUE(log.contains("Error: error saving kzSaveData"));
    EXPECT_TRUE(folder.files().empty());
}

TEST_F(kzSaveFiles, DeleteAllRemovesTheThreeCopies) {
    ASSERT_TRUE(save(1));
    ASSERT_TRUE(save(2));
    // Planted by hand, because a complete save leaves no new copy. other.sav shows that files with
    // other names are spared.
    folder.write("qmtnew.sav", "x");
    folder.write("other.sav", "x");
    wrapper.TEST_DeleteAll();
    EXPECT_EQ(folder.files(), Files{"other.sav"});
}

// Every write and rename of a save fails in turn, alone (a transient error) or with every
// later one (the program dies there): the next load still returns the last complete save.
TEST_F(kzSaveFiles, NoFaultLosesTheLastCompleteSave) {
    auto& files = engine::FileUtils::getInstance();
    int operations = 0;
    // The comma expression counts the operation and then returns false, so nothing fails during
    // the count.
    files.setFaultHook([&](engine::FileOperation, const std::string&) { return ++operations, false; });
    ASSERT_TRUE(save(1));
    ASSERT_TRUE(save(2));
    // The first two saves are not counted. The third finds both a current and a previous copy and
    // so goes through the full sequence.
    operations = 0;
    ASSERT_TRUE(save(3));
    files.setFaultHook(nullptr);
    // Write the new copy, current to previous, new to current, sync the folder.
    ASSERT_EQ(operations, 4);

    // The number of earlier saves decides which copies exist when the fault strikes: none, a
    // current one, or a current and a previous one.
    for (int earlierSaves : {0, 1, 2}) {
        for (int failing = 0; failing < operations; ++failing) {
            for (bool crash : {false, true}) {
                const std::string label = std::to_string(earlierSaves) + " earlier saves, operation " +
                                          std::to_string(failing) + (crash ? " crashes" : " fails");
                wrapper.TEST_DeleteAll();
                for (int generation = 1; generation <= earlierSaves; ++generation) {
                    ASSERT_TRUE(save(generation));
                }
                const int lastComplete = earlierSaves > 0 ? earlierSaves : -1;
                int index = 0;
                files.setFaultHook([&](engine::FileOperation, const std::string&) {
                    const int at = index++;
                    // With failing = 1, a transient error hits operation 1 alone, while a crash
                    // hits operations 1, 2 and 3.
                    return crash ? at >= failing : at == failing;
                });
                const bool saved = save(10);
                files.setFaultHook(nullptr);

                const int loaded = load();
                // A fault does not always fail the save: operation 3 is the folder sync, and the
                // save succeeds without it.
                if (saved) {
                    EXPECT_EQ(loaded, 10) << label;
                } else {
                    // A failed save may still have written its new copy in full. If only the last
                    // rename fails, the current copy has already moved away and 10 can load from
                    // qmtnew.sav.
                    EXPECT_TRUE(loaded == 10 || loaded == lastComplete) << label << ": loaded " << loaded;
                }
                ASSERT_TRUE(save(11)) << label;  // and the next save recovers
                EXPECT_EQ(load(), 11) << label;
                EXPECT_FALSE(folder.exists("qmtnew.sav")) << label;
            }
        }
    }
}

TEST(kzSaveMulti, StopsAtTheFirstFailure) {
    // Refuses both directions, to stand in front of a wrapper that would succeed.
    struct Failing : kzSaveRWWrapper {
        bool Save(const Bytes&) override { return false; }
        bool Load(Bytes&) override { return false; }
    } failing;
    Bytes first, second;
    kzSaveRWWrapperVector a(first), b(second);

    // With no wrappers added there is nothing that can fail, so the save counts as done.
    kzSaveRWMultiWrapper empty;
    EXPECT_TRUE(kzSave::Save(empty, Progress()));

    kzSaveRWMultiWrapper both;
    // Add() is given addresses of local objects, so the multi wrapper must not delete them, and
    // they have to outlive it.
    both.Add(&a);
    both.Add(&b);
    EXPECT_TRUE(kzSave::Save(both, Progress()));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);

    // Emptied so that bytes from the save above cannot be taken for a write. The wrapper behind
    // the failing one must not be reached.
    second.clear();
    kzSaveRWMultiWrapper broken;
    broken.Add(&failing);
    broken.Add(&b);
    testsupport::LogCapture log;
    EXPECT_FALSE(kzSave::Save(broken, Progress()));
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(log.contains("Error: error saving kzSaveData"));

    log.clear();
    Progress progress;
    // Loading is refused even though both vectors hold a good image.
    EXPECT_FALSE(kzSave::Load(both, progress));
    EXPECT_TRUE(log.contains("Error: only write is supported"));
}

TEST(kzSaveManager, Singleton) {
    testsupport::LogCapture log;
    auto* first = new kzSave();
    EXPECT_EQ(kzSave::Get(), first);
    auto* second = new kzSave();
    EXPECT_EQ(kzSave::Get(), second);
    EXPECT_TRUE(log.contains("Error: already existing singleton"));
    // The first object is no longer the registered one, so deleting it must not clear the pointer.
    // Deleting the registered one must.
    delete first;
    EXPECT_EQ(kzSave::Get(), second);
    delete second;
    EXPECT_EQ(kzSave::Get(), nullptr);
}

}  // namespace

namespace {

// One headless frame of the debug panel; returns the width of the file-name text.
float drawPanel(const ImVec2& mouse, bool mouseDown) {
    // ImGui reads the time step and mouse state in NewFrame(), so they are set before it.
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = mouse;
    io.MouseDown[0] = mouseDown;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::Begin("Save");
    kzSave::ImGui();
    // This is the size of the item submitted last, so it has to be read right after the panel is
    // drawn and before End().
    const float width = ImGui::GetItemRectSize().x;
    ImGui::End();
    ImGui::Render();
    return width;
}

TEST(kzSaveManager, DebugPanelShowsTheDebugFileName) {
    testsupport::WritableFolder folder;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(800, 600);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // NewFrame() needs a built font atlas. No renderer is there to ask for one, and requesting the
    // pixels builds it.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);

    const ImVec2 away(700, 500);
    EXPECT_EQ(drawPanel(away, false), 0.0f);  // nothing before the first press
    const ImVec2 button = ImGui::GetStyle().WindowPadding;
    // The window sits at the origin, so the button starts below the title bar, which is one frame
    // height tall, and inside the padding. Five pixels more land on the button itself.
    const ImVec2 onButton(button.x + 5, button.y + ImGui::GetFrameHeight() + 5);
    // Hover, press and release take a frame each, because an ImGui button reports its click on
    // release over it.
    drawPanel(onButton, false);
    drawPanel(onButton, true);
    drawPanel(onButton, false);
    const float shown = drawPanel(away, false);
    EXPECT_GT(shown, ImGui::CalcTextSize((folder.path() + "debug").c_str()).x);
    EXPECT_FLOAT_EQ(shown, ImGui::CalcTextSize((folder.path() + "debug.sav").c_str()).x);
    ImGui::DestroyContext();
}

}  // namespace
