#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Quillory {

// The tutorials' lobby screens exist once each, made from their template under the lobby controller.
class LobbyScreenTemplate {
public:
    // The object made from `templateName` under the lobby; none while there is no lobby, or when the
    // template is missing (logged with `tag` as `what`).
    static Engine::GameObject* Instantiate(const char* templateName, const std::string& tag, const std::string& what);

    // The screen `instance` holds, made first when there is none.
    template <class T>
    static T* ShowOnce(Engine::Ref<T>& instance, const char* templateName, const std::string& tag, const std::string& what) {
        if (instance) return instance.Get();
        auto* go = Instantiate(templateName, tag, what);
        instance = go ? go->template GetComponentInChildren<T>(true) : nullptr;
        return instance.Get();
    }
};

}  // namespace Quillory
