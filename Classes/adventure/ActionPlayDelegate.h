#pragma once

#include <memory>
#include <string>

#include "core/Text.h"
#include "engine/Forward.h"

namespace velkandrum {

/// What the pieces of a level report to the play scene. Both values are 0 unless a line says otherwise.
enum class PlayCode : int {
    // The play controls.
    MoveLeft = 500,
    MoveRight = 501,
    Stop = 502,
    Jump = 505,  ///< Never while the hero is in the air.
    Fire = 506,  ///< Never while the hero has no fireballs.

    // The result dialog.
    SaveCharacters = 20,
    SaveGoods = 21,
    SaveItems = 22,
    CheckAchievement = 2000,  ///< The second value is its id.
    RewardPressed = 100000,   ///< The second value is the item's id.
    ResultClosed = -99,

    Pause = 3000,  ///< The second value is an `OpenPause::Result`.
};

/// The play scene, as the pieces of a side-scrolling level see it. It outlives them all.
class ActionPlayDelegate {
public:
    /// Takes a command or a result. It may remove the caller, which then lives only until the end of the frame.
    virtual void actionPlayDelegate(PlayCode code, int value, int value2) = 0;

    /// A new figure at that point, not yet added anywhere: the hero's for kind 0, that of monster `id` for kind 1.
    /// It has the movements "daiji", "walk" and "attack". The level takes the hero to face right and monsters left.
    virtual std::shared_ptr<engine::Figure> getAnimationDelegate(int kind, int id, float x, float y) = 0;

    // These are the root's: see `GameplayDelegate`.
    virtual const std::string& getText(Text id) const = 0;
    virtual int getExp(int level) const = 0;
    virtual const engine::Services& outside() const = 0;

protected:
    ~ActionPlayDelegate() = default;
};

}  // namespace velkandrum
