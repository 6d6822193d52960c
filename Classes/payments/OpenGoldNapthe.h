#pragma once

#include "core/dialogs/ChildDialog.h"
#include "engine/Forward.h"

namespace velkandrum {

/// The form in which a prepaid phone card is charged ("nap the"). It reports a charge as `OkNap(cardType, value)`,
/// and a refusal through `OpenMess`. A charge that outlasts the form is credited and saved all the same.
class OpenGoldNapthe : public ChildDialog {
public:
    OpenGoldNapthe() : ChildDialog(DialogFrame::tall.titledAt({80, 420}), {.farewell = farewell::none}) {}

    /// Shows the offer for that entry of `card::values`. What is credited is the value that the gateway reports.
    void setValue(int index);

    /// No button is bound to it.
    void menuNap2Callback();

private:
    void build() override;
    void openList();
    void displayTip(std::string_view text);

    void menuTypeCallback(int type);
    void openNap(int type) { cardType = type; }

    void menuNap1Callback();
    /// Whether the text is of a length that a PIN or a serial may have.
    static bool checkName(std::string_view text);
    void refuse(TextBox& box, Text reason);

    void checkNap(const std::string& pin, const std::string& serial);
    void ClientExec(const std::string& url, const std::string& pin, const std::string& serial);
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    /// The chosen network, from 1.
    int cardType = 0;
    ChoiceGroup typeButtons;
    Label* tip = nullptr;
    TextBox* pinBox = nullptr;
    TextBox* serialBox = nullptr;
    /// Null unless a request is pending.
    Sprite* spinner = nullptr;
};

}  // namespace velkandrum
