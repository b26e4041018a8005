/*
 * Emits debug shapes as pairs of vertices, one pair per line segment, between a Begin and an End.
 * Most shapes first set the colour on a shared material and on the immediate-mode state, and count
 * a pass in the render record. The material is created on first use and kept in the current
 * world's statics.
 */
#include "visuals/rendering/GLUtils.h"

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/GL.h"
#include "platform/render/RenderRecord.h"

namespace Fieldhaven::Brackwise::TechArt {

namespace {
void UseColour(const Render::Color& colour) {
    const auto& m = GLUtils::GetMaterial();
    if (m) m->SetColor(std::string_view("_Color"), colour);
    Render::GL::Color(colour);
}
void Segment(glm::vec3 a, glm::vec3 b) {
    Render::GL::Vertex(a);
    Render::GL::Vertex(b);
}
// Corners 0 to 3 run round the bottom and 4 to 7 round the top in the same order, so c[i] lies
// under c[4 + i]. Each step adds a bottom edge, a top edge and an upright, twelve in all; at i = 3
// the modulo closes both rings back to their first corner.
void Edges(glm::vec3 lo, glm::vec3 hi) {
    const glm::vec3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                            {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    for (int i = 0; i < 4; ++i) {
        Segment(c[i], c[(i + 1) % 4]);
        Segment(c[4 + i], c[4 + (i + 1) % 4]);
        Segment(c[i], c[4 + i]);
    }
}
void Pass() { ++Render::RenderRecord::Current().passesActivated; }
}  // namespace

// Falls back to the built-in coloured shader if the asset is absent or loads as null. Whichever is
// stored first stays for this world, and the returned reference points at that stored slot.
const std::shared_ptr<Render::Material>& GLUtils::GetMaterial() {
    auto& s = Engine::World::Current().Statics<GLUtils>();
    if (!s.material && Engine::Resources::Current().Exists("Materials/glMaterial")) {
        s.material = Render::MaterialLibrary::Load("Materials/glMaterial");
    }
    if (!s.material) s.material = std::make_shared<Render::Material>("Hidden/Internal-Colored");
    return s.material;
}

void GLUtils::Line(glm::vec3 start, glm::vec3 direction, float length, const Render::Color& colour) {
    UseColour(colour);
    Render::GL::Begin();
    Pass();
    // The direction is not normalised, so its own length multiplies in: (0, 0, 2) with length 3
    // draws 6 units.
    Segment(start, start + direction * length);
    Render::GL::End();
}

void GLUtils::Point(glm::vec3 position, const Render::Color& colour, float size) {
    UseColour(colour);
    Render::GL::Begin();
    Pass();
    const glm::vec3 dirs[6] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    // Six rays leave the centre, so the cross spans twice the size along each axis.
    for (const auto& d : dirs) Segment(position, position + d * size);
    Render::GL::End();
}

void GLUtils::Square(glm::vec3 centre, const Render::Color& colour, float size) {
    UseColour(colour);
    Render::GL::Begin();
    Pass();
    // The left-right extent stays 0.5 whatever the size.
    const glm::vec3 f(0, 0, size * 0.5f), r(0.5f, 0, 0);
    // The corners go round in the horizontal plane. A size of 2 spans z from -1 to 1 about the
    // centre.
    const glm::vec3 a = centre - r - f, b = centre + r - f, c = centre + r + f, d = centre - r + f;
    Segment(a, b);
    Segment(b, c);
    Segment(c, d);
    Segment(d, a);
    Render::GL::End();
}

void GLUtils::Bounds(const Render::Bounds& box, const Render::Color& colour) {
    UseColour(colour);
    Pass();
    Render::GL::Begin();
    Edges(box.min(), box.max());
    Render::GL::End();
}

// Unlike Bounds, this sets only the immediate colour: the shared material is not touched and no
// pass is counted.
void GLUtils::WireBox(glm::vec3 min, glm::vec3 max, const Render::Color& colour) {
    Render::GL::Color(colour);
    Render::GL::Begin();
    Edges(min, max);
    Render::GL::End();
}

}  // namespace Fieldhaven::Brackwise::TechArt
