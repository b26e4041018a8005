/*
 * Gives Renderer a concrete type that can be registered under its own name.
 */
#pragma once
#include "platform/render/Renderer.h"

namespace Render {

class MeshRenderer : public Renderer {};

}  // namespace Render
