#include "tests/payments/GatewayServer.h"

#include <csignal>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace velkandrum {
namespace {

using engine::Handle;

void useNewCertificate(SSL_CTX& context) {
    const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Handle<X509, X509_free> certificate(X509_new());
    const Handle<X509_EXTENSION, X509_EXTENSION_free> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));

    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_add_ext(certificate.get(), address.get(), -1);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    SSL_CTX_use_certificate(&context, certificate.get());
    SSL_CTX_use_PrivateKey(&context, key.get());
}

}  // namespace

GatewayServer::GatewayServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The client may hang up first, and must not look for a proxy.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "127.0.0.1", 1);
    useNewCertificate(*context);

    const timeval patience{.tv_sec = 20, .tv_usec = 0};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 1) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
}

GatewayServer::~GatewayServer() {
    hangUp();
    close(listener);
}

std::string GatewayServer::url() const {
    return fmt::format("https://127.0.0.1:{}/mobile_card.api.post.v2.php", port);
}

std::string GatewayServer::certificate() const {
    const Handle<BIO, BIO_free_all> memory(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(memory.get(), SSL_CTX_get0_certificate(context.get()));
    std::string text(BIO_ctrl_pending(memory.get()), '\0');
    BIO_read(memory.get(), text.data(), static_cast<int>(text.size()));
    return text;
}

GatewayServer::Request GatewayServer::receive() {
    connection.reset(SSL_new(context.get()));
    BIO* socket = BIO_new_socket(accept(listener, nullptr, nullptr), BIO_CLOSE);
    SSL_set_bio(connection.get(), socket, socket);
    if (SSL_accept(connection.get()) != 1) return {};

    constexpr std::string_view lengthHeader = "Content-Length: ";
    std::string head;
    while (!head.ends_with("\r\n\r\n")) {
        const std::string byte = read(1);
        if (byte.empty()) return {};
        head += byte;
    }
    return {head, read(std::stoul(head.substr(head.find(lengthHeader) + lengthHeader.size())))};
}

std::string GatewayServer::read(std::size_t bytes) {
    std::string text;
    for (char byte = 0; text.size() < bytes && SSL_read(connection.get(), &byte, 1) == 1;) text += byte;
    return text;
}

void GatewayServer::answer(std::string_view body, std::size_t missingBytes) {
    const std::string text =
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size() + missingBytes, body);
    SSL_write(connection.get(), text.data(), static_cast<int>(text.size()));
    hangUp();
}

void GatewayServer::hangUp() {
    connection.reset();
}

}  // namespace velkandrum
