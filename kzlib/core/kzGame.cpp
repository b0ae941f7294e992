/*
 * Runs the application: launch prepares the view, the asset folders and the managers, then the
 * scheduler calls Update every frame. Update first advances a mode switch or a loading pass, then
 * the managers, the installed mode and the managers' PostUpdate. SetGameModeId only records a
 * request; a later step passes the contents through the loader and creates the mode. The framework
 * managers are owned here, while the list used for calling them holds plain pointers.
 */
#include "kzlib/core/kzGame.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FileUtils.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "kzlib/audio/kzAudio.h"
#include "kzlib/core/kzGameMode.h"
#include "kzlib/core/kzGenericsImpl.h"
#include "kzlib/core/kzJavaBridge.h"
#include "kzlib/core/kzLoadingAnimation.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/debug/kzProfiler.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzFirebase.h"
#include "kzlib/services/kzGPG.h"
#include "kzlib/services/kzKochava.h"
#include "kzlib/services/kzLeaderboards.h"
#include "kzlib/services/kzMoreGames.h"
#include "kzlib/services/kzNet.h"
#include "kzlib/services/kzNotifications.h"
#include "kzlib/services/kzShare.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzSwipes.h"
#include "kzlib/ui/kzUI.h"

engine::Size kzGame::DefaultResolutionSize(640, 480);
kzLockedValue<bool> kzGame::_googleplay_instant;
kzLockedValue<std::string> kzGame::_version_name;
kzLockedValue<std::string> kzGame::_cache_dir;
std::string kzGame::_notification_origin;
float kzGame::_notification_origin_delay = 0;

namespace {

constexpr float FRAME_INTERVAL = 1.0f / 60;
// A larger screen side above this uses the high-definition assets...
constexpr float HD_MIN_SCREEN_SIDE = 1280;
// ...when the device takes textures of this size.
constexpr int HD_MIN_TEXTURE_SIZE = 4096;
// Neither side of "-rWxH" read gives this.
constexpr float UNREAD_WINDOW_SIDE = 100;

// A decimal int at the start of text (as "%d" reads it); false when there is none or it overflows.
bool readInt(const char*& text, int& value) {
    char* end = nullptr;
    // strtol reports overflow through errno and never clears it, so an old error would be taken
    // for a new one. The INT_MIN and INT_MAX tests matter where long is wider than int.
    errno = 0;
    const long read = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || read < INT_MIN || read > INT_MAX) {
        return false;
    }
    value = static_cast<int>(read);
    text = end;
    return true;
}

}  // namespace

kzGame::kzGame(const char* commandLine) {
#ifndef __ANDROID__
    kzJavaBridge::ConnectHost();
#endif
    if (commandLine != nullptr) {
        m_commandLine = commandLine;
        _ParseCommandLine();
    }
}

kzGame::~kzGame() {
    // The scheduled callback captures this, so it has to go before any member is torn down.
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    // The mode leaves while the framework managers it may use still exist.
    _RemoveCurrentGameMode();
    m_scene.reset();
    // Popping from the back destroys the managers in the reverse of their creation order, which
    // clearing the vector would not promise.
    while (!m_frameworkManagers.empty()) {
        m_frameworkManagers.pop_back();
    }
}

void kzGame::_ParseCommandLine() {
    if (m_commandLine.size() >= 2) {
        const size_t option = m_commandLine.find("-r");
        if (option != std::string::npos) {
            const size_t start = option + 2;
            // Without a following space, find gives npos; the count is then larger than what is
            // left and substr takes the rest of the line.
            const std::string size = m_commandLine.substr(start, m_commandLine.find(' ', start) - start);
            int width = static_cast<int>(UNREAD_WINDOW_SIDE);
            int height = static_cast<int>(UNREAD_WINDOW_SIDE);
            const char* text = size.c_str();
            // A side that cannot be read keeps its starting value: "-r800x600" gives 800 by 600,
            // "-r800" gives 800 by 100, and "-rx600" leaves both at 100 because the height is read
            // only after a width and an "x".
            if (readInt(text, width) && *text == 'x') {
                ++text;
                readInt(text, height);
            }
            DefaultResolutionSize = engine::Size(static_cast<float>(width), static_cast<float>(height));
        }
    }
    if (m_commandLine.size() >= 8 && m_commandLine.find("-instant") != std::string::npos) {
        _googleplay_instant.Set(true);
    }
}

