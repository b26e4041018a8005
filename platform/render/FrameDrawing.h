#pragma once

namespace Render {

// Whether the current world's frames are drawn. A headless run draws none, so work that only
// shapes what a camera would show (bone poses) may wait for the next drawn frame and catch up there.
class FrameDrawing {
public:
    struct Statics {
        bool drawing = false;
    };
    static bool Drawing();
    static void SetDrawing(bool drawing);
};

}  // namespace Render
