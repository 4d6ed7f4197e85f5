// The dialog factory does not know the PC port page, yet it is the only way back to bridge mode.
#include "settings/pages/network/DlgNetworkPCPort.h"
#include "simulator/shell/PageHooks.h"

namespace {
const sim::WindowClass g_class("CDlgNetworkPCPort", [] { return new CDlgNetworkPCPort(nullptr); });
}
