/*
 * Draws a panel for each phone service from the service's present state and turns button clicks
 * into calls on it. Every panel first fetches its service and stops at "Not available" when there
 * is none, so the code after that check, helpers included, relies on it. Between frames this code
 * keeps just the test notification and the achievements' parameter switch; the rest is read anew
 * or written into the service. Ads hands each open provider to _AdsProvider, which draws a row for
 * each ad type.
 */
#include "kzlib/debug/kzServicePanels.h"

#include <imgui.h>

#include <iterator>

#include "kzlib/core/kzGame.h"
#include "kzlib/debug/kzImGuiScale.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/services/kzAchievement.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/services/kzAdBase.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAdsProvider.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzGPG.h"
#include "kzlib/services/kzNotifications.h"

namespace {

void NotAvailable() { ImGui::TextUnformatted("Not available"); }

const ImVec4 GREY(0.3f, 0.3f, 0.3f, 1);
const ImVec4 GREEN(0, 1, 0, 1);
const ImVec4 ORANGE(1, 0.6f, 0, 1);
const ImVec4 WHITE(1, 1, 1, 1);
const ImVec4 MAGENTA(1, 0, 1, 1);

// The one ad provider the manager installs, by name: the manager lists its providers to no one.
const char* const AD_PROVIDERS[] = {"kzAdsGoogleAds"};
constexpr size_t EXTRA_INFO_TAIL = 30;

bool IsDone(const kzAchievement& a) {
    // An incremental achievement goes by its steps, whatever _unlocked says: 5 of 5 is done, 4 of
    // 5 is not. An invalid one is never done.
    return a._valid && (a.IsIncremental() ? a._currentSteps >= a._steps : a._unlocked);
}

}  // namespace

void kzServicePanels::GPG() {
    kzGPG* gpg = kzGPG::Get();
    if (gpg == nullptr) {
        NotAvailable();
        return;
    }
    ImGui::Text("Connected: %d", gpg->IsConnected() ? 1 : 0);
    ImGui::Text("IsLoading: %d", gpg->IsLoading() ? 1 : 0);
    ImGui::Text("IsSaving: %d", gpg->IsSaving() ? 1 : 0);
    if (ImGui::Button("Open Saves UI")) {
        gpg->OpenSavesUI();
    }
}

void kzServicePanels::CloudSave() {
    kzCloudSave* cloud = kzCloudSave::Get();
    if (cloud == nullptr) {
        NotAvailable();
        return;
    }
    if (ImGui::Button("Force Load")) {
        // The callback ignores what was loaded: the button starts the load, and the panel shows
        // nothing of its outcome.
        cloud->LoadFromCloud([](std::vector<std::vector<uint8_t>>&, bool) {});
    }
}

kzServicePanels::NotificationTest& kzServicePanels::_Notification() {
    // Made at the first call and kept until the program ends, so the panel and _LaunchNotification
    // work on the same test.
    static NotificationTest test;
    return test;
}

// Builds a text such as "5 daily/daily" from the delay, name and channel, and uses it both as the
// last action and as an argument of Set. It does not check that the service exists; Notifications
// has done so before calling.
void kzServicePanels::_LaunchNotification(int seconds) {
    NotificationTest& test = _Notification();
    test.lastAction = std::to_string(seconds);
    test.lastAction.append(" ").append(test.name).append("/").append(test.channel);
    kzNotifications::Get()->Set(test.name, seconds, test.lastAction, test.channel, test.channelName);
}

void kzServicePanels::Notifications() {
    if (kzNotifications::Get() == nullptr) {
        NotAvailable();
        return;
    }
    NotificationTest& test = _Notification();
    if (ImGui::Button("Set notif name/channel: test/")) {
        // The last action is left as it is, since choosing another target sends nothing.
        test.name.clear();
        test.channel.clear();
        test.channelName.clear();
    }
    if (ImGui::Button("Set notif name/channel: daily/daily")) {
        // Replaces the whole struct, so the last action is passed back in; without it the field
        // would return to "none".
        test = {"daily", "daily", kzLoc::GetText("daily_packs"), test.lastAction};
    }
    if (ImGui::Button("Set notif name/channel: chest/coins")) {
        test = {"chest", "coins", kzLoc::GetText("chest_notif_desc"), test.lastAction};
    }
    ImGui::Separator();
    ImGui::TextUnformatted("Launch: ");
    ImGui::SameLine();
    if (ImGui::Button("1 sec")) {
        _LaunchNotification(1);
    }
    ImGui::SameLine();
    if (ImGui::Button("5 sec")) {
        _LaunchNotification(5);
    }
    if (ImGui::Button("Cancel Notif")) {
        // Cancel and Remove are given the name alone, not the channel.
        test.lastAction = "cancel " + test.name;
        kzNotifications::Get()->Cancel(test.name);
    }
    if (ImGui::Button("Remove Notif")) {
        test.lastAction = "remove " + test.name;
        kzNotifications::Get()->Remove(test.name);
    }
    ImGui::Text("Last action: %s", test.lastAction.c_str());
    ImGui::Text("Notif name: %s\nNotif channel: %s", test.name.c_str(), test.channel.c_str());
}

