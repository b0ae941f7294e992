/*
 * Turns leaderboard requests into platform commands on kzGPG's channel, and takes the connection
 * state from kzGPG too.
 */
#include "kzlib/services/kzLeaderboards.h"

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/services/kzGPG.h"

void kzLeaderboards::OpenUI() { _CallGPG("OpenUI", _ids.size() == 1 ? _ids[0] : "", "", ""); }

void kzLeaderboards::SubmitScore(unsigned int index, unsigned long score) {
    if (index >= _ids.size()) {
        return;
    }
    _CallGPG("SubmitScore", _ids[index], kzGenerics::to_string(score), "");
}

bool kzLeaderboards::IsConnected() const { return kzGPG::Get() && kzGPG::Get()->IsConnected(); }

void kzLeaderboards::_CallGPG(const std::string& command, const std::string& a1, const std::string& a2,
                              const std::string& a3) {
    // "SubmitScore" goes out as "kzLeaderboards_SubmitScore". The list has four texts for either
    // command, with the unused ones left empty.
    kzGame::CallToPlatform(kzGPG::CHANNEL, std::vector<std::string>{"kzLeaderboards_" + command, a1, a2, a3});
}