std::string kzGame::GetCommandLineParameterValue(const std::string& name) const {
    // With "-level=3 -instant" on the command line, the name "level" gives "3". An absent option
    // and one with nothing after "=" both give an empty string.
    const std::string option = "-" + name + "=";
    const size_t found = m_commandLine.find(option);
    if (found == std::string::npos) {
        return {};
    }
    const size_t start = found + option.size();
    return m_commandLine.substr(start, m_commandLine.find(' ', start) - start);
}

bool kzGame::onLaunchFinished() {
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(engine::GLView::create("kzGame"));
    }
    director->setAnimationInterval(FRAME_INTERVAL);
    engine::GLView* view = director->getOpenGLView();
    const engine::Size frame = view->getFrameSize();
    // The design size equals the frame size, so layout coordinates are in frame pixels.
    view->setDesignResolutionSize(frame.width, frame.height, engine::ResolutionPolicy::NO_BORDER);
    director->setContentScaleFactor(1);
    _ChooseAssetFolders();
    // The search paths are already set, so whatever a manager loads through FileUtils while
    // installing comes from the chosen folders. Init also creates m_scene, which runWithScene
    // needs.
    Init();
    director->getScheduler()->scheduleUpdate(this, -1, false, [this](float dt) { Update(dt); });
    director->runWithScene(m_scene.get());
    return true;
}

void kzGame::_ChooseAssetFolders() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size frame = view->getFrameSize();
    const bool instant = _googleplay_instant.Get();
    // The side test is strict: 1920 x 1080 qualifies when 4096 textures are supported, 1280 x 720
    // does not. An instant game never qualifies, so "hd/" and "sd_instant/" are never both added.
    m_highDefinition = (frame.width > HD_MIN_SCREEN_SIDE || frame.height > HD_MIN_SCREEN_SIDE) && !instant &&
                       view->getMaxTextureSize() >= HD_MIN_TEXTURE_SIZE;

    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files.getSearchPaths();
    // An empty list has no root entry to build on: the resource root stands in for it.
    const std::string root = paths.empty() ? files.getResourceRoot() : paths.front();
    // Each insert goes to the front, so "hd/" must be added after "sd/" to end up ahead of it: a
    // root of "r/" gives "r/hd/", "r/sd/", "r/".
    paths.insert(paths.begin(), root + "sd/");
    if (m_highDefinition) {
        paths.insert(paths.begin(), root + "hd/");
    }
    if (instant) {
        paths.push_back("sd_instant/");
    }
    files.setSearchPaths(paths);
}

void kzGame::Init() {
    // IsOnMainThread compares against this id, so it is false on every thread until Init has run.
    m_mainThread = std::this_thread::get_id();
    kzLoc::SetLanguage(static_cast<kzLanguage>(engine::deviceLanguage()));
    m_scene = engine::Scene::create();
    _CreateFrameworkManagers();
    // The size is read again on each turn, so a manager appended by another one's Install is
    // installed in this same pass.
    for (size_t i = 0; i < m_managers.size(); ++i) {
        m_managers[i]->Install();
    }
    // Shown on the settings screen: a file of more than a version's few characters is not one.
    if (!kzGenerics::LoadFile("version", m_version, KZ_FILE_RAW, MAX_VERSION_SIZE)) {
        kzLogError("could not load version");
    }
}

