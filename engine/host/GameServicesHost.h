#pragma once

#include <map>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class JavaHost;

// The desktop stand-in for the store's game services behind the channel "kzGPG": it signs in
// (or not), keeps the snapshots as files of a cloud folder, so a later run sees an earlier
// run's copy, describes and records achievements and records scores. Signing in and the
// screens the phone would show are told in one log line each. Each command's answer can be
// scripted for tests: refused with an error, held back until released, lost, or sent
// malformed.
class GameServicesHost {
public:
    enum class Answer { NORMAL, REFUSE, DELAY, LOSE, MALFORMED };

    struct Achievement {
        std::string gpId;
        // -1 for an achievement that is simply unlocked.
        int totalSteps = -1;
        int steps = 0;
        bool unlocked = false;
    };

    struct Score {
        std::string leaderboard;
        std::string score;
    };

    static constexpr const char* CHANNEL = "kzGPG";
    // The largest snapshot kept, as Base64 text: a stored file that is larger, or is no regular
    // file, is answered as a snapshot that cannot be read.
    static constexpr std::size_t kMaxSnapshotBytes = std::size_t{8} << 20;

    static GameServicesHost& instance();

    // Answers the channel's commands through host from now on, keeping snapshots in folder
    // (created when missing). Starts over: signed in, no scripted or held-back answers, no
    // achievements, scores or screens; the snapshots stay with their folder.
    void attach(JavaHost& host, const std::string& cloudFolder);

    // Whether "Install" finds the player signed in; "Connect" signs in unless refused.
    void setSignedIn(bool signedIn);
    // The player signs in outside the game, as in the phone's games app: the native side
    // hears that the services are connected.
    void signIn();
    // How the commands of that name are answered from now on; error is REFUSE's error text.
    void setAnswer(const std::string& command, Answer answer, const std::string& error = "refused");
    // Sends the answers held back so far, in order.
    void releaseDelayed();
    size_t delayedCount() const;

    // The snapshot's stored Base64 text, as the services hold it; empty when there is none.
    std::string snapshot(const std::string& name) const;
    // Stores a text as the snapshot, for tests of damaged cloud copies.
    bool setSnapshot(const std::string& name, const std::string& base64) const;

    void setAchievements(std::vector<Achievement> achievements);
    std::vector<Achievement> achievements() const;
    std::vector<Score> scores() const;
    std::vector<std::string> openedScreens() const;

private:
    using Reply = std::vector<std::string>;

    void onCommand(const std::vector<std::string>& args);
    // The answers of one command; none for a command that is only recorded.
    std::vector<Reply> answersFor(const std::vector<std::string>& args);
    std::vector<Reply> achievementAnswers(const std::string& command, const std::vector<std::string>& args);
    // Records the screen and tells what the phone would show.
    void openScreen(const std::string& screen, const std::string& shown);
    Reply saveGame(const std::vector<std::string>& args) const;
    Reply loadGame(const std::vector<std::string>& args) const;
    std::string snapshotPath(const std::string& name) const;
    // Empty without a stored copy; nullopt when the stored file cannot be read.
    std::optional<std::string> readSnapshot(const std::string& name) const;
    void send(const Reply& reply);

    mutable std::mutex m_mutex;
    JavaHost* m_host = nullptr;
    std::string m_folder;
    bool m_signedIn = true;
    std::map<std::string, std::pair<Answer, std::string>> m_answers;
    std::vector<Reply> m_delayed;
    std::vector<Achievement> m_achievements;
    std::vector<Score> m_scores;
    std::vector<std::string> m_screens;
};

}  // namespace engine
