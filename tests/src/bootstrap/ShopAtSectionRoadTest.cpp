#include <gtest/gtest.h>

#include "economy/shopui/ShopUI.h"
#include "lobby/LobbyController.h"
#include "platform/engine/GameObject.h"
#include "support/ClientWorld.h"
#include "ui/WindowDialog.h"
#include "ui/WindowsManager.h"

namespace {

using Quillory::Lobby::LobbyController;
using Quillory::UI::SlideType;

// The lobby as `quillory --offline --demo` shows it: the header's way to the gem offers opens the
// shop only from a lobby slide; a window in front of the slides keeps the lobby where it is.
TEST(ShopAtSectionRoad, TheShopOpensAtASectionOnlyFromALobbySlide) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby", std::chrono::seconds(30)));
    ASSERT_TRUE(client.Until([] {
        auto* lobby = LobbyController::Instance();
        return lobby && lobby->IsStarted() && lobby->CurrentSlideType() == SlideType::Main &&
               Quillory::ShopUI::Instance() != nullptr;
    }));
    Engine::GameObject* go = client.world().CreateGameObject("Dialog");
    go->SetActive(false);
    go->AddComponent<Quillory::UI::WindowDialog>();
    go->SetActive(true);
    ASSERT_EQ(Quillory::UI::WindowsManager::TopWindow(), go->GetComponent<Quillory::UI::WindowDialog>());
    Quillory::ShopUI::ShowGemsOffers();
    client.Until([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_EQ(LobbyController::Instance()->CurrentSlideType(), SlideType::Main);

    go->SetActive(false);
    Quillory::ShopUI::ShowGemsOffers();
    EXPECT_TRUE(client.Until([] {
        auto* shop = Quillory::ShopUI::Instance();
        return LobbyController::Instance()->CurrentSlideType() == SlideType::Shop && shop && shop->ScrolledTo() == "gems";
    }));
}

}  // namespace
