#include "settings/pages/hostedpbx/CAnywhereUILogic.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/EtlTime.h"
#include "platform/HostedPbx.h"
#include "platform/Log.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/hostedpbx/DlgAnyWhereLocationEdit.h"
#include "settings/pages/hostedpbx/DlgAnyWhereLocationList.h"
#include "settings/pages/hostedpbx/DlgAnyWhereLocationNew.h"

#include <utility>

using ETL_MsgQueueHelper::msgObject;

namespace {

constexpr int MAX_LOCATIONS = 100;
// The server needs a moment before a changed location shows in its list.
constexpr int PAUSE_AFTER_CHANGE_MS = 1000;

int Anywhere_OnMessage(msgObject& msg)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CAnywhereUILogic_OnMessage(MSG:%d)\n", msg.message);
    CAnywhereUILogic* bridge = CAnywhereUILogic::GetInstance();
    switch (msg.message) {
    case MSG_ANYWHERE_LIST_RESULT:
        app_log(LOG_SETTINGS, LEVEL_TRACE, "Anywhere_OnMessage::list result\n");
        bridge->ResponseLocationListDownload();
        break;
    case MSG_ANYWHERE_FAILED:
        app_log(LOG_SETTINGS, LEVEL_TRACE, "Anywhere_OnMessage::failed(%d)\n", msg.wParam);
        bridge->ResponseActionError(static_cast<int>(msg.wParam), msg.lParam);
        break;
    case MSG_ANYWHERE_DELETE_DONE:
        app_log(LOG_SETTINGS, LEVEL_TRACE, "Anywhere_OnMessage::delete finished\n");
        bridge->ResponseDeleteLocation();
        break;
    case MSG_ANYWHERE_ADD_DONE:
    case MSG_ANYWHERE_MODIFY_DONE:
        app_log(LOG_SETTINGS, LEVEL_TRACE, "Anywhere_OnMessage::add/modify finished\n");
        bridge->ResponseEditLocation();
        break;
    case MSG_ANYWHERE_EXIST_RESULT:
        app_log(LOG_SETTINGS, LEVEL_TRACE, "Anywhere_OnMessage:: query location is exist.\n");
        bridge->ResponseQueryLocationExist(msg.wParam == 1);
        break;
    case MSG_ANYWHERE_DETAIL_RESULT:
        app_log(LOG_SETTINGS, LEVEL_TRACE, "Anywhere_OnMessage:: get location detail Info.\n");
        bridge->ResponseGetLocationDetail();
        break;
    default:
        break;
    }
    return 1;
}

template <class Page>
Page* FindPage()
{
    return qobject_cast<Page*>(UIManager_GetPrivateDlg(Page::staticMetaObject.className()));
}

bool IsInFront(const CDlgBaseSubPage* page)
{
    return page && page->IsTopPage();
}

} // namespace

CAnywhereUILogic* CAnywhereUILogic::s_pInst = nullptr;

CAnywhereUILogic* CAnywhereUILogic::GetInstance()
{
    if (!s_pInst)
        s_pInst = new CAnywhereUILogic;
    return s_pInst;
}

void CAnywhereUILogic::DestoryInstance()
{
    delete std::exchange(s_pInst, nullptr);
}

CAnywhereUILogic::CAnywhereUILogic()
    : QObject(nullptr),
      m_registration(std::vector<unsigned>{MSG_ANYWHERE_LIST_RESULT, MSG_ANYWHERE_FAILED, MSG_ANYWHERE_DELETE_DONE,
                                           MSG_ANYWHERE_ADD_DONE, MSG_ANYWHERE_MODIFY_DONE, MSG_ANYWHERE_EXIST_RESULT,
                                           MSG_ANYWHERE_DETAIL_RESULT},
                     Anywhere_OnMessage)
{
    connect(this, &CAnywhereUILogic::requestLocationList, this, qOverload<bool>(&CAnywhereUILogic::RequestLocationList),
            Qt::QueuedConnection);
}

CAnywhereUILogic::~CAnywhereUILogic() = default;

void CAnywhereUILogic::ChangeDefaultAccountID(int accountId)
{
    AnyWhere_SetLineID(accountId);
}

void CAnywhereUILogic::Exit()
{
    AnyWhere_CancelAllRequest();
}

int CAnywhereUILogic::GetCachedLocationCount() const
{
    return AnyWhere_GetCachedLocationCount();
}

bool CAnywhereUILogic::IsEnableAddLocation() const
{
    return GetCachedLocationCount() < MAX_LOCATIONS;
}

