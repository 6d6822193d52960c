#include <thread>

#include <sys/stat.h>

#include "app/GameControl.h"
#include "core/FrameNames.h"
#include "core/state/GatewayFile.h"
#include "engine/app/Engine.h"
#include "engine/system/CurlHttp.h"
#include "engine/widgets/TextBox.h"
#include "payments/CardCharge.h"
#include "payments/OpenGold.h"
#include "payments/OpenGoldNapthe.h"
#include "tests/payments/GatewayServer.h"
#include "tests/support/PaymentSteps.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace velkandrum {
namespace {

using namespace payments;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr std::string_view password = "s3cr3tpw001";
/// Of "12345|" and the password.
constexpr std::string_view digest = "18d709f8672bdcfdb8c16f5ed3d738b8";
constexpr std::string_view pin = "7788990011";
constexpr std::string_view noConnection = "(!)Kiểm tra lại kết nối internet của bạn";

std::string settings(std::string_view url, std::string_view caFile = "") {
    return fmt::sprintf(
        R"(<at><a url="%s" merchant_id="12345" merchant_account="shop@example.com" merchant_password="%s"
        client_fullname="LE VAN B" client_email="b@example.com" client_mobile="0900000001" ca_file="%s"/></at>)",
        url, password, caFile);
}

std::string success(int value) {
    return fmt::sprintf("00|12345|shop@example.com|%s|SER12345|VIETTEL|1|LE VAN B|b@example.com|0900000001|%d|0", pin,
                        value);
}

class Gateway : public GameTest {
protected:
    void configure(std::string_view text) {
        folder.write("account.xml", text);
        game.launchOptions.gatewayFile = folder.path() / "account.xml";
    }

    void openForm(int pack = 0) {
        game.enterTown({.money = 0});
        openCardPacks(game);
        game.tapRow(pack);
    }

    OpenGoldNapthe* form() const { return game.find<OpenGoldNapthe>(); }
    bool isWaiting() const { return game.showsPicture(frames::busySign); }

    std::vector<std::string> typed() const {
        std::vector<std::string> texts;
        for (const TextBox* box : game.findAll<TextBox>()) texts.push_back(box->text());
        return texts;
    }

    fakes::TemporaryFolder folder;
};

