/*
 * Logs every Close call in a shared list and compares it with the order of creation. The popups
 * register themselves on construction, so none has to be opened.
 */
#include "kzlib/ui/kzUIPopup.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> g_closed;

class OpenPopup : public kzUIPopup {
public:
    explicit OpenPopup(std::string name) : m_name(std::move(name)) { _AddToPopupList(this); }
    void Close(bool immediately) override {
        // Logged before the base Close runs, so nothing here reads the object afterwards.
        g_closed.push_back(m_name + (immediately ? " at once" : " animated"));
        kzUIPopup::Close(immediately);
    }

private:
    std::string m_name;
};

TEST(kzUIPopup, ForceCloseAllClosesEveryOpenedPopupAtOnceOldestFirst) {
    g_closed.clear();
    new OpenPopup("first");
    new OpenPopup("second");
    new OpenPopup("third");
    EXPECT_TRUE(kzUIPopup::IsAnyPopupOpened());
    kzUIPopup::ForceCloseAllPopups();
    EXPECT_EQ(g_closed, (std::vector<std::string>{"first at once", "second at once", "third at once"}));
    EXPECT_FALSE(kzUIPopup::IsAnyPopupOpened());
}

}  // namespace
