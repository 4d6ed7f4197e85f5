// The pages on which the user picks the account whose hosted-PBX feature page is to open: one row per valid account.
// A chooser sends nothing to the server; the feature page it opens does that itself.
#pragma once

#include "platform/Account.h"
#include "platform/SubPage.h"

#include <list>
#include <map>
#include <optional>

class CAccountChooserPage : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    bool OnAction(const QString& action) override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool LoadPageData() override { return false; }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return m_bSaveResult; }

protected:
    // How the selected row leads to its account: by its place in the list, or through the map from account to row.
    enum class Lookup { ByPosition, ByAccountRow };

    CAccountChooserPage(QWidget* parent, const std::string& featurePage, Lookup lookup, bool saveResult);

    // The valid accounts as they were when the page was built; row i shows the i-th.
    std::list<CAccount> m_listAccount;
    std::map<int, int> m_mapAccountRow;

private:
    void InitData();
    // Nothing when no account has that row.
    std::optional<int> AccountOfRow(int row) const;

    const std::string& m_strFeaturePage;
    const Lookup m_eLookup;
    const bool m_bSaveResult;
};

class CDlgAWLineSelect : public CAccountChooserPage
{
    Q_OBJECT
public:
    explicit CDlgAWLineSelect(QWidget* parent);
};

class CDlgGroupNightFWDLineSelect : public CAccountChooserPage
{
    Q_OBJECT
public:
    explicit CDlgGroupNightFWDLineSelect(QWidget* parent);

protected:
    void showEvent(QShowEvent* /*event*/) override {}
};

class CDlgMobilityLineSelect : public CAccountChooserPage
{
    Q_OBJECT
public:
    explicit CDlgMobilityLineSelect(QWidget* parent);

protected:
    void showEvent(QShowEvent* /*event*/) override {}
};

class CDlgROLineSelect : public CAccountChooserPage
{
    Q_OBJECT
public:
    explicit CDlgROLineSelect(QWidget* parent);

protected:
    void showEvent(QShowEvent* /*event*/) override {}
};

class CDlgSRPLineSelect : public CAccountChooserPage
{
    Q_OBJECT
public:
    explicit CDlgSRPLineSelect(QWidget* parent);

    void Uninit() override {}

protected:
    void showEvent(QShowEvent* /*event*/) override {}
};