TEST_F(Gateway, UnusableSettingsAreLoggedAndTakeOnlyTheCardsAway) {
    const std::vector<std::pair<std::string, const char*>> cases{
        {"", "not XML"},
        {"<at><a url=", "not XML"},
        {"<at/>", "not XML"},
        {R"(<at><a url="https://example.com/"/></at>)", "merchant_id"},
        {settings("http://example.com/"), "not https"},
        {settings("https://example.com/", "/no/such.pem"), "ca_file"},
        {settings("https://example.com/").substr(0, 40), "not XML"},
    };
    for (const auto& [text, culprit] : cases) {
        SCOPED_TRACE(text);
        configure(text);
        game.outside.log.expectError("account.xml");
        openForm();
        sendCard(game);
        EXPECT_THAT(game.outside.http.requests, IsEmpty());
        EXPECT_TRUE(game.shows(noConnection));
        EXPECT_EQ(std::ranges::count_if(game.outside.log.lines(),
                                        [&](const std::string& line) {
                                            return line.find("account.xml") != std::string::npos &&
                                                   line.find(culprit) != std::string::npos;
                                        }),
                  1);
        game.quit();
        game.outside.log.clear();
    }
}

TEST_F(Gateway, APipeInPlaceOfTheSettingsHoldsNothingUp) {
    const std::filesystem::path pipe = folder.path() / "account.xml";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    game.launchOptions.gatewayFile = pipe;
    game.outside.log.expectError("account.xml cannot be used: it is not a regular file");
    game.enterTown();
    EXPECT_FALSE(game.player().gateway);
}

TEST_F(Gateway, AGivenFileOverridesTheShippedOne) {
    const engine::Assets assets(folder.path());
    EXPECT_FALSE(readGatewaySettings({}, assets));

    folder.write("gateway.xml", settings("https://shipped.example/"));
    configure(settings("https://given.example/"));
    EXPECT_EQ(readGatewaySettings({}, assets).value().url, "https://shipped.example/");
    EXPECT_EQ(readGatewaySettings(game.launchOptions.gatewayFile, assets).value().url, "https://given.example/");
}

TEST_F(Gateway, WithoutSettingsNothingIsSentAndTheLogSaysWhy) {
    openForm();
    game.player().gateway.reset();
    sendCard(game);
    EXPECT_THAT(game.outside.http.requests, IsEmpty());
    EXPECT_TRUE(game.shows(noConnection));
    EXPECT_TRUE(game.outside.log.contains("no gateway settings"));

    game.tapButton(frames::close);
    EXPECT_EQ(form(), nullptr);
}

class CardForm : public Gateway {
protected:
    CardForm() { configure(settings("https://gateway.example/")); }
};

TEST_F(CardForm, WipesOnlyTheBoxOfTheWrongLength) {
    openForm(2);
    EXPECT_TRUE(game.shows("Top up 50000 VND for 500 bars x2"));

    sendCard(game, "123", "4567");
    EXPECT_TRUE(game.shows(Text::PinLength));
    EXPECT_THAT(typed(), ElementsAre("", "4567"));

    sendCard(game, "1234", std::string(51, '5'));
    EXPECT_TRUE(game.shows(Text::SerialLength));
    EXPECT_THAT(typed(), ElementsAre("1234", ""));
    EXPECT_THAT(game.outside.http.requests, IsEmpty());

    sendCard(game, std::string(50, '1'), "4567");
    EXPECT_THAT(game.outside.http.requests, SizeIs(1));
}

TEST_F(CardForm, CreditsTheGatewaysValueAndDoublesItOnlyOnce) {
    openForm(5);
    sendCard(game);
    game.outside.http.answer(success(20'000));
    EXPECT_EQ(form(), nullptr);
    EXPECT_TRUE(game.shows("Nạp thẻ 20000VND thành công.Nhận 200 x2 vàng"));
    EXPECT_TRUE(game.shows("400"));
    EXPECT_FALSE(game.showsPicture(frames::doubleBadge, &game.row(1)));
    EXPECT_TRUE(game.showsPicture(frames::doubleBadge, &game.row(5)));
    EXPECT_TRUE(game.button(Text::Collect).isEnabled());
    EXPECT_FALSE(game.player().isads);

    game.crashAndRestart();
    openCardPacks(game);
    game.tapRow(1);
    sendCard(game);
    game.outside.http.answer(success(20'000));
    EXPECT_TRUE(game.shows("Nạp thẻ 20000VND thành công.Nhận 200 vàng"));
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "600");
    EXPECT_EQ(game.saved(SaveKind::Characters, "countnap"), "600");
}

TEST_F(CardForm, AChargeIsSavedThoughTheDialogOrTheWholeTownHasGone) {
    openForm();
    sendCard(game);
    game.town()->actionDelegate(Code::CardTopUp, 0);
    game.outside.http.answer(success(10'000));
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "200");
    EXPECT_TRUE(game.shows("200"));

    openCardPacks(game);
    game.tapRow(0);
    sendCard(game);
    game.root().addModel(Model::Menu, 0);
    game.root().removeModel(Model::Town, true, true);
    ASSERT_EQ(game.town(), nullptr);
    game.outside.http.answer(success(10'000));
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "300");
}

TEST_F(CardForm, NoSecretReachesTheVerboseLog) {
    configure(settings("https://shop:k3y@gateway.example/api?token=t0k3n"));
    openForm();
    sendCard(game);
    game.outside.http.answer(success(10'000));
    ASSERT_EQ(game.character().money, 200);
    EXPECT_TRUE(game.outside.log.contains("URL=https://********@gateway.example/api?token=*****"));
    for (const std::string_view secret :
         {pin, std::string_view("SER12345"), password, digest, std::string_view("k3y"), std::string_view("t0k3n")}) {
        EXPECT_FALSE(game.outside.log.contains(secret)) << secret;
    }
}

TEST_F(CardForm, AnAnswerThatComesAfterTheEndTouchesNothing) {
    openForm();
    sendCard(game);
    game.quit();
    game.outside.http.answer(success(10'000));
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "0");
}

/// The real client, with a time-out that a test can shorten.
struct Network final : engine::Http {
    explicit Network(engine::MainQueue& queue) : client(std::in_place, queue) {}

    void post(engine::HttpRequest request, Completion completion) override {
        request.timeout = timeout.value_or(request.timeout);
        client->post(std::move(request), std::move(completion));
    }

    std::optional<engine::CurlHttp> client;
    std::optional<std::chrono::milliseconds> timeout;
};

class CardOverHttps : public Gateway {
protected:
    CardOverHttps() {
        game.http = &network;
        trust(server);
    }

    ~CardOverHttps() override {
        game.quit();
        for (const std::string_view secret : {pin, password, digest})
            EXPECT_FALSE(game.outside.log.contains(secret)) << secret;
    }

    void trust(const GatewayServer& owner) {
        folder.write("authority.pem", owner.certificate());
        configure(settings(server.url(), (folder.path() / "authority.pem").string()));
    }

    void awaitOutcome() {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (isWaiting() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            game.engine().step(0);
        }
        ASSERT_FALSE(isWaiting());
    }

    void expectLostConnection(std::string_view reason) {
        awaitOutcome();
        EXPECT_TRUE(game.shows(noConnection));
        EXPECT_THAT(typed(), ElementsAre(pin, "SER12345"));
        EXPECT_EQ(game.character().money, 0);
        EXPECT_TRUE(game.outside.log.contains(reason)) << testing::PrintToString(game.outside.log.lines().back());
    }

    GatewayServer server;
    Network network{game.outside.mainQueue};
};

TEST_F(CardOverHttps, SendsTheExactBodyAndKeepsMovingWhileItWaits) {
    openForm();
    game.tapButton(card::networks[2].frame);
    game.tapButton(card::networks[3].frame);
    game.type(Text::CardPin, "12&type_card=X");
    game.type(Text::CardSerial, "sê ri+9");
    game.outside.random.script({0.25F});
    game.outside.clock.time = 1'800'000'000;
    game.tapButton(Text::TopUp);

    const auto [head, body] = server.receive();
    EXPECT_THAT(head, StartsWith("POST /mobile_card.api.post.v2.php "));
    EXPECT_EQ(body, fmt::format("func=CardCharge&version=2.0&merchant_id=12345&merchant_account=shop@example.com"
                                "&merchant_password={}&pin_card= 12%26type%5Fcard%3DX&card_serial=s%C3%AA%20ri%2B9"
                                "&type_card=VNM&ref_code=1800000250&client_fullname=LE VAN B"
                                "&client_email=b@example.com&client_mobile=0900000001",
                                digest));

    const Sprite* spinner = game.find<Sprite>(form());
    ASSERT_EQ(spinner->frameName(), frames::busySign);
    const float angle = spinner->rotation();
    const int draws = game.outside.random.draws;
    game.tapButton(Text::TopUp);
    game.tapButton(frames::close);
    game.pressBack();
    ASSERT_TRUE(isWaiting());
    EXPECT_NE(spinner->rotation(), angle);
    EXPECT_EQ(game.outside.random.draws, draws) << "a second request was made";

    server.answer("00||12&type_card=X|12%26type%5Fcard%3DX|||||||50000");
    awaitOutcome();
    game.wait(2);
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "1000");
    EXPECT_FALSE(game.outside.log.contains("type_card"));
    EXPECT_FALSE(game.outside.log.contains("12%26"));
}

TEST_F(CardOverHttps, EachRefusalHasItsMessageAndCreditsNothing) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"07", "(!)Mã thẻ cào không hợp lệ. Hoặc đã qua sử dụng"},
        {"11", "(!)Mã thẻ sai định dạng"},
        {"12", "(!)Sai số seri của thẻ"},
        {"13", "(!)Thẻ chưa được kích hoạt. Hoặc không tồn tại"},
        {"<html>", "(!)Nạp thẻ không thành công"},
    };
    openForm();
    for (const auto& [result, message] : cases) {
        sendCard(game);
        server.receive();
        server.answer(fmt::sprintf("%s|%s|%s|%s|||||||50000", result, pin, password, digest));
        awaitOutcome();
        EXPECT_TRUE(game.shows(message)) << result;
        EXPECT_THAT(typed(), ElementsAre("", ""));
        EXPECT_TRUE(game.outside.log.contains(fmt::sprintf("%s|***", result)));
    }
    EXPECT_EQ(game.character().money, 0);
}

TEST_F(CardOverHttps, AnUntrustedServerNeverSeesTheCard) {
    trust(GatewayServer());
    openForm();
    sendCard(game);
    EXPECT_EQ(server.receive().head, "");
    expectLostConnection("certificate");
}

TEST_F(CardOverHttps, ADroppedConnectionAndATimeOutLeaveTheCardToTryAgain) {
    openForm();
    sendCard(game);
    server.receive();
    server.hangUp();
    expectLostConnection("gave no answer");

    game.tapButton(Text::TopUp);
    server.receive();
    server.answer("00|", 40);
    expectLostConnection("gave no answer");

    network.timeout = 100ms;
    game.tapButton(Text::TopUp);
    expectLostConnection("Timeout");
}

TEST_F(CardOverHttps, AChargeThatEndsInTheBackgroundIsSavedThere) {
    openForm();
    sendCard(game);
    server.receive();
    game.application().enterBackground();
    server.answer(success(10'000));
    awaitOutcome();

    game.crashAndRestart();
    EXPECT_EQ(game.character().money, 200);
}

TEST_F(CardOverHttps, QuittingDoesNotWaitForTheAnswer) {
    openForm();
    sendCard(game);
    server.receive();

    const auto start = std::chrono::steady_clock::now();
    game.quit();
    network.client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    server.answer(success(10'000));
    game.start();
    EXPECT_EQ(game.character().money, 0);
}

}  // namespace
}  // namespace velkandrum
