/*
 * Ties four rows to the fields of one NetworkWebServerData, so that the base page can load,
 * compare and save them without code here. ReadRecord() and WriteRecord() just hand the whole
 * record to the network controller. Both switches share one list of choices.
 */
#include "settings/pages/network/DlgNetworkWebServer.h"

CDlgNetworkWebServer::CDlgNetworkWebServer(QWidget* parent) : CNetworkPage(parent)
{
    InitData();
}

void CDlgNetworkWebServer::InitData()
{
    const std::vector<Choice> states = {{"Disabled", false}, {"Enabled", true}};
    PageRows rows(this);
    Bind(&NetworkWebServerData::http, rows.AddChoice("Http", states));
    m_pHttpPort = BindTrimmed(&NetworkWebServerData::httpPort, rows.AddEdit("Http Port", EDIT_PORT, "123"));
    Bind(&NetworkWebServerData::https, rows.AddChoice("Https", states));
    m_pHttpsPort = BindTrimmed(&NetworkWebServerData::httpsPort, rows.AddEdit("Https Port", EDIT_PORT, "123"));
    rows.Show();
}

// Fields that were never loaded are not checked, since their Save only loads them.
bool CDlgNetworkWebServer::IsInputDataValid(InputDataErrorInfo& info)
{
    // Each port is checked even while its service is disabled, and the first bad one ends the
    // check and is reported.
    return !HasRecord() || CheckFields(info, {{m_pHttpPort, EDIT_PORT, "Http port should be 1-65535!"},
                                              {m_pHttpsPort, EDIT_PORT, "Https port should be 1-65535!"}});
}

bool CDlgNetworkWebServer::ReadRecord(NetworkWebServerData& record) const
{
    return Network().GetWebServerData(&record);
}

bool CDlgNetworkWebServer::WriteRecord(const NetworkWebServerData& record)
{
    return Network().SetWebServerData(record);
}
