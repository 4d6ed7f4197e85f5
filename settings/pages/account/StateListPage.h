// A page whose rows lead to other pages and show "On" or "Off" for what is set there. It has nothing to save, and reads
// the states again whenever it comes back on top. A state that cannot be read shows as neither, and the opening says so
// once.
#pragma once

#include "settings/pages/common/PageRows.h"

#include <optional>

class CStateListPage : public CDlgBaseSubPage
{
public:
    using CDlgBaseSubPage::CDlgBaseSubPage;

    bool LoadPageData() override;
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return false; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool OnAction(const QString& action) override;

protected:
    struct Link
    {
        // Nothing for a state that could not be read.
        void ShowState(std::optional<bool> on) const;

        int id = 0; // what the row stands for, such as an account id
        QLabel* state = nullptr;
    };

    // Reads the states and shows them. False when one of them could not be read.
    virtual bool ShowStates() = 0;
    // A row was fired.
    virtual void Enter(int id) = 0;

    void AddLink(PageRows& rows, const QString& label, int id);
    // Shows a row for each valid account.
    void ListLines();
    const std::vector<Link>& Links() const { return m_links; }

    void showEvent(QShowEvent* event) override;

private:
    std::vector<Link> m_links;
};
