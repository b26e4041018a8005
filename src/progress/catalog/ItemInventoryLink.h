#pragma once

namespace Quillory {

class IItemInventory;

// The world's inventory as item references see it: registered by the inventory subsystem (cleared
// before it goes away), none until then.
class ItemInventoryLink {
public:
    static ItemInventoryLink& Current();

    IItemInventory* inventory = nullptr;
};

}  // namespace Quillory
