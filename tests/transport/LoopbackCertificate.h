#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace morvix::test {

// A self-signed certificate for 127.0.0.1 that no one trusts, written to a fresh directory for a
// loopback TLS server and removed with it. Made for these tests only; it guards nothing.
class LoopbackCertificate {
public:
    LoopbackCertificate()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvix-tls-XXXXXX").string();
        directory_ = ::mkdtemp(pattern.data());
        std::ofstream(CertificatePath()) << kCertificate;
        std::ofstream(KeyPath()) << kKey;
    }
    ~LoopbackCertificate()
    {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    LoopbackCertificate(const LoopbackCertificate&) = delete;
    LoopbackCertificate& operator=(const LoopbackCertificate&) = delete;

    std::string CertificatePath() const { return (directory_ / "certificate.pem").string(); }
    std::string KeyPath() const { return (directory_ / "key.pem").string(); }

private:
    static constexpr const char* kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUL5vE5tGID+Zlq9RYBYBF9Z9j5VYwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIwNzA4MDAzMVoYDzIxMjYxMTEz
MDgwMDMxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQAMq8uzDYdxls0B6pv5uU9ItD38n/mLrkMmx//WxPSnhk+NuGZJLXi
4A6SNwE87t2t2yD/cZlEoEmg/a0vFVF3o2QwYjAdBgNVHQ4EFgQU/p4Os48mJqbk
sNwUZtIx7ZUruHUwHwYDVR0jBBgwFoAU/p4Os48mJqbksNwUZtIx7ZUruHUwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IGw3wI7NyTXcbN7ttPHOgOQp2N3NYpLS0N7/TilnAE5oAiEA2pGY51kcTOlWGnzw
+NvE4OZaahnP1ExXOSSYiiPtxZs=
-----END CERTIFICATE-----
)";
    static constexpr const char* kKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgFe5+WgEcCSuMydCA
D4rm3eGIQtHMIXzg1IHN6dTk2Y2hRANCAAQAMq8uzDYdxls0B6pv5uU9ItD38n/m
LrkMmx//WxPSnhk+NuGZJLXi4A6SNwE87t2t2yD/cZlEoEmg/a0vFVF3
-----END PRIVATE KEY-----
)";

    std::filesystem::path directory_;
};

}  // namespace morvix::test
