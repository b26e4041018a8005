#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Labels that name the platform in the current language, optionally inside a format.
class PlatformDependentLocalize : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // "Key_7392" off Android, "Key_7394" on the Amazon edition, "Key_7393" on other Android editions.
    static const char* PlatformWordKey(bool android, bool amazonEdition);
    static std::string Text(const std::string& localizationKey, bool android, bool amazonEdition);

    void OnEnable() override;

    std::string LocalizationKey;
    std::string labelText;

private:
    std::string language_;
};

}  // namespace Quillory::UI
