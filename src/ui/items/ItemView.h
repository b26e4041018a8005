/*
 * Declares the view's linked widgets, its display switches and the item it currently shows. The
 * item can be given as parameters or as a ready inventory item, and the context given with
 * parameters is passed on to the cat preview.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"
#include "progress/catalog/ItemParams.h"
#include "progress/items/InventoryItem.h"
#include "ui/items/ItemPreviewContext.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Shows one item: picture, icon, name, description and count. It only reads the item.
class ItemView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The character preview pool's render texture of a cat; until it exists cats show their picture.
    using CatPreview = std::function<std::string(const std::string& catName, ItemPreviewContext context)>;
    // One preview function per world, empty until someone assigns it.
    struct Statics {
        CatPreview catPreview;
    };

    // Switched off as a whole when the view is given a null item.
    Engine::Ref<Engine::GameObject> _holder;
    Engine::Ref<Gui::UITexture> _texture;
    bool needShowIcon = false;
    Engine::Ref<Gui::UITexture> _icon;
    // Has no effect on items of other types than cat.
    bool needShow3DCat = true;
    std::vector<Engine::Ref<Gui::Label>> _nameLabels;
    std::vector<Engine::Ref<Gui::Label>> _descriptionLabels;
    Engine::Ref<Engine::GameObject> _countContainer;
    std::vector<Engine::Ref<Gui::Label>> _itemCountLabels;
    // Despite the name, this also shows a count of zero.
    bool showSingleItemCount = false;
    bool showNameIfSingleItemCount = false;

    static CatPreview& Preview();

    // Shows the count carried by the parameters, not the created item's own.
    void SetItem(const ItemParamsPtr& reference, ItemPreviewContext context = ItemPreviewContext::None);
    void SetItem(const std::shared_ptr<InventoryItem>& item);
    // Reads the stored item again; does nothing while there is none.
    void Refresh();
    void SetCount(int32_t count);
    void SetColor(const Gui::Color& color);

    const ItemParamsPtr& Reference() const { return reference_; }
    const std::shared_ptr<InventoryItem>& Item() const { return item_; }

private:
    ItemParamsPtr reference_;
    std::shared_ptr<InventoryItem> item_;
    // Kept so that a later Refresh asks for the preview with the same context.
    ItemPreviewContext context_ = ItemPreviewContext::None;
};

}  // namespace Quillory
