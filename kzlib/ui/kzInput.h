#pragma once

#include <list>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/ui/kzGesture.h"
#include "kzlib/ui/kzResolutionChangeListener.h"

// Touch input: turns the engine's touches into one list of gestures rebuilt every frame, and
// the back key into the UI message "kzgame:back". Touches that begin and end between two
// frames are caught by the event callbacks, so even the quickest tap gives a gesture. A touch
// that begins over a window of the debug overlay is the overlay's and gives none.
class kzInput : public kzManager, public kzResolutionChangeListener, public kzSingleton<kzInput> {
public:
    static constexpr const char* BACK_MESSAGE = "kzgame:back";

    kzInput() = default;
    ~kzInput() override;

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;
    void PostUpdate(float dt) override;
    void OnResolutionChange() override {}

    // Oldest first; with primaryOnly only source-0 gestures. A gesture keeps its address
    // until the update after its justUp frame.
    std::vector<kzGesture*> GetGestures(bool primaryOnly);
    // The i-th gesture of all sources, oldest first; null past the end.
    kzGesture* GetGesture(int i);

    void ImGui();

    bool showGestures = false;
    // Safe-area coordinates.
    engine::Vec2 mousePosition;
    // Every wheel amount received, never reset.
    engine::Vec2 mouseScroll;
    bool backPressed = false;

    // The engine's callbacks; public so that a test can feed them from another thread.
    void _OnTouchesBegan(const std::vector<engine::Touch*>& touches);
    void _OnTouchesEnded(const std::vector<engine::Touch*>& touches);

private:
    void _UpdateTouches(float dt);
    // Each gesture's newest place, its path and two lines across the screen through it.
    void _DrawGestures();
    void _RemoveListeners();
    bool _IsOverlayTouch(int id);

    std::list<kzGesture> _gestures;
    // Guarded by _mutex: the callbacks may come from another thread than the frame's.
    std::vector<int> _beganIds;
    std::vector<engine::Touch> _quickTaps;
    // Touches down that began over the overlay.
    std::set<int> _overlayIds;
    std::mutex _mutex;

    std::vector<engine::RefPtr<engine::EventListener>> _listeners;

    // What the debug panel remembers of the oldest gesture.
    engine::Vec2 _lastJustDownPos;
    int _lastJustDownFrame = 0;
    engine::Vec2 _lastJustUpPos;
    int _lastJustUpFrame = 0;
};
