// The Anywhere locations of one account, one row per location with its "On" or "Off". From here a location is added,
// opened in the editor, or all are deleted. Every change goes to the server through the Anywhere bridge, which hands
// the page each new list.
#pragma once

#include "platform/Anywhere.h"
#include "platform/SubPage.h"

class QLabel;

class CDlgAnyWhereLocationList : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgAnyWhereLocationList(QWidget* parent);

    void SetData(void* data) override;
    void BeforeSetSubPage(void* data) override;
    void ExtraDialogInitData() override;
    bool LoadPageData() override { return true; }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& softkeys) override;
    bool OnAction(const QString& action) override;

    // Shows the list sorted by number, with the numbers that have a country code first.
    void SetLocationList(SAYWLocationArray& locations);
    virtual void OnCustomBack();

    // False, with an empty record, when there is no such row.
    bool getLocationData(SAYWLocation& out, int index) const;
    bool GetSelectedLocationData(SAYWLocation& out) const;

private:
    virtual void InitData();
    void ClearPageData();
    void SetListData(const std::vector<SAYWLocation>& locations);
    void OnEditAnyWhere();
    void OnDeleteAllAnyWhere();

    QVector<QLabel*> m_vecStatusLabel;
    std::vector<SAYWLocation> m_vecLocation;
    int m_iAccountId = -1;
};
