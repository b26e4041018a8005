#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/HardwareBackHandler.h"
#include "ui/RefList.h"
#include "ui/WindowComponent.h"
#include "ui/WindowsStack.h"

namespace Quillory::UI {

// Base of the window components (dialogs and carousel pages). A window goes into its parent's own
// stack, or the root stack; it owns a child stack, a back-key registration that presses its close
// button, its window components by exact type, and a time-in-front measurement.
class WindowBase : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The fields every class built on this one carries.
    template <class T>
    static Engine::ComponentRegistry::Builder<T>& BindFields(
        Engine::ComponentRegistry::Builder<T>&& builder) {
        return builder
            .Reference("_parentWindow", static_cast<Engine::Ref<WindowBase> T::*>(&WindowBase::_parentWindow))
            .Field("windowTag", static_cast<std::string T::*>(&WindowBase::windowTag))
            .Field("needSendAnalytic", static_cast<bool T::*>(&WindowBase::needSendAnalytic))
            .Field("hardwareBack", static_cast<bool T::*>(&WindowBase::hardwareBack))
            .Reference("closeButton", static_cast<Engine::Ref<Gui::Button> T::*>(&WindowBase::closeButton))
            .Setter("componentsArray", RefList(static_cast<std::vector<Engine::Ref<WindowComponent>> T::*>(
                                                   &WindowBase::componentsArray)));
    }

    Engine::Ref<WindowBase> _parentWindow;
    std::string windowTag;
    bool needSendAnalytic = false;
    bool hardwareBack = true;
    Engine::Ref<Gui::Button> closeButton;
    std::vector<Engine::Ref<WindowComponent>> componentsArray;

    WindowBase() : ownStack_(std::make_unique<WindowsStack>()) {}

    WindowsStack& Stack() const;
    WindowsStack& OwnStack() const { return *ownStack_; }
    const std::string& WindowTag() const { return windowTag; }
    const std::string& WindowName() const { return name(); }
    HardwareBackHandler* BackHandler() const { return backHandler_.get(); }
    bool IsShownForAnalytics() const { return isShownForAnalytics_; }

    // The window component of exactly type T (a derived type does not match).
    template <class T>
    T* GetWindowComponent() const {
        auto it = components_.find(std::type_index(typeid(T)));
        return it == components_.end() ? nullptr : static_cast<T*>(it->second.Get());
    }

    // Fills componentsArray with the window components of this object.
    virtual void BeforeSerialize();
    virtual void AfterDeserialize() {}
    virtual bool HardwareBackByDefault() const { return true; }
    virtual void ResetToDefaults() { hardwareBack = HardwareBackByDefault(); }

    void Awake() final { Created(); }
    void OnEnable() final { Activated(); }
    void OnDisable() final { Deactivated(); }
    void OnDestroy() final { Destroyed(); }

protected:
    virtual void Activated();
    virtual void Deactivated();
    virtual void Created();
    virtual void Destroyed();

private:
    void OnStackChanged(WindowBase* changed);

    std::unique_ptr<WindowsStack> ownStack_;
    std::unique_ptr<HardwareBackHandler> backHandler_;
    std::unordered_map<std::type_index, Engine::Ref<WindowComponent>> components_;
    WindowsStack::Token stackToken_ = 0;
    bool subscribed_ = false;
    bool isShownForAnalytics_ = false;
    float shownSince_ = 0.0f;
};

}  // namespace Quillory::UI
