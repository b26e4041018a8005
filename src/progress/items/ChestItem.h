#pragma once
#include "progress/items/CountableItem.h"

namespace Quillory {

class ChestItem : public CountableItem {
public:
    using CountableItem::CountableItem;
    // The open chest's texture, else the alternate icon.
    std::string OpenedIcon() const {
        std::string path = Texture("ItemsIcons/" + EnumText::Name(Type()) + "/" + Name() + "_icon_open");
        return path.empty() ? AlternateIcon() : path;
    }
};

}  // namespace Quillory
