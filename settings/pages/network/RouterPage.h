// The pages that edit a part of the router record.
#pragma once

#include "settings/pages/network/NetworkPage.h"

class CRouterRecordPage : public CNetworkPage<NetworkRouterData>
{
public:
    // The address edits take that input method at each load; with null they keep the one last chosen.
    CRouterRecordPage(QWidget* parent, const char* loadInputMethod);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;

protected:
    QLineEdit* CreateAddress(std::string NetworkRouterData::*member);
    // Says so when it fails.
    bool ReadForComparison(NetworkRouterData& stored) const;
    bool ReadRecord(NetworkRouterData& record) const override { return Network().GetRouterData(&record); }
    bool WriteRecord(const NetworkRouterData& record) override { return Network().SetRouterData(&record); }

private:
    const char* const m_pszLoadInputMethod;
    std::vector<QLineEdit*> m_addresses;
};

// The router's address and mask, and the link to its DHCP server. It is reloaded when the user comes back to it.
class CRouterForm : public CRouterRecordPage
{
public:
    CRouterForm(QWidget* parent, const char* loadInputMethod);

    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool OnAction(const QString& action) override;
    // Keeps the page base's softkeys, and says that it filled none.
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& /*keys*/) override { return false; }

protected:
    // Returns the row of the DHCP server.
    QWidgetPair& AddRouterRows(PageRows& rows, const char* editAction) const;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_pAddress;
    QLineEdit* m_pMask;
    QLabel* m_pDhcpState;
    bool m_bShownBefore = false;
};
