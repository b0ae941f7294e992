#include "kzlib/core/kzManager.h"

#include <gtest/gtest.h>

namespace {

class SoundsManager : public kzManager {};
class SilentInstall : public kzManager {
public:
    void Install() override {}
};

TEST(kzManager, InstallTakesMostDerivedClassName) {
    SoundsManager manager;
    EXPECT_EQ(manager.GetName(), "<unknown>");
    kzManager& base = manager;
    base.Install();
    EXPECT_EQ(manager.GetName(), "SoundsManager");
}

TEST(kzManager, OverrideWithoutBaseInstallKeepsUnknown) {
    SilentInstall manager;
    manager.Install();
    EXPECT_EQ(manager.GetName(), "<unknown>");
}

}  // namespace
