/*
 * Builds, copies and prints layout records. Both create and Clone give an autoreleased object, so
 * whoever wants to keep it has to take a reference.
 */
#include "kzlib/ui/kzUILayout.h"

#include <utility>

#include "kzlib/core/kzLog.h"

kzUILayout* kzUILayout::create(const std::string& name, const engine::Vec2& pos, const engine::Vec2& piv,
                               const engine::Size& idealSize, const engine::Size& maxSize, int posType,
                               std::uint8_t alpha) {
    auto* layout = new kzUILayout();
    layout->Name = name;
    layout->Pos = pos;
    layout->Piv = piv;
    layout->IdealSize = idealSize;
    layout->MaxSize = maxSize;
    layout->PosType = posType;
    layout->Alpha = alpha;
    layout->autorelease();
    return layout;
}

// Goes through create, so the copy has its own reference count and can be changed without touching
// this layout.
kzUILayout* kzUILayout::Clone(const std::string& newName) const {
    return create(newName.empty() ? Name : newName, Pos, Piv, IdealSize, MaxSize, PosType, Alpha);
}

// A side that is not given moves along with the other: an IdealSize of (0.4, -1) becomes (-1,
// 0.4).
void kzUILayout::InvertSizesXY() {
    std::swap(IdealSize.width, IdealSize.height);
    std::swap(MaxSize.width, MaxSize.height);
}

void kzUILayout::Log() const {
    kzLog("", "Name: %s", Name.c_str());
    kzLog("", "PosType: %d", PosType);
    kzLog("", "Pos: %.1f %.1f", Pos.x, Pos.y);
    kzLog("", "Piv: %.1f %.1f", Piv.x, Piv.y);
    kzLog("", "IdealSize: %.1f %.1f", IdealSize.width, IdealSize.height);
    kzLog("", "MaxSize: %.1f %.1f", MaxSize.width, MaxSize.height);
    kzLog("", "Alpha: %d", Alpha);
}
