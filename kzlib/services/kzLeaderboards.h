#pragma once

#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The leaderboards of the game services, by index into the account's leaderboard ids. Scores
// and the screen request go out whether or not the services are connected.
class kzLeaderboards : public kzManager, public kzSingleton<kzLeaderboards> {
public:
    kzLeaderboards() = default;

    void InitLeaderboards(std::vector<std::string> ids) { _ids = std::move(ids); }
    // With the one leaderboard's id when there is exactly one, else the screen of all.
    void OpenUI();
    // Nothing for an index without an id.
    void SubmitScore(unsigned int index, unsigned long score);
    bool IsSupported() const { return true; }
    bool IsConnected() const;

private:
    static void _CallGPG(const std::string& command, const std::string& a1, const std::string& a2,
                         const std::string& a3);

    std::vector<std::string> _ids;
};
