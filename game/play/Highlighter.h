#pragma once

// The glows the hint, the errors and the tutorial put on rows, columns and cells.
class Highlighter {
public:
    void Stop() { m_active = false; }
    bool IsActive() const { return m_active; }

private:
    bool m_active = false;
};
