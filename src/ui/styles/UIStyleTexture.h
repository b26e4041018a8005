#pragma once
#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/UITexture.h"
#include "ui/styles/UIStyleComponent.h"

namespace Engine {
class ComponentRegistry;
}

namespace UIStyleSystem {

// Fills a texture widget with a texture named by the style, from its resource folder.
class UIStyleTexture : public UIStyleComponent {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::UITexture> texture;
    std::string resourcesPath;

    // Only a plain file name may come from configuration: no folders, no "..".
    static bool IsPlainName(const std::string& value);

protected:
    bool ApplyValue(const std::string& value) override;
    void RestoreUnstyled() override;
    void SaveUnstyled() override;

private:
    Gui::TexturePtr unstyled_;
};

}  // namespace UIStyleSystem
