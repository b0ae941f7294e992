/*
 * Answers the game-services channel from kept state and snapshot files. onCommand looks up how the
 * command is scripted, answersFor carries it out and builds the replies, and send passes them to
 * the JavaHost given to attach. One non-recursive mutex guards the state, so a method must let go
 * of it before calling another that locks. attach has to come first: until then there is no host,
 * and replies are dropped.
 */
#include "engine/host/GameServicesHost.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/host/JavaHost.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// A snapshot name becomes a file name: only plain names, never a path.
bool isPlainName(const std::string& name) {
    // Dots and slashes are outside the accepted set, so "slot_1" passes while "../slot" and "a/b"
    // do not. Spelling out the ranges keeps the test independent of the locale.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// The event that answers a command, for the refused and malformed forms.
std::string eventOf(const std::string& command) {
    if (command == "SaveGame") {
        return "Saved";
    }
    if (command == "LoadGame") {
        return "Loaded";
    }
    if (command == "Install" || command == "Connect") {
        return "connected";
    }
    if (command == "kzAchievements_FetchAll") {
        return "AchievementsFetched";
    }
    // An empty name tells onCommand that the command has no event to refuse or malform, so nothing
    // is sent.
    return {};
}

std::vector<std::string> arg4(std::vector<std::string> args) {
    // Pads a short list with empty strings so that indexes 1 to 3 can be read without a check; a
    // longer list keeps its extra entries.
    args.resize(std::max<size_t>(args.size(), 4));
    return args;
}

}  // namespace

GameServicesHost& GameServicesHost::instance() {
    static GameServicesHost host;
    return host;
}

void GameServicesHost::attach(JavaHost& host, const std::string& cloudFolder) {
    {
        std::lock_guard lock(m_mutex);
        m_host = &host;
        m_folder = cloudFolder;
        m_signedIn = true;
        m_answers.clear();
        m_delayed.clear();
        m_achievements.clear();
        m_scores.clear();
        m_screens.clear();
    }
    // The error_code overload does not throw on failure, and a folder that already exists is no
    // error.
    std::error_code error;
    std::filesystem::create_directories(cloudFolder, error);
    // Registered last, so the first command to arrive finds the new folder and the cleared state.
    host.setResponder(CHANNEL, [this](const JavaHost::Command& command, JavaHost&) { onCommand(command.args); });
}

void GameServicesHost::setSignedIn(bool signedIn) {
    std::lock_guard lock(m_mutex);
    m_signedIn = signedIn;
}

void GameServicesHost::signIn() {
    setSignedIn(true);
    log("desktop: the player signs in to the game services");
    send({"connected", "true", "", ""});
}

void GameServicesHost::setAnswer(const std::string& command, Answer answer, const std::string& error) {
    std::lock_guard lock(m_mutex);
    m_answers[command] = {answer, error};
}

void GameServicesHost::releaseDelayed() {
    std::vector<Reply> delayed;
    {
        std::lock_guard lock(m_mutex);
        // Taken out under the lock and sent after it, because send locks the same mutex.
        delayed.swap(m_delayed);
    }
    for (const Reply& reply : delayed) {
        send(reply);
    }
}

size_t GameServicesHost::delayedCount() const {
    std::lock_guard lock(m_mutex);
    return m_delayed.size();
}

// No separator is added, so the folder must end with one: "cloud/" and "slot1" give
// "cloud/slot1.b64".
std::string GameServicesHost::snapshotPath(const std::string& name) const { return m_folder + name + ".b64"; }

std::optional<std::string> GameServicesHost::readSnapshot(const std::string& name) const {
    if (!isPlainName(name)) {
        return std::nullopt;
    }
    FileUtils& files = FileUtils::getInstance();
    const std::string path = snapshotPath(name);
    // No file yet is a player without a copy: an empty snapshot, as the services give.
    if (!files.isPathTaken(path)) {
        return std::string();
    }
    return files.getStringFromFile(path, kMaxSnapshotBytes);
}

// Folds a refused name and an unreadable file into the empty text too; loadGame calls readSnapshot
// itself to tell these cases apart.
std::string GameServicesHost::snapshot(const std::string& name) const { return readSnapshot(name).value_or(std::string()); }