std::string kzGame::GetGameNameLocalized() { return kzLoc::GetText(GetGameNameLocId()); }

// The calling list gets the raw pointer and the second vector keeps ownership. Moving the
// unique_ptr does not move the manager itself, so the registered address stays valid.
template <class T>
void kzGame::_AddFrameworkManager() {
    std::unique_ptr<kzManager> manager = std::make_unique<T>();
    AddManager(manager.get());
    m_frameworkManagers.push_back(std::move(manager));
}

// The sequence below sets the order in which these managers are installed and updated, and its
// reverse is the order of Uninstall and destruction, apart from kzGraphics, which Term destroys
// early. Moving a line changes all of these.
void kzGame::_CreateFrameworkManagers() {
    _AddFrameworkManager<kzGenericsImpl>();
    _AddFrameworkManager<kzSave>();
    _AddFrameworkManager<kzDebug>();
    _AddFrameworkManager<kzUI>();
    _AddFrameworkManager<kzButtonLayerSelector>();
    _AddFrameworkManager<kzGraphics>();
    _AddFrameworkManager<kzAudio>();
    _AddFrameworkManager<kzCloudSave>();
    _AddFrameworkManager<kzGPG>();
    _AddFrameworkManager<kzInput>();
    _AddFrameworkManager<kzSwipes>();
    _AddFrameworkManager<kzProfiler>();
    _AddFrameworkManager<kzFirebase>();
    _AddFrameworkManager<kzAnalytics>();
    _AddFrameworkManager<kzKochava>();
    _AddFrameworkManager<kzAds>();
    _AddFrameworkManager<kzNet>();
    _AddFrameworkManager<kzMoreGames>();
    _AddFrameworkManager<kzNotifications>();
    _AddFrameworkManager<kzShare>();
    _AddFrameworkManager<kzAchievements>();
    _AddFrameworkManager<kzLeaderboards>();
}

// The position in the list decides who runs first in Install, Update and PostUpdate. The list does
// not own the manager, so the caller must keep it alive for as long as it is registered.
void kzGame::AddManager(kzManager* manager, bool atFront) {
    if (manager == nullptr) {
        kzLogError("invalid manager");
        return;
    }
    if (atFront) {
        m_managers.insert(m_managers.begin(), manager);
    } else {
        m_managers.push_back(manager);
    }
}

void kzGame::Update(float dt) {
    if (m_refused) {
        return;
    }
    kzProfiler* profiler = kzProfiler::Get();
    const auto start = [profiler](const char* section) {
        if (profiler != nullptr) {
            profiler->Start(section);
        }
    };
    const auto end = [profiler](const char* section) {
        if (profiler != nullptr) {
            profiler->End(section);
        }
    };

    start(kzProfiler::ID_ALL);
    // A switch is settled before the managers run, so they and the mode's own update see the same
    // current mode within a frame.
    _CheckGameModeAndLoading(dt);
    start("managers");
    // By index, re-reading the size: a manager registered meanwhile joins this pass.
    for (size_t i = 0; i < m_managers.size(); ++i) {
        m_managers[i]->Update(dt);
    }
    end("managers");
    start("gamemode");
    // A mode can be set here before it reports itself installed; its updates wait until it does.
    if (m_gameMode != nullptr && m_gameMode->IsInstalled()) {
        m_gameMode->Update(dt);
    }
    end("gamemode");
    end(kzProfiler::ID_ALL);

    for (size_t i = 0; i < m_managers.size(); ++i) {
        m_managers[i]->PostUpdate(dt);
    }
    ++m_frameCounter;
    _UpdateNotificationOrigin(dt);
    _UpdateFrameRate(dt);
}