bool CAnywhereUILogic::GetCachedLocationInfoByNumber(const QString& number, SAYWLocation& out) const
{
    return AnyWhere_GetCachedLocationInfoByNumber(number.toStdString(), out);
}

QString CAnywhereUILogic::FormatContryCodePhoneNumber(const std::string& countryCode, const std::string& number)
{
    QString text;
    if (!countryCode.empty())
        text = '+' + QString::fromStdString(countryCode) + '-';
    return text + QString::fromStdString(number);
}

void CAnywhereUILogic::SplitCountryCodePhoneNumber(const QString& text, std::string& countryCode, std::string& number)
{
    countryCode.clear();
    number = text.toStdString();
}

CDlgAnyWhereLocationList* CAnywhereUILogic::getDlgLocationListPage() const
{
    return FindPage<CDlgAnyWhereLocationList>();
}

CDlgAnyWhereLocationNew* CAnywhereUILogic::getDlgLocationNewPage() const
{
    return FindPage<CDlgAnyWhereLocationNew>();
}

CDlgAnyWhereLocationEdit* CAnywhereUILogic::getDlgLocationEditPage() const
{
    return FindPage<CDlgAnyWhereLocationEdit>();
}

bool CAnywhereUILogic::IsLocationListPageActive() const
{
    return IsInFront(getDlgLocationListPage());
}

bool CAnywhereUILogic::IsNewLocationPageActive() const
{
    return IsInFront(getDlgLocationNewPage());
}

bool CAnywhereUILogic::IsLocationEditPageActive() const
{
    return IsInFront(getDlgLocationEditPage());
}

bool CAnywhereUILogic::IsAnywhereActive() const
{
    return IsLocationListPageActive() || IsNewLocationPageActive() || IsLocationEditPageActive();
}

void CAnywhereUILogic::OnCancelInputXSIPassword()
{
    if (auto* list = getDlgLocationListPage())
        list->OnCustomBack();
    else if (auto* editor = getDlgLocationEditPage())
        editor->OnCustomBack();
    else if (auto* newLocation = getDlgLocationNewPage())
        newLocation->OnCustomBack();
}

bool CAnywhereUILogic::Wait(bool bShowWait, const char* text, void (*cancel)(), Request request)
{
    if (!bShowWait)
        return true;
    CDlgBaseSubPage* inFront = IsLocationListPageActive()   ? static_cast<CDlgBaseSubPage*>(getDlgLocationListPage())
                               : IsLocationEditPageActive() ? static_cast<CDlgBaseSubPage*>(getDlgLocationEditPage())
                               : IsNewLocationPageActive()  ? static_cast<CDlgBaseSubPage*>(getDlgLocationNewPage())
                                                            : nullptr;
    m_waitBox.SetPage(inFront);
    const POPUPBOX_RESULT whenPageGoes = request == Request::Change ? POPUPBOX_NONE : POPUPBOX_CANCEL;
    if (m_waitBox.Wait(TranslateText(text), NO_TIMEOUT, whenPageGoes) != POPUPBOX_CANCEL)
        return true;
    cancel();
    return false;
}

void CAnywhereUILogic::AskForPassword()
{
    if (!m_password.Ask(this, AnyWhere_GetLineID()))
        OnCancelInputXSIPassword();
}

bool CAnywhereUILogic::RequestLocationList(int accountId, bool bShowWait)
{
    if (!CBaseHelper::IsXsiAvailable(accountId)) {
        AskForPassword();
        return false;
    }
    if (!AnyWhere_RequestAllLocationList())
        return false;
    return Wait(bShowWait, "Loading. Please wait...", AnyWhere_CancelLatestRequest);
}

bool CAnywhereUILogic::RequestLocationList(bool bShowWait)
{
    return RequestLocationList(AnyWhere_GetLineID(), bShowWait);
}

void CAnywhereUILogic::OnSubmitXSIPassword(const QString& password)
{
    XsiPasswordPrompt::Store(password, AnyWhere_GetLineID());
    RequestLocationList(AnyWhere_GetLineID(), true);
}

bool CAnywhereUILogic::RequestLocationDetail(const std::string& number, bool bShowWait)
{
    AnyWhere_RequestLocationDetail(number);
    m_bDetailAsked = true;
    if (Wait(bShowWait, "Loading. Please wait...", AnyWhere_CancelLatestRequest))
        return true;
    m_bDetailAsked = false;
    return false;
}

