// What the status pages share: they show values in labels, change nothing and have no Save key.
#pragma once

#include "platform/SubPage.h"
#include "settings/pages/common/PageRows.h"

#include <initializer_list>

class CStatusPage : public CDlgBaseSubPage
{
public:
    using CDlgBaseSubPage::CDlgBaseSubPage;

    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;

protected:
    static constexpr char ACTION_ENTER[] = "enter";

    // For a page whose rows lead nowhere.
    void DisablePressEffect();
    QLabel* CreateLabel();
    // For a value that may be longer than its row.
    QLabel* CreateScrollingLabel();

    // Adds the row "name: value". The name is English.
    static void AddValue(PageRows& rows, const char* name, QLabel* value);
    static void ShowText(QLabel* label, const std::string& utf8);
    // The translated name of the value; empty when it has none.
    static QString NameOf(int value, std::initializer_list<Choice> names);
};
