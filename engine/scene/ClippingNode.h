#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only within the upright rectangle around its stencil.
class ClippingNode : public Node {
public:
    /// The stencil becomes a hidden child: it is placed like one and runs its actions, but is not drawn.
    explicit ClippingNode(std::shared_ptr<Node> stencil);

    Node& stencil() const { return *stencilNode; }

    std::optional<Rect> clipRect() const override { return stencilNode->boundingBox(); }

private:
    std::shared_ptr<Node> stencilNode;
};

}  // namespace engine