bool CAnywhereUILogic::RequestQueryLocationExist(const std::string& number, bool bShowWait)
{
    AnyWhere_RequestQueryLocationExist(number);
    return Wait(bShowWait, "Querying. Please wait...", AnyWhere_CancelLatestRequest);
}

bool CAnywhereUILogic::RequestAddLocation(const SAYWLocation& location, bool bShowWait)
{
    AnyWhere_RequestAddLocation(location);
    return Wait(bShowWait, "Saving. Please wait...", AnyWhere_CancelLatestRequest, Request::Change);
}

bool CAnywhereUILogic::RequestModifyLocation(const std::string& number, const SAYWLocation& location, bool bShowWait)
{
    AnyWhere_RequestModifyLocation(number, location);
    return Wait(bShowWait, "Saving. Please wait...", AnyWhere_CancelLatestRequest, Request::Change);
}

bool CAnywhereUILogic::RequestDeleteLocation(const std::string& number, bool bShowWait)
{
    AnyWhere_RequestDeleteLocation(number);
    return Wait(bShowWait, "Deleting. Please wait...", AnyWhere_CancelLatestRequest, Request::Change);
}

bool CAnywhereUILogic::RequestDeleteAllLocation(bool bShowWait)
{
    AnyWhere_RequestDeleteAllLocation();
    return Wait(bShowWait, "Deleting. Please wait...", AnyWhere_CancelAllRequest, Request::Change);
}

bool CAnywhereUILogic::RequestModifyMutilLocations(std::vector<std::string>& numbers, SAYWLocationArray& locations,
                                                   bool bShowWait)
{
    const bool sent = AnyWhere_RequestModifyMutilLocations(numbers, locations);
    if (!bShowWait)
        return true;
    if (!sent) {
        ShowNote("Saving. Please wait...");
        return true;
    }
    if (Wait(true, "Saving. Please wait...", AnyWhere_CancelAllRequest, Request::Change))
        return true;
    RequestLocationList(AnyWhere_GetLineID(), true);
    return false;
}

void CAnywhereUILogic::ResponseLocationListDownload()
{
    m_waitBox.End(POPUPBOX_OK);
    if (auto* list = getDlgLocationListPage()) {
        SAYWLocationArray locations;
        AnyWhere_GetAllLocationsQueryResultList(locations);
        app_log(LOG_SETTINGS, LEVEL_TRACE, "CAnywhereUILogic::ResponseLocationListDownload: before setpagedata!\n");
        list->SetLocationList(locations);
    }
}

void CAnywhereUILogic::ResponseEditLocation()
{
    ETL_MiscHelper::etlSleep(PAUSE_AFTER_CHANGE_MS);
    ResponseLocationListDownload();
}

// A list that is covered is asked for without a box, which would stand over somebody else's page.
void CAnywhereUILogic::ResponseDeleteLocation()
{
    m_waitBox.End(POPUPBOX_OK);
    if (getDlgLocationListPage())
        emit requestLocationList(IsLocationListPageActive());
}

// A detail that the editor did not ask for, or no longer waits for, would end somebody else's box and take the place of
// what the user has typed.
void CAnywhereUILogic::ResponseGetLocationDetail()
{
    if (!std::exchange(m_bDetailAsked, false))
        return;
    m_waitBox.End(POPUPBOX_OK);
    if (auto* editor = getDlgLocationEditPage()) {
        SAYWLocation location;
        AnyWhere_GetLocationDetailQueryResult(location);
        editor->SetDetailData(location);
    }
}

void CAnywhereUILogic::ResponseQueryLocationExist(bool exists)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, " ResponseQueryLocationExist \n");
    if (exists && IsNewLocationPageActive())
        getDlgLocationNewPage()->NotifyLocationAlreadyExist();
}

void CAnywhereUILogic::ResponseActionError(int action, int error)
{
    m_waitBox.End(POPUPBOX_NONE);
    if (error == ANYWHERE_ERROR_LOCATION_EXISTS) {
        ResponseQueryLocationExist(true);
        return;
    }
    if (error == static_cast<int>(XSI_WRONG_PASSWORD)) {
        AskForPassword();
        return;
    }
    ShowFailure(action == ANYWHERE_ACTION_DELETE ? "Delete Failed!" : "Load Failed!");
    if (action == ANYWHERE_ACTION_QUERY_LIST && IsLocationListPageActive()) {
        app_log(LOG_SETTINGS, LEVEL_TRACE, "CDlgAnyWhereLocationList->isActiveWindow()\n");
        getDlgLocationListPage()->OnCustomBack();
    }
}
