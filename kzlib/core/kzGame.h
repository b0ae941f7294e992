#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "kzlib/content/kzContentLoader.h"
#include "kzlib/content/kzContents.h"
#include "kzlib/core/kzLockedValue.h"
#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzUIType.h"

class kzGameMode;
class kzLoadingAnimation;

// The framework's application: the one object the engine drives. It owns the scene, the
// global managers and the content loader, runs the frame and switches game modes.
class kzGame : public engine::Application, public kzSingleton<kzGame> {
public:
    // Game modes are children of the scene under this tag.
    static constexpr int GAME_MODE_TAG = 103;
    static constexpr int NO_GAME_MODE = -1;
    // The longest version file read.
    static constexpr size_t MAX_VERSION_SIZE = 64;

    explicit kzGame(const char* commandLine);
    ~kzGame() override;

    // The window size of the command line's "-r".
    static engine::Size DefaultResolutionSize;
    // Facts the Java side reports on its own thread, read on the main thread.
    static kzLockedValue<bool> _googleplay_instant;
    static kzLockedValue<std::string> _version_name;
    static kzLockedValue<std::string> _cache_dir;
    // The notification that opened the app, sent to analytics once its delay has run out.
    static std::string _notification_origin;
    static float _notification_origin_delay;

    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onScreenSizeChanged(int width, int height) override;

    virtual void Update(float dt);
    // Required content (the art, the fonts, the main texts) that cannot be used: the game cannot
    // run. Logs why, once, stops every frame's work and ends the run; IsRefused then tells the
    // platform to exit with an error. Without an application it only logs.
    static void Refuse(const std::string& reason);
    bool IsRefused() const { return m_refused; }
    // Makes the game mode of that id; null when there is none.
    virtual kzGameMode* CreateGameMode(int id);
    virtual std::string GetAndroidPackage() = 0;
    virtual void Quit();
    // Three letters; names the save files.
    virtual const char* GetGameShortName() = 0;
    virtual const char* GetGameNameLocId() = 0;
    virtual void Init();
    virtual void Term();
    // The end of the UI message route: the current game mode's answer.
    virtual bool UICallback(const std::string& message, kzUIType type);

    // Registration does not install: Init installs what is registered by then.
    void AddManager(kzManager* manager, bool atFront = false);
    // The switch happens in the following frames; the content list is copied.
    void SetGameModeId(int id, const std::list<kzContent*>* contents = nullptr);
    // The value of "-name=value" in the command line, up to the next blank.
    std::string GetCommandLineParameterValue(const std::string& name) const;
    bool CanQuit() const { return true; }
    // The game's name in the current language.
    std::string GetGameNameLocalized();
    const char* GetPlatformShortName() const { return "and"; }

    static void CallToPlatform(const std::string& name, const std::string& text);
    static void CallToPlatform(const std::string& name, const std::vector<std::string>& args);
    static std::string FormatFromCPP(float value, int digits);
    // Runs on the calling Java thread.
    static void CallFromPlatform(const std::string& name, const std::string& arg);
    static void CallFromPlatform(const std::string& name, const std::vector<std::string>& args);
    static void CallFromPlatformMainThread(const std::string& name, const std::vector<std::string>& args);
    // From any thread: fn runs on the main thread at the start of the next frame, before any
    // manager's update, in the order of arrival.
    static void RunOnMainThread(std::function<void()> fn);
    static bool IsOnMainThread();

    int GetFrameCounter() const { return m_frameCounter; }
    engine::Scene* GetScene() const { return m_scene.get(); }
    const std::vector<kzManager*>& GetManagers() const { return m_managers; }
    kzGameMode* GetGameMode() const { return m_gameMode; }
    int GetGameModeId() const { return m_currentGameModeId; }
    // The mode asked for; differs from GetGameModeId until the switch to it starts.
    int GetNextGameModeId() const { return m_nextGameModeId; }
    kzContents& GetContents() { return m_contents; }
    kzContentLoader& GetLoader() { return m_loader; }
    const kzContentLoader& GetLoader() const { return m_loader; }
    kzLoc& GetLoc() { return m_loc; }
    void SetLoadingAnimation(kzLoadingAnimation* animation) { m_loadingAnimation = animation; }
    const std::string& GetVersion() const { return m_version; }
    bool IsHighDefinition() const { return m_highDefinition; }
    float GetFrameRate() const { return m_frameRate; }
    const std::string& GetCommandLine() const { return m_commandLine; }

protected:
    void _CheckGameModeAndLoading(float dt);
    void _LoadNextGameMode();
    void _RemoveCurrentGameMode();

private:
    void _ParseCommandLine();
    void _ChooseAssetFolders();
    void _CreateFrameworkManagers();
    template <class T>
    void _AddFrameworkManager();
    void _UpdateNotificationOrigin(float dt);
    void _UpdateFrameRate(float dt);

    int m_frameCounter = 0;
    engine::RefPtr<engine::Scene> m_scene;
    std::vector<kzManager*> m_managers;
    // The framework managers that Init creates; the program never deletes them while it runs.
    std::vector<std::unique_ptr<kzManager>> m_frameworkManagers;
    int m_currentGameModeId = NO_GAME_MODE;
    int m_nextGameModeId = NO_GAME_MODE;
    kzGameMode* m_gameMode = nullptr;
    kzContents m_contents;
    kzContentLoader m_loader;
    kzLoc m_loc;
    std::list<kzContent*> m_currentContents;
    std::list<kzContent*> m_nextContents;
    kzLoadingAnimation* m_loadingAnimation = nullptr;
    std::string m_version;
    bool m_highDefinition = false;
    float m_frameRate = 0;
    float m_frameRateTime = 0;
    int m_frameRateFrames = 0;
    std::thread::id m_mainThread;
    std::string m_commandLine;
    bool m_refused = false;
};
