/*
 * Keeps one held flag in the current world's statics: a press sets it, a release, show or hide
 * clears it, and the match reads it through `Fire`. `Awake` publishes the button as `Instance`
 * before hiding it, so code can still find and show it.
 */
#include "devtools/DevFireButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
DevFireButton::Statics& S() { return Engine::World::Current().Statics<DevFireButton>(); }
}  // namespace

void DevFireButton::Register(Engine::ComponentRegistry& registry) { registry.Register<DevFireButton>("DevFireButton"); }

DevFireButton* DevFireButton::Instance() { return S().instance.Get(); }

bool DevFireButton::IsDevShooting() { return S().isDevShooting; }

bool DevFireButton::Fire::IsDevShooting() const { return DevFireButton::IsDevShooting(); }

void DevFireButton::Awake() {
    S().instance = this;
    S().isDevShooting = false;
    gameObject()->SetActive(false);
}

void DevFireButton::OnEnable() { S().isDevShooting = false; }

void DevFireButton::OnDisable() { S().isDevShooting = false; }

void DevFireButton::OnDestroy() {
    // A button that another has since replaced must not clear the newer reference.
    if (S().instance == this) S().instance = nullptr;
}

void DevFireButton::OnPress(bool pressed) { S().isDevShooting = pressed; }

}  // namespace Quillory
