#pragma once

// The level's number shown above the board when nothing else is.
class LevelNumber {
public:
    void SetLevel(int number) { m_number = number; }
    int GetLevel() const { return m_number; }

private:
    int m_number = 0;
};
