#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/printf.h>

#include "core/Code.h"
#include "core/Text.h"
#include "engine/Forward.h"

namespace velkandrum {

class GameplayDelegate;

/// The town, as its dialogs and its map see it.
class ActionDelegate {
public:
    /// Takes a result or a request. It may remove the caller, which then lives only until the end of the frame.
    virtual void actionDelegate(Code code, int value) = 0;

    // These are the root's: see `GameplayDelegate` and `GameLayer::getAnimation`.
    virtual const std::string& getText(Text id) const = 0;
    virtual void openMessage(std::string_view text) = 0;
    virtual int getExp(int level) const = 0;
    virtual std::shared_ptr<engine::Figure> getAnimationDelegate(int kind, int type, float x, float y) = 0;
    virtual void setHoGet(int goodId, int amount, int index, int count) = 0;

    /// Opens the message dialog above all others: a notice, or with `twoButtons` a confirmation.
    virtual void viewDialog(Question type, int value, std::string_view text, bool twoButtons) = 0;

    // Beyond the town's own operations, which keep their order.
    /// The clock, the random source, the network and the rest of the outside world.
    virtual const engine::Services& outside() const = 0;
    /// The root, for what may outlast the town. Empty where there is none.
    virtual std::weak_ptr<GameplayDelegate> root() const { return {}; }

    /// Such as "Price: 20".
    std::string captioned(Text caption, std::int64_t number) const {
        return fmt::sprintf("%s: %d", getText(caption), number);
    }

    /// Has the town show that part of its top bar anew.
    void refresh(TopBarPart part) { actionDelegate(Code::Refresh, static_cast<int>(part)); }

    /// Has the town write the files of these save codes, in this order.
    void save(std::initializer_list<Code> codes) {
        for (const Code code : codes) actionDelegate(code, 0);
    }

protected:
    ~ActionDelegate() = default;
};

}  // namespace velkandrum
