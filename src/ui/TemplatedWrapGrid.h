#pragma once
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "ui/DynamicWrapGrid.h"

namespace Quillory::UI {

// A wrap grid whose pooled views are made from an object template named in the grid's content.
template <class T>
class TemplatedWrapGrid : public DynamicWrapGrid<T> {
public:
    std::string itemTemplate;

    void Awake() override {
        SetFactory();
        DynamicWrapGrid<T>::Awake();
    }

protected:
    // A list shown for the first time may be filled by a neighbour's OnEnable before its own Awake.
    void Init() override {
        if (!this->viewFactory) SetFactory();
        DynamicWrapGrid<T>::Init();
    }

private:
    void SetFactory() {
        this->viewFactory = [this](Engine::Transform* parent) -> Engine::GameObject* {
            auto& res = Engine::Resources::Current();
            auto t = res.Exists(itemTemplate) ? res.LoadTemplate(itemTemplate) : nullptr;
            if (!t) {
                Engine::Debug::LogError("[" + this->name() + "] no template at " + itemTemplate);
                return nullptr;
            }
            return res.Instantiate(*t, parent);
        };
    }
};

}  // namespace Quillory::UI
