#pragma once

#include <string_view>

#include "engine/figure/FigureDescription.h"
#include "engine/scene/Node.h"

namespace engine {

enum class MovementEvent { Started = 0, Completed = 1, LoopCompleted = 2 };

enum class Looping { AsDescribed, Once, ForEver };

/// A skeletal figure, anchored at its centre. Its opacity and colour apply to all its bones.
/// It stands in its rest pose until a movement plays, and moves only while it is in the scene.
class Figure : public Node {
public:
    /// Runs as time passes, never inside `play`. It may play another movement or remove the figure.
    using MovementHandler = std::function<void(Figure&, MovementEvent, std::string_view movementName)>;

    /// A name that the engine's `figureLibrary` lacks is logged as an error and gives a figure that shows nothing.
    explicit Figure(std::string_view name);

    std::string_view name() const { return description->name; }

    /// Starts the movement from its beginning, blending from the present pose over the movement's own blend time.
    /// A movement that the figure lacks is logged as an error and changes nothing.
    void play(std::string_view movementName, Looping looping = Looping::AsDescribed);
    void play(int movementIndex, Looping looping = Looping::AsDescribed);

    /// Holds the movement's pose, unblended: right after `play`, that is its first. No further event comes.
    void stop();

    bool isPlaying() const { return playback.isRunning; }

    /// The movement last played; empty before the first.
    std::string_view movementName() const;

    void setMovementHandler(MovementHandler newHandler) { handler = std::move(newHandler); }

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const Transform& toWindow) override;

private:
    struct Playback {
        const Movement* movement = nullptr;
        bool loops = false;
        bool isRunning = false;
        bool isAnnounced = false;
        float time = 0;
        float blendTimeLeft = 0;
    };

    void start(const Movement& movement, Looping looping);
    void advance(float seconds);
    void report(MovementEvent event);
    BonePose poseOf(std::size_t bone) const;

    struct PlacedBone {
        Transform toWindow;
        float opacity = 0;
    };

    std::shared_ptr<const FigureDescription> description;
    MovementHandler handler;
    Playback playback;
    /// The pose that the movement blends from, bone by bone.
    std::vector<BonePose> formerPose;
    /// Scratch space of `draw`.
    std::vector<PlacedBone> placed;
};

}  // namespace engine
