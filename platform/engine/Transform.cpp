#include "platform/engine/Transform.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyChanges.h"
#include "platform/engine/TransformChanges.h"
#include "platform/engine/World.h"

namespace Engine {

glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    localRotation_ = glm::quat(glm::radians(d));
    Invalidate();
}

void Transform::Invalidate() {
    if (stale_) return;
    World* w = world();
    // The world's record of changes is looked up once for the subtree (all of it in the same world
    // but for a stray child, which looks up its own).
    TransformChanges* changes = w ? w->Find<TransformChanges>() : nullptr;
    const auto mark = [w, changes](const auto& self, Transform* t) -> void {
        t->stale_ = true;
        t->matrixStale_ = true;
        if (changes) changes->Changed(t);
        for (Transform* c : t->children_) {
            if (c->stale_) continue;
            if (c->world() == w) {
                self(self, c);
            } else {
                c->Invalidate();
            }
        }
    };
    mark(mark, this);
}

void Transform::Refresh() const {
    if (!stale_) return;
    if (parent_) {
        parent_->Refresh();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        worldRotation_ = localRotation_;
    }
    stale_ = false;
}

void Transform::RefreshMatrix() const {
    if (!matrixStale_) return;
    Refresh();
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    // The product's first three rows come from the parent's first three alone, so they are the
    // ones the whole matrices give.
    if (parent_) {
        parent_->RefreshMatrix();
        worldMatrix_ = glm::mat4x3(glm::mat4(parent_->worldMatrix_) * local);
    } else {
        worldMatrix_ = glm::mat4x3(local);
    }
    matrixStale_ = false;
}

glm::mat4 Transform::localToWorldMatrix() const {
    RefreshMatrix();
    return glm::mat4(worldMatrix_);
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    parent_->RefreshMatrix();
    return glm::vec3(glm::mat4(parent_->worldMatrix_) * glm::vec4(localPosition_, 1.0f));
}

namespace {
// The inverses of the last few parent poses a child was placed under, per world: a child placed
// again under a parent that has not moved (a popup following its anchor every frame) reuses the
// inverse. A pose is matched bit for bit, so the inverse is the one glm::inverse gives for it.
struct ParentInverses {
    struct Entry {
        glm::mat4 pose{0.0f};
        glm::mat4 inverse{1.0f};
        bool held = false;
    };
    std::array<Entry, 4> entries;
    size_t next = 0;

    const glm::mat4& Of(const glm::mat4& pose) {
        for (const Entry& e : entries) {
            if (e.held && std::memcmp(&e.pose, &pose, sizeof pose) == 0) return e.inverse;
        }
        Entry& e = entries[next];
        next = (next + 1) % entries.size();
        e.pose = pose;
        e.inverse = glm::inverse(pose);
        e.held = true;
        return e.inverse;
    }
};
}  // namespace

namespace {
// Bit for bit: a value set again unchanged leaves every world pose as it was, so nothing
// that follows the transform needs to look at it again.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

void Transform::SetPosition(const glm::vec3& p) {
    glm::vec3 local = p;
    if (parent_) {
        World* w = world();
        const glm::mat4 pose = parent_->localToWorldMatrix();
        local = w ? glm::vec3(w->Get<ParentInverses>().Of(pose) * glm::vec4(p, 1.0f))
                  : glm::vec3(glm::inverse(pose) * glm::vec4(p, 1.0f));
    }
    if (Same(local, localPosition_)) return;
    localPosition_ = local;
    Invalidate();
}

glm::quat Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& r) {
    const glm::quat local = parent_ ? glm::inverse(parent_->rotation()) * r : r;
    if (Same(local, localRotation_)) return;
    localRotation_ = local;
    Invalidate();
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

glm::vec3 Transform::lossyScale() const {
    // Made fresh as the other world reads make it, so that a change after it is reported.
    Refresh();
    return LossyScaleOf(this);
}

glm::vec3 Transform::LossyScaleOf(const Transform* t) {
    // From the root down, in the order the scales were always multiplied.
    return t->parent_ ? LossyScaleOf(t->parent_) * t->localScale_ : t->localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    World* w = world();
    HierarchyChanges* changes = w->Find<HierarchyChanges>();
    if (parent_) {
        if (changes) changes->Changed(parent_->gameObject());
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        w->RootChanged(gameObject(), false);
    }
    parent_ = parent;
    Invalidate();
    if (parent) {
        parent->children_.push_back(this);
        if (changes) changes->Changed(parent->gameObject());
    } else {
        w->RootChanged(gameObject(), true);
    }
    // A moved subtree belongs to the scene of its new root.
    const int32_t scene = parent ? parent->gameObject()->sceneHandle() : gameObject()->sceneHandle();
    // Down the hierarchy's own links, as deep as it is: nothing to allocate (most objects placed
    // are leaves, just made).
    const auto place = [scene](const auto& self, Transform* t) -> void {
        t->gameObject()->scene_ = scene;
        for (Transform* c : t->children_) self(self, c);
    };
    place(place, this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1.0f);
        localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                                ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                                ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
        Invalidate();
    }
    w->ActiveChanged(gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int32_t i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        const std::string_view part =
            std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int32_t Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (!parent_) {
        const auto& roots = world()->RootObjects();
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == gameObject()) return static_cast<int32_t>(i);
        }
        return 0;
    }
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int32_t>(it - list.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
    if (!parent_) return;
    if (auto* changes = world()->Find<HierarchyChanges>()) changes->Changed(parent_->gameObject());
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int32_t>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

}  // namespace Engine
