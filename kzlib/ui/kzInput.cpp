/*
 * Merges two sources into one gesture list. Each frame _UpdateTouches polls the view's touches,
 * and the event callbacks supply what polling would miss: a touch that ends before the frame after
 * its beginning is kept as a copy and becomes a gesture lasting one frame. The callbacks share the
 * began ids, the quick taps and the overlay ids with the frame under _mutex; they do not touch the
 * gesture list, which has no lock of its own. The back key is noted by its callback, sent to the
 * UI by Update and cleared by PostUpdate.
 */
#include "kzlib/ui/kzInput.h"

#include <algorithm>

#include <imgui.h>

#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventMouse.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzUI.h"

namespace {

// Before the menus and every scene listener, so the began ids are in before any press is
// answered; the all-at-once listener never swallows.
constexpr int TOUCH_PRIORITY = -100000;
constexpr int MOUSE_AND_KEY_PRIORITY = -1;

constexpr float GESTURE_RADIUS = 5;
constexpr unsigned GESTURE_SEGMENTS = 10;
const engine::Color4F GESTURE_DOWN(1, 0, 0, 1);
const engine::Color4F GESTURE_UP(0, 0, 1, 1);
const engine::Color4F GESTURE_HELD(1, 1, 1, 1);

}  // namespace

kzInput::~kzInput() { _RemoveListeners(); }

void kzInput::Install() {
    kzManager::Install();
    // Without this a second Install would leave the earlier listeners registered beside the new
    // ones.
    _RemoveListeners();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();

    engine::EventListenerMouse* mouse = engine::EventListenerMouse::create();
    mouse->onMouseMove = [this](engine::EventMouse* event) {
        const kzGraphics* graphics = kzGraphics::Get();
        if (graphics == nullptr) {
            return;
        }
        const engine::Vec2 inView = event->getLocationInView();
        // The view's y grows downwards, so it is flipped with the full frame height before the
        // safe area's origin is taken off: y = 100 in a frame 800 high with an origin of 40 gives
        // 800 - 100 - 40 = 660.
        mousePosition =
            engine::Vec2(inView.x, graphics->fullResolution.height - inView.y) - graphics->origin;
    };
    mouse->onMouseScroll = [this](engine::EventMouse* event) {
        mouseScroll += engine::Vec2(event->getScrollX(), event->getScrollY());
    };
    dispatcher->addEventListenerWithFixedPriority(mouse, MOUSE_AND_KEY_PRIORITY);

    engine::EventListenerKeyboard* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyPressed = [this](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::Back) {
            // Only noted here and acted on in Update, so several presses between two frames send
            // one message.
            backPressed = true;
        }
    };
    keyboard->onKeyReleased = [](engine::KeyCode, engine::Event*) {};
    dispatcher->addEventListenerWithFixedPriority(keyboard, MOUSE_AND_KEY_PRIORITY);

    engine::EventListenerTouchAllAtOnce* touches = engine::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& list, engine::Event*) {
        _OnTouchesBegan(list);
    };
    touches->onTouchesEnded = [this](const std::vector<engine::Touch*>& list, engine::Event*) {
        _OnTouchesEnded(list);
    };
    dispatcher->addEventListenerWithFixedPriority(touches, TOUCH_PRIORITY);

    // The callbacks capture this object, so the listeners must be gone before it is. This list is
    // what _RemoveListeners works from; a listener left out of it would stay registered.
    _listeners = {mouse, keyboard, touches};
}

void kzInput::Uninstall() {
    _RemoveListeners();
    kzManager::Uninstall();
}

void kzInput::_RemoveListeners() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const engine::RefPtr<engine::EventListener>& listener : _listeners) {
        dispatcher->removeEventListener(listener.get());
    }
    // An empty list makes a further call do nothing, so the destructor may run after Uninstall.
    _listeners.clear();
}

