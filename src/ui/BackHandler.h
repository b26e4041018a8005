#pragma once
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Ref.h"

namespace Quillory::UI {

class BackSystem;

// A registration with the back system; disposing it takes the handler off the list.
class BackHandler {
public:
    using Action = std::function<void()>;
    using List = std::list<std::shared_ptr<BackHandler>>;

    BackHandler(Action action, std::string context) : context(std::move(context)), action(std::move(action)) {}

    bool Disposed() const { return !node.has_value(); }
    const std::string& Context() const { return context; }
    void Invoke();
    void Dispose();

private:
    friend class BackSystem;
    std::string context;
    Action action;
    std::optional<List::iterator> node;
    Engine::Ref<BackSystem> system;
};

}  // namespace Quillory::UI
