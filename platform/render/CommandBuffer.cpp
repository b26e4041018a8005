#include "platform/render/CommandBuffer.h"

namespace Render {

void CommandBuffer::Blit(std::string source, std::string destination, std::shared_ptr<Material> material) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::Blit;
    c.source = std::move(source);
    c.destination = std::move(destination);
    c.material = std::move(material);
    commands_.push_back(std::move(c));
}

void CommandBuffer::SetGlobalTexture(std::string property, std::string texture) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::SetGlobalTexture;
    c.destination = std::move(property);
    c.source = std::move(texture);
    commands_.push_back(std::move(c));
}

void CommandBuffer::GetTemporaryRT(std::string n, int32_t w, int32_t h, int32_t depth, RenderTextureFormat f) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::GetTemporaryRT;
    c.destination = std::move(n);
    c.width = w;
    c.height = h;
    c.depth = depth;
    c.format = f;
    commands_.push_back(std::move(c));
}

void CommandBuffer::SetRenderTarget(std::string target) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::SetRenderTarget;
    c.destination = std::move(target);
    commands_.push_back(std::move(c));
}

void CommandBuffer::ClearRenderTarget(bool depth, bool color, Color background) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::ClearRenderTarget;
    c.clearDepth = depth;
    c.clearColor = color;
    c.color = background;
    commands_.push_back(std::move(c));
}

void CommandBuffer::DrawRenderer(const Renderer* renderer, std::shared_ptr<Material> material) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::DrawRenderer;
    c.renderer = renderer;
    c.material = std::move(material);
    commands_.push_back(std::move(c));
}

}  // namespace Render
