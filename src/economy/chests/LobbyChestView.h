/*
 * Holds the widgets, the drawing and the click handling that the chest variants share. A derived
 * class supplies the item ids, the sizes and the tank through the pure virtual methods, and the
 * non-virtual ones build on those. RegisterFields binds the shared members for the concrete class,
 * with AsMemberOf adapting the member pointers. The private tokens match the subscriptions made in
 * Start to their removal in OnDestroy.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/storage/StoredBool.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITexture.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// One lobby chest that fills with tokens: its picture (available or locked), the token progress
// toward the next chest, the chests ready to open and the tank of tokens still obtainable. A tap
// opens a ready chest or shows the chest's information panel.
class LobbyChestView : public Engine::Behaviour, public Gui::ClickTarget {
public:
    // The shared fields, registered under the variant's name.
    template <class T>
    static Engine::ComponentRegistry::Builder<T> RegisterFields(Engine::ComponentRegistry& registry, const char* name);

    Engine::Ref<Gui::UITexture> chestTextureView;
    // Pictures are held by name; UpdateView shows this one while IsOpenable holds and the locked
    // one otherwise.
    std::string chestTextureAvailable;
    std::string chestTextureLocked;
    // Active only while the chest is unlocked.
    Engine::Ref<Engine::GameObject> chestIndicationsHolder;
    Engine::Ref<Gui::Button> ChestButton;
    Engine::Ref<Gui::ProgressBar> TokensProgressBar;
    Engine::Ref<Gui::Label> TokensCountLabel;
    Engine::Ref<Gui::Sprite> TankProgressSprite;
    Engine::Ref<Gui::Label> TankTokensCountLabel;
    // Active only while a chest is ready. If it is unassigned, each update of an unlocked chest
    // logs an error, as for ChestsCountLabel; the other references are skipped silently.
    Engine::Ref<Engine::GameObject> chestsCountObj;
    Engine::Ref<Gui::Label> ChestsCountLabel;
    std::string openAnimatoinName;
    std::string availableAnimationName;
    Engine::Ref<Engine::GameObject> chestInfoObj;

    // The item-change handler compares this and TokenItemId with the changed item's id, so a wrong
    // id would leave the view stale.
    virtual int32_t ChestItemId() const = 0;
    virtual int32_t TokenItemId() const = 0;
    // Serves both as the cycle length for TokensInCycle and as the divisor of the progress bar,
    // which stays empty at 0 or less.
    virtual int32_t TokensPerChest() const = 0;
    virtual int32_t TankCapacity() const = 0;
    // A negative count is shown as 0.
    virtual int32_t TankCount() const = 0;
    // Called once from Start. The implementation keeps its own token, because UnsubscribeTank gets
    // no argument.
    virtual void SubscribeTank() = 0;
    virtual void UnsubscribeTank() = 0;
    virtual void UpdateView();
    // The class name in the stored flag's key.
    virtual std::string_view ClassName() const = 0;

    int32_t ChestsCount() const;
    bool IsUnlocked() const;
    bool IsOpenable() const;
    int32_t TokensInCycle() const;

    void OnChestClick();
    void ShowChestInfo();
    void SwitchToAvailableTexture();
    void UpdateTank();
    bool InvokeClick(std::string_view method) override;

    void Start() override;
    void OnDestroy() override;

protected:
    void ShowTexture(const std::string& name);

private:
    void RestoreRestPose();

    // Null until Start has run; UpdateView then skips the comparison with the last state.
    std::unique_ptr<StoredBool> wasAvailable_;
    uint64_t itemToken_ = 0;
    uint64_t chestsToken_ = 0;
    uint64_t clickToken_ = 0;
    // Set once Start has made its subscriptions, so OnDestroy removes only what was added.
    bool subscribed_ = false;
};

// Turns a pointer to a member of the base into one of T, a conversion C++ allows implicitly when T
// derives from LobbyChestView. It is spelled out because the address of an inherited member keeps
// the base's type, which need not fit a builder made for T.
template <class T, class M>
M T::*AsMemberOf(M LobbyChestView::*member) {
    return member;
}

// T has to be the concrete variant, since this class is abstract. The builder is returned so that
// a variant can chain fields of its own after the shared ones.
template <class T>
Engine::ComponentRegistry::Builder<T> LobbyChestView::RegisterFields(Engine::ComponentRegistry& registry, const char* name) {
    auto builder = registry.Register<T>(name);
    builder.Reference("chestTextureView", AsMemberOf<T>(&LobbyChestView::chestTextureView))
        .Field("chestTextureAvailable", AsMemberOf<T>(&LobbyChestView::chestTextureAvailable))
        .Field("chestTextureLocked", AsMemberOf<T>(&LobbyChestView::chestTextureLocked))
        .Reference("chestIndicationsHolder", AsMemberOf<T>(&LobbyChestView::chestIndicationsHolder))
        .Reference("ChestButton", AsMemberOf<T>(&LobbyChestView::ChestButton))
        .Reference("TokensProgressBar", AsMemberOf<T>(&LobbyChestView::TokensProgressBar))
        .Reference("TokensCountLabel", AsMemberOf<T>(&LobbyChestView::TokensCountLabel))
        .Reference("TankProgressSprite", AsMemberOf<T>(&LobbyChestView::TankProgressSprite))
        .Reference("TankTokensCountLabel", AsMemberOf<T>(&LobbyChestView::TankTokensCountLabel))
        .Reference("chestsCountObj", AsMemberOf<T>(&LobbyChestView::chestsCountObj))
        .Reference("ChestsCountLabel", AsMemberOf<T>(&LobbyChestView::ChestsCountLabel))
        .Field("openAnimatoinName", AsMemberOf<T>(&LobbyChestView::openAnimatoinName))
        .Field("availableAnimationName", AsMemberOf<T>(&LobbyChestView::availableAnimationName))
        .Reference("chestInfoObj", AsMemberOf<T>(&LobbyChestView::chestInfoObj));
    return builder;
}

}  // namespace Quillory
