/*
 * Shows the phone's identity and whether its device certificate is its own. LoadPageData() fills
 * the labels from one status read, then asks GetDeviceCertStatus() for the certificate line. That
 * check reads the certificate, compares its subject with the MAC address and then verifies it
 * against the authority folder, giving up at the first step that fails. What it finds goes to the
 * trace log, as the page shows just the outcome.
 */
#include "settings/pages/network/DlgStatusPhone.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Certificate.h"
#include "platform/EtlCharacters.h"
#include "platform/Log.h"
#include "platform/Status.h"
#include "settings/pages/common/Notes.h"

namespace {

constexpr char DEVICE_CERTIFICATE[] = "/config/certs/phonedev/WebServer.pem";
constexpr char AUTHORITY_FOLDER[] = "/config/certs/phoneca/";

// A field that is full has no terminator.
template <std::size_t SIZE>
std::string TextOf(const char (&field)[SIZE])
{
    // The length stops at the terminator or at SIZE: a full 4-byte field gives 4 characters, and
    // one holding AB and a terminator gives 2.
    return {field, qstrnlen(field, SIZE)};
}

std::string LowerCase(std::string text)
{
    for (char& character : text)
        character = static_cast<char>(ETL_StringHelper::chLower(character));
    return text;
}

void LogField(const char* name, const std::string& value)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "          %s = %s\n", name, value.c_str());
}

void LogCertificate(const CertificateInfo& info)
{
    LogField("version", std::to_string(info.version));
    LogField("serial_num", TextOf(info.serial_num));
    LogField("signature_algorithm", TextOf(info.signature_algorithm));
    LogField("pubkey_algorithm", TextOf(info.pubkey_algorithm));
    LogField("pubkey_bits", std::to_string(info.pubkey_bits));
    LogField("priv_key_algor", TextOf(info.priv_key_algor));
    LogField("priv_key_bits", std::to_string(info.priv_key_bits));
    LogField("issued_to", TextOf(info.issued_to));
    LogField("issued_by", TextOf(info.issued_by));
    LogField("validity_begin", TextOf(info.validity_begin));
    LogField("expire_date", TextOf(info.expire_date));
    // Written in base 16, so 255 is logged as 0xff.
    LogField("hash", "0x" + QByteArray::number(info.hash, 16).toStdString());
    LogField("extensions_num", std::to_string(info.extensions_num));
}

// Returns false so that a failing step can log and give its answer in one statement.
bool LogFailure(const CertificateError& error)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "dl_cert_verify  Error %d: %s\n", error.code, TextOf(error.text).c_str());
    return false;
}

} // namespace

CDlgStatusPhone::CDlgStatusPhone(QWidget* parent) : CStatusPage(parent)
{
    DisablePressEffect();
    InitPageData();
}

void CDlgStatusPhone::InitPageData()
{
    PageRows rows(this);
    AddValue(rows, "Model", m_pModel);
    AddValue(rows, "Hardware", m_pHardware);
    AddValue(rows, "Firmware", m_pFirmware);
    AddValue(rows, "Product ID", m_pProductId);
    AddValue(rows, "MAC", m_pMac);
    AddValue(rows, "Certificate", m_pCertificate);
    rows.Show();
}

bool CDlgStatusPhone::LoadPageData()
{
    PhoneStatusData status;
    if (!NS_SETTING::CStatusController::GetInstance()->GetPhoneStatusData(&status))
        return LoadFailed();
    ShowText(m_pModel, status.model);
    ShowText(m_pHardware, status.hardware);
    ShowText(m_pFirmware, status.firmware);
    ShowText(m_pProductId, status.productId);
    ShowText(m_pMac, status.mac);
    // A missing or refused certificate is a result to show, not a failed load, so the page still
    // returns true.
    m_pCertificate->setText(TranslateText(GetDeviceCertStatus() ? "Factory Installed" : "Not Installed"));
    return true;
}

bool CDlgStatusPhone::GetDeviceCertStatus()
{
    CertificateInfo info;
    CertificateError error;
    // Zero is success. The fields of info are read only after it, and error only after a failure.
    if (dl_get_ca_info_ex(DEVICE_CERTIFICATE, &info, CERT_FORMAT_PEM, &error) != 0)
        return LogFailure(error);
    LogCertificate(info);

    const char* macText = netGetMACText(0, 0);
    // A std::string must not be built from a null pointer, so a missing MAC text becomes an empty
    // string.
    const std::string mac = LowerCase(macText ? macText : "");
    // Only letter case is evened out: AB12 matches ab12, but a separator present in just one of
    // the texts makes them differ.
    const std::string issuedTo = LowerCase(TextOf(info.issued_to));
    LogField("strInfo", issuedTo);
    LogField("strMac", mac);
    // Without the empty test, a phone with no MAC text would match a certificate with an empty
    // subject.
    if (mac.empty() || issuedTo != mac)
        return false;

    // A matching name does not show who issued the certificate, so it must also verify against the
    // authority folder.
    if (dl_cert_verify(DEVICE_CERTIFICATE, AUTHORITY_FOLDER, 0, CERT_FORMAT_PEM, &error) != 0)
        return LogFailure(error);
    app_log(LOG_SETTINGS, LEVEL_TRACE, "GetDeviceCertStatus end\n");
    return true;
}
