// The page of one programmable key, of the phone or of an expansion module. Its rows follow the key's type and event.
#pragma once

#include "platform/Dsskey.h"
#include "platform/Menu.h"
#include "platform/SubPage.h"
#include "settings/pages/dsskey/DsskeyForms.h"

class QComboBox;

class CDlgDssKey : public CDlgBaseSubPage, public CMenuCallback
{
    Q_OBJECT
public:
    explicit CDlgDssKey(QWidget* parent);
    ~CDlgDssKey() override;

    void SetOpenSubPageAction(const std::string& action) override;
    bool LoadPageData() override;
    bool IsStatusChanged() override;
    // Also gathers the record that SavePageData() writes.
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool OnAction(const QString& action) override;
    void OnMenuCallback(void* data) override;

    // Whatever has no row, or is only shown, comes out empty.
    bool GetPageData(DssKeyData* out);

protected slots:
    void OnCmbBoxTypeCurrentIndexChanged(int index);
    void OnCmbBoxKeyTypeCurrentIndexChanged(int index);
    void OnCmbBoxAccountIDCurrentIndexChanged(int index);
    void OnOpenDirectory(const QString& action);

private:
    enum KeyModule { MODULE_PHONE = 1, MODULE_EXPANSION = 2 };

    void InitData();
    void SetItemTypeByAction(const std::string& action);
    void FillList(QComboBox* list, const std::vector<DsskeyForm>& forms) const;
    void AddCmbBoxItemData();
    void AddKeyEventData();
    void AddAccountIDData();
    void LoadDirectories();
    void FillGroupList(int event);

    const DsskeyForm& CurrentForm() const;
    void SetViewByType(DssKeyType type);
    void SetViewByKeyType(DssKeyEventType event);
    void LayOut(const DsskeyForm& form, bool withEvent);
    bool ReadKey();
    void TranslateDsskeyLabel();
    void ShowConfigData();
    void DisplayLineData();
    void TraceComparison(const DssKeyData& page) const;
    // Whether the page still shows what the load put there.
    bool IsUntouched();

    DssKeyData m_DssKeyData; // as stored, its label as shown
    DssKeyData m_eSaveData;
    DssKeyData m_shownAtLoad;  // what GetPageData() gave right after the load
    DssKeyData m_storedAtLoad; // the key as it was read, before the page showed its type and event
    std::string m_strStoredLabel;
    int m_iStoredLabelTranslateLen = 0;
    KeyModule m_iKeyModule = MODULE_PHONE;
    int m_iActionIndex = -1;
    bool m_bLoaded = false;
    bool m_bPicking = false;
    bool m_bIntercomLedEnable = false;
    bool m_bBSFTActive = false;

    VkVector<int> m_vecLocalGroupId;
    ContactListData m_RemoteContactList;
    VkVector<int> m_vecBSFTMenuId;
    ContactListData m_BSFTContactList;

    QComboBox* m_pCmbBoxType = nullptr;
    QComboBox* m_pCmbBoxKeyType = nullptr;
    QComboBox* m_pCmbBoxAccountID = nullptr;
    QComboBox* m_pCmbBoxGroup = nullptr;
    QLineEdit* m_pEditLabel = nullptr;
    QLineEdit* m_pEditValue = nullptr;
    QLineEdit* m_pEditExtension = nullptr;
};
