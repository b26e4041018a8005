/*
 * Swaps a widget's texture for one named by a style, after checking the name and that the resource
 * exists. A refused or missing texture is logged and the current one stays; Reset brings back the
 * texture saved before styling.
 */
#include "ui/styles/UIStyleTexture.h"

#include <memory>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "ui/styles/UIStyleSystem.h"

namespace UIStyleSystem {

bool UIStyleTexture::IsPlainName(const std::string& value) {
    if (value.empty() || value.front() == '.' || value.find("..") != std::string::npos) return false;
    for (char c : value) {
        // Slashes are not in the set, so "hero_1.png" passes while "a/b" fails.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

bool UIStyleTexture::ApplyValue(const std::string& value) {
    // The two are joined as they stand, so the folder must bring its own separator: "bg/" and
    // "hero" give "bg/hero".
    const std::string path = resourcesPath + value;
    if (!IsPlainName(value)) {
        UIStyleSystem::Logger().LogError("[UIStyleTexture.ApplyValue] Refused texture path from configuration: " + path);
        return false;
    }
    if (!Engine::Resources::Current().Exists(path)) {
        UIStyleSystem::Logger().LogError("Can't load texture by path: " + path);
        return false;
    }
    if (texture) texture->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{path, 0, 0}));
    return true;
}

void UIStyleTexture::SaveUnstyled() {
    if (texture) unstyled_ = texture->mainTexture();
}

void UIStyleTexture::RestoreUnstyled() {
    if (texture) texture->SetMainTexture(unstyled_);
}

void UIStyleTexture::Register(Engine::ComponentRegistry& registry) {
    UIStyleComponent::BindFields(registry.Register<UIStyleTexture>("UIStyleTexture"))
        .Reference("texture", &UIStyleTexture::texture)
        .Field("resourcesPath", &UIStyleTexture::resourcesPath);
}

}  // namespace UIStyleSystem
