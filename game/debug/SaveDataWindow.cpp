/*
 * Shows the main save as readable JSON and copies it to the clipboard on request.
 */
#include "game/debug/SaveDataWindow.h"

#include <imgui.h>
#include <json/json.h>

#include <memory>

#include "game/progress/SaveData.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/save/kzSerializer.h"

std::string SaveDataWindow::_IndentedSave() {
    if (SaveData::Main == nullptr) {
        return "";
    }
    // The serializer gives compact text; parsing and writing it again adds the indentation.
    const std::string compact = kzSerializer::Serialize(*SaveData::Main);
    Json::Value root;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(compact.data(), compact.data() + compact.size(), &root, &errors)) {
        kzLogError("SaveDataWindow: the save's JSON does not read back: %s", errors.c_str());
        return "";
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "   ";
    return Json::writeString(writer, root);
}

void SaveDataWindow::Draw() {
    if (ImGui::Button("Save as JSON and copy to clipboard")) {
        // Taken once per press, so the text shown does not follow later changes to the save.
        s_text = _IndentedSave();
        ImGui::LogToClipboard();
        // The fixed format keeps percent signs in the save from being read as placeholders.
        ImGui::LogText("%s", s_text.c_str());
        ImGui::LogFinish();
    }
    ImGui::TextUnformatted(s_text.c_str());
}
