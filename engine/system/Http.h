#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string body;
    /// A certificate authority to trust in place of the system's; empty for none.
    std::string caFile;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
};

struct HttpResponse {
    /// Why no whole answer came; empty when one did.
    std::string failure;
    long status = 0;
    std::string body;
};

class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Returns at once. `completion` runs once, on the main thread, unless the client is destroyed first.
    virtual void post(HttpRequest request, Completion completion) = 0;
};

}  // namespace engine
