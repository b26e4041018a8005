/*
 * Registers the eight layout components with the registry passed in, by calling each class's own
 * Register. The names and bound fields are chosen in those methods, so this list decides only
 * which components are included and in what order.
 */
#include "ui/layout/UiLayoutComponents.h"

#include "ui/layout/AnchorUpdateEraser.h"
#include "ui/layout/FixFuckingWrap.h"
#include "ui/layout/FollowWidgetDepth.h"
#include "ui/layout/GridElement.h"
#include "ui/layout/ItemIconView.h"
#include "ui/layout/LocalizeHoll.h"
#include "ui/layout/LockSceneObject.h"
#include "ui/layout/PopupField.h"

namespace Quillory::UI {

void UiLayoutComponents::Register(Engine::ComponentRegistry& registry) {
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
