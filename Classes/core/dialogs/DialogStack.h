#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Code.h"
#include "core/EngineNames.h"
#include "core/Layers.h"
#include "core/Sound.h"

namespace velkandrum {

class PlayerClass;

/// Where a dialog stands in its owner, and the sound that it opens with.
struct DialogPlace {
    int tag = Node::noTag;
    int z = layer::dialog;
    /// Empty for none.
    std::string_view sound = sound::click;
};

/// A town dialog's place: its code is its tag.
constexpr DialogPlace placeOf(Code code, int z = layer::dialog, std::string_view sound = sound::click) {
    return {tagOf(code), z, sound};
}

/// The one way to open a dialog: makes it, lets `prepare` give it its delegates, hands it the player and its subject,
/// and adds it to `owner`. It is modal, so until it goes only it, and what it opens over itself, can be touched.
template <class View, class Prepare, class... Subject>
View& addDialog(Node& owner, const DialogPlace& place, Prepare&& prepare, PlayerClass& player, Subject&... subject) {
    auto dialog = create<View>();
    prepare(*dialog);
    dialog->setPlayer(player, subject...);
    View& added = owner.addChild(std::move(dialog), place.z, place.tag);
    added.setModal(true);
    return added;
}

/// The dialogs that a screen opens over itself, each at the place that its table gives it. Only the front-most of
/// them, and its children, can be touched.
class DialogStack {
public:
    DialogStack(Node& screen, std::span<const DialogPlace> places) : screen(screen), places(places) {}

    /// Throws for a tag that the table lacks.
    const DialogPlace& place(int tag) const {
        const auto found = std::ranges::find(places, tag, &DialogPlace::tag);
        if (found == places.end()) throw std::logic_error("No dialog has the tag " + std::to_string(tag));
        return *found;
    }

    template <class View, class Prepare, class... Subject>
    View& open(int tag, Prepare&& prepare, PlayerClass& player, Subject&... subject) {
        return addDialog<View>(screen, place(tag), std::forward<Prepare>(prepare), player, subject...);
    }

    /// Null when it is not open or is no `View`.
    template <class View>
    View* find(int tag) const {
        return screen.childByTag<View>(tag);
    }

    void close(int tag) { screen.removeChildByTag(tag); }

private:
    Node& screen;
    std::span<const DialogPlace> places;
};

}  // namespace velkandrum
