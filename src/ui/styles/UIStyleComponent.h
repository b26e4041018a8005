#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"

namespace UIStyleSystem {

// One styled part of a view: it answers to its name in a style and remembers its unstyled look.
class UIStyleComponent : public Engine::Behaviour {
public:
    // The fields every class built on this one carries.
    template <class T>
    static Engine::ComponentRegistry::Builder<T>& BindFields(
        Engine::ComponentRegistry::Builder<T>&& builder) {
        return builder
            .Field("componentName", static_cast<std::string T::*>(&UIStyleComponent::componentName));
    }

    std::string componentName;

    const std::string& Name() const { return componentName; }
    bool applied() const { return applied_; }
    // False for an empty value; the unstyled look is saved before the first application.
    bool Apply(const std::string& value);
    void Reset();

protected:
    virtual bool ApplyValue(const std::string& value) = 0;
    virtual void RestoreUnstyled() = 0;
    virtual void SaveUnstyled() = 0;

private:
    friend class UIStyleView;
    bool applied_ = false;
};

}  // namespace UIStyleSystem
