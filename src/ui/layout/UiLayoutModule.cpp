/*
 * Registers the layout components through one call and also holds the Register bodies of
 * GridElement, LocalizeHoll, LockSceneObject and PopupField. RegisterTypes passes the same
 * registry to each class in turn, and each class supplies its own name and bindings. Of the four
 * bodies here, GridElement's alone binds a member.
 */
#include "ui/layout/UiLayoutModule.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/layout/AnchorUpdateEraser.h"
#include "ui/layout/FixFuckingWrap.h"
#include "ui/layout/FollowWidgetDepth.h"
#include "ui/layout/GridElement.h"
#include "ui/layout/ItemIconView.h"
#include "ui/layout/LocalizeHoll.h"
#include "ui/layout/LockSceneObject.h"
#include "ui/layout/PopupField.h"

namespace Quillory::UI {

void UiLayoutModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    AnchorUpdateEraser::Register(registry);
    FixFuckingWrap::Register(registry);
    FollowWidgetDepth::Register(registry);
    GridElement::Register(registry);
    ItemIconView::Register(registry);
    LocalizeHoll::Register(registry);
    LockSceneObject::Register(registry);
    PopupField::Register(registry);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void GridElement::Register(Engine::ComponentRegistry& registry) {
    // The string is the name the reference is bound under, and the member pointer says where it is
    // stored. Renaming the member does not change the bound name.
    registry.Register<GridElement>("GridElement")
        .Reference("grid", &GridElement::grid);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void LocalizeHoll::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LocalizeHoll>("LocalizeHoll");
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void LockSceneObject::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LockSceneObject>("LockSceneObject");
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void PopupField::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PopupField>("PopupField");
}

}  // namespace Quillory::UI
