#include "settings/pages/dsskey/CDlgDssKey.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Account.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/FieldText.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/RecordFields.h"
#include "settings/pages/common/Softkeys.h"

#include <QComboBox>

#include <optional>
#include <tuple>

namespace {

constexpr int LOG_KEY_COMPARISON = 50;
constexpr int PIN_LENGTH = 16;
constexpr int UNLIMITED_LENGTH = 32767;
constexpr int REMOTE_TOP_LEVEL = -1;
constexpr int HOSTED_CUSTOM_GROUPS = 6;
constexpr int KEY_EVENT_ROW = 1;

bool IsUcEnabled()
{
    return configParser_GetConfigInt("EnableUC") == 1;
}

int ValueOf(const QComboBox* list)
{
    return list->currentData().toInt();
}

// Selects the value's entry, or else the fallback's or the first, without a signal. Returns the value selected.
int Select(QComboBox* list, int value, std::optional<int> fallback = std::nullopt)
{
    const QSignalBlocker blocker(list);
    const int index = list->findData(value);
    list->setCurrentIndex(index >= 0 ? index : fallback ? list->findData(*fallback) : 0);
    return ValueOf(list);
}

void SetUpField(QLineEdit* edit, const DsskeyField& field, bool readOnly)
{
    qUninstallIME(edit);
    LoadFieldText(edit, {});
    edit->setEnabled(!readOnly);
    edit->setMaxLength(UNLIMITED_LENGTH);
    if (readOnly)
        return;
    qInstallIME(edit, field.inputMethods);
    qLineEditUtility::SetMaxLength(edit, field.type);
    qLineEditUtility::SetCurrentInputMethod(edit, field.type);
}

} // namespace