void kzServicePanels::Achievements() {
    kzAchievements* achievements = kzAchievements::Get();
    if (achievements == nullptr) {
        NotAvailable();
        return;
    }
    static bool showParams = false;
    const bool loaded = achievements->GetData() != nullptr;
    // -1 tells a list that is not loaded from one that is loaded and has none of the kind.
    int valid = loaded ? 0 : -1;
    int invalid = loaded ? 0 : -1;
    int unlocked = loaded ? 0 : -1;
    if (loaded) {
        for (const kzAchievement& a : achievements->GetAchievements()) {
            ++(a._valid ? valid : invalid);
            unlocked += IsDone(a) ? 1 : 0;
        }
    }
    ImGui::Text("Supported: %d - Connected: %d", achievements->IsSupported() ? 1 : 0,
                achievements->IsConnected() ? 1 : 0);
    ImGui::Text("Valid: %d", valid);
    ImGui::Text("Invalid: %d", invalid);
    ImGui::Text("Unlocked: %d", unlocked);
    ImGui::Checkbox("Show Params", &showParams);
    if (ImGui::Button("Open UI")) {
        achievements->OpenUI();
    }
    ImGui::Separator();
    if (!loaded) {
        ImGui::TextUnformatted("No data");
        return;
    }
    // Wrapped: at the overlay's font size the steps would run past the window.
    ImGui::PushTextWrapPos(0.0f);
    for (kzAchievement& a : achievements->GetAchievements()) {
        // The buttons below carry the same labels in each row; the achievement's id keeps them
        // apart for the library.
        ImGui::PushID(a.id.c_str());
        std::string progress;
        if (!a._valid) {
            progress = "invalid";
        } else if (a.IsIncremental()) {
            progress.append(std::to_string(a._currentSteps)).append("/").append(std::to_string(a._steps));
        }
        // The first match wins. With 5 steps, 0 is white, 2 is orange and 5 is green; an invalid
        // one is grey whatever its steps.
        const ImVec4 colour = !a._valid ? GREY
                              : IsDone(a) ? GREEN
                              : a.IsIncremental() && a._currentSteps > 0 ? ORANGE
                                                                         : WHITE;
        ImGui::TextColored(colour, "%s/%s %s", a.id.c_str(), a.gp_id.c_str(), progress.c_str());
        if (a._valid && !a.IsIncremental() && !a._unlocked) {
            ImGui::SameLine();
            if (ImGui::SmallButton("unlock")) {
                achievements->Unlock(a);
            }
        } else if (a._valid && a.IsIncremental() && !IsDone(a)) {
            ImGui::SameLine();
            if (ImGui::SmallButton("inc step")) {
                // Passes the new total, not the increase: from 2 of 5 it asks for 3. The IsDone
                // test above keeps it from going past _steps.
                achievements->SetSteps(a, a._currentSteps + 1);
            }
        }
        if (showParams) {
            ImGui::Indent();
            for (const auto& [key, value] : a.params) {
                ImGui::Text(" - %s: %s", key.c_str(), value.c_str());
            }
            ImGui::Unindent();
        }
        ImGui::PopID();
    }
    ImGui::PopTextWrapPos();
}

