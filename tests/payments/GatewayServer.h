#pragma once

#include <string>
#include <string_view>

#include <openssl/ssl.h>

#include "engine/base/Handle.h"

namespace velkandrum {

/// An HTTPS server on this machine, with a new certificate of its own, which the test works by hand.
class GatewayServer {
public:
    GatewayServer();
    GatewayServer(const GatewayServer&) = delete;
    GatewayServer& operator=(const GatewayServer&) = delete;
    ~GatewayServer();

    std::string url() const;
    /// In PEM. A client must trust it to get through.
    std::string certificate() const;

    struct Request {
        std::string head;
        std::string body;
    };

    /// Waits for the next request. It is empty when the client refuses the certificate, or none comes.
    Request receive();

    /// Answers the request last received, and hangs up. `missingBytes` more are promised than sent.
    void answer(std::string_view body, std::size_t missingBytes = 0);
    void hangUp();

private:
    /// Fewer when the client has hung up.
    std::string read(std::size_t bytes);

    engine::Handle<SSL_CTX, SSL_CTX_free> context{SSL_CTX_new(TLS_server_method())};
    engine::Handle<SSL, SSL_free> connection;
    int listener;
    int port = 0;
};

}  // namespace velkandrum
