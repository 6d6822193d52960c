#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// The name dialog. The first name is free and every later one is paid for.
class OpenName : public TownDialog {
public:
    OpenName() : TownDialog(Code::Name, DialogFrame::small.titledAt({100, 245}), {.banner = Banner::First}) {}

    /// Takes the price and the typed name. The town calls it when the player has confirmed.
    void sendChangeName();

private:
    void build() override { openList(); }
    void openList();
    void menuNap1Callback();

    /// A name that is refused is wiped from the box, and the hint line says why.
    bool checkName(const std::string& text);
    bool refuse(Text reason);
    bool isFree() const;

    TextBox* nameBox = nullptr;
    Label* hint = nullptr;
};

}  // namespace velkandrum
