// The shell's part in the voice-mail pages.
#include "platform/Account.h"
#include "settings/pages/account/DlgSetVoiceMail.h"
#include "simulator/shell/PageHooks.h"

namespace {

// The numbers page opens on the row of the account that it was opened for; without such an account, on its first row.
const sim::AfterOpening g_numberFocus("CDlgSetVoiceMail", [](CBaseDialog* page, const SubMenuData& request) {
    if (request.index >= 0 && request.index < MAX_ACCOUNT_NUM)
        static_cast<CDlgSetVoiceMail*>(page)->SetVoiceMailNumberFocus(request.index);
});

} // namespace
