/*
 * Gets the application object from the analytics manager during install, so kzAnalytics must exist
 * by then; otherwise an error is logged and GetApp stays null.
 */
#include "kzlib/services/kzFirebase.h"

#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAnalytics.h"

kzFirebase::kzFirebase() : kzSingleton<kzFirebase>("already existing kzFirebase singleton") {}

kzFirebase::~kzFirebase() = default;

void kzFirebase::Install() {
    kzManager::Install();
    kzAnalytics* analytics = kzAnalytics::Get();
    if (analytics == nullptr) {
        kzLogError("kzFirebase: no analytics services to make the application object with");
        return;
    }
    _app = analytics->GetInterface().CreateApp();
}