bool GameServicesHost::setSnapshot(const std::string& name, const std::string& base64) const {
    // The limit is inclusive: 8 << 20 is 8388608, and a text of exactly that many bytes is still
    // stored.
    if (!isPlainName(name) || base64.size() > kMaxSnapshotBytes) {
        return false;
    }
    // Written beside and renamed over, so a failed write never loses the copy there was.
    return FileUtils::getInstance().writeStringToFile(base64, snapshotPath(name));
}

void GameServicesHost::setAchievements(std::vector<Achievement> achievements) {
    std::lock_guard lock(m_mutex);
    m_achievements = std::move(achievements);
}

std::vector<GameServicesHost::Achievement> GameServicesHost::achievements() const {
    std::lock_guard lock(m_mutex);
    return m_achievements;
}

std::vector<GameServicesHost::Score> GameServicesHost::scores() const {
    std::lock_guard lock(m_mutex);
    return m_scores;
}

std::vector<std::string> GameServicesHost::openedScreens() const {
    std::lock_guard lock(m_mutex);
    return m_screens;
}

void GameServicesHost::onCommand(const std::vector<std::string>& args) {
    if (args.empty()) {
        return;
    }
    const std::string& command = args[0];
    Answer answer = Answer::NORMAL;
    std::string error;
    {
        // The script is copied out in its own scope, since answersFor and send lock the mutex
        // again.
        std::lock_guard lock(m_mutex);
        const auto scripted = m_answers.find(command);
        if (scripted != m_answers.end()) {
            answer = scripted->second.first;
            error = scripted->second.second;
        }
    }
    std::vector<Reply> replies;
    switch (answer) {
        // Returns before answersFor, so a lost command also leaves the state and the snapshots
        // untouched.
        case Answer::LOSE:
            return;
        case Answer::REFUSE:
            // A refused command is not carried out either: a refused SaveGame writes no file and
            // answers {"Saved", error, "", ""}. The two connecting commands report "false" instead
            // and leave the error text out.
            if (!eventOf(command).empty()) {
                replies.push_back(command == "Install" || command == "Connect"
                                      ? Reply{"connected", "false", "", ""}
                                      : Reply{eventOf(command), error, "", ""});
            }
            break;
        case Answer::MALFORMED:
            if (!eventOf(command).empty()) {
                // A reply of one field instead of four is what makes send choose the one-text
                // call.
                replies.push_back({eventOf(command)});
            }
            break;
        case Answer::NORMAL:
        case Answer::DELAY:
            // A delayed command is carried out now and only its answers wait, so a delayed
            // SaveGame has already written its file.
            replies = answersFor(args);
            break;
    }
    if (answer == Answer::DELAY) {
        std::lock_guard lock(m_mutex);
        // Replies are stored singly, not by command: a delayed kzAchievements_FetchAll with two
        // achievements raises delayedCount by three.
        m_delayed.insert(m_delayed.end(), replies.begin(), replies.end());
        return;
    }
    for (const Reply& reply : replies) {
        send(reply);
    }
}

std::vector<GameServicesHost::Reply> GameServicesHost::answersFor(const std::vector<std::string>& args) {
    const std::string& command = args[0];
    if (command == "Install") {
        std::lock_guard lock(m_mutex);
        return {{"connected", m_signedIn ? "true" : "false", "", ""}};
    }
    if (command == "Connect") {
        setSignedIn(true);
        log("desktop: the player signs in to the game services");
        return {{"connected", "true", "", ""}};
    }
    if (command == "SaveGame") {
        return {saveGame(args)};
    }
    if (command == "LoadGame") {
        return {loadGame(args)};
    }
    if (command == "OpenSavesUI") {
        openScreen(command, "the saved games");
        return {};
    }
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (command.rfind("kzAchievements_", 0) == 0 || command.rfind("kzLeaderboards_", 0) == 0) {
        return achievementAnswers(command, arg4(args));
    }
    log("GameServicesHost: unknown command " + command);
    return {};
}

