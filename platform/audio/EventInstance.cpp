/*
 * Forwards each handle call to the audio system by instance id. System() looks the world up again
 * on every call and gives null when the handle cannot be used, so the methods need only one check.
 * The handle owns nothing: copies refer to the same instance, and dropping them does not release
 * it.
 */
#include "platform/audio/EventInstance.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/World.h"

namespace Audio {

AudioSystem* EventInstance::System() const {
    // Only the owning world's system, and only while that world is alive and current.
    Engine::World* w = Engine::WorldTable::Find(world_);
    // The lookup by id comes first, so no pointer to a destroyed world is ever held or compared.
    if (!w || id_ == 0 || Engine::World::CurrentOrNull() != w) return nullptr;
    return w->Find<AudioSystem>();
}

bool EventInstance::IsValid() const {
    AudioSystem* s = System();
    return s && s->Exists(id_);
}

void EventInstance::Start() const {
    if (AudioSystem* s = System()) s->StartInstance(id_);
}

void EventInstance::Stop(StopMode mode) const {
    if (AudioSystem* s = System()) s->StopInstance(id_, mode);
}

void EventInstance::Release() const {
    if (AudioSystem* s = System()) s->ReleaseInstance(id_);
}

PlaybackState EventInstance::GetPlaybackState() const {
    AudioSystem* s = System();
    return s ? s->StateOf(id_) : PlaybackState::Stopped;
}

void EventInstance::SetParameterByName(const std::string& name, float value) const {
    if (AudioSystem* s = System()) s->SetInstanceParameter(id_, name, value);
}

void EventInstance::AttachTo(Engine::GameObject* object) const {
    if (AudioSystem* s = System()) s->AttachInstance(id_, object);
}

void EventInstance::Set3DAttributes(const glm::vec3& position) const {
    if (AudioSystem* s = System()) s->PlaceInstance(id_, position);
}

float EventInstance::GetParameterByName(const std::string& name) const {
    AudioSystem* s = System();
    // Folds the system's empty result into 0, so a caller cannot tell an unset parameter from one
    // set to 0.
    return s ? s->ParameterOf(*this, name).value_or(0.0f) : 0.0f;
}

std::string EventInstance::GetPath() const {
    AudioSystem* s = System();
    return s ? s->PathOf(*this).value_or(std::string()) : std::string();
}

}  // namespace Audio
