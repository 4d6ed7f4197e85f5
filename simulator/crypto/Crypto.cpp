/*
 * Computes password digests and reads and checks certificates through OpenSSL. Both certificate
 * functions load the file with ReadCertificate, return 0 on success, and otherwise fill the
 * caller's error record through Fail and return the same code. OpenSSL objects are held by Own, so
 * each early return releases them.
 */
#include "simulator/crypto/CryptoModule.h"

#include <QDir>
#include <QFile>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace {

// Result is a parameter because release functions differ: BIO_free returns an int, X509_free
// nothing. A null object is fine, as unique_ptr then never calls the release function.
template <typename T, typename Result>
auto Own(T* object, Result (*release)(T*))
{
    return std::unique_ptr<T, Result (*)(T*)>(object, release);
}

auto ReadCertificate(const char* path)
{
    const auto file = Own(BIO_new_file(path, "r"), BIO_free);
    // The empty pass phrase keeps OpenSSL from asking for one on the terminal.
    char noPassPhrase[] = "";
    // A file that cannot be opened and one without a certificate both end as null, so callers need
    // one test.
    return Own(file ? PEM_read_bio_X509(file.get(), nullptr, nullptr, noPassPhrase) : nullptr, X509_free);
}

template <std::size_t SIZE>
void CopyText(char (&field)[SIZE], const char* text)
{
    // Text of SIZE or more characters is cut to SIZE - 1 and still ends in a zero. Null, which
    // OBJ_nid2ln gives for an unknown algorithm, becomes empty text.
    qstrncpy(field, text ? text : "", SIZE);
}

int Fail(CertificateError& error, int code, const char* text)
{
    // OpenSSL queues errors per thread; entries left here could be taken for the failure of a
    // later call.
    ERR_clear_error();
    error.code = code;
    CopyText(error.text, text);
    return code;
}

int FailUnreadable(CertificateError& error)
{
    return Fail(error, CERTIFICATE_UNREADABLE, CERTIFICATE_UNREADABLE_TEXT);
}

QByteArray Bytes(const ASN1_STRING* text)
{
    // The length is passed along, so zero bytes inside the string survive for CommonName to find.
    return {reinterpret_cast<const char*>(ASN1_STRING_get0_data(text)), ASN1_STRING_length(text)};
}

// A name with a zero byte in it would pass for its first part, so it counts as none.
QByteArray CommonName(const X509_NAME* name)
{
    // Without a common name the index is negative, and the entry is then null.
    const X509_NAME_ENTRY* entry = X509_NAME_get_entry(name, X509_NAME_get_index_by_NID(name, NID_commonName, -1));
    const QByteArray text = entry ? Bytes(X509_NAME_ENTRY_get_data(entry)) : QByteArray();
    return text.contains('\0') ? QByteArray() : text;
}

} // namespace

bool simPbkdf2Sha256(const char* secret, int secretSize, const unsigned char* salt, int saltSize, int iterations,
                     unsigned char* digest, int digestSize)
{
    return PKCS5_PBKDF2_HMAC(secret, secretSize, salt, saltSize, iterations, EVP_sha256(), digestSize, digest) == 1;
}

int simReadCertificate(const char* path, CertificateInfo* info, CertificateError* error)
{
    const auto owned = ReadCertificate(path);
    X509* certificate = owned.get();
    if (!certificate)
        return FailUnreadable(*error);

    // X.509 counts versions from zero: a version 3 certificate holds 2.
    info->version = static_cast<std::uint8_t>(X509_get_version(certificate) + 1);
    // Two hex digits for each byte, so the bytes 10 and 255 give "0aff".
    CopyText(info->serial_num, Bytes(X509_get0_serialNumber(certificate)).toHex());
    CopyText(info->signature_algorithm, OBJ_nid2ln(X509_get_signature_nid(certificate)));
    if (const EVP_PKEY* key = X509_get0_pubkey(certificate)) {
        CopyText(info->pubkey_algorithm, EVP_PKEY_get0_type_name(key));
        info->pubkey_bits = EVP_PKEY_get_bits(key);
    }
    CopyText(info->issued_by, CommonName(X509_get_issuer_name(certificate)));
    CopyText(info->issued_to, CommonName(X509_get_subject_name(certificate)));
    info->hash = static_cast<std::uint32_t>(X509_subject_name_hash(certificate));
    CopyText(info->validity_begin, Bytes(X509_get0_notBefore(certificate)));
    CopyText(info->expire_date, Bytes(X509_get0_notAfter(certificate)));
    info->extensions_num = static_cast<std::uint8_t>(X509_get_ext_count(certificate));
    return 0;
}

int simVerifyCertificate(const char* path, const char* authorityFolder, CertificateError* error)
{
    const auto certificate = ReadCertificate(path);
    if (!certificate)
        return FailUnreadable(*error);

    const auto authorities = Own(X509_STORE_new(), X509_STORE_free);
    for (const QFileInfo& file : QDir(QFile::decodeName(authorityFolder)).entryInfoList(QDir::Files))
        X509_STORE_load_file(authorities.get(), QFile::encodeName(file.filePath()).constData());

    // Declared after the store, the context is released before the store it refers to.
    const auto context = Own(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    if (X509_STORE_CTX_init(context.get(), authorities.get(), certificate.get(), nullptr) == 1 &&
        X509_verify_cert(context.get()) == 1)
        return 0;
    const int reason = X509_STORE_CTX_get_error(context.get());
    // If the context could not be set up, no reason may be recorded. Returning X509_V_OK, which is
    // 0, would report success.
    const int code = reason == X509_V_OK ? X509_V_ERR_UNSPECIFIED : reason;
    return Fail(*error, code, X509_verify_cert_error_string(code));
}
