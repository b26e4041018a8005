/*
 * Opens lobby windows through the hooks in AccountsNeighbours and judges the result by the direct
 * children of the lobby object. The scene is loaded and stepped first, and both hooks must be set
 * before a window is requested. One template is opened twice to show reuse, then a missing one to
 * show that no child is added.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/ClientWorld.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/choice/ProgressChooseInLobby.h"

namespace {

// Looks at direct children only and returns the first match, or null when none has the name.
Engine::GameObject* Named(Engine::Transform* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->GetChild(i)->gameObject()->name() == name) return parent->GetChild(i)->gameObject();
    }
    return nullptr;
}

TEST(AccountsWiring, TheAccountsScreensOpenTheirWindowsOnceUnderTheLobby) {
    Testing::ClientWorld client;
    ASSERT_TRUE(client.LoadFirstScene("Lobby"));
    client.test().Step();
    auto& accounts = Quillory::UI::AccountsNeighbours::Current();
    ASSERT_TRUE(static_cast<bool>(accounts.startProgressChoice));
    ASSERT_TRUE(static_cast<bool>(accounts.openWindow));
    auto* lobby = client.world().FindObjectOfType<Quillory::ProgressChooseInLobby>();
    ASSERT_NE(lobby, nullptr);

    // Any window template: created the first time, shown again the next.
    accounts.OpenWindow("UI/DamageNumber");
    auto* window = Named(lobby->transform(), "DamageNumber");
    ASSERT_NE(window, nullptr);
    // Hidden first, so the later activeSelf check shows the effect of the second open.
    window->SetActive(false);
    accounts.OpenWindow("UI/DamageNumber");
    EXPECT_TRUE(window->activeSelf());
    int copies = 0;
    for (int i = 0; i < lobby->transform()->childCount(); ++i) {
        // Adds 1 per match; Named stops at the first and would not reveal a duplicate.
        copies += lobby->transform()->GetChild(i)->gameObject()->name() == "DamageNumber";
    }
    EXPECT_EQ(copies, 1);
    // A window whose template is missing is logged and opens nothing.
    const int before = lobby->transform()->childCount();
    accounts.OpenWindow("UI/AccountsInLobby/NoSuchWindow");
    EXPECT_EQ(lobby->transform()->childCount(), before);
    EXPECT_TRUE(client.test().HasLineContaining("UI/AccountsInLobby/NoSuchWindow"));
}

}  // namespace
