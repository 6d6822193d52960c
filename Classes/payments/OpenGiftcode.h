#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// The gift-code dialog. It does not check that the gift is still to be had: the town offers it only until then.
class OpenGiftcode : public TownDialog {
public:
    /// The values that it reports with `Code::GiftCode`.
    enum Result { Closed = 0, Redeemed = 1 };

    OpenGiftcode()
        : TownDialog(Code::GiftCode, DialogFrame::small.titledAt({100, 245}),
                     {.banner = Banner::First, .farewell = "remove input giftcode game"}) {}

private:
    void build() override;
    void openList();

    /// A code that is refused is wiped from the box, and a toast says so.
    bool checkName(std::string_view text);

    void menuNap1Callback();
    void menuNap2Callback();
    void menuGuideCallback();

    TextBox* codeBox = nullptr;
};

}  // namespace velkandrum