void kzInput::_OnTouchesBegan(const std::vector<engine::Touch*>& touches) {
    const kzDebug* debug = kzDebug::Get();
    std::lock_guard<std::mutex> lock(_mutex);
    for (const engine::Touch* touch : touches) {
        // Touch ids are reused: a mark left by an earlier touch must not hand this new one to the
        // overlay.
        _overlayIds.erase(touch->getId());
        if (debug != nullptr && debug->IsOverOverlay(touch->getLocation())) {
            _overlayIds.insert(touch->getId());
            continue;
        }
        _beganIds.push_back(touch->getId());
    }
}

void kzInput::_OnTouchesEnded(const std::vector<engine::Touch*>& touches) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const engine::Touch* touch : touches) {
        _overlayIds.erase(touch->getId());
        // An id still in _beganIds began after the last frame cleared the list, so no gesture is
        // sure to exist for it yet. Older touches have theirs already and end when the poll no
        // longer finds them. The touch is stored by value because it is read only in the next
        // frame.
        if (std::find(_beganIds.begin(), _beganIds.end(), touch->getId()) != _beganIds.end()) {
            _quickTaps.push_back(*touch);
        }
    }
}

void kzInput::Update(float dt) {
    // Touches come first, so whatever answers the back message already sees this frame's gestures.
    _UpdateTouches(dt);
    if (!backPressed) {
        return;
    }
    if (kzUI* ui = kzUI::Get()) {
        ui->UICallback(BACK_MESSAGE, BACK);
    } else {
        kzLogError("kzInput: no UI manager for %s", BACK_MESSAGE);
    }
}

// The flag stays up until here so that other code can read it during the frame's updates too.
void kzInput::PostUpdate(float) { backPressed = false; }

void kzInput::_UpdateTouches(float dt) {
    for (auto it = _gestures.begin(); it != _gestures.end();) {
        // A gesture marked justUp in the last update has had its frame and goes now. The others
        // lose justDown before any position is added, because AddPosition holds the excursions at
        // zero while that flag is set. Erasing from a std::list leaves the addresses of the
        // remaining gestures valid.
        if (it->justUp) {
            it = _gestures.erase(it);
        } else {
            it->justDown = false;
            ++it;
        }
    }

    std::vector<int> polledIds;
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const std::vector<engine::Touch*> touches = view != nullptr ? view->getAllTouches() : std::vector<engine::Touch*>();
    for (const engine::Touch* touch : touches) {
        if (_IsOverlayTouch(touch->getId())) {
            continue;
        }
        polledIds.push_back(touch->getId());
        auto found = std::find_if(_gestures.begin(), _gestures.end(),
                                  [touch](const kzGesture& gesture) { return gesture.id == touch->getId(); });
        if (found == _gestures.end()) {
            // Appending keeps the list oldest first, which GetGestures, GetGesture and the debug
            // panel rely on.
            found = _gestures.emplace(_gestures.end(), touch->getId(), touch->getSource());
        }
        found->AddPosition(touch->getLocation(), dt);
    }

    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Cleared after the poll, under the same lock that takes the quick taps. If id 3 begins
        // and ends between two frames, the began callback lists it, the ended callback copies it,
        // the poll does not find it, and the loop below makes it a gesture with justDown and
        // justUp both set. The next update erases it.
        _beganIds.clear();
        for (const engine::Touch& tap : _quickTaps) {
            // Always a new gesture, never a search by id, and source 0 so that it counts as
            // primary.
            kzGesture& gesture = _gestures.emplace_back(tap.getId(), 0);
            gesture.AddPosition(tap.getLocation(), dt);
            // Already over, even when a new touch of the same id is down now.
            gesture.justUp = true;
        }
        _quickTaps.clear();
    }

    for (kzGesture& gesture : _gestures) {
        // A gesture that ends gets no further sample and keeps its last position. Without a view
        // the poll is empty, so every gesture ends.
        if (std::find(polledIds.begin(), polledIds.end(), gesture.id) == polledIds.end()) {
            gesture.justUp = true;
        }
    }
}

bool kzInput::_IsOverlayTouch(int id) {
    // The lock is taken here and std::mutex is not recursive, so this must not be called with
    // _mutex already held.
    std::lock_guard<std::mutex> lock(_mutex);
    return _overlayIds.count(id) != 0;
}

