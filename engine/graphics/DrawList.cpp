/*
 * Gathers textured quads for one frame, cuts them to the current clip and groups neighbours that
 * share a texture. A call to add transforms the corners, drops what cannot be seen and passes the
 * quad to append, directly or through addCut. Clips form a stack whose first entry is the window,
 * set by reset. Clips and transforms have y up, while stored vertices have y down, so the window's
 * height is used to convert between them.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

/// A convex outline. Each of the four cuts adds at most one corner to a quad; the rest is room for rounding.
struct Polygon {
    std::array<Vertex, 24> corners;
    std::size_t count = 0;

    /// Keeps the part where `depth` of a point is not negative.
    template <class Depth>
    Polygon cut(Depth depth) const {
        Polygon kept;
        for (std::size_t index = 0; index < count; ++index) {
            const Vertex& from = corners[index];
            const Vertex& to = corners[(index + 1) % count];
            const float fromDepth = depth(from.position);
            const float toDepth = depth(to.position);
            // A corner on the line itself has depth 0 and is kept here. The test below then adds
            // no second corner for it, and the division never meets two equal depths.
            if (fromDepth >= 0) kept.corners[kept.count++] = from;
            if (fromDepth * toDepth >= 0) continue;
            // Depths of 3 and -1 put the crossing at 3 / 4 of the edge. Position and texture
            // coordinates move by the same part, so the picture does not shift.
            const float part = fromDepth / (fromDepth - toDepth);
            kept.corners[kept.count++] = {from.position + (to.position - from.position) * part, from.tint,
                                          from.uv + (to.uv - from.uv) * part};
        }
        return kept;
    }
};

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.right(), inner.top()});
}

}  // namespace

void DrawList::reset(Size windowSize) {
    allQuads.clear();
    allBatches.clear();
    clips.assign(1, {{}, windowSize});
}

void DrawList::add(Texture& texture, const TextureArea& area, const Rect& rect, const Transform& toWindow, Pixel tint) {
    const Rect bounds = toWindow.bounds(rect);
    if (tint.alpha == 0 || !bounds.overlaps(visibleRect())) return;

    const float windowHeight = clips.front().size.height;
    const auto corner = [&](Vec2 point, Vec2 uv) {
        const Vec2 inWindow = toWindow.apply(point);
        return Vertex{{inWindow.x, windowHeight - inWindow.y}, tint, uv};
    };
    const Quad quad{
        corner({rect.left(), rect.top()}, {area.left, area.top}),
        corner({rect.right(), rect.top()}, {area.right, area.top}),
        corner({rect.right(), rect.bottom()}, {area.right, area.bottom}),
        corner({rect.left(), rect.bottom()}, {area.left, area.bottom}),
    };
    // With no clip but the window, a quad that overhangs the edge is kept whole.
    if (clips.size() == 1 || encloses(visibleRect(), bounds)) {
        append(texture, quad);
    } else {
        addCut(texture, quad);
    }
}

void DrawList::add(const SpriteFrame& frame, Vec2 corner, const Transform& toWindow, Pixel tint) {
    add(*frame.texture, frame.area, {corner + frame.trimmed.origin, frame.trimmed.size}, toWindow, tint);
}

void DrawList::pushClip(const Rect& windowRect) {
    const Rect outer = visibleRect();
    const Vec2 low{std::max(outer.left(), windowRect.left()), std::max(outer.bottom(), windowRect.bottom())};
    const Vec2 high{std::min(outer.right(), windowRect.right()), std::min(outer.top(), windowRect.top())};
    // A clip can only shrink the one around it. Without overlap, such as 0 to 100 against 120 to
    // 150, the size becomes 0 instead of -20.
    clips.push_back({low, {std::max(high.x - low.x, 0.0F), std::max(high.y - low.y, 0.0F)}});
}

void DrawList::popClip() {
    // Must match an earlier pushClip, because visibleRect and add need the window's entry to
    // remain.
    clips.pop_back();
}

void DrawList::addCut(Texture& texture, const Quad& quad) {
    const Rect& clip = visibleRect();
    // Points on an edge count as inside, so a clip without area could still leave a flat outline.
    if (clip.size.width == 0 || clip.size.height == 0) return;

    const float windowHeight = clips.front().size.height;
    const auto [corners, count] = Polygon{{quad[0], quad[1], quad[2], quad[3]}, quad.size()}
                                      .cut([&](Vec2 point) { return point.x - clip.left(); })
                                      .cut([&](Vec2 point) { return clip.right() - point.x; })
                                      .cut([&](Vec2 point) { return windowHeight - point.y - clip.bottom(); })
                                      .cut([&](Vec2 point) { return clip.top() - windowHeight + point.y; });
    // Fans out from corner 0, two triangles to a quad. Five corners give (0, 1, 2, 3) and (0, 3,
    // 4, 4), whose last triangle is empty; fewer than three give nothing.
    for (std::size_t index = 1; index + 1 < count; index += 2) {
        append(texture, {corners[0], corners[index], corners[index + 1], corners[std::min(index + 2, count - 1)]});
    }
}

void DrawList::append(Texture& texture, const Quad& quad) {
    // The batch notes its first index before the quad is stored, so this has to come before the
    // push_back.
    if (allBatches.empty() || allBatches.back().texture != &texture)
        allBatches.push_back({&texture, allQuads.size(), 0});
    ++allBatches.back().quadCount;
    allQuads.push_back(quad);
}

}  // namespace engine
