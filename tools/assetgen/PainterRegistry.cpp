/*
 * Keeps painters in a map by name; adding a name again replaces the earlier painter, and looking
 * up an unknown one gives null.
 */
#include "tools/assetgen/PainterRegistry.h"

namespace assetgen {

void PainterRegistry::add(const std::string& name, Painter painter) { m_painters[name] = std::move(painter); }

const Painter* PainterRegistry::find(const std::string& name) const {
    const auto it = m_painters.find(name);
    return it == m_painters.end() ? nullptr : &it->second;
}

const PainterRegistry& PainterRegistry::standard() {
    // Filled once, on first use, and constant from then on.
    static const PainterRegistry registry = [] {
        PainterRegistry r;
        addBoardPainters(r);
        addInterfacePainters(r);
        addMenuPainters(r);
        addPicturePainters(r);
        return r;
    }();
    return registry;
}

}  // namespace assetgen
