/*
 * Keeps an object's tags in two forms, the serialized list and the live set built from it, and
 * enters the object in the registry once. Tag changes, enabling, clicks and trigger entries are
 * raised as events in the current world's statics, so listeners subscribe there and not on the
 * object.
 */
#include "tutorial/CompoundTagBehaviour.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "tutorial/CompoundTagRegistry.h"

namespace Quillory {

CompoundTagBehaviour::Statics& CompoundTagBehaviour::S() { return Engine::World::Current().Statics<CompoundTagBehaviour>(); }

void CompoundTagBehaviour::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CompoundTagBehaviour>("CompoundTagBehaviour")
        .Field("uniqueTags", &CompoundTagBehaviour::uniqueTags)
        .Field("_tags", &CompoundTagBehaviour::_tags)
        .Reference("contentObject", &CompoundTagBehaviour::contentObject);
}

Engine::GameObject* CompoundTagBehaviour::ContentObject() const {
    if (auto* go = contentObject.Get()) return go;
    return gameObject();
}

// May run ahead of Awake; the flag then makes Awake's own call do nothing.
void CompoundTagBehaviour::RegisterSelf() {
    if (registered_) return;
    registered_ = true;
    // The set must be filled before Register, which reads the tags and the unique flag from it.
    tag_.Init(_tags, uniqueTags);
    CompoundTagRegistry::Instance().Register(*this);
}

void CompoundTagBehaviour::OnDestroy() {
    // An object that never registered has no entries to take out.
    if (!registered_) return;
    registered_ = false;
    CompoundTagRegistry::Instance().Unregister(*this);
}

void CompoundTagBehaviour::AddTag(const std::string& tag) {
    // Cloned before the change because listeners get the old set by reference. The clone dies when
    // this method returns, so a listener that needs it longer must copy it.
    const auto before = tag_.Clone();
    tag_.Add(tag);
    _tags.push_back(tag);
    S().TagsChanged.Raise(*before, this);
}

void CompoundTagBehaviour::RemoveTag(const std::string& tag) {
    const auto before = tag_.Clone();
    tag_.Remove(tag);
    // Removes just the first matching entry of the list; a tag missing from it leaves the list as
    // it is, and the event is still raised.
    if (const auto it = std::find(_tags.begin(), _tags.end(), tag); it != _tags.end()) _tags.erase(it);
    S().TagsChanged.Raise(*before, this);
}

void CompoundTagBehaviour::ClearTags() {
    const auto before = tag_.Clone();
    tag_.Clear();
    _tags.clear();
    S().TagsChanged.Raise(*before, this);
}

void CompoundTagBehaviour::OnEnable() {
    S().ActiveChanged.Raise(this);
    S().Enabled.Raise(this);
}

void CompoundTagBehaviour::OnDisable() {
    S().ActiveChanged.Raise(this);
    S().Disabled.Raise(this);
}

void CompoundTagBehaviour::OnClick() { S().Clicked.Raise(this); }

void CompoundTagBehaviour::OnTriggerEnter(Engine::Collider* other) { S().TriggerEntered.Raise(this, other); }

}  // namespace Quillory