std::vector<kzGesture*> kzInput::GetGestures(bool primaryOnly) {
    std::vector<kzGesture*> gestures;
    for (kzGesture& gesture : _gestures) {
        if (!primaryOnly || gesture.source == 0) {
            gestures.push_back(&gesture);
        }
    }
    return gestures;
}

kzGesture* kzInput::GetGesture(int i) {
    if (i < 0 || static_cast<size_t>(i) >= _gestures.size()) {
        return nullptr;
    }
    // A list has no index access, so this walks from the front. The pointer leads into the list
    // itself, not to a copy.
    return &*std::next(_gestures.begin(), i);
}

// Wrapped: at the overlay's font size the figures would run past the window.
void kzInput::ImGui() {
    const int frame = kzGame::Get() != nullptr ? kzGame::Get()->GetFrameCounter() : 0;
    ImGui::TextWrapped("NbGestures: %d", static_cast<int>(GetGestures(true).size()));
    if (_gestures.empty()) {
        ImGui::TextWrapped("LastInputJustDown: %0.01f %0.01f (frame %d)", _lastJustDownPos.x, _lastJustDownPos.y,
                           _lastJustDownFrame);
        ImGui::TextWrapped("CurInput         : None");
    } else {
        const kzGesture& oldest = _gestures.front();
        const engine::Vec2 newest = oldest.positions.empty() ? engine::Vec2() : oldest.positions.back().position;
        // The places and frames are recorded while the panel is drawn, so touches made while it is
        // not leave no trace here. A quick tap sets both records in the same frame.
        if (oldest.justDown) {
            _lastJustDownPos = newest;
            _lastJustDownFrame = frame;
        }
        if (oldest.justUp) {
            _lastJustUpPos = newest;
            _lastJustUpFrame = frame;
        }
        ImGui::TextWrapped("LastInputJustDown: %0.01f %0.01f (frame %d)", _lastJustDownPos.x, _lastJustDownPos.y,
                           _lastJustDownFrame);
        ImGui::TextWrapped("CurInput (JD:%d) : %0.01f %0.01f (id:%d)", oldest.justDown ? 1 : 0, newest.x, newest.y,
                           oldest.id);
    }
    ImGui::TextWrapped("LastInputJustUp  : %0.01f %0.01f (frame %d)", _lastJustUpPos.x, _lastJustUpPos.y,
                       _lastJustUpFrame);
    ImGui::Checkbox("Show Gestures", &showGestures);
    if (showGestures) {
        _DrawGestures();
    }
    ImGui::Separator();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::TextWrapped("ImGui WantCapture: Kb:%d Mouse:%d Text:%d", io.WantCaptureKeyboard ? 1 : 0,
                       io.WantCaptureMouse ? 1 : 0, io.WantTextInput ? 1 : 0);
}

void kzInput::_DrawGestures() {
    kzDebug::ClearDebugShapes();
    const kzGraphics* graphics = kzGraphics::Get();
    const engine::Size screen = graphics != nullptr ? graphics->fullResolution : engine::Size();
    for (const kzGesture* gesture : GetGestures(true)) {
        if (gesture->positions.empty()) {
            continue;
        }
        const engine::Vec2 first = gesture->positions.front().position;
        const engine::Vec2 newest = gesture->positions.back().position;
        // justDown is tested first, so a quick tap, which carries both flags, is drawn in
        // GESTURE_DOWN.
        const engine::Color4F colour = gesture->justDown ? GESTURE_DOWN : gesture->justUp ? GESTURE_UP : GESTURE_HELD;
        kzDebug::DrawCircle(newest, colour, GESTURE_RADIUS, GESTURE_SEGMENTS);
        kzDebug::DrawLine(first, newest, colour);
        kzDebug::DrawLine(engine::Vec2(newest.x, 0), engine::Vec2(newest.x, screen.height), GESTURE_HELD);
        kzDebug::DrawLine(engine::Vec2(0, newest.y), engine::Vec2(screen.width, newest.y), GESTURE_HELD);
    }
}
