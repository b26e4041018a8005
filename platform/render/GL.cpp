#include "platform/render/GL.h"

#include <optional>

#include "platform/engine/World.h"
#include "platform/render/RenderRecord.h"

namespace Render {

namespace {
struct LineState {
    Render::Color color;
    std::optional<glm::vec3> pending;
    bool open = false;
};
}  // namespace

void GL::Begin() {
    auto& s = Engine::World::Current().Get<LineState>();
    s.open = true;
    s.pending.reset();
}

void GL::Color(const Render::Color& c) { Engine::World::Current().Get<LineState>().color = c; }

void GL::Vertex(glm::vec3 v) {
    auto& s = Engine::World::Current().Get<LineState>();
    if (!s.open) return;
    if (!s.pending) {
        s.pending = v;
        return;
    }
    auto& lines = RenderRecord::Current().lines;
    lines.push_back({*s.pending, v, s.color});
    RenderRecord::KeepLatest(lines);
    s.pending.reset();
}

void GL::End() {
    auto& s = Engine::World::Current().Get<LineState>();
    s.open = false;
    s.pending.reset();
}

}  // namespace Render
