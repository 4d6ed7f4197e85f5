// The pages that edit one forwarding rule of a line or of the whole phone. They differ only in their ForwardRule.
#pragma once

#include "settings/pages/account/ForwardRules.h"
#include "settings/pages/account/LineFeaturePage.h"

class CForwardRulePage : public CLineFeaturePage<ForwardData>
{
public:
    bool SavePageData() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool OnAction(const QString& action) override;

    // A line that cannot be read counts as changed.
    bool IsAnyLineStatusChanged() const;
    // Tries every valid line. True when all of them hold the page's values afterwards.
    bool SavePageDataToAllLine();

protected:
    CForwardRulePage(QWidget* parent, const ForwardRule& rule);

private:
    void InitData();
    void AddRingTimesRow(PageRows& rows);
    void CopyToAllLines();
    bool ReadRecord(ForwardData& record) const override;
    bool WriteRecord(const ForwardData& record) override;

    const ForwardRule m_rule;
    qCheckBox* m_pEnabled = nullptr;
    QLineEdit* m_pTarget = nullptr;
};

class CDlgAlwaysForward : public CForwardRulePage
{
    Q_OBJECT
public:
    explicit CDlgAlwaysForward(QWidget* parent) : CForwardRulePage(parent, ALWAYS_RULE) {}
};

class CDlgBusyForward : public CForwardRulePage
{
    Q_OBJECT
public:
    explicit CDlgBusyForward(QWidget* parent) : CForwardRulePage(parent, BUSY_RULE) {}
};

class CDlgNoAnswerForward : public CForwardRulePage
{
    Q_OBJECT
public:
    explicit CDlgNoAnswerForward(QWidget* parent) : CForwardRulePage(parent, NO_ANSWER_RULE) {}
};
