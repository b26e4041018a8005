#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/ui/TouchReceiver.h"
#include "tutorial/CompoundTagSet.h"

namespace Engine {
class Collider;
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory {

// Text tags on an interface or scene object, so tutorials, hints and task actions find it through
// the registry without holding it; reports taps, trigger entries and enabling through the world's
// events.
class CompoundTagBehaviour : public Engine::Behaviour, public Gui::TouchReceiver, public Engine::ITriggerReceiver {
public:
    struct Statics {
        Engine::Event<CompoundTagBehaviour*> Clicked;
        Engine::Event<CompoundTagBehaviour*, Engine::Collider*> TriggerEntered;
        Engine::Event<CompoundTagBehaviour*> Enabled;
        Engine::Event<CompoundTagBehaviour*> Disabled;
        Engine::Event<CompoundTagBehaviour*> ActiveChanged;
        // The tag set before the change, and the object.
        Engine::Event<const ZAZozidur::TagSet&, CompoundTagBehaviour*> TagsChanged;
    };
    static Statics& S();
    static void Register(Engine::ComponentRegistry& registry);

    bool uniqueTags = false;
    std::vector<std::string> _tags;
    Engine::Ref<Engine::GameObject> contentObject;

    const CompoundTagSet& Tag() const { return tag_; }
    CompoundTagSet& Tag() { return tag_; }
    // contentObject when set, else this object.
    Engine::GameObject* ContentObject() const;

    // None of these changes the registry; listeners compare the old and new sets.
    void AddTag(const std::string& tag);
    void RemoveTag(const std::string& tag);
    void ClearTags();

    void RegisterSelf();

    void Awake() override { RegisterSelf(); }
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;
    // A tag reports clicks its object catches for another reason (a button); it catches none itself.
    bool CatchesTouches() const override { return false; }
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    CompoundTagSet tag_;
    bool registered_ = false;
};

}  // namespace Quillory
