// The shell's part in the voice-mail pages.
#include "settings/pages/account/DlgSetVoiceMail.h"
#include "simulator/shell/PageHooks.h"

namespace {

// The numbers page opens on the row of the account that it was opened for.
const sim::AfterOpening g_numberFocus("CDlgSetVoiceMail", [](CBaseDialog* page, const SubMenuData& request) {
    static_cast<CDlgSetVoiceMail*>(page)->SetVoiceMailNumberFocus(request.index);
});

} // namespace
