#pragma once

#include <optional>
#include <span>

#include "core/ActionDelegate.h"
#include "core/DialogDelegate.h"
#include "core/GameLayer.h"
#include "core/Sound.h"
#include "core/dialogs/DialogStack.h"
#include "core/widgets/Buttons.h"
#include "town/MapClass.h"

namespace velkandrum {

class TopBar;
enum class Reward;

/// The town screen, the hub of play. It lays its buttons over the map, opens every dialog and acts on every report.
/// It takes no input of its own while a dialog is open.
///
/// Each group of private operations below has its own source file.
class city final : public GameLayer, public ActionDelegate, public DialogDelegate {
public:
    /// Builds the screen.
    void setPlayer(PlayerClass& state);

    /// Switches the back key, the map's touches and all the buttons.
    void setEnable(bool enable);
    /// Shows that part of the top bar anew.
    void setModel(TopBarPart part);

    /// The root has credited a store purchase.
    void updateRechage(int value);
    /// A share (1) or an invitation (2) has been made: pays its reward.
    void updateFacebook(int value);

    void actionDelegate(Code code, int value) override;
    const std::string& getText(Text id) const override { return delegate->getText(id); }
    void openMessage(std::string_view text) override { delegate->openMessage(text); }
    int getExp(int level) const override { return delegate->getExp(level); }
    const engine::Services& outside() const override { return delegate->outside(); }
    std::shared_ptr<Figure> getAnimationDelegate(int kind, int type, float x, float y) override;
    void setHoGet(int goodId, int amount, int index, int count) override;
    void viewDialog(Question type, int value, std::string_view text, bool twoButtons) override;
    std::weak_ptr<GameplayDelegate> root() const override { return delegate->weakRoot(); }

    void buttonDelegate(Question type, int, int) override;
    void closeDelegate(Question type, int, int) override;

    // The ways into the adventure. No button leads to them, since there is no play screen to go on to.
    void cityVuotaiCallback();  ///< The world map.
    void cityVotanCallback();   ///< The boss.
    void cityCupCallback();     ///< The cup tiers.

private:
    // city.cpp: life and time

    void init() override;
    void onRemoved() override;
    void onKeyReleased(engine::Key key) override;
    void addMap();
    void zoomIn();
    void updateBegin();
    void updateSecond();
    void growCrop(HouseObject& plot, UnixTime now);
    /// Saves everything and goes back to the start menu.
    void cityCloseCallback();
    void beginPlay();
    CharObject& character() const;

    // cityButtons.cpp: the buttons around the map, and the rewards that three of them offer

    void addButtons();
    MenuItem& addButton(std::string_view frame, Vec2 position, void (city::*callback)());
    Label& decorateRewardButton(MenuItem& button, Text caption, Reward reward) const;
    /// Offers or withdraws the top-up, gift-code and reward buttons.
    void setEtendEnable(bool enable);
    void offerDueRewards();
    void cityVideoCallback();
    void menuFacebookShareCallback();
    void menuFacebookInviteCallback();
    void offerReward(Question type, Text question);
    void rewardVideo();
    void rewardSocial(MenuItem& button, Label& amount, Reward reward);
    void payReward(MenuItem& button, Reward reward);
    static void setAvailable(MenuItem& button, bool isAvailable);

    // cityBuildRow.cpp: edit mode, and the buttons for placing a building

    void beginPlacing(int kind);
    void lift(HouseObject& cell);
    /// Gives the screen the buttons that go with what the map is doing.
    void showControls();
    void addHouseButton(bool canDestroy);
    void cityEditCallback();
    void cityHouseOkCallback();
    void cityHouseChangeCallback();
    void cityHouseCubeCallback();
    void cityHouseCancelCallback();

    // cityTaps.cpp: touches on the map

