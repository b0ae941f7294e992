#pragma once

#include <vector>

// A modal popup. The opened ones are listed, oldest first, from their opening until their
// closing starts.
class kzUIPopup {
public:
    virtual ~kzUIPopup() = default;
    kzUIPopup(const kzUIPopup&) = delete;
    kzUIPopup& operator=(const kzUIPopup&) = delete;

    // Once the closing has ended the popup no longer exists.
    virtual void Close(bool immediately);

    // Closes every opened popup at once, oldest first.
    static void ForceCloseAllPopups();
    static bool IsAnyPopupOpened() { return !_opened_popups.empty(); }

protected:
    kzUIPopup() = default;

    static void _AddToPopupList(kzUIPopup* popup);
    static void _RemoveFromPopupList(kzUIPopup* popup);

private:
    static inline std::vector<kzUIPopup*> _opened_popups;
};
