/*
 * Sends real requests from CurlHttp to a socket on this machine and checks what reaches the
 * completions. The test works the server by hand on its own thread: it posts, receives the
 * request, answers, and then waits for the completion. Completions travel through the main queue,
 * whose wake-up releases a semaphore; nothing is delivered until the test runs the queue.
 * Connections are accepted by the kernel before the server calls accept, which is why posting
 * first does not block.
 */
#include <optional>
#include <semaphore>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/system/CurlHttp.h"
#include "engine/system/MainQueue.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

/// A server on this machine that the test works by hand.
class LoopbackServer {
public:
    LoopbackServer() {
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t length = sizeof address;
        // The port is still 0, so the system picks a free one; getsockname then writes it into the
        // address, where url() finds it.
        EXPECT_EQ(bind(listener, generic, length), 0);
        getsockname(listener, generic, &length);
        listen(listener, 1);
    }

    ~LoopbackServer() {
        close(connection);
        close(listener);
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/charge", ntohs(address.sin_port)); }

    /// Waits for the next request, which must end in `body`.
    std::string receive(std::string_view body) {
        // Ends the previous exchange first. For the first request this is -1, and close merely
        // fails.
        close(connection);
        connection = accept(listener, nullptr, nullptr);
        std::string request;
        // Reading byte by byte stops exactly at the end of the body, without waiting for more on a
        // connection that stays open. A closed connection ends the loop too, with what has come so
        // far.
        for (char byte = 0; !request.ends_with(body) && read(connection, &byte, 1) == 1;) request += byte;
        return request;
    }

    void answer(std::string_view head, std::string_view body) const {
        const std::string text = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", head, body.size(), body);
        // The client may already have hung up, as when an answer is too long; the flag turns the
        // signal that would kill the program into an error.
        send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    }

private:
    sockaddr_in address{};
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int connection = -1;
};

struct CurlHttpTest : testing::Test {
    CurlHttpTest() {
        // Keeps a proxy set in the environment from taking the requests meant for this server.
        setenv("no_proxy", "127.0.0.1", 1);
        queue.setWakeUp([this] { posted.release(); });
    }

    void post(std::string url, std::string body, std::chrono::milliseconds timeout = 60s) {
        http->post({std::move(url), std::move(body), "", timeout},
                   [this, tag = ++requests](const HttpResponse& response) {
                       EXPECT_EQ(tag, responses.size() + 1) << "an answer went to another request's completion";
                       responses.push_back(response);
                   });
    }

    // Waits for one wake-up, then runs whatever is queued. That may complete several requests at
    // once, so the responses are handed out by a count of their own. If none arrived, at() throws
    // and the test fails instead of hanging.
    HttpResponse awaitResponse() {
        EXPECT_TRUE(posted.try_acquire_for(20s));
        queue.runPending();
        return responses.at(awaited++);
    }

    LoopbackServer server;
    std::counting_semaphore<> posted{0};
    MainQueue queue;
    std::size_t requests = 0;
    std::size_t awaited = 0;
    std::vector<HttpResponse> responses;
    // Declared last and so destroyed first, while the queue and the semaphore it may still reach
    // exist. It is optional so that a test can end it early.
    std::optional<CurlHttp> http{queue};
};

TEST_F(CurlHttpTest, PostsEachBodyAndCompletesThroughTheMainQueue) {
    post(server.url(), "pin=1");
    post(server.url(), "pin=2");
    EXPECT_THAT(server.receive("pin=1"), StartsWith("POST /charge "));
    server.answer("200 OK", "00|first");
    server.receive("pin=2");
    server.answer("500 Oops", "99|second");
    // Both answers are sent, but the queue has not been run yet.
    EXPECT_TRUE(responses.empty());

    EXPECT_THAT(awaitResponse(), testing::FieldsAre("", 200, "00|first"));
    // An error status from the server is still an answer: the failure stays empty and the body is
    // passed on.
    EXPECT_THAT(awaitResponse(), testing::FieldsAre("", 500, "99|second"));
}

TEST_F(CurlHttpTest, FollowsNoRedirect) {
    post(server.url(), "pin=1");
    server.receive("pin=1");
    // The head is pasted in before the length, so it can carry a further header line.
    server.answer("307 Moved\r\nLocation: " + server.url(), "");
    EXPECT_EQ(awaitResponse().status, 307);
}

TEST_F(CurlHttpTest, AnEndlessAnswerASilentServerAndALocalFileAreFailures) {
    post(server.url(), "pin=1");
    server.receive("pin=1");
    server.answer("200 OK", std::string(CurlHttp::maxAnswerBytes + 1, 'x'));
    EXPECT_THAT(awaitResponse(), testing::FieldsAre(HasSubstr("too long"), 0, ""));

    // The kernel accepts the connection but nobody answers, so the 50 milliseconds run out.
    post(server.url(), "pin=2", 50ms);
    EXPECT_THAT(awaitResponse().failure, HasSubstr("Timeout"));

    post("file:///etc/passwd", "");
    EXPECT_THAT(awaitResponse().failure, HasSubstr("protocol"));
}

TEST_F(CurlHttpTest, ShutsDownAtOnceAndCompletesNothingAfterwards) {
    post(server.url(), "answered");
    post(server.url(), "pending");
    post(server.url(), "queued");
    server.receive("answered");
    server.answer("200 OK", "");
    server.receive("pending");

    const auto start = std::chrono::steady_clock::now();
    // Ends the client with one request answered, one waiting for its answer and one behind it. The
    // waiting one has a timeout of 60 seconds, so ending within 800 milliseconds shows that it is
    // broken off.
    http.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 800ms);
    // The completion of the answered request may already be in the queue; running the queue must
    // not deliver it any more.
    queue.runPending();
    EXPECT_TRUE(responses.empty());
}

}  // namespace
}  // namespace engine
