#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory::UI {
class WindowBase;
}

namespace Quillory::Lobby {

class StarReview;

// The store review prompt, shown once per account after the first big lobby chest: one to three
// stars ask for a comment, four or five send the player to the store page.
class ReviewHUDWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kTemplatePath = "UI/ReviewWindowController";
    static constexpr int32_t kBigLobbyChest = 4006;

    struct Statics {
        Engine::Ref<ReviewHUDWindow> instance;
    };

    std::vector<Engine::Ref<StarReview>> arrStarByOrder;
    int32_t countStarForReview = 0;
    Engine::Ref<Gui::Button> btnSendMsg;
    Engine::Ref<Gui::InputField> inputMsg;
    Engine::Ref<Gui::Label> lbTitle5Stars;
    Engine::Ref<Engine::GameObject> objWindowRating;
    Engine::Ref<Engine::GameObject> objWindowEnterMsg;
    Engine::Ref<Engine::GameObject> objWindowGoToStore;
    Engine::Ref<Engine::GameObject> objThanks;
    Engine::Ref<UI::WindowBase> reviewWindowDialog;
    bool NeedShowThanks = false;

    // The instance, made under the lobby on first use.
    static ReviewHUDWindow* Instance();
    static ReviewHUDWindow* Existing();
    // After a chest was opened: the first big lobby chest makes the prompt due and shows it.
    static void OnChestOpened(int32_t chestId);

    void ShowWindowRating();
    void OnPress(int32_t star, bool pressed);
    void OnStarClicked(int32_t star);
    void OnClickStarRating();
    void OnChangeMsgReview();
    void OnSendMsgWithRating();
    void OnClickClose();
    void OnCloseThanks();
    bool InvokeClick(std::string_view method) override;
    bool IsOpen() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static Statics& S();
    bool OnTop() const;
    void Highlight(int32_t star);
    void Finish(bool send);
    // Whether the platform's own flow took the rating (nothing shown after it).
    bool Submit(int32_t stars);
    static void OpenStore(const std::string& address);
    Engine::Routine Thanks();

    bool commentEntered_ = false;
    bool thanksShown_ = false;
};

}  // namespace Quillory::Lobby
