#pragma once

#include <string>

// A named unit of loadable content. The loader drives it at most one call a frame through
// Load, LoadUpdate and Unload; duration (seconds) only shapes the progress figure.
class kzContent {
public:
    enum State { LOADING = 0, LOADED = 1, UNLOADED = 3 };

    // Progress counts one job per STEP_TIME seconds of expected loading.
    static constexpr float STEP_TIME = 0.1f;

    kzContent(const char* name, bool keep, float duration);
    virtual ~kzContent() = default;
    kzContent(const kzContent&) = delete;
    kzContent& operator=(const kzContent&) = delete;

    virtual void Load();
    virtual void LoadUpdate(float dt);
    virtual void Unload();
    virtual bool IsLoaded();
    // Called when a load pass starts, for every content it will load: starts what can run
    // beside the loading of the contents before this one (a picture's decode). Nothing by
    // default.
    virtual void Prefetch() {}

    // Only for kinds whose loading ends inside Load or LoadUpdate.
    void FullLoad();

    int GetNbLoadSteps() const;
    int GetCurLoadStep() const;

    int GetState() const { return m_state; }
    const std::string& GetName() const { return m_name; }
    float GetElapsed() const { return m_elapsed; }
    float GetDuration() const { return m_duration; }
    bool IsKept() const { return m_keep; }

protected:
    void _SetState(int state) { m_state = state; }
    void _ResetElapsed() { m_elapsed = 0; }

private:
    int m_state = UNLOADED;
    std::string m_name;
    float m_elapsed = 0;
    float m_duration;
    bool m_keep;
};
