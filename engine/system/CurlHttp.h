#pragma once

#include <cstddef>
#include <memory>

#include "engine/Forward.h"
#include "engine/system/Http.h"

namespace engine {

/// HTTP and HTTPS through libcurl, one request at a time, on a thread that the first request starts.
/// Certificates are verified, and redirects are never followed: a request's body goes to its URL and nowhere else.
class CurlHttp final : public Http {
public:
    /// A longer answer is a failure.
    static constexpr std::size_t maxAnswerBytes = 1 << 20;

    explicit CurlHttp(MainQueue& mainQueue);

    /// Abandons what is pending, without waiting for the network.
    ~CurlHttp() override;

    void post(HttpRequest request, Completion completion) override;

private:
    class Worker;

    MainQueue& mainQueue;
    std::shared_ptr<Worker> worker;
};

}  // namespace engine
