#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Responder.h"

namespace engine {

/// The scene's root, and what its nodes share: time, input and the wait of removed nodes for the frame's end.
class Stage {
public:
    /// There is one stage at a time.
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// The root: its coordinates are the window's.
    Node& scene() const { return *root; }

    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void touchCancelled(int id);
    void cancelAllTouches();

    /// Cancels the touch for everyone but `keeper`.
    void keepTouch(int id, const Responder& keeper);

    /// Reaches every shown layer that listens, front to back. While text is edited it only ends the editing.
    void keyReleased(Key key);

    /// Typed UTF-8, or a paste.
    void textTyped(std::string_view text);
    void editKeyPressed(EditKey key);

    /// The node that receives typing, or null. Every new touch takes the focus away first.
    Responder* focus() const { return focused; }
    void setFocus(Responder* responder) { focused = responder; }

    /// Cancels the node's touches and takes the focus from it.
    void releaseInput(const Node& node);
    /// The same for every node that is neither `keeper` nor one of its descendants.
    void releaseInputOutside(const Node& keeper);

    /// Runs actions, timers and updates. What they start begins with the next frame.
    void advance(float seconds);
    void freeRemovedNodes();

    /// Whether any node of the scene has an action that has not ended.
    bool hasActions() const;

    void drawScene(DrawList& list) const;

protected:
    /// Removes and frees everything in the scene.
    void clearScene();

private:
    friend class Node;

    struct Hold {
        Touch touch;
        std::shared_ptr<Responder> responder;
    };

    static void keepUntilFrameEnds(std::shared_ptr<Node> node);
    static std::uint64_t currentFrame();

    template <class Matches>
    void cancelHolds(Matches matches);
    std::vector<Hold> moveHolds(int id, Vec2 point);
    std::vector<Hold>::iterator findHold(const Hold& hold);
    bool dropHold(const Hold& hold);
    void releaseInputOutsideScene();

    std::shared_ptr<Node> root;
    Node::Children activeNodes;
    Node::Children removedNodes;
    std::vector<Hold> holds;
    Responder* focused = nullptr;
    std::uint64_t frame = 0;
};

}  // namespace engine
