#include "settings/pages/dsskey/DsskeyForms.h"

#include "platform/Dsskey.h"
#include "settings/pages/common/InputMethods.h"

#include <algorithm>

namespace {

using Form = DsskeyForm;

constexpr DsskeyField Required(DsskeyField field, const char* message = DsskeyField().message)
{
    field.message = message;
    field.required = true;
    return field;
}

constexpr DsskeyField VALUE = {"Value"};
constexpr DsskeyField EXTENSION = {"Extension", EDIT_DIAL_NUMBER};
constexpr DsskeyField DTMF = Required({"Value", EDIT_DTMF, DIAL_INPUT_METHODS}, "Invalid DTMF value!");
constexpr unsigned ACCOUNT_AND_LABEL = Form::ACCOUNT | Form::LABEL;
constexpr unsigned GROUP_AND_LABEL = Form::GROUP | Form::LABEL;

} // namespace

const std::vector<DsskeyForm>& DsskeyTypes()
{
    // clang-format off
    static const std::vector<DsskeyForm> types = {
        {DKT_NA,          "N/A",         Form::ALWAYS,          0},
        {DKT_SPEED_DIAL,  "Speed Dial",  Form::ALWAYS,          ACCOUNT_AND_LABEL, Required(VALUE)},
        {DKT_BLF,         "BLF",         Form::ALWAYS,          ACCOUNT_AND_LABEL, Required(VALUE), EXTENSION},
        {DKT_LINE,        "Line",        Form::ALWAYS,          Form::ACCOUNT | Form::READ_ONLY, {"User Name"}, {"Server"}},
        {DKT_KEY_EVENT,   "Key Event",   Form::ALWAYS,          0},
        {DKT_INTERCOM,    "Intercom",    Form::ALWAYS,          ACCOUNT_AND_LABEL | Form::INTERCOM_LED, Required(VALUE), EXTENSION},
        {DKT_BLF_LIST,    "BLF List",    Form::WITH_HOSTED_PBX, Form::ACCOUNT},
        {DKT_RETRIEVE,    "Retrieve",    Form::WITH_HOSTED_PBX, ACCOUNT_AND_LABEL, VALUE},
        {DKT_URL,         "URL",         Form::ALWAYS,          Form::LABEL, Required({"URL", EDIT_URL, TEXT_INPUT_METHODS}, "URL is invalid!")},
        {DKT_URL_RECORD,  "URL Record",  Form::ALWAYS,          Form::LABEL, Required({"URL Record", EDIT_URL, TEXT_INPUT_METHODS})},
        {DKT_ACD,         "ACD",         Form::ALWAYS,          Form::LABEL},
        {DKT_MEET_ME,     "Meet-me",     Form::WITH_HOSTED_PBX, ACCOUNT_AND_LABEL | Form::SECRET, Required({"BridgeID"}, "BridgeID is invalid!"), {"PIN/ID", EDIT_DIAL_NUMBER}},
        {DKT_HOTELING,    "Hoteling",    Form::WITH_HOSTED_PBX, Form::LABEL},
        {DKT_ACD_TRACE,   "ACD Trace",   Form::WITH_HOSTED_PBX, Form::LABEL},
        {DKT_DISP_CODE,   "DispCode",    Form::WITH_HOSTED_PBX, Form::LABEL, VALUE},
        {DKT_EMERGENCY,   "Emergency",   Form::WITH_HOSTED_PBX, Form::LABEL, VALUE},
        {DKT_UC_FAVORITE, "UC Favorite", Form::WITH_UC,         ACCOUNT_AND_LABEL | Form::READ_ONLY, VALUE},
    };
    // clang-format on
    return types;
}

const std::vector<DsskeyForm>& DsskeyEvents()
{
    // clang-format off
    static const std::vector<DsskeyForm> events = {
        {DKE_HOSTED_GROUP,     "BroadSoft Group",  Form::WITH_HOSTED_PBX, GROUP_AND_LABEL},
        {DKE_BUDDIES,          "Buddies",          Form::WITH_UC,         Form::LABEL},
        {DKE_MY_STATUS,        "My Status",        Form::WITH_UC,         Form::LABEL},
        {DKE_CALL_PARK,        "Call Park",        Form::ALWAYS,          ACCOUNT_AND_LABEL, Required(VALUE)},
        {DKE_CALL_RETURN,      "Call Return",      Form::ALWAYS,          Form::LABEL},
        {DKE_CONFERENCE,       "Conference",       Form::ALWAYS,          Form::LABEL, VALUE},
        {DKE_DND,              "DND",              Form::ALWAYS,          Form::LABEL},
        {DKE_DTMF,             "DTMF",             Form::ALWAYS,          Form::LABEL, DTMF},
        {DKE_DIRECTORIES,      "Directories",      Form::ALWAYS,          Form::LABEL},
        {DKE_FORWARD,          "Forward",          Form::ALWAYS,          Form::LABEL, VALUE},
        {DKE_GROUP_LISTENING,  "Group Listening",  Form::ALWAYS,          Form::LABEL},
        {DKE_GROUP_PICK_UP,    "Group Pick Up",    Form::ALWAYS,          ACCOUNT_AND_LABEL, VALUE},
        {DKE_HOLD,             "Hold",             Form::ALWAYS,          Form::LABEL},
        {DKE_LDAP,             "LDAP",             Form::ALWAYS,          Form::LABEL},
        {DKE_LOCAL_GROUP,      "Local Group",      Form::ALWAYS,          GROUP_AND_LABEL},
        {DKE_NETWORK_FAVORITE, "Network Favorite", Form::WITH_UC,         Form::LABEL},
        {DKE_PAGING,           "Paging",           Form::ALWAYS,          Form::LABEL, Required(VALUE, "Invalid Paging Value!")},
        {DKE_PICK_UP,          "Pick Up",          Form::ALWAYS,          ACCOUNT_AND_LABEL, VALUE},
        {DKE_PREFIX,           "Prefix",           Form::ALWAYS,          Form::LABEL, Required(VALUE)},
        {DKE_PRIVATE_HOLD,     "Private Hold",     Form::WITH_HOSTED_PBX, Form::LABEL},
        {DKE_RECORD,           "Record",           Form::ALWAYS,          Form::LABEL},
        {DKE_TRANSFER,         "Transfer",         Form::ALWAYS,          Form::LABEL, VALUE},
        {DKE_VOICE_MAIL,       "Voice Mail",       Form::ALWAYS,          ACCOUNT_AND_LABEL, Required(VALUE)},
        {DKE_XML_BROWSER,      "XML Browser",      Form::ALWAYS,          Form::LABEL, Required({"Value", EDIT_URL})},
        {DKE_XML_GROUP,        "XML Group",        Form::ALWAYS,          GROUP_AND_LABEL},
        {DKE_ZERO_TOUCH,       "Zero-SP-Touch",    Form::ALWAYS,          Form::LABEL},
        {DKE_HOT_DESKING,      "Hot Desking",      Form::ALWAYS,          Form::LABEL},
    };
    // clang-format on
    return events;
}

const DsskeyForm& FindForm(const std::vector<DsskeyForm>& table, int id)
{
    const auto found = std::find_if(table.begin(), table.end(), [id](const DsskeyForm& form) { return form.id == id; });
    return found == table.end() ? DsskeyTypes().front() : *found;
}
