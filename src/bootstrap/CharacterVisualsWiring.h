#pragma once
#include <string>

namespace Quillory::Match {
class PlayerBaseEntity;
class PlayerCharacterView;
}  // namespace Quillory::Match

namespace Bootstrap {

// Grass groups tell a player's grass visuals when it enters or leaves them, and the grass reads
// their reveal, in the current world.
void WireCharacterVisuals();

// A player's character visuals once its view is attached: the skin, the grass visuals and the
// objects that follow the player's life.
void AttachCharacterVisuals(Quillory::Match::PlayerBaseEntity& entity, Quillory::Match::PlayerCharacterView& view,
                            const std::string& skin);

}  // namespace Bootstrap
