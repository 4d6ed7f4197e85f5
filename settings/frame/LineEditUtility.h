// The kinds of text field. A kind selects a field's maximum length, its starting input method and the check that its
// text must pass before a page saves it.
#pragma once

#include <string>

class QColor;
class QLineEdit;
class QString;

enum EDIT_TYPE : int {
    EDIT_NAME = 0,
    EDIT_SERVER_NAME = 1,
    EDIT_PASSWORD = 2,
    EDIT_PHONE_NUMBER = 3,
    EDIT_DIAL_NUMBER = 4,
    EDIT_IPV4 = 5,
    EDIT_IPV6 = 6,
    EDIT_PORT = 7,
    EDIT_IPV4_MASK = 8,
    EDIT_IPV6_PREFIX = 9,
    EDIT_SERVER = 10,
    EDIT_DIAL_STRING = 11,
    EDIT_MAIL = 12,
    EDIT_NUMBER = 13,
    EDIT_DTMF = 14,
    EDIT_URL = 15,
    EDIT_AES_KEY = 16,
    EDIT_PLAIN = 17,
    EDIT_LONG_SERVER_NAME = 18,
    EDIT_TWO_DIGITS = 19,
    EDIT_SHORT_NAME = 20,
    EDIT_VOICE_MAIL = 21,
    EDIT_ON_OFF_CODE = 22,
    EDIT_ACCOUNT_NAME = 23,
    EDIT_CONTACT_NAME = 24,
    EDIT_CONTACT_NUMBER = 25,
    EDIT_SIP_SERVER = 26,
    EDIT_BSFT_NAME = 27,
    EDIT_HEBREW = 28,
    EDIT_UNCHECKED_NUMBER = 29,
    EDIT_LONG_NUMBER = 99,
};

class qLineEditUtility
{
public:
    // These two leave the edit as it is when the kind has no such setting. Install the input methods first.
    static void SetMaxLength(QLineEdit* edit, const EDIT_TYPE& type);
    static void SetCurrentInputMethod(QLineEdit* edit, EDIT_TYPE type);

    // White space around the text is ignored. A kind without a check accepts every text.
    static bool IsFormatValid(const QString& text, const EDIT_TYPE& type);

    // The common look of the settings pages. While the edit is disabled, a text too long for it ends with an ellipsis.
    static void SetLineEditStyle(QLineEdit* edit, const QColor& textColor);
    // Greys the text while the edit is disabled.
    static void SetLineEditStype(QLineEdit* edit);
    static void SetLineEditTransparent(QLineEdit* edit);

    // The checks behind IsFormatValid. They take UTF-8 and do not trim it.
    static bool IsValidName(const std::string& text);
    static bool IsValidPhoneNumber(const std::string& text);
    static bool IsValidDial(const std::string& text);
    static bool IsValidMail(const std::string& text);
    static bool IsValidURL(const std::string& text);
    static bool IsValidServerName(const std::string& text);
    static bool IsValidServer(const std::string& text);
    static bool IsValidSipServer(const std::string& text);
    static bool IsValidPassword(const std::string& text);
    static bool IsValidOnOffCode(const std::string& text);
    static bool IsValidAES(const std::string& text);
    static bool IsValidNumber(const std::string& text);
    static bool IsValidDTMF(const std::string& text);
    static bool IsValidIPv4(const std::string& text);
    static bool IsValidIPv4NetMask(const std::string& text);
    static bool IsValidIPv6(const std::string& text);
    static bool IsValidIPv6NetMask(const std::string& text);
    static bool IsValidPort(const std::string& text);
    static bool IsValidContactName(const std::string& text);
    static bool IsValidBSFTName(const std::string& text);
    static bool IsValidContactNumber(const std::string& text);
    static bool IsValidAccountName(const std::string& text);
};
