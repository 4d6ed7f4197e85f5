/*
 * Checks what the phone's status page says about its device certificate. OpenSSL makes the
 * certificates in memory, and the fixture writes that of a signing authority below the phone root
 * before a test begins. A test then replaces the device certificate file, opens the page anew and
 * compares the shown state or the log. The phone root serves the whole run, so the fixture's
 * destructor removes the certificate directory to keep one test's files from the next.
 */
#include "platform/FileSystem.h"
#include "tests/support/PhoneTest.h"

#include <QDir>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

constexpr long DAY = 24L * 60 * 60;
constexpr char AUTHORITY[] = "Factory";
// Lower case without separators, the form in which the log shows both names even when the
// certificate holds capitals.
constexpr char MAC[] = "02005e100001";

Key NewKey()
{
    return {EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
}

void SetName(X509_NAME* name, const QByteArray& commonName)
{
    for (const auto& [field, text] : {std::pair("O", QByteArray("Example")), std::pair("CN", commonName)}) {
        // An empty text adds no entry, so Issue("") gives a subject without a common name. The
        // size is passed along, so a zero byte within the text goes into the certificate too.
        if (!text.isEmpty())
            X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const uchar*>(text.constData()),
                                       text.size(), -1, 0);
    }
}

// In PEM form.
QByteArray Issue(const QByteArray& name, const Key& key, const Key& signer, long secondsLeft = DAY)
{
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    SetName(X509_get_subject_name(certificate.get()), name);
    SetName(X509_get_issuer_name(certificate.get()), AUTHORITY);
    // Offsets from now, in seconds. The start lies two days back so that secondsLeft = -DAY still
    // gives a period in the right order: it began two days ago and ended one day ago.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -2 * DAY);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), secondsLeft);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, the dates and the public key.
    // X509_sign returns the signature's size, or 0 on failure.
    EXPECT_GT(X509_sign(certificate.get(), signer.get(), EVP_sha256()), 0);

    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the memory BIO; the byte array copies it before the BIO is freed.
    return {text, static_cast<int>(size)};
}

class DeviceCertificate : public test::PhoneTest
{
protected:
    // Key and signer are the same here, as are subject and issuer, which makes the authority
    // self-signed.
    DeviceCertificate() { Write("/config/certs/phoneca/factory.pem", Issue(AUTHORITY, m_authority, m_authority)); }
    ~DeviceCertificate() override { QDir(MapPhonePath("/config/certs")).removeRecursively(); }

    // Replaces any earlier content. The assertion leaves only this function, so a caller goes on
    // after a failed open.
    static void Write(const char* phonePath, const QByteArray& content)
    {
        QFile file(MapPhonePath(phonePath));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QString Status()
    {
        Open("CDlgStatusPhone");
        // The sixth row, cut after its first '='. A page with fewer rows gives an empty text,
        // which fails the comparison instead of the access.
        return Rows().value(5).section('=', 1);
    }

    static QString StatusWith(const QByteArray& certificate)
    {
        Write("/config/certs/phonedev/WebServer.pem", certificate);
        return Status();
    }

    const Key m_authority = NewKey();
    const Key m_device = NewKey();
};

TEST_F(DeviceCertificate, CountsWhenAKnownAuthorityIssuedItToThisPhone)
{
    EXPECT_EQ(Status(), "Not Installed");
    EXPECT_EQ(StatusWith(Issue(MAC, m_device, m_authority)), "Factory Installed");
    EXPECT_EQ(StatusWith(Issue(QByteArray(MAC).toUpper(), m_device, m_authority)), "Factory Installed");
}

TEST_F(DeviceCertificate, LogsWhatItReadAndWhyItFailed)
{
    {
        // Each capture has its own block, since only one may exist at a time and each has to start
        // empty.
        const test::LogCapture log;
        EXPECT_EQ(Status(), "Not Installed");
        EXPECT_TRUE(log.Contains("dl_cert_verify  Error -1: the file is missing")) << log.Text();
    }
    {
        const test::LogCapture log;
        EXPECT_EQ(StatusWith(Issue(QByteArray(MAC).toUpper(), m_device, m_authority)), "Factory Installed");
        // The newline belongs to the search text: it proves that the logged value ends there.
        for (const char* line : {"issued_to = 02005E100001\n", "issued_by = Factory\n", "strInfo = 02005e100001\n",
                                 "strMac = 02005e100001\n", "GetDeviceCertStatus end\n"})
            EXPECT_TRUE(log.Contains(line)) << line;
    }
    {
        const test::LogCapture log;
        EXPECT_EQ(StatusWith(Issue("02005e100002", m_device, m_authority)), "Not Installed");
        EXPECT_TRUE(log.Contains("strInfo = 02005e100002"));
        EXPECT_FALSE(log.Contains("dl_cert_verify"));
        EXPECT_FALSE(log.Contains("GetDeviceCertStatus end"));
    }
    const test::LogCapture log;
    // This signer is also named "Factory" as issuer, but has another key, so only the signature
    // gives it away.
    EXPECT_EQ(StatusWith(Issue(MAC, m_device, NewKey())), "Not Installed");
    EXPECT_TRUE(log.Contains("dl_cert_verify  Error ")) << log.Text();
}

TEST_F(DeviceCertificate, AnyOtherIsNotInstalled)
{
    // The name with a zero byte starts with the right MAC, so a comparison that stopped at the
    // zero would accept it. The damaged certificate keeps its first 200 bytes and thus lacks the
    // closing PEM line.
    const std::pair<const char*, QByteArray> cases[] = {
        {"another phone", Issue("02005e100002", m_device, m_authority)},
        {"a name that goes on after a zero", Issue(QByteArray(MAC).append('\0').append('x'), m_device, m_authority)},
        {"unknown authority", Issue(MAC, m_device, NewKey())},
        {"expired", Issue(MAC, m_device, m_authority, -DAY)},
        {"damaged", Issue(MAC, m_device, m_authority).left(200)}};
    for (const auto& [what, certificate] : cases)
        EXPECT_EQ(StatusWith(certificate), "Not Installed") << what;
}

TEST_F(DeviceCertificate, TheEmptyNameDoesNotMatchAnUnknownMac)
{
    // With both the MAC and the name empty, a plain comparison would call them equal. The
    // certificate is otherwise in order, so the name alone has to rule it out.
    test::Set("Device.MAC", "");
    EXPECT_EQ(StatusWith(Issue("", m_device, m_authority)), "Not Installed");
}

} // namespace
