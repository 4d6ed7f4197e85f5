#include "platform/Certificate.h"

#include "platform/FileSystem.h"
#include "simulator/services/Crypto.h"

#include <QFileInfo>

namespace {

// A certificate that is not there is told without loading the crypto module, as on a phone that has none installed.
bool IsThere(const QString& path, CertificateError& error)
{
    if (QFileInfo(path).isFile())
        return true;
    error.code = CERTIFICATE_UNREADABLE;
    qstrncpy(error.text, CERTIFICATE_UNREADABLE_TEXT, sizeof error.text);
    return false;
}

} // namespace

int dl_get_ca_info_ex(const char* path, CertificateInfo* info, int /*format*/, CertificateError* error)
{
    const QString certificate = MapPhonePath(path);
    if (!IsThere(certificate, *error))
        return error->code;
    return sim::Crypto().readCertificate(QFile::encodeName(certificate).constData(), info, error);
}

int dl_cert_verify(const char* path, const char* authorityFolder, int /*flags*/, int /*format*/,
                   CertificateError* error)
{
    const QString certificate = MapPhonePath(path);
    if (!IsThere(certificate, *error))
        return error->code;
    return sim::Crypto().verifyCertificate(QFile::encodeName(certificate).constData(),
                                           QFile::encodeName(MapPhonePath(authorityFolder)).constData(), error);
}
