#pragma once

// An object that follows screen-size and safe-area changes. It joins the UI manager's listener
// list on construction and leaves it on destruction; higher priorities are told first.
class kzResolutionChangeListener {
public:
    kzResolutionChangeListener();
    virtual ~kzResolutionChangeListener();
    kzResolutionChangeListener(const kzResolutionChangeListener&) = delete;
    kzResolutionChangeListener& operator=(const kzResolutionChangeListener&) = delete;

    virtual void OnResolutionChange() = 0;
    virtual int GetRCLPriority() { return 0; }
};
