// The phone's certificate library. Paths are phone paths. Both calls return 0, or else fill the error record.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t CERT_TEXT_SIZE = 64;
constexpr std::size_t CERT_ERROR_TEXT_SIZE = 256;
constexpr int CERT_FORMAT_PEM = 1;

// The layout is the certificate library's.
struct CertificateInfo
{
    std::uint8_t version = 0;
    char serial_num[CERT_TEXT_SIZE] = {};
    char signature_algorithm[CERT_TEXT_SIZE] = {};
    char pubkey_algorithm[CERT_TEXT_SIZE] = {};
    std::int32_t pubkey_bits = 0;
    char priv_key_algor[CERT_TEXT_SIZE] = {};
    std::int32_t priv_key_bits = 0;
    char issued_by[CERT_TEXT_SIZE] = {};
    char issued_to[CERT_TEXT_SIZE] = {};
    std::uint32_t hash = 0;
    char validity_begin[CERT_TEXT_SIZE] = {};
    char expire_date[CERT_TEXT_SIZE] = {};
    char reserved[CERT_TEXT_SIZE] = {};
    std::uint8_t extensions_num = 0;
    char padding[7] = {};
};
static_assert(sizeof(CertificateInfo) == 600 && offsetof(CertificateInfo, issued_to) == 332);

struct CertificateError
{
    std::int32_t code = 0;
    char text[CERT_ERROR_TEXT_SIZE] = {};
};

int dl_get_ca_info_ex(const char* path, CertificateInfo* info, int format, CertificateError* error);
// Verifies the certificate against the authorities that are kept in the folder.
int dl_cert_verify(const char* path, const char* authorityFolder, int flags, int format, CertificateError* error);
