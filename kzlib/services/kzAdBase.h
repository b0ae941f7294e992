#pragma once

#include <string>

#include "kzlib/services/kzAdTypes.h"

// One full-screen ad slot and its state machine, advanced once per frame by its provider:
// initialise, wait, load when asked, show when asked, wait for the ad to appear and to close,
// then start over. Every finished initialise, load and show goes to analytics as "ads"; an ad
// becoming visible, closing and earning a reward go to the ads manager's listener. A failure
// waits 30 s and initialises again; an ad that never appears fails after 100 s, one that never
// closes after 180 s. The back end's part is the protected operations.
class kzAdBase {
public:
    // The message of a successful operation; any other message is a failure.
    static const std::string ErrorSuccess;
    static const std::string ErrorTimeout;
    static constexpr float FAILURE_RETRY_TIME = 30;
    static constexpr float LAUNCH_TIMEOUT = 100;
    static constexpr float SHOW_TIMEOUT = 180;

    explicit kzAdBase(kzAdType type);
    virtual ~kzAdBase() = default;
    kzAdBase(const kzAdBase&) = delete;
    kzAdBase& operator=(const kzAdBase&) = delete;

    // Steps the machine until a step leaves the state as it was; each step counts the whole dt.
    virtual void Update(float dt);
    virtual std::string DEBUG_ExtraInfo() const { return {}; }

    // The ads manager's forced state when one is set, else the machine's own state.
    kzAdState _GetState() const;
    // False for a disabled slot; otherwise the load starts once the slot is initialised.
    bool Load();
    // The ad is shown once one is loaded; ignored while one is showing.
    void Show();
    // Reported to the listener in the next step.
    void GiveReward();

    kzAdType GetType() const { return _type; }
    float GetTimeInState() const { return _time_in_state; }
    bool IsLoadRequested() const { return _load_requested; }
    const std::string& GetLoadMessage() const { return _load_message; }
    std::string AdTypeStr() const { return AdTypeStr(_type); }
    static std::string AdTypeStr(kzAdType type);
    static std::string _state_to_str(kzAdState state);
    std::string DEBUG_Errors() const;

protected:
    virtual void _SetState(kzAdState state);
    virtual void _Load() = 0;
    // False when the show could not start (the request is spent all the same).
    virtual bool _Show() = 0;
    virtual void _Initialize() {}
    // Each is true once its operation has finished, with its message copied out.
    virtual bool _InitializationComplete(std::string& message) = 0;
    virtual bool _AdLoaded(std::string& message) = 0;
    virtual bool _AdShowed(std::string& message) = 0;
    virtual bool _AdClosed() = 0;

    // The "ads" analytics event of an operation that finished in the current state.
    void _Analytics(const std::string& message);

private:
    // A well-behaved back end settles within four steps; this only stops one that never does.
    static constexpr int MAX_STEPS_PER_UPDATE = 16;

    void _UpdateStateMachine(float dt);
    void _Launched();
    void _Showing();
    void _Notify(kzAdsEvent event) const;

    kzAdType _type;
    kzAdState _state;
    bool _load_requested = false;
    bool _show_requested = false;
    bool _reward_pending = false;
    float _time_in_state = 0;
    std::string _init_message;
    std::string _load_message;
    std::string _show_message;
};
