/*
 * Builds mail and share links from two static addresses and the short names the running kzGame
 * reports, and hands addresses to the engine to open. Without a kzGame the names are empty and a
 * link is still built.
 */
#include "engine/platform/UrlOpener.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"

std::string kzGenerics::MailDomain = "example.com";
std::string kzGenerics::ShareBaseURL = "https://example.com";

namespace {

std::string GameShortName() { return kzGame::Get() ? kzGame::Get()->GetGameShortName() : ""; }

}  // namespace

std::string kzGenerics::MailURL() {
    const std::string platform = kzGame::Get() ? kzGame::Get()->GetPlatformShortName() : "";
    return "mailto:" + GameShortName() + "_" + platform + "@" + MailDomain;
}

std::string kzGenerics::ShareURL(const std::string& id) {
    const std::string own = GameShortName();
    return ShareBaseURL + "/share/" + (id.empty() ? own : id) + "?from=" + own;
}

void kzGenerics::OpenURL(const std::string& url) { engine::openUrl(url); }
