#pragma once

#include <string>

// The debug window "SaveData": the main save as indented JSON, copied to the GUI's clipboard.
class SaveDataWindow {
public:
    static void Draw();
    // The main save's JSON, indented; empty without a main save.
    static std::string _IndentedSave();

private:
    // Kept from the last press for the whole run.
    static inline std::string s_text;
};
