#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color4B.h"
#include "engine/core/Vec2.h"
#include "kzlib/ui/kzResolutionChangeListener.h"
#include "kzlib/ui/kzUIPopupParams.h"

// A modal popup. Create it, fill params, Open it; from then on it deletes itself when its
// closing ends, so the caller must not keep the pointer. A popup created and never opened is
// the caller's to delete. The opened ones are listed, oldest first, from their opening until
// their closing starts.
class kzUIPopup : public kzResolutionChangeListener {
public:
    static constexpr float OPEN_TIME = 0.45f;
    static constexpr float CLOSE_TIME = 0.3f;

    static kzUIPopup* Create(const std::string& name);

    ~kzUIPopup() override;
    kzUIPopup(const kzUIPopup&) = delete;
    kzUIPopup& operator=(const kzUIPopup&) = delete;

    void OnResolutionChange() override;
    // Popups follow a resolution change before everything else.
    int GetRCLPriority() override { return 1; }

    kzUIPopup* Open();
    // Only an opened popup closes, once; the popup no longer exists when the closing has
    // ended (at once when immediately).
    virtual void Close(bool immediately);

    // Closes every opened popup at once, oldest first.
    static void ForceCloseAllPopups();
    static kzUIPopup* FindOpenedPopupByName(const std::string& name);
    // The highest layer; on equal layers the one opened later.
    static kzUIPopup* FindTopMostPopup();
    static bool IsAnyPopupOpened() { return !_opened_popups.empty(); }

    int GetLayer() const { return layer; }

    kzUIPopupParams params;

protected:
    kzUIPopup() = default;

    bool _IsOpen() const;
    static void _AddToPopupList(kzUIPopup* popup);
    static void _RemoveFromPopupList(kzUIPopup* popup);
    static void _UpdatePopupsVisibility();

    int layer = -1;

private:
    static inline std::vector<kzUIPopup*> _opened_popups;
};