void kzGame::_UpdateNotificationOrigin(float dt) {
    // Zero or less means nothing is pending. With a delay of 1 and a dt of 0.25, the fourth call
    // brings it to 0 and sends the event; the reset below keeps it from being sent again. Without
    // a kzAnalytics the origin is dropped.
    if (_notification_origin_delay <= 0) {
        return;
    }
    _notification_origin_delay -= dt;
    if (_notification_origin_delay > 0) {
        return;
    }
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent("notification_origin", "origin", _notification_origin);
    }
    _notification_origin.clear();
    _notification_origin_delay = 0;
}

void kzGame::_UpdateFrameRate(float dt) {
    // Frames per second, measured over about one second.
    m_frameRateTime += dt;
    ++m_frameRateFrames;
    if (m_frameRateTime >= 1.0f) {
        // Dividing by the time really gathered keeps a late frame from skewing the result: 60
        // frames in 1.2 s give 50. The last rate stands until the next measurement.
        m_frameRate = static_cast<float>(m_frameRateFrames) / m_frameRateTime;
        m_frameRateTime = 0;
        m_frameRateFrames = 0;
    }
}

// Creates no mode by default; _LoadNextGameMode accepts the null and leaves the scene without one.
kzGameMode* kzGame::CreateGameMode(int) { return nullptr; }

void kzGame::Refuse(const std::string& reason) {
    kzGame* game = Get();
    // Only the first reason is logged; later refusals are ignored.
    if (game != nullptr && game->m_refused) {
        return;
    }
    kzLogError("%s: the game cannot start", reason.c_str());
    if (game != nullptr) {
        // From the next frame on, Update returns at once, so neither managers nor mode run while
        // the director shuts down.
        game->m_refused = true;
        engine::Director::getInstance()->end();
    }
}

void kzGame::Quit() {
    _RemoveCurrentGameMode();
    engine::Director::getInstance()->end();
}

void kzGame::Term() {
    m_scene.reset();
    // Running backwards lets a manager still rely on the ones installed before it while it
    // uninstalls.
    for (size_t i = m_managers.size(); i-- > 0;) {
        m_managers[i]->Uninstall();
    }
    m_managers.clear();
    // Only the graphics manager is destroyed here; the others stay owned until the destructor,
    // although they are no longer called.
    std::erase_if(m_frameworkManagers,
                  [](const std::unique_ptr<kzManager>& manager) { return manager.get() == kzGraphics::Get(); });
}

bool kzGame::UICallback(const std::string& message, kzUIType) {
    if (m_gameMode == nullptr || message.empty()) {
        return false;
    }
    return m_gameMode->UICallback(message);
}

void kzGame::onEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    if (kzAudio* audio = kzAudio::Get()) {
        audio->OnEnterBackground();
    }
}

void kzGame::onEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    if (kzAudio* audio = kzAudio::Get()) {
        audio->OnEnterForeground();
    }
}

void kzGame::onScreenSizeChanged(int width, int height) {
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(static_cast<float>(width),
                                                                   static_cast<float>(height));
}

void kzGame::SetGameModeId(int id, const std::list<kzContent*>* contents) {
    if (contents != nullptr && m_loader.IsBusy()) {
        // Still recorded: it is served once the running load has finished.
        kzLogError("can't change game mode right now with contents");
    }
    if (id == m_currentGameModeId) {
        // A re-creation request: the next step sees a change and makes the mode anew.
        m_currentGameModeId = NO_GAME_MODE;
    }
    // Null leaves the recorded contents alone, so those of an earlier request not yet served still
    // go with the next switch. The id, in contrast, is replaced by each call.
    if (contents != nullptr) {
        m_nextContents = *contents;
    }
    m_nextGameModeId = id;
}

