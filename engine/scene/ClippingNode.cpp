/*
 * Adds the stencil as a child node and hides it.
 */
#include "engine/scene/ClippingNode.h"

namespace engine {

ClippingNode::ClippingNode(std::shared_ptr<Node> stencil) : stencilNode(std::move(stencil)) {
    addChild(stencilNode).setVisible(false);
}

}  // namespace engine
