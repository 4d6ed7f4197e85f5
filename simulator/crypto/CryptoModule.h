// The entry points of the simulator's crypto module, the one part of the simulator that links OpenSSL. The simulator
// loads the module at the first certificate check or password hash, so that a phone that does neither never maps
// OpenSSL. Paths are the host's.
#pragma once

#include "platform/Certificate.h"

constexpr char CRYPTO_MODULE[] = "libsim-crypto.so";
constexpr int CERTIFICATE_UNREADABLE = -1;
constexpr char CERTIFICATE_UNREADABLE_TEXT[] = "the file is missing or holds no certificate";

extern "C" {

// PBKDF2 with HMAC-SHA-256; true when the digest was computed.
bool simPbkdf2Sha256(const char* secret, int secretSize, const unsigned char* salt, int saltSize, int iterations,
                     unsigned char* digest, int digestSize);

// As dl_get_ca_info_ex and dl_cert_verify.
int simReadCertificate(const char* path, CertificateInfo* info, CertificateError* error);
int simVerifyCertificate(const char* path, const char* authorityFolder, CertificateError* error);
}