void kzGame::_CheckGameModeAndLoading(float dt) {
    // No switch starts while the loader is busy. A request made meanwhile is picked up on a frame
    // after the running load has ended and the loader is IDLE again.
    if (m_loader.IsBusy()) {
        m_loader.Update(dt);
        if (m_loadingAnimation != nullptr) {
            m_loadingAnimation->Update(m_loader.GetPercent());
        }
        if (m_loader.GetState() == kzContentLoader::FINISHED) {
            _LoadNextGameMode();
        }
        return;
    }
    if (m_currentGameModeId == m_nextGameModeId) {
        return;
    }
    m_currentGameModeId = m_nextGameModeId;
    // Unloads are queued first so that the loads can cancel the shared ones: with A and B held and
    // B and C wanted, B drops out of both queues, A is unloaded and C is loaded.
    m_loader.AddToUnload(m_currentContents);
    m_loader.AddToLoad(m_nextContents);
    // Kept contents are never unloaded by a later switch.
    m_currentContents.clear();
    for (kzContent* content : m_nextContents) {
        if (!content->IsKept()) {
            m_currentContents.push_back(content);
        }
    }
    m_nextContents.clear();
    // The old mode leaves before the loader's first Update, so its contents are not unloaded while
    // it is still in the scene.
    _RemoveCurrentGameMode();
    if (!m_loader.GetUnloadList().empty() || !m_loader.GetLoadList().empty()) {
        m_loader.SetInited();
        if (m_loadingAnimation != nullptr) {
            m_loadingAnimation->FadeIn();
        }
        return;
    }
    // With nothing to load or unload, the new mode is made in this same frame, without fading in
    // the loading animation.
    _LoadNextGameMode();
}

void kzGame::_LoadNextGameMode() {
    if (m_loadingAnimation != nullptr) {
        m_loadingAnimation->FadeOut();
    }
    // The loader goes idle before the mode is created, so a mode that asks for another switch with
    // contents while being created does not find it busy.
    m_loader.SetState(kzContentLoader::IDLE);
    kzGameMode* mode = CreateGameMode(m_currentGameModeId);
    if (mode == nullptr) {
        // A re-creation request made during a load leaves the id at NO_GAME_MODE: no mode
        // now, and the next frame's step makes the requested one.
        if (m_currentGameModeId != NO_GAME_MODE) {
            kzLogError("no game mode for id %d", m_currentGameModeId);
        }
        return;
    }
    // This is a plain pointer, valid only while the scene holds the mode; _RemoveCurrentGameMode
    // therefore clears both together.
    m_gameMode = mode;
    mode->setName("game mode");
    // The scene holds the only reference.
    mode->autorelease();
    m_scene->addChild(mode, 0, GAME_MODE_TAG);
}

void kzGame::_RemoveCurrentGameMode() {
    // There is no scene before Init or after Term; the pointer is cleared all the same.
    if (m_scene) {
        m_scene->removeChildByTag(GAME_MODE_TAG, true);
    }
    m_gameMode = nullptr;
}

void kzGame::CallToPlatform(const std::string& name, const std::string& text) { kzJavaBridge::Send(name, text); }

void kzGame::CallToPlatform(const std::string& name, const std::vector<std::string>& args) {
    kzJavaBridge::Send(name, args);
}

std::string kzGame::FormatFromCPP(float value, int digits) { return kzJavaBridge::FormatNumber(value, digits); }

void kzGame::CallFromPlatform(const std::string& name, const std::string& arg) {
    CallFromPlatform(name, std::vector<std::string>{arg});
}

void kzGame::CallFromPlatform(const std::string& name, const std::vector<std::string>& args) {
    kzJavaBridge::Receive(name, args);
}

void kzGame::CallFromPlatformMainThread(const std::string& name, const std::vector<std::string>& args) {
    kzJavaBridge::Dispatch(name, args);
}

void kzGame::RunOnMainThread(std::function<void()> fn) {
    // The scheduler runs its queue at the start of each frame, before the application's update
    // and every manager's: a command that arrived between two frames is seen by the next one.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(fn));
}

bool kzGame::IsOnMainThread() {
    // Without a game object there is no recorded thread, so the answer is false.
    return Get() != nullptr && Get()->m_mainThread == std::this_thread::get_id();
}
