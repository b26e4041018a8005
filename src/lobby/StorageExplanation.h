#pragma once
#include <functional>

#include "core/scene/IStorageExplanationWindow.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The window that explains why the game asks for storage access.
class StorageExplanation : public Engine::Behaviour, public Core::IStorageExplanationWindow {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<StorageExplanation> instance;
    };

    // Serialised: the window's visible content.
    Engine::Ref<Engine::GameObject> window;

    static StorageExplanation* Instance();

    void SetContinueCallback(std::function<void()> callback) override { continueCallback_ = std::move(callback); }
    void SetVisibiliity(bool visible) override;
    bool IsVisible() const;
    // The continue button.
    void HandleContinue();

    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> continueCallback_;
};

}  // namespace Quillory::Lobby