CDlgDssKey::CDlgDssKey(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

CDlgDssKey::~CDlgDssKey()
{
    if (m_bPicking)
        NS_MENU::CMenuController::GetInstance()->ExitDirFormDsskey();
}

void CDlgDssKey::InitData()
{
    m_bBSFTActive = configParser_GetConfigInt("BSFTActive") != 0;

    const PageRows editors(this);
    for (QComboBox** list : {&m_pCmbBoxType, &m_pCmbBoxKeyType, &m_pCmbBoxAccountID, &m_pCmbBoxGroup})
        *list = editors.CreateChoice({});
    for (QLineEdit** edit : {&m_pEditLabel, &m_pEditValue, &m_pEditExtension})
        *edit = editors.CreateEdit(EDIT_NAME, DsskeyField().inputMethods);

    const auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(m_pCmbBoxType, changed, this, &CDlgDssKey::OnCmbBoxTypeCurrentIndexChanged);
    connect(m_pCmbBoxKeyType, changed, this, &CDlgDssKey::OnCmbBoxKeyTypeCurrentIndexChanged);
    connect(m_pCmbBoxAccountID, changed, this, &CDlgDssKey::OnCmbBoxAccountIDCurrentIndexChanged);

    AddCmbBoxItemData();
    AddAccountIDData();
    SetViewByType(DKT_NA);
}

void CDlgDssKey::SetOpenSubPageAction(const std::string& action)
{
    m_strSubPageAction = action;
    if (!action.empty()) {
        SetItemTypeByAction(action);
        AddCmbBoxItemData();
    }
}

void CDlgDssKey::SetItemTypeByAction(const std::string& action)
{
    const size_t separator = action.find(';');
    const bool hasIndex = separator != std::string::npos && separator + 1 < action.size();
    m_iActionIndex = hasIndex ? static_cast<int>(std::strtol(&action[separator + 1], nullptr, 10)) : -1;
    m_iKeyModule = action.find("expand_key_item") == std::string::npos ? MODULE_PHONE : MODULE_EXPANSION;
}

void CDlgDssKey::FillList(QComboBox* list, const std::vector<DsskeyForm>& forms) const
{
    const QSignalBlocker blocker(list);
    list->clear();
    for (const DsskeyForm& form : forms) {
        if (form.offer == DsskeyForm::ALWAYS || (form.offer == DsskeyForm::WITH_UC ? IsUcEnabled() : m_bBSFTActive))
            list->addItem(TranslateText(form.text), form.id);
    }
}

void CDlgDssKey::AddCmbBoxItemData()
{
    FillList(m_pCmbBoxType, DsskeyTypes());
}

void CDlgDssKey::AddKeyEventData()
{
    FillList(m_pCmbBoxKeyType, DsskeyEvents());
}

void CDlgDssKey::AddAccountIDData()
{
    for (int account = 0; account < acc_AccountNum(); ++account)
        m_pCmbBoxAccountID->addItem(TranslateText("Line") + ' ' + QString::number(account + 1), account);
}

void CDlgDssKey::LoadDirectories()
{
    m_vecLocalGroupId = m_vecBSFTMenuId = {};
    m_RemoteContactList = m_BSFTContactList = {};
    Directory_GetGroupList(m_vecLocalGroupId, false);
    RemoteDir_GetContactListByGroupId(&m_RemoteContactList, REMOTE_TOP_LEVEL);
    BSFTDir_GetConfigMenuIdList(m_vecBSFTMenuId);
    BSFTDir_GetContactListByGroupId(&m_BSFTContactList, HOSTED_CUSTOM_GROUPS);
}

void CDlgDssKey::FillGroupList(int event)
{
    const auto addTranslated = [this](const std::string& name, int id) {
        if (!name.empty())
            m_pCmbBoxGroup->addItem(TranslateText(name.c_str()), id);
    };
    m_pCmbBoxGroup->clear();
    if (event == DKE_LOCAL_GROUP) {
        for (const int id : m_vecLocalGroupId) {
            if (std::string name; Directory_GetGroupNameByID(name, id))
                addTranslated(name, id);
        }
    } else if (event == DKE_XML_GROUP) {
        addTranslated(m_RemoteContactList.ids.empty() ? "N/A" : "All XML Group", 0);
        for (const int id : m_RemoteContactList.ids) {
            const ContactRemoteItemData* entry = RemoteDir_GetDetailById(id);
            if (entry && entry->type == REMOTE_ENTRY_GROUP && !entry->name.empty())
                m_pCmbBoxGroup->addItem(QString::fromStdString(entry->name), id);
        }
    } else if (m_vecBSFTMenuId.empty()) {
        addTranslated("N/A", 0);
    } else {
        addTranslated("All Broadsoft Group", 0);
        for (const VkVector<int>* ids : {&m_vecBSFTMenuId, &m_BSFTContactList.ids}) {
            for (const int id : *ids)
                addTranslated(BSFTDir_GetDisplayNamebyId(id, false), id);
        }
    }
}

const DsskeyForm& CDlgDssKey::CurrentForm() const
{
    const int type = ValueOf(m_pCmbBoxType);
    return type == DKT_KEY_EVENT ? FindForm(DsskeyEvents(), ValueOf(m_pCmbBoxKeyType)) : FindForm(DsskeyTypes(), type);
}

// The stored type comes back with its stored event.
void CDlgDssKey::SetViewByType(DssKeyType type)
{
    if (type == DKT_KEY_EVENT) {
        const int event = m_DssKeyData.m_eType == type ? m_DssKeyData.m_eEventType : DKE_CONFERENCE;
        SetViewByKeyType(static_cast<DssKeyEventType>(Select(m_pCmbBoxKeyType, event, DKE_CONFERENCE)));
        return;
    }
    LayOut(FindForm(DsskeyTypes(), type), false);
    if (type == DKT_LINE) {
        app_log(LOG_DSSKEY, LEVEL_TRACE, "setviewby type : m_strSubPageAction = %s iKeyIndex=%d\n",
                m_strSubPageAction.c_str(), CommonAPI_ParseIdByClickAction(m_strSubPageAction, "line_key_item_x"));
        DisplayLineData();
    }
    if (type == m_DssKeyData.m_eType)
        ShowConfigData();
}

void CDlgDssKey::SetViewByKeyType(DssKeyEventType event)
{
    LayOut(FindForm(DsskeyEvents(), event), true);
    if (m_DssKeyData.m_eType == DKT_KEY_EVENT && m_DssKeyData.m_eEventType == event)
        ShowConfigData();
}

void CDlgDssKey::LayOut(const DsskeyForm& form, bool withEvent)
{
    const bool readOnly = form.Has(DsskeyForm::READ_ONLY);
    Select(m_pCmbBoxAccountID, 0);
    LoadFieldText(m_pEditLabel, {});
    m_pEditLabel->setEnabled(!readOnly);
    qLineEditUtility::SetCurrentInputMethod(m_pEditLabel, EDIT_NAME);
    SetUpField(m_pEditValue, form.value, readOnly);
    SetUpField(m_pEditExtension, form.extension, readOnly);
    m_pEditExtension->setEchoMode(form.Has(DsskeyForm::SECRET) ? QLineEdit::Password : QLineEdit::Normal);
    if (form.Has(DsskeyForm::SECRET))
        m_pEditExtension->setMaxLength(PIN_LENGTH);

    PageRows rows(this);
    rows.Add("Type", m_pCmbBoxType);
    if (withEvent)
        rows.Add("Key Event", m_pCmbBoxKeyType);
    if (form.Has(DsskeyForm::GROUP)) {
        FillGroupList(form.id);
        rows.Add(form.text, m_pCmbBoxGroup);
    }
    if (form.Has(DsskeyForm::ACCOUNT))
        rows.Add("Account ID", m_pCmbBoxAccountID);
    if (form.Has(DsskeyForm::LABEL))
        rows.Add("Label", m_pEditLabel);
    if (form.value.label)
        rows.Add(form.value.label, m_pEditValue);
    if (form.extension.label && (m_bIntercomLedEnable || !form.Has(DsskeyForm::INTERCOM_LED)))
        rows.Add(form.extension.label, m_pEditExtension);
    if (GetCurrentIndex() > KEY_EVENT_ROW)
        SetCurrentIndex(0);
    rows.Show();
}

void CDlgDssKey::OnCmbBoxTypeCurrentIndexChanged(int /*index*/)
{
    SetViewByType(static_cast<DssKeyType>(ValueOf(m_pCmbBoxType)));
}

void CDlgDssKey::OnCmbBoxKeyTypeCurrentIndexChanged(int /*index*/)
{
    if (ValueOf(m_pCmbBoxType) == DKT_KEY_EVENT)
        SetViewByKeyType(static_cast<DssKeyEventType>(ValueOf(m_pCmbBoxKeyType)));
}

void CDlgDssKey::OnCmbBoxAccountIDCurrentIndexChanged(int /*index*/)
{
    if (ValueOf(m_pCmbBoxType) != DKT_LINE)
        return;
    DisplayLineData();
    app_log(LOG_DSSKEY, LEVEL_TRACE, "OnCmbBoxAccountIDCurrentIndexChanged : m_DssKeyData.m_iIndex = %d\n",
            m_DssKeyData.m_iIndex);
}

bool CDlgDssKey::ReadKey()
{
    DssKeyData stored;
    if (!NS_SETTING::CDssKeyController::GetInstance()->GetDssKeyDataByClickAction(&stored, m_strSubPageAction,
                                                                                  m_iActionIndex))
        return false;
    m_strStoredLabel = stored.m_strLabel;
    m_iStoredLabelTranslateLen = stored.m_iLabelTranslateLen;
    m_DssKeyData = std::move(stored);
    TranslateDsskeyLabel();
    return true;
}

// Leaves the label as it is displayed.
void CDlgDssKey::TranslateDsskeyLabel()
{
    const int length = m_DssKeyData.m_iLabelTranslateLen;
    std::string& label = m_DssKeyData.m_strLabel;
    if (length == -1 || length > 0) {
        const std::string english = length == -1 ? label : label.substr(0, length);
        label.replace(0, english.size(), TranslateText(english.c_str()).toStdString());
    }
    label = ParseLangText(QString::fromStdString(label)).toStdString();
}

bool CDlgDssKey::LoadPageData()
{
    m_bIntercomLedEnable = configParser_GetConfigInt("IntercomLedEnable") != 0;
    AddKeyEventData();
    LoadDirectories();
    if (!ReadKey()) {
        if (!m_bLoaded)
            ShowUnread(m_pCmbBoxType);
        return LoadFailed();
    }

    m_bLoaded = true;
    m_storedAtLoad = m_DssKeyData;
    ShowRead(m_pCmbBoxType);
    m_DssKeyData.m_eType = static_cast<DssKeyType>(Select(m_pCmbBoxType, m_DssKeyData.m_eType));
    m_DssKeyData.m_eEventType =
        static_cast<DssKeyEventType>(Select(m_pCmbBoxKeyType, m_DssKeyData.m_eEventType, DKE_CONFERENCE));
    SetViewByType(m_DssKeyData.m_eType);
    SetCurrentIndex(0);
    GetPageData(&m_shownAtLoad);
    return true;
}

void CDlgDssKey::ShowConfigData()
{
    Select(CurrentForm().Has(DsskeyForm::GROUP) ? m_pCmbBoxGroup : m_pCmbBoxAccountID, m_DssKeyData.m_iLineIndex);
    if (m_DssKeyData.m_eType == DKT_LINE) {
        DisplayLineData();
        return;
    }
    LoadFieldText(m_pEditValue, m_DssKeyData.m_strValue);
    LoadFieldText(m_pEditExtension, m_DssKeyData.m_strExtension);
    LoadFieldText(m_pEditLabel, m_strStoredLabel, QString::fromStdString(m_DssKeyData.m_strLabel));
}

void CDlgDssKey::DisplayLineData()
{
    const int id = ValueOf(m_pCmbBoxAccountID);
    const CAccount* account = CAccountManager::GetInstance()->GetAccountByAccountId(id);
    LoadFieldText(m_pEditValue, configParser_GetConfigString(configParser_GetAccountConfigName("AccountUserName", id)));
    LoadFieldText(m_pEditExtension, account ? account->GetServerName() : std::string());
}

bool CDlgDssKey::GetPageData(DssKeyData* out)
{
    if (!out)
        return false;
    const auto textOf = [this](QLineEdit* edit) {
        const bool stored = IsWidgetExist(edit) && edit->isEnabled();
        return stored ? TrimmedFieldText(edit) : std::string();
    };
    QComboBox* line = IsWidgetExist(m_pCmbBoxGroup) ? m_pCmbBoxGroup : m_pCmbBoxAccountID;
    out->m_eType = static_cast<DssKeyType>(ValueOf(m_pCmbBoxType));
    out->m_eEventType = static_cast<DssKeyEventType>(IsWidgetExist(m_pCmbBoxKeyType) ? ValueOf(m_pCmbBoxKeyType) : 0);
    out->m_iLineIndex = IsWidgetExist(line) ? ValueOf(line) : -1;
    out->m_iIndex = -1;
    out->m_strLabel = textOf(m_pEditLabel);
    out->m_strValue = textOf(m_pEditValue);
    out->m_strExtension = textOf(m_pEditExtension);
    return true;
}

void CDlgDssKey::TraceComparison(const DssKeyData& page) const
{
    const DssKeyData& key = m_DssKeyData;
    const bool secret = page.m_eType == DKT_MEET_ME || key.m_eType == DKT_MEET_ME;
    const auto trace = [](const char* format, auto... values) {
        app_log(LOG_KEY_COMPARISON, LEVEL_DETAIL, format, values...);
    };
    trace("m_eType : objPageData is %d, m_DssKeyData is %d.\n", page.m_eType, key.m_eType);
    trace("m_eEventType : objPageData is %d, m_DssKeyData is %d\n", page.m_eEventType, key.m_eEventType);
    trace("m_iLineIndex : objPageData is %d, m_DssKeyData is %d\n", page.m_iLineIndex, key.m_iLineIndex);
    trace("m_iIndex : objPageData is %d, m_DssKeyData is %d\n", page.m_iIndex, key.m_iIndex);
    trace("m_eType is %d.\n", page.m_eType);
    trace("m_strValue : objPageData is %s, m_DssKeyData is %s\n", page.m_strValue.c_str(), key.m_strValue.c_str());
    trace("m_strExtension : objPageData is %s, m_DssKeyData is %s\n", secret ? "******" : page.m_strExtension.c_str(),
          secret ? "******" : key.m_strExtension.c_str());
    trace("m_strLabel : objPageData is %s, m_DssKeyData is %s\n", page.m_strLabel.c_str(), key.m_strLabel.c_str());
}

bool CDlgDssKey::IsStatusChanged()
{
    DssKeyData page;
    if (!m_bLoaded || !ReadKey() || !GetPageData(&page))
        return false;
    TraceComparison(page);

    DssKeyData key = m_DssKeyData;
    key.m_strLabel = m_strStoredLabel; // as the label edit gives it while it is untouched
    const auto differs = [&](QLineEdit* edit, std::string DssKeyData::*text) {
        return IsWidgetExist(edit) && edit->isEnabled() && page.*text != key.*text;
    };
    return page.m_eType != key.m_eType || page.m_eEventType != key.m_eEventType ||
           (page.m_iLineIndex != -1 && page.m_iLineIndex != key.m_iLineIndex) ||
           differs(m_pEditValue, &DssKeyData::m_strValue) || differs(m_pEditExtension, &DssKeyData::m_strExtension) ||
           differs(m_pEditLabel, &DssKeyData::m_strLabel);
}

// Of the formats that keys use only the DTMF one can refuse a text, so labels and extensions need no check.
bool CDlgDssKey::IsInputDataValid(InputDataErrorInfo& info)
{
    if (!m_bLoaded)
        return true; // nothing will be saved
    GetPageData(&m_eSaveData);
    // An untouched label stays as stored, and so does the part of it that follows the language.
    const bool storedLabel = !m_eSaveData.m_strLabel.empty() && m_eSaveData.m_strLabel == m_strStoredLabel;
    m_eSaveData.m_iLabelTranslateLen = storedLabel ? m_iStoredLabelTranslateLen : 0;
    const auto becomes = [this](DssKeyType type) {
        return m_eSaveData.m_eType == type && m_DssKeyData.m_eType != type;
    };
    if (becomes(DKT_BLF_LIST) && NS_SETTING::CDssKeyController::GetInstance()->IsAutoBlfListEnable())
        return Refuse(info, "AutoBLFList is on, manually configing is forbiden!", nullptr);
    if (becomes(DKT_UC_FAVORITE) && IsUcEnabled() && configParser_GetConfigInt("EnableAutoFavorite") == 1)
        return Refuse(info, "AutoFavorite is on, manually configing is forbiden!", nullptr);

    const DsskeyField& value = CurrentForm().value;
    if (m_eSaveData.m_strValue.empty() ? value.required
                                       : !qLineEditUtility::IsFormatValid(m_pEditValue->text(), value.type))
        return Refuse(info, value.message, m_pEditValue);
    return true;
}

bool CDlgDssKey::SavePageData()
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CDlgDssKey::m_eSaveData.m_eType is %d, m_eSaveData.m_eEventType is %d.\n\n",
            m_eSaveData.m_eType, m_eSaveData.m_eEventType);
    if (!m_bLoaded)
        return LoadInsteadOfSaving(*this);
    auto* controller = NS_SETTING::CDssKeyController::GetInstance();
    return IsUntouched() || controller->SetDssKeyDataByClickAction(m_eSaveData, m_strSubPageAction, m_iActionIndex) ||
           SaveFailed();
}

