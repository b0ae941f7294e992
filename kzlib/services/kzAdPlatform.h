#pragma once

#include <string>

#include "kzlib/services/kzAdBase.h"

class kzAdsPlatform;

// A slot whose ad lives on the app's Java side: it sends ["init" | "load" | "show", type name] on
// its provider's channel, and the provider hands it the answers as they come. An answer is
// kept until its operation starts again, so one that comes early is read in the matching wait.
class kzAdPlatform : public kzAdBase {
public:
    // The result of one bridged operation.
    class OperationStatus {
    public:
        // 1 is not used.
        enum Code { NONE = 0, SUCCEEDED = 2, FAILED = 3 };

        // Success exactly when the message is "Success".
        void Set(const std::string& message);
        // True once the operation finished, either way; the message is copied out.
        bool Status(std::string& out) const;
        void Clear();

        int GetStatus() const { return _status; }
        const std::string& GetMessage() const { return _message; }

    private:
        int _status = NONE;
        std::string _message;
    };

    kzAdPlatform(kzAdsPlatform* provider, kzAdType type);

    std::string DEBUG_ExtraInfo() const override { return _extra_info; }

    // The provider's entry points for the Java side's answers.
    void _SetInited(const std::string& message) { _init_status.Set(message); }
    void _SetLoaded(const std::string& message, const std::string& extra);
    void _SetShowed(const std::string& message) { _show_status.Set(message); }
    void _SetClosed(const std::string& message) { _close_status.Set(message); }

protected:
    void _Load() override;
    bool _Show() override;
    void _Initialize() override;
    bool _InitializationComplete(std::string& message) override { return _init_status.Status(message); }
    bool _AdLoaded(std::string& message) override { return _load_status.Status(message); }
    bool _AdShowed(std::string& message) override { return _show_status.Status(message); }
    // Whatever its message.
    bool _AdClosed() override;

private:
    void _Call(const std::string& command);

    OperationStatus _init_status;
    OperationStatus _load_status;
    OperationStatus _show_status;
    OperationStatus _close_status;
    kzAdsPlatform* _provider;
    std::string _extra_info;
};
