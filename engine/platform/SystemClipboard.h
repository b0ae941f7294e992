#pragma once

#include <functional>
#include <string>

namespace engine {

// The system's clipboard, when the platform hands one over (a desktop window on a display
// does); without one, text copied stays with whoever copied it.
class SystemClipboard {
public:
    using Setter = std::function<void(const std::string&)>;
    using Getter = std::function<std::string()>;

    static SystemClipboard& getInstance();

    void attach(Setter setter, Getter getter);
    void detach();
    bool isAttached() const { return static_cast<bool>(m_setter); }

    // Nothing happens, and the text is empty, while none is attached.
    void setText(const std::string& text) const;
    std::string getText() const;

private:
    Setter m_setter;
    Getter m_getter;
};

}  // namespace engine
