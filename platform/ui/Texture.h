#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Gui {

// A texture as the headless tree sees it: a name and a size.
struct Texture {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
};
using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace Gui