void kzServicePanels::Ads() {
    kzAds* ads = kzAds::Get();
    if (ads == nullptr) {
        NotAvailable();
        return;
    }
    if (ImGui::Button("Cycle Force Ads")) {
        ads->DEBUG_CycleForceAdState();
    }
    ImGui::SameLine();
    // DISABLED here means that no state is forced.
    if (ads->_forced_state == kzAdState::DISABLED) {
        ImGui::TextUnformatted("Not forcing state");
    } else {
        ImGui::Text("Ad state set to (%s) %d", kzAdBase::_state_to_str(ads->_forced_state).c_str(),
                    static_cast<int>(ads->_forced_state));
    }
    ImGui::Separator();
    ImGui::Text("Need consent: %d", ads->NeedConsent() ? 1 : 0);
    ImGui::SameLine();
    ImGui::Checkbox("ForceNeedConsent", &ads->_force_need_consent);
    ImGui::TextUnformatted(" = Providers = ");
    // The position in the table is also the number passed to Activate, so the order of the names
    // matters.
    for (size_t index = 0; index < std::size(AD_PROVIDERS); ++index) {
        kzAdsProvider* provider = ads->GetProvider(AD_PROVIDERS[index]);
        // A missing provider or a closed header is skipped before PushID, so there is no id to
        // pop.
        if (provider == nullptr || !ImGui::CollapsingHeader(provider->GetName().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            continue;
        }
        ImGui::PushID(provider->GetName().c_str());
        if (provider->IsActive()) {
            ImGui::TextColored(MAGENTA, "(active)");
        } else if (ImGui::SmallButton("Set Active")) {
            ads->Activate(static_cast<int>(index));
        }
        ImGui::SameLine();
        if (ImGui::SmallButton("Open Debug")) {
            provider->OpenDebugMenu();
        }
        _AdsProvider(*provider);
        ImGui::PopID();
    }
}

void kzServicePanels::_AdsProvider(kzAdsProvider& provider) {
    ImGui::Columns(2, nullptr, true);
    kzImGuiSetColumnWidths({100});
    for (kzAdType type : {kzAdType::REWARDED, kzAdType::INTERSTITIAL, kzAdType::BANNER}) {
        // Two rows may show the same button, as when both ads can be loaded; the type keeps them
        // apart.
        ImGui::PushID(static_cast<int>(type));
        ImGui::TextUnformatted(kzAdBase::AdTypeStr(type).c_str());
        ImGui::NextColumn();
        kzAdBase* ad = provider.Ad(type);
        if (ad == nullptr) {
            ImGui::TextUnformatted("(no ad)");
            // Leaving early still has to step to the next column and pop the id, or the following
            // rows would shift and the id stack would stay unbalanced.
            ImGui::NextColumn();
            ImGui::PopID();
            continue;
        }
        const kzAdState state = ad->_GetState();
        std::string text = kzAdBase::_state_to_str(state);
        if (state == kzAdState::LOADED_AD) {
            const std::string extra = ad->DEBUG_ExtraInfo();
            // Keeps the end of the info: of 50 characters the last 30, from position 20; a shorter
            // text is kept whole.
            text.append(" ").append(extra, extra.size() > EXTRA_INFO_TAIL ? extra.size() - EXTRA_INFO_TAIL : 0);
        } else if (state == kzAdState::FAILURE) {
            text.append(" ").append(ad->DEBUG_Errors());
        }
        // Wrapped in its column, so the time at its end stays in sight.
        ImGui::TextWrapped("%s %.1f", text.c_str(), static_cast<double>(ad->GetTimeInState()));
        ImGui::SameLine();
        // One button at most, fitting the state read above. None of them sets the state here: each
        // calls the ad's own Load, Show or Update, and the row reads the state again when next
        // drawn.
        switch (state) {
            case kzAdState::INITIALIZED:
                if (ImGui::SmallButton("ForceLoad")) {
                    ad->Load();
                }
                break;
            case kzAdState::LOADED_AD:
                if (ImGui::SmallButton("ForceShow")) {
                    ad->Show();
                }
                break;
            case kzAdState::FAILURE:
                if (ImGui::SmallButton("ForceRecover")) {
                    ad->Update(30);
                }
                break;
            case kzAdState::LAUNCHED_AD:
                if (ImGui::SmallButton("ForceLaunched")) {
                    ad->Update(120);
                }
                break;
            case kzAdState::SHOWING_AD:
                if (ImGui::SmallButton("ForceShowed")) {
                    ad->Update(120);
                }
                break;
            default:
                break;
        }
        ImGui::NextColumn();
        ImGui::PopID();
    }
    // Back to one column, or whatever is drawn next would land in the table's columns.
    ImGui::Columns(1);
}
