// The call-control menu: the hosted-PBX features and the call-centre state pages. With one account a feature row
// opens that account's page at once; with several it opens the feature's account chooser.
#pragma once

#include "platform/Account.h"
#include "platform/SubPage.h"

#include <list>

class CDlgCallControl : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgCallControl(QWidget* parent);

    bool OnAction(const QString& action) override;
    bool eventFilter(QObject* target, QEvent* event) override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool LoadPageData() override { return false; }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return false; }
    void Uninit() override {}

protected:
    void showEvent(QShowEvent* /*event*/) override {}

private slots:
    void OnProcessPageAction(const QString& action);

private:
    void InitData();
    // The row shows only where the shell's menu settings let it.
    void AddItem(QVector<QWidgetPair>& rows, const char* label, const char* itemAction);
    static std::string GetClickActionByItemAction(const QString& itemAction);
    void OpenSelectedRow();

    std::list<CAccount> m_listAccount;
    std::vector<QString> m_vecItemAction; // per row
};
