// The one go-between of the three Anywhere pages and the Anywhere service. It sends every request behind its own wait
// box, takes the service's result messages, hands each result to whichever Anywhere page is open, and shows the
// failure notes and the XSI password prompt. It keeps no location data: the service's cache does.
#pragma once

#include "platform/Anywhere.h"
#include "settings/pages/hostedpbx/XsiRequestCycle.h"

#include <QObject>

class CDlgAnyWhereLocationEdit;
class CDlgAnyWhereLocationList;
class CDlgAnyWhereLocationNew;

class CAnywhereUILogic : public QObject
{
    Q_OBJECT
public:
    static CAnywhereUILogic* GetInstance();
    static void DestoryInstance();
    ~CAnywhereUILogic() override;

    // The account of every following request.
    void ChangeDefaultAccountID(int accountId);
    // Drops every pending request.
    void Exit();

    int GetCachedLocationCount() const;
    // A hundredth location may still be added, a hundred-and-first not.
    bool IsEnableAddLocation() const;
    bool GetCachedLocationInfoByNumber(const QString& number, SAYWLocation& out) const;

    // "+49-5551234", or the bare number without a country code.
    static QString FormatContryCodePhoneNumber(const std::string& countryCode, const std::string& number);
    // Puts the whole text into the number.
    static void SplitCountryCodePhoneNumber(const QString& text, std::string& countryCode, std::string& number);

    // Null while that page is not open.
    CDlgAnyWhereLocationList* getDlgLocationListPage() const;
    CDlgAnyWhereLocationNew* getDlgLocationNewPage() const;
    CDlgAnyWhereLocationEdit* getDlgLocationEditPage() const;
    // The page is open and in front.
    bool IsLocationListPageActive() const;
    bool IsNewLocationPageActive() const;
    bool IsLocationEditPageActive() const;
    bool IsAnywhereActive() const;

    // Leaves the list, else the editor, else the new-location page.
    void OnCancelInputXSIPassword();

    // Each returns once its wait box has ended: true when the result came, false when the user cancelled.
    bool RequestLocationDetail(const std::string& number, bool bShowWait);
    bool RequestQueryLocationExist(const std::string& number, bool bShowWait);
    bool RequestAddLocation(const SAYWLocation& location, bool bShowWait);
    bool RequestModifyLocation(const std::string& number, const SAYWLocation& location, bool bShowWait);
    bool RequestDeleteLocation(const std::string& number, bool bShowWait);
    bool RequestDeleteAllLocation(bool bShowWait);
    bool RequestModifyMutilLocations(std::vector<std::string>& numbers, SAYWLocationArray& locations, bool bShowWait);

    // The results, as the service reports them.
    void ResponseLocationListDownload();
    void ResponseActionError(int action, int error);
    void ResponseDeleteLocation();
    void ResponseEditLocation();
    void ResponseQueryLocationExist(bool exists);
    void ResponseGetLocationDetail();

signals:
    // Asks for the list once the caller has returned.
    void requestLocationList(bool bShowWait);

public slots:
    // False when nothing was sent, or the user cancelled the wait.
    bool RequestLocationList(int accountId, bool bShowWait = true);
    void OnSubmitXSIPassword(const QString& password);
    bool RequestLocationList(bool bShowWait);

private:
    CAnywhereUILogic();

    // Shows the wait box while `bShowWait`; false when the user cancelled it, after `cancel`. The box goes with the
    // page in front; a query then goes with it too, while a change goes on, and its answer or failure note comes
    // whatever the user looks at then.
    enum class Request { Query, Change };
    bool Wait(bool bShowWait, const char* text, void (*cancel)(), Request request = Request::Query);
    void AskForPassword();

    static CAnywhereUILogic* s_pInst;
    XsiMessageRegistration m_registration;
    XsiWaitBox m_waitBox;
    XsiPasswordPrompt m_password;
    // Whether the editor waits for the detail that it asked for. A detail that nobody waits for is not the editor's.
    bool m_bDetailAsked = false;
};
