#pragma once
#include "render/Renderer.h"

namespace Render {

class MeshRenderer : public Renderer {};

}  // namespace Render
