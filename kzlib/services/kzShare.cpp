#include "kzlib/services/kzShare.h"

#include <cmath>
#include <vector>

#include "engine/widgets/RenderTexture.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzJavaBridge.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/ui/kzGraphics.h"

namespace {

void SendTextOnly(const std::string& text) { kzJavaBridge::Send(kzShare::COMMAND, std::vector<std::string>{text}); }

}  // namespace

std::string kzShare::PicturePath(const std::string& cacheDir) {
    if (cacheDir.empty()) {
        return "";
    }
    const char last = cacheDir.back();
    return last == '/' || last == '\\' ? cacheDir + PICTURE_NAME : cacheDir + "/" + PICTURE_NAME;
}

void kzShare::Share(const std::string& text, engine::Node* node) {
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent(kzAnalytics::EventShare);
    }
    const std::string path = PicturePath(kzGame::_cache_dir.Get());
    const kzGraphics* graphics = kzGraphics::Get();
    if (node == nullptr || path.empty() || graphics == nullptr) {
        SendTextOnly(text);
        return;
    }
    const int width = static_cast<int>(std::lround(graphics->lastSafeArea.size.width));
    const int height = static_cast<int>(std::lround(graphics->lastSafeArea.size.height));
    engine::RenderTexture* picture = width > 0 && height > 0 ? engine::RenderTexture::create(width, height) : nullptr;
    if (picture == nullptr) {
        SendTextOnly(text);
        return;
    }
    // A JPEG has no alpha: on an opaque black ground, as on the screen, half-transparent parts
    // keep the colour the player sees.
    picture->beginWithClear(engine::Color4F(0, 0, 0, 1));
    picture->visitNode(node);
    picture->end();
    // The platform opens the file as soon as it gets the path, so the path goes only after the
    // file is written; a picture that could not be written leaves a text-only share.
    const bool started = picture->saveToFile(path, [text](engine::RenderTexture*, const std::string& savedPath) {
        if (savedPath.empty()) {
            kzLog("kzShare", "picture not written, sharing the text alone");
            SendTextOnly(text);
            return;
        }
        kzJavaBridge::Send(kzShare::COMMAND, std::vector<std::string>{text, savedPath});
    });
    if (!started) {
        SendTextOnly(text);
    }
}
