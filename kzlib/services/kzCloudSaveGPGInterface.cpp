/*
 * Forwards cloud-save commands and queries to the kzGPG singleton, looked up anew on each call, so
 * without one the commands do nothing and IsConnected, IsLoading and IsSaving are false.
 */
#include "kzlib/services/kzCloudSaveGPGInterface.h"

#include "kzlib/core/kzGenerics.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/services/kzGPG.h"

std::string kzCloudSaveGPGInterface::Description(int count) {
    const std::string text = kzLoc::GetText("levelscompleted");
    const size_t placeholder = text.find("%s");
    if (placeholder == std::string::npos) {
        return text;
    }
    // The 2 skips the length of "%s": "Levels: %s done" with a count of 12 becomes "Levels: 12
    // done". Only the first placeholder is replaced.
    return text.substr(0, placeholder) + kzGenerics::to_string(count) + text.substr(placeholder + 2);
}

void kzCloudSaveGPGInterface::SaveToCloud(std::vector<unsigned char>& bytes, float playTime, int count) {
    if (kzGPG* gpg = kzGPG::Get()) {
        // The empty name makes kzGPG use its default snapshot, the same one that LoadFromCloud
        // asks for.
        gpg->SaveGame(bytes, Description(count), count, playTime, "");
    }
}

void kzCloudSaveGPGInterface::LoadFromCloud() {
    if (kzGPG* gpg = kzGPG::Get()) {
        gpg->LoadGame("");
    }
}

bool kzCloudSaveGPGInterface::IsConnected() { return kzGPG::Get() && kzGPG::Get()->IsConnected(); }

bool kzCloudSaveGPGInterface::IsDisconnected() { return !IsConnected(); }

bool kzCloudSaveGPGInterface::IsLoading() { return kzGPG::Get() && kzGPG::Get()->IsLoading(); }

bool kzCloudSaveGPGInterface::IsSaving() { return kzGPG::Get() && kzGPG::Get()->IsSaving(); }

void kzCloudSaveGPGInterface::Connect() {
    if (kzGPG* gpg = kzGPG::Get()) {
        gpg->Connect();
    }
}

void kzCloudSaveGPGInterface::Disconnect() {
    if (kzGPG* gpg = kzGPG::Get()) {
        gpg->Disconnect();
    }
}