    void onTouchesBegan(std::span<const engine::Touch> touches) override;
    void onTouchesMoved(std::span<const engine::Touch> touches) override;
    void onTouchesEnded(std::span<const engine::Touch> touches) override;
    void onTouchesCancelled(std::span<const engine::Touch> touches) override;
    void tap(Vec2 point);
    void beginHouse();
    void beginRuong();
    void beginLock();
    void harvest(HouseObject& plot);

    // cityOpeners.cpp: one opener for each dialog

    /// Where each dialog stands, and its sound.
    static std::span<const DialogPlace> dialogPlaces();

    /// Switches the town's input off, plays the dialog's sound, and opens it over the town under its code.
    /// `subject` goes to its `setPlayer`.
    template <class View, class... Subject>
    View& openDialog(Code code, Subject&... subject);

    void citySoundCallback();    ///< The settings.
    void menuPutnameCallback();  ///< The name dialog.
    void cityHouseCallback();    ///< The building shop.
    void cityHeroCallback();     ///< The seed list.
    void menuRuongCallback();    ///< The offer of a field.
    void menuLockCallback();     ///< The offer to clear a lock.

    void cityQuestCallback();  ///< The orders board.
    void cityPetCallback();
    void cityFactoryCallback();
    void cityAnimalCallback();
    void citySilkroadCallback();  ///< The trade road.

    void cityBagCallback();
    void cityShopCallback();
    void cityArchiCallback();  ///< The achievements.
    void cityRankCallback();
    void levelUpCallback(int kind, int level);

    void menuNaptheCallback();   ///< The store.
    void menuNapthe2Callback();  ///< The card top-up.
    void menuSilverCallback();   ///< The gold cave.
    void cityGiftcodeCallback();

    void openWorld(int id);
    void cityTythiCallback();  ///< The duel.

    // cityRouter.cpp: what the dialogs report. Each router leaves the others' codes alone.

    void routeRequest(Code code, int value);
    void routeTown(Code code, int value);
    void routeProduction(Code code, int value);
    void routeInventory(Code code, int value);
    void routePayments(Code code, int value);
    void routeAdventure(Code code, int value);

    /// Calls the operation on the dialog with that code, if it is open.
    template <class View, class... Parameters, class... Arguments>
    void tell(Code code, void (View::*operation)(Parameters...), Arguments&&... arguments);
    void removeDialog(Code code) { dialogs.close(tagOf(code)); }
    /// Removes the dialog and takes input again.
    void closeDialog(Code code);
    /// For a dialog whose rows report with its own code: 0 closes it, and any other value goes back to it.
    template <class View>
    void closeOrTell(Code code, void (View::*operation)(int), int value);
    void removeMessage(Question type);

    void onSettings(int result);
    void onName(bool isRenamed);
    void onSeedList(int crop);
    void onExpansion(int bought);
    void onPetHouse(int pet);
    void onLevelUp(int result);
    void onGiftCode(bool isRedeemed);
    void onStore(int result);
    /// Closes an adventure dialog, and starts play unless `value` is 0.
    void closeOrPlay(Code code, int value, int mode, int stage);

    DialogStack dialogs{*this, dialogPlaces()};
    MapClass map;
    TopBar* topBar = nullptr;
    Menu* buttons = nullptr;
    /// Null unless a building is being placed or moved.
    Menu* buildRow = nullptr;

    MenuItem* btMoney = nullptr;
    MenuItem* btGold = nullptr;
    MenuItem* btCup = nullptr;
    MenuItem* btClose = nullptr;
    MenuItem* btHouse = nullptr;
    MenuItem* btEdit = nullptr;
    MenuItem* btNapthe = nullptr;
    MenuItem* btGiftcode = nullptr;  ///< Null when the code had been redeemed before the town was built.
    MenuItem* btVideo = nullptr;
    MenuItem* btShare = nullptr;
    MenuItem* btInvite = nullptr;
    Label* shareReward = nullptr;
    Label* inviteReward = nullptr;

    bool hasZoomedIn = false;
    /// The one touch that the map follows.
    std::optional<int> finger;
};

}  // namespace velkandrum
