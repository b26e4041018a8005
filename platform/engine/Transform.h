#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {

class Transform : public Component {
public:
    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Invalidate();
    }
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = r;
        Invalidate();
    }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Invalidate();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& r);
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    glm::mat4 localToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    const std::vector<Transform*>& children() const { return children_; }
    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    Transform* GetChild(int32_t i) const;
    Transform* Find(const std::string& path) const;
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

private:
    friend class World;
    // The world pose is kept until this transform or an ancestor changes. A stale transform's
    // descendants are all stale too, so marking stops at the first one already marked. Rotation
    // comes from the parent's alone; the matrix is built only when asked for (the position of a
    // child asks for its parent's), so a root placed by its pose never builds one. The matrix is
    // kept without its last row, always (0, 0, 0, 1), and the scale not at all (few ask for it):
    // every character holds dozens of transforms.
    void Invalidate();
    void Refresh() const;
    void RefreshMatrix() const;
    static glm::vec3 LossyScaleOf(const Transform* t);

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable bool stale_ = true;
    mutable bool matrixStale_ = true;  // also true while stale_
    mutable glm::mat4x3 worldMatrix_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
