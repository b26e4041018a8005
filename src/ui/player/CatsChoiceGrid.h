#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "ui/DynamicWrapGrid.h"

namespace Quillory {

class CatItem;

// A wrap grid of cat rows whose cells report a click on their cat. The lobby's gallery grid is
// one; the card distribution fills one with the cats that can take cards and listens to it.
class CatsChoiceGrid : public UI::DynamicWrapGrid<std::vector<std::shared_ptr<CatItem>>> {
public:
    Engine::Event<const std::shared_ptr<CatItem>&> CellClicked;
};

}  // namespace Quillory
