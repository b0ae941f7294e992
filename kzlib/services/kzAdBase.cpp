/*
 * Drives one ad slot by polling. Callers leave requests as flags, which the step for the matching
 * state takes up, and Update repeats steps until the state settles. The back end starts an
 * operation in one step and is asked for its result in later ones; "Success" moves the slot on and
 * any other message sends it to FAILURE. _SetState restarts the clock that the retry delay and the
 * timeouts are measured on. The steps also send the analytics and listener events, while outside
 * queries see the ads manager's forced state when one is set.
 */
#include "kzlib/services/kzAdBase.h"

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAnalytics.h"

const std::string kzAdBase::ErrorSuccess = "Success";
const std::string kzAdBase::ErrorTimeout = "Timeout";

kzAdBase::kzAdBase(kzAdType type)
    : _type(type),
      // An instant app shows no interstitials at all.
      _state(type == kzAdType::INTERSTITIAL && kzGame::_googleplay_instant.Get() ? kzAdState::DISABLED
                                                                                  : kzAdState::TO_INITIALIZE) {}

void kzAdBase::Update(float dt) {
    if (_state == kzAdState::DISABLED) {
        return;
    }
    // Several states can pass in one frame: from TO_INITIALIZE, a back end that is ready at once
    // goes through INITIALIZING to INITIALIZED, and the next step, with no load requested, changes
    // nothing and ends the loop.
    for (int step = 0; step < MAX_STEPS_PER_UPDATE; ++step) {
        const kzAdState before = _state;
        _UpdateStateMachine(dt);
        if (_state == before) {
            return;
        }
    }
    kzLogError("kzAds: the %s slot kept changing state, stopped in %s", AdTypeStr().c_str(),
               _state_to_str(_state).c_str());
}

void kzAdBase::_UpdateStateMachine(float dt) {
    _time_in_state += dt;
    switch (_state) {
        case kzAdState::FAILURE:
            if (_time_in_state > FAILURE_RETRY_TIME) {
                _SetState(kzAdState::TO_INITIALIZE);
            }
            break;
        case kzAdState::TO_INITIALIZE:
            // The operation starts before the state changes, so the back end can drop its old
            // result before INITIALIZING first polls for one.
            _Initialize();
            _SetState(kzAdState::INITIALIZING);
            break;
        case kzAdState::INITIALIZING:
            if (_InitializationComplete(_init_message)) {
                // Sent before the state changes, because the event carries the current state: a
                // finished initialise is reported under INITIALIZING, not under its outcome.
                _Analytics(_init_message);
                _SetState(_init_message == ErrorSuccess ? kzAdState::INITIALIZED : kzAdState::FAILURE);
            }
            break;
        case kzAdState::INITIALIZED:
            // The flag may have been set in an earlier state, even during FAILURE; it waits here
            // until the slot is initialised.
            if (_load_requested) {
                _load_requested = false;
                _Load();
                _SetState(kzAdState::LOADING_AD);
            }
            break;
        case kzAdState::LOADING_AD:
            if (_AdLoaded(_load_message)) {
                _Analytics(_load_message);
                _SetState(_load_message == ErrorSuccess ? kzAdState::LOADED_AD : kzAdState::FAILURE);
            }
            break;
        case kzAdState::LOADED_AD:
            if (_show_requested) {
                _show_requested = false;
                // If the show does not start, the slot stays in LOADED_AD with its ad and waits
                // for another Show.
                if (_Show()) {
                    _SetState(kzAdState::LAUNCHED_AD);
                }
            }
            break;
        case kzAdState::LAUNCHED_AD:
            _Launched();
            break;
        case kzAdState::SHOWING_AD:
            _Showing();
            break;
        case kzAdState::SHOWED_AD:
            _Notify(kzAdsEvent::closed_ad);
            _SetState(kzAdState::TO_INITIALIZE);
            break;
        default:
            break;
    }
    // Handled after the state's own step, in whatever state the slot is. When an ad closes
    // normally, a reward already pending goes out in the step that leaves SHOWING_AD, and
    // closed_ad follows from the SHOWED_AD step.
    if (_reward_pending) {
        _reward_pending = false;
        _Notify(kzAdsEvent::reward);
    }
}

