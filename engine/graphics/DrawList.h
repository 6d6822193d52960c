#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

/// One frame's quads, back to front, in runs that share a texture. It keeps its memory from frame to frame.
class DrawList {
public:
    /// Laid out as `SDL_Vertex`: window pixels from the top left, tint, texture coordinates.
    struct Vertex {
        Vec2 position;
        Pixel tint;
        Vec2 uv;
    };

    /// Corners in order around the quad: its triangles are (0, 1, 2) and (0, 2, 3).
    using Quad = std::array<Vertex, 4>;

    /// The texture is borrowed: draw the list before the scene changes.
    struct Batch {
        Texture* texture;
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    void reset(Size windowSize);

    /// Shows `area` of the texture on `rect`. What lies outside `visibleRect` is dropped.
    void add(Texture& texture, const TextureArea& area, const Rect& rect, const Transform& toWindow, Pixel tint = {});

    /// Shows the frame with the lower-left corner of its untrimmed box at `corner`.
    void add(const SpriteFrame& frame, Vec2 corner, const Transform& toWindow, Pixel tint = {});

    /// Until the matching `popClip`, quads are cut to `windowRect`. Cutting never starts a new batch.
    void pushClip(const Rect& windowRect);
    void popClip();

    /// The part of the window that can be drawn on now, y up.
    const Rect& visibleRect() const { return clips.back(); }

    std::span<const Quad> quads() const { return allQuads; }
    std::span<const Batch> batches() const { return allBatches; }

private:
    void addCut(Texture& texture, const Quad& quad);
    void append(Texture& texture, const Quad& quad);

    std::vector<Quad> allQuads;
    std::vector<Batch> allBatches;
    /// The first is the window.
    std::vector<Rect> clips{Rect{}};
};

}  // namespace engine