// A key that could not be read, such as one that the phone does not have, offers no Save.
bool CDlgDssKey::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    if (!m_bLoaded && keys.size() > SOFTKEY_SAVE)
        RemoveSoftkey(keys[SOFTKEY_SAVE]);
    return true;
}

bool CDlgDssKey::IsUntouched()
{
    DssKeyData page;
    GetPageData(&page);
    const auto fields = [](const DssKeyData& key) {
        return std::tie(key.m_eType, key.m_eEventType, key.m_iLineIndex, key.m_iIndex, key.m_strValue,
                        key.m_strExtension, key.m_strLabel);
    };
    // A type or event that the page cannot offer shows as another, and a Save stores that.
    const bool eventLeftAlone = m_storedAtLoad.m_eType != DKT_KEY_EVENT ||
                                IsLeftAlone(m_storedAtLoad.m_eEventType, m_shownAtLoad.m_eEventType, page.m_eEventType);
    return fields(page) == fields(m_shownAtLoad) &&
           IsLeftAlone(m_storedAtLoad.m_eType, m_shownAtLoad.m_eType, page.m_eType) && eventLeftAlone;
}

bool CDlgDssKey::OnAction(const QString& action)
{
    if (action != "Back" || m_iKeyModule != MODULE_EXPANSION)
        return false;
    UIManager_PutPrivateDlg(UIManager_GetTopWindow());
    return true;
}

void CDlgDssKey::OnOpenDirectory(const QString& /*action*/)
{
    m_bPicking = true;
    NS_MENU::CMenuController::GetInstance()->EnterDirFormDsskey(this);
}

void CDlgDssKey::OnMenuCallback(void* data)
{
    if (!data)
        return;
    const auto* contact = static_cast<const DirectoryPick*>(data);
    ReturnAllEdit();
    m_pEditLabel->setText(QString::fromUtf8(contact->name));
    m_pEditValue->setText(QString::fromUtf8(contact->number));
    m_bPicking = false;
    NS_MENU::CMenuController::GetInstance()->ExitDirFormDsskey();
}
