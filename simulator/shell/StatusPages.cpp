/*
 * Gives the name CDlgStatusRTP a factory for its page, through a static object.
 */
#include "settings/pages/network/DlgStatusRTP.h"
#include "simulator/shell/PageHooks.h"

namespace {

const sim::WindowClass g_rtpStatus("CDlgStatusRTP", [] { return new CDlgStatusRTP(nullptr); });

} // namespace
