/*
 * Checks that type names come out readable, with their namespaces, for class, built-in and local
 * types.
 */
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

namespace {

struct LocalType {};

TEST(TypeNameTest, NamesTheDynamicTypeWithItsNamespaces) {
    engine::RefPtr<engine::Node> sprite(engine::Sprite::create());
    // Applied to a reference to a polymorphic class, typeid yields the object's real type, here
    // Sprite.
    const engine::Node& node = *sprite;
    EXPECT_EQ(engine::demangledTypeName(typeid(node)), "engine::Sprite");
    EXPECT_EQ(engine::demangledTypeName(typeid(int)), "int");
    EXPECT_EQ(engine::demangledTypeName(typeid(LocalType)), "(anonymous namespace)::LocalType");
}

}  // namespace
