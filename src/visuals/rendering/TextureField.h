#pragma once
#include <memory>

#include "platform/engine/Json.h"
#include "platform/ui/Texture.h"

namespace Quillory {

// A texture named by a template: "name", or {"name", "width", "height"}.
inline Gui::TexturePtr TextureFromJson(const Engine::Json& j) {
    auto t = std::make_shared<Gui::Texture>();
    if (j.is_string()) {
        t->name = j.get<std::string>();
    } else {
        t->name = j.value("name", std::string());
        t->width = j.value("width", 0);
        t->height = j.value("height", 0);
    }
    return t;
}

}  // namespace Quillory
