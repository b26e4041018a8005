/*
 * Holds the container and label for a running store transaction and switches them by one boolean
 * state.
 */
#pragma once
#include "core/singletons/DontDestroySingletonBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Covers the screen while a store transaction runs.
class InAppBlocker : public Core::DontDestroySingletonBehavior<InAppBlocker> {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kTransactionKey = "key_0723";

    // Either reference may be unset; that part is then skipped.
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Gui::Label> transactionLabel;

    void OnStateChanged(bool inTransaction);

protected:
    void SingletonAwake() override;
};

}  // namespace Quillory
