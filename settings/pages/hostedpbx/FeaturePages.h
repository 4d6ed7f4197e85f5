// The actions that open the hosted-PBX feature pages, for the menu and the account choosers that lead to them.
#pragma once

#include <string>

const std::string strAnyWherePage = "OpenSubPage(anywhere)";
const std::string strRemoteOfficePage = "OpenSubPage(remote_office)";
const std::string strMobilityPage = "OpenSubPage(Mobility)";
const std::string strGroupNightForwardPage = "OpenSubPage(GroupNightForward)";
const std::string strSimultaneousRingPage = "OpenSubPage(simultaneous_ring)";
