/*
 * Checks how a manager gets its name: it reads "<unknown>" until the base Install runs, which
 * takes the object's class name with the scopes removed. An override that does not call the base
 * Install therefore leaves the name unset.
 */
#include "kzlib/core/kzManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SoundsManager : public kzManager {};
class SilentInstall : public kzManager {
public:
    void Install() override {}
};

TEST(kzManager, InstallTakesMostDerivedClassName) {
    SoundsManager manager;
    EXPECT_EQ(manager.GetName(), "<unknown>");
    // Called through the base type, so the name has to come from the object's runtime type.
    kzManager& base = manager;
    base.Install();
    EXPECT_EQ(manager.GetName(), "SoundsManager");
}

namespace outer {
struct Inner {};
template <class A, class B>
class Holder : public kzManager {};
}  // namespace outer

TEST(kzManager, ClassNamesLoseEveryScopeButKeepTheirTemplateArguments) {
    struct Case {
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {kzManager::ClassName(typeid(SoundsManager)), "SoundsManager"},
        {kzManager::ClassName(typeid(outer::Holder<outer::Inner, int>)), "Holder<Inner, int>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, c.expected);
    }
    // Library types spell out further arguments that differ between implementations, so only the
    // start and the lack of scopes are checked.
    const std::string library = kzManager::ClassName(typeid(outer::Holder<std::string, unsigned long>));
    EXPECT_EQ(library.rfind("Holder<basic_string<char", 0), 0u) << library;
    EXPECT_EQ(library.find("::"), std::string::npos) << library;
    outer::Holder<outer::Inner, unsigned long> manager;
    manager.Install();
    EXPECT_EQ(manager.GetName(), "Holder<Inner, unsigned long>");
}

TEST(kzManager, OverrideWithoutBaseInstallKeepsUnknown) {
    SilentInstall manager;
    manager.Install();
    EXPECT_EQ(manager.GetName(), "<unknown>");
}

}  // namespace