std::vector<GameServicesHost::Reply> GameServicesHost::achievementAnswers(const std::string& command,
                                                                         const std::vector<std::string>& args) {
    // Both screen commands are handled before the lock below, because openScreen takes the same
    // mutex.
    if (command == "kzAchievements_OpenUI") {
        openScreen(command, "the achievements");
        return {};
    }
    if (command == "kzLeaderboards_OpenUI") {
        // The board is added to the recorded name, so opening "b1" is kept as
        // "kzLeaderboards_OpenUI:b1" and opening the whole list as the bare command.
        openScreen(command + (args[1].empty() ? "" : ":" + args[1]),
                   args[1].empty() ? "the leaderboards" : "the leaderboard " + args[1]);
        return {};
    }
    std::lock_guard lock(m_mutex);
    if (command == "kzAchievements_FetchAll") {
        log("desktop: the game services describe " + std::to_string(m_achievements.size()) + " achievements");
        std::vector<Reply> replies;
        for (const Achievement& a : m_achievements) {
            // The sign of totalSteps picks the kind: from 0 up the last field is the step count,
            // below 0 it is the lock state.
            if (a.totalSteps >= 0) {
                replies.push_back({"AchievementDesc", a.gpId, "incremental", std::to_string(a.steps)});
            } else {
                replies.push_back({"AchievementDesc", a.gpId, "standard", a.unlocked ? "unlocked" : "locked"});
            }
        }
        // Closes the list, and is the only reply when there are no achievements.
        replies.push_back({"AchievementsFetched", "", "", ""});
        return replies;
    }
    if (command == "kzAchievements_Unlock" || command == "kzAchievements_SetSteps") {
        auto found = std::find_if(m_achievements.begin(), m_achievements.end(),
                                  [&](const Achievement& a) { return a.gpId == args[1]; });
        if (found == m_achievements.end()) {
            // The services learn of an achievement the first time the game reports it.
            m_achievements.push_back({args[1], command == "kzAchievements_SetSteps" ? INT32_MAX : -1, 0, false});
            // The push_back may have moved the elements, so the iterator is taken afresh; the new
            // entry is the last.
            found = std::prev(m_achievements.end());
        }
        if (command == "kzAchievements_Unlock") {
            found->unlocked = true;
        } else {
            // Progress never goes down: after 5 steps, a report of 3 leaves 5. Text that is no
            // number counts as 0.
            found->steps = std::max(found->steps, std::atoi(args[2].c_str()));
            // With a total of 10, the tenth step unlocks. One first learned here has INT32_MAX as
            // its total, so ordinary step counts leave it locked.
            found->unlocked = found->steps >= found->totalSteps;
        }
        return {};
    }
    if (command == "kzLeaderboards_SubmitScore") {
        m_scores.push_back({args[1], args[2]});
        return {};
    }
    log("GameServicesHost: unknown command " + command);
    return {};
}

void GameServicesHost::openScreen(const std::string& screen, const std::string& shown) {
    log("desktop: the game services show " + shown + " screen");
    std::lock_guard lock(m_mutex);
    m_screens.push_back(screen);
}

GameServicesHost::Reply GameServicesHost::saveGame(const std::vector<std::string>& args) const {
    const std::vector<std::string> full = args.size() >= 3 ? args : arg4(args);
    // setSnapshot tests the name as well; testing it here first gives a bad name its own error
    // text.
    if (!isPlainName(full[1])) {
        return {"Saved", "invalid snapshot name", "", ""};
    }
    if (!setSnapshot(full[1], full[2])) {
        return {"Saved", "cannot store the snapshot", "", ""};
    }
    return {"Saved", "", "", ""};
}

GameServicesHost::Reply GameServicesHost::loadGame(const std::vector<std::string>& args) const {
    const std::vector<std::string> full = arg4(args);
    if (!isPlainName(full[1])) {
        return {"Loaded", "invalid snapshot name", "", ""};
    }
    const std::optional<std::string> stored = readSnapshot(full[1]);
    // A missing copy is not an error: it arrives as an empty text and is answered as a successful
    // load.
    if (!stored) {
        return {"Loaded", "cannot read the snapshot", "", ""};
    }
    return {"Loaded", "", *stored, ""};
}

void GameServicesHost::send(const Reply& reply) {
    JavaHost* host = nullptr;
    {
        std::lock_guard lock(m_mutex);
        // Only the pointer is read under the lock. The call itself runs without it, so a command
        // issued in response can lock the mutex again.
        host = m_host;
    }
    if (!host) {
        return;
    }
    if (reply.size() < 4) {
        // A malformed answer: the Java side's one-text call, the event name alone.
        host->callFromJava(CHANNEL, reply[0]);
    } else {
        host->callFromJava4(CHANNEL, reply[0], reply[1], reply[2], reply[3]);
    }
}

}  // namespace engine