void kzAdBase::_Launched() {
    // The back end is asked before the clock is checked, so an answer that is already there counts
    // even after LAUNCH_TIMEOUT has passed.
    bool finished = _AdShowed(_show_message);
    if (!finished && _time_in_state > LAUNCH_TIMEOUT) {
        _show_message = ErrorTimeout;
        finished = true;
    }
    if (!finished) {
        return;
    }
    _Analytics(_show_message);
    if (_show_message == ErrorSuccess) {
        _Notify(kzAdsEvent::fullscreen_ad_visible);
        _SetState(kzAdState::SHOWING_AD);
    } else {
        _SetState(kzAdState::FAILURE);
    }
}

void kzAdBase::_Showing() {
    if (_AdClosed()) {
        _SetState(kzAdState::SHOWED_AD);
    } else if (_time_in_state > SHOW_TIMEOUT) {
        // The listener stopped the sounds when the ad appeared: it must hear of the end even
        // when the close never comes, or the music stays off for the rest of the run.
        _Notify(kzAdsEvent::closed_ad);
        // Going straight to FAILURE skips SHOWED_AD, which would send closed_ad a second time.
        _SetState(kzAdState::FAILURE);
    }
}

void kzAdBase::_SetState(kzAdState state) {
    _state = state;
    _time_in_state = 0;
}

kzAdState kzAdBase::_GetState() const {
    const kzAds* ads = kzAds::Get();
    // DISABLED in _forced_state means that nothing is forced. The steps read _state directly, so a
    // forced state changes what callers see and not where the machine goes.
    if (ads != nullptr && ads->_forced_state != kzAdState::DISABLED) {
        return ads->_forced_state;
    }
    return _state;
}

bool kzAdBase::Load() {
    if (_GetState() == kzAdState::DISABLED) {
        return false;
    }
    _load_requested = true;
    return true;
}

void kzAdBase::Show() {
    if (_GetState() != kzAdState::SHOWING_AD) {
        // The request outlives the states before LOADED_AD, so a Show made during loading takes
        // effect once the ad is there.
        _show_requested = true;
    }
}

void kzAdBase::GiveReward() { _reward_pending = true; }

std::string kzAdBase::AdTypeStr(kzAdType type) {
    switch (type) {
        case kzAdType::INTERSTITIAL:
            return "interstitial";
        case kzAdType::REWARDED:
            return "rewarded";
        case kzAdType::BANNER:
            return "banner";
    }
    return "??";
}

std::string kzAdBase::_state_to_str(kzAdState state) {
    switch (state) {
        case kzAdState::DISABLED:
            return "DISABLED";
        case kzAdState::FAILURE:
            return "FAILURE";
        case kzAdState::TO_INITIALIZE:
            return "TO_INITIALIZE";
        case kzAdState::INITIALIZING:
            return "INITIALIZING";
        case kzAdState::INITIALIZED:
            return "INITIALIZED";
        case kzAdState::LOADING_AD:
            return "LOADING_AD";
        case kzAdState::LOADED_AD:
            return "LOADED_AD";
        case kzAdState::LAUNCHED_AD:
            return "LAUNCHED_AD";
        case kzAdState::SHOWING_AD:
            return "SHOWING_AD";
        case kzAdState::SHOWED_AD:
            return "SHOWED_AD";
    }
    return "(unknown)";
}

std::string kzAdBase::DEBUG_Errors() const {
    return "I:" + _init_message + " L:" + _load_message + " S:" + _show_message;
}

void kzAdBase::_Analytics(const std::string& message) {
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent("ads", "ad_type", AdTypeStr(), "ad_state", _state_to_str(_state), kzAnalytics::ParamInfo,
                            message);
    }
}

void kzAdBase::_Notify(kzAdsEvent event) const {
    const kzAds* ads = kzAds::Get();
    // With no manager or no listener the event is dropped, not kept for later.
    if (ads != nullptr && ads->_listener) {
        ads->_listener(_type, event);
    }
}
