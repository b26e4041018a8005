#pragma once
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quillory::UI {

// The rows of a list screen: made from a row template under a parent, one below the other.
class RowList {
public:
    // Destroys the parent's rows at once and makes count new ones named "Row1", "Row2", ...; a
    // missing template is logged and gives no rows.
    static std::vector<Engine::GameObject*> Rebuild(Engine::Transform* parent, const std::string& templatePath,
                                                    size_t count);
    static constexpr float kRowHeight = 100.0f;
};

}  // namespace Quillory::UI
