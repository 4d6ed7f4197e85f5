/*
 * Passes the parent on and adds no rows or labels.
 */
#include "settings/pages/network/DlgStatusRTP.h"

CDlgStatusRTP::CDlgStatusRTP(QWidget* parent) : CStatusPage(parent) {}
