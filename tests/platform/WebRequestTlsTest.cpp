/*
 * Checks that a request over HTTPS fails when the server shows a certificate that no trusted
 * authority signed. The test makes a key and a self-signed certificate in memory, serves them from
 * a thread of its own, then sends a request and steps frames until it is done. The server's hit
 * counter shows whether the request got past the handshake.
 */
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/WebRequest.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace std::chrono_literals;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// A certificate for 127.0.0.1 that signs itself, as nobody's trust store knows it.
std::unique_ptr<X509, CertificateFree> SelfSigned(EVP_PKEY* key) {
    std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    // Versions count from 0 here, so 2 means X.509 version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid from now for 3600 seconds, so expiry is not the reason for the refusal.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer equals the subject, which makes the certificate its own authority.
    X509_set_issuer_name(certificate.get(), name);
    // The signature covers the fields above, so signing comes last.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

class WebRequestTlsTest : public testing_support::HeadlessWorld {};

TEST_F(WebRequestTlsTest, AnUntrustedCertificateIsRefused) {
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    ASSERT_TRUE(key);
    auto certificate = SelfSigned(key.get());
    httplib::SSLServer server(certificate.get(), key.get());
    ASSERT_TRUE(server.is_valid());
    std::atomic<int> hits{0};
    server.Get("/hello", [&](const httplib::Request&, httplib::Response& response) {
        ++hits;
        response.set_content("hello", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });
    const auto started = std::chrono::steady_clock::now() + 10s;
    // A request sent before the server runs could fail for a reason other than the certificate.
    while (!server.is_running() && std::chrono::steady_clock::now() < started)
        std::this_thread::sleep_for(1ms);

    platform::net::WebRequest request("https://127.0.0.1:" + std::to_string(port) + "/hello");
    request.Send();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100us);
        RunFrames(1);
    }
    server.stop();
    // Joined before the assertions: a failing ASSERT returns early, and destroying a thread that
    // is still joinable ends the process.
    serving.join();

    ASSERT_TRUE(request.isDone());
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_NE(request.error().find("certificate"), std::string::npos) << request.error();
    // The handler was never reached, so no HTTP request went through on the refused connection.
    EXPECT_EQ(hits, 0);
}

}  // namespace
