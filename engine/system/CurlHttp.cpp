/*
 * Sends each request as a POST on one network thread and hands the answer back through the main
 * queue. `post` puts the completion and the request in two queues; the thread takes a request,
 * runs it to its end with curl handles of its own and posts the response, which `complete` pairs
 * with the oldest completion. The mutex guards only the request queue, as the completions stay on
 * the main thread. Destroying the worker asks its thread to stop, which also rouses a transfer
 * that is waiting.
 */
#include "engine/system/CurlHttp.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include <curl/curl.h>

#include "engine/base/Handle.h"
#include "engine/system/MainQueue.h"

namespace engine {
namespace {

constexpr long connectTimeoutMs = 30'000;
constexpr int longestPollMs = 1000;

HttpResponse failed(std::string why) {
    return {.failure = std::move(why), .body = ""};
}

// Taking fewer bytes than were offered makes curl end the transfer with `CURLE_WRITE_ERROR`, which
// `perform` reports as an answer that is too long. A body of exactly `maxAnswerBytes` still
// passes.
std::size_t appendToBody(const char* data, std::size_t /*one*/, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > CurlHttp::maxAnswerBytes) return 0;
    body.append(data, count);
    return count;
}

void configure(CURL* easy, const HttpRequest& request, std::string& answer) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // This also makes the request a POST. Curl keeps the pointer and copies nothing, so the
    // request must outlive the transfer; the size set next lets the body hold zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);

    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.caFile.c_str());
        // Without this, curl could also accept authorities from its default folder, besides those
        // in the request's own file.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }

    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    // Covers the whole transfer, connecting included; curl takes 0 for no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Signals belong to the Java machine, and a name server that never answers must not hold up the exit.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

/// The transfer's result; aborted when `stop` comes first.
CURLcode transfer(CURLM* multi, const std::stop_token& stop) {
    // Runs on the thread that asks for the stop. A wakeup that comes just before the poll still
    // ends that poll at once, so a stop is not slept through.
    const std::stop_callback rouse(stop, [multi] { curl_multi_wakeup(multi); });
    while (!stop.stop_requested()) {
        int count = 0;
        if (curl_multi_perform(multi, &count) != CURLM_OK) return CURLE_FAILED_INIT;
        // The multi handle holds a single transfer, so the first message is its result. `count` is
        // only there because both calls demand it.
        if (const CURLMsg* done = curl_multi_info_read(multi, &count)) return done->data.result;
        curl_multi_poll(multi, nullptr, 0, longestPollMs, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

HttpResponse perform(const HttpRequest& request, const std::stop_token& stop) {
    // A static, so that curl is set up once, by the first request, and later ones see the same
    // result.
    static const CURLcode startResult = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    const Handle<CURL, curl_easy_cleanup> easy(curl_easy_init());
    if (startResult != CURLE_OK || !multi || !easy) return failed(curl_easy_strerror(CURLE_FAILED_INIT));

    HttpResponse response;
    configure(easy.get(), request, response.body);
    curl_multi_add_handle(multi.get(), easy.get());
    const CURLcode result = transfer(multi.get(), stop);
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
    // Curl wants the easy handle out of the multi handle before either is cleaned up. The status
    // is read before that, while the handle still exists.
    curl_multi_remove_handle(multi.get(), easy.get());

    if (result == CURLE_WRITE_ERROR) return failed("The answer is too long");
    // A status such as 404 is no failure here: curl reports `CURLE_OK`, and the caller finds the
    // status and the body in the response.
    return result == CURLE_OK ? response : failed(curl_easy_strerror(result));
}

}  // namespace

/// Completions never leave the main thread, so what they hold is not even destroyed on the network thread.
/// Requests are answered in order, so the next answer always belongs to the oldest completion.
class CurlHttp::Worker : public std::enable_shared_from_this<Worker> {
public:
    explicit Worker(MainQueue& mainQueue) : mainQueue(mainQueue) {}

    void add(HttpRequest request, Completion completion) {
        // Needs no lock, but must come in the same order as the requests, since `complete` matches
        // them by position alone.
        completions.push_back(std::move(completion));
        const std::scoped_lock lock(mutex);
        requests.push_back(std::move(request));
        requestCame.notify_one();
    }

private:
    void run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop the wait still answers true if requests are queued, so the stop is checked
        // as well; what is queued is then dropped.
        while (requestCame.wait(lock, stop, [this] { return !requests.empty(); }) && !stop.stop_requested()) {
            const HttpRequest request = std::move(requests.front());
            requests.pop_front();
            // Unlocked for the transfer, so that `add` does not hold up the main thread while the
            // network is slow.
            lock.unlock();
            // `perform` runs here, before anything is posted. The weak pointer lets an answer that
            // is still queued when the worker has gone be ignored.
            mainQueue.post([weak = weak_from_this(), response = perform(request, stop)] {
                if (const auto worker = weak.lock()) worker->complete(response);
            });
            lock.lock();
        }
    }

    void complete(const HttpResponse& response) {
        // Taken out of the queue before it is called, so that a completion may post another
        // request.
        const Completion completion = std::move(completions.front());
        completions.pop_front();
        completion(response);
    }

    MainQueue& mainQueue;
    std::deque<Completion> completions;
    std::mutex mutex;
    std::condition_variable_any requestCame;
    std::deque<HttpRequest> requests;
    // Declared last: the thread starts once the other members exist, and is stopped and joined
    // before they are destroyed. It first uses `weak_from_this` after a request has come, when
    // `make_shared` has finished.
    std::jthread thread{[this](const std::stop_token& stop) { run(stop); }};
};

CurlHttp::CurlHttp(MainQueue& mainQueue) : mainQueue(mainQueue) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::post(HttpRequest request, Completion completion) {
    try {
        if (!worker) worker = std::make_shared<Worker>(mainQueue);
    } catch (const std::system_error& refusal) {
        // Without a thread of its own, the request fails as a lost connection does.
        mainQueue.post(
            [completion = std::move(completion), why = std::string(refusal.what())] { completion(failed(why)); });
        // `worker` is still null, so the next request tries again to start a thread.
        return;
    }
    worker->add(std::move(request), std::move(completion));
}

}  // namespace engine
