#include "settings/pages/device/ClockNotice.h"

#include "platform/MessageQueue.h"

namespace {

constexpr unsigned MSG_CONFIG_CHANGED = 0x10007;
constexpr unsigned CONFIG_CLOCK = 27;

} // namespace

void NotifyClockSettingsChanged()
{
    EtlMsgHandler_NotifyApp(false, MSG_CONFIG_CHANGED, CONFIG_CLOCK, 0);
}
