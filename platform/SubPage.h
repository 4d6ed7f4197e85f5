// The shell's base class of every settings page. It owns the list of rows and runs loading, saving and leaving.
#pragma once

#include "platform/FrameList.h"
#include "settings/frame/BaseDialog.h"
#include "settings/frame/WidgetPair.h"

#include <QVector>

#include <functional>
#include <utility>

class QLineEdit;

enum PAGE_MODE : int { PAGE_MODE_NORMAL = 0, PAGE_MODE_WIZARD = 1 };

// Places of the default softkeys.
enum SOFTKEY_PLACE : int { SOFTKEY_BACK, SOFTKEY_IME, SOFTKEY_DELETE, SOFTKEY_SAVE };

// Why a page's input was refused.
struct InputDataErrorInfo
{
    QString message;
    QWidget* widget = nullptr; // gets the focus
    bool asWritten = false;    // the message is shown as it stands, untranslated
};

// A page is opened by: constructor, Init, SetData, SetOpenSubPageAction, BeforeSetSubPage, LoadPageData,
// AfterSetSubPage, show, ExtraDialogInitData. Every key and touch comes to eventFilter() before its target gets it.
// Once the shell has closed or destroyed the page, the base does nothing more for it: RunAction(), eventFilter(),
// UpdateWnd(), the softkeys and the focus leave its code alone, while code of it that was waiting in a box, whose box
// has ended, runs on to its end on an object that lives until then.
//
// A save is whole. A shell's base runs every action that it gives a page (OnAction() and, declined there, its own
// handling, "SaveData" above all) inside a CConfigWriteGroup of its own (platform/Config.h), opened apart from any
// group of its caller, and commits it when the action returns: nothing that a page stores for one action lands in
// part. The save of "SaveData" has a group of its own within that; when its commit fails although every write inside
// succeeded, the base says "Save Config Failed, Please Retry!" and keeps the page. Every box that a page opens
// meanwhile settles the group first (the box manager does it), so that the rest of the phone writes freely while it
// waits.
class CDlgBaseSubPage : public CBaseDialog, public IFrameListDelegate
{
    Q_OBJECT
public:
    explicit CDlgBaseSubPage(QWidget* parent);
    ~CDlgBaseSubPage() override;

    // False when the record could not be read, or when the page has none. Nothing follows from it.
    virtual bool LoadPageData() = 0;
    virtual bool IsStatusChanged() = 0;
    // True closes the page; false keeps it, and telling the user why is the page's business.
    virtual bool SavePageData() = 0;
    virtual bool IsInputDataValid(InputDataErrorInfo& /*info*/) { return true; }
    virtual bool SaveCompleted() { return true; }
    // The page is being left without a save.
    virtual void OnBack() {}
    // Edits the window's softkeys, which come filled with the defaults. Asked again whenever the focus moves.
    virtual bool GetSoftkeyData(std::vector<CSoftKeyBarData>& /*keys*/) { return true; }

    virtual void SetOpenSubPageAction(const std::string& action) { m_strSubPageAction = action; }
    virtual void BeforeSetSubPage(void* /*data*/) {}
    virtual void AfterSetSubPage(void* /*data*/) {}
    // The page is on the screen; this may wait in a box.
    virtual void ExtraDialogInitData() {}
    virtual void SetPageMode(PAGE_MODE mode) { m_ePageMode = mode; }

    // Replaces the rows. The editors of the old ones come back to the page, hidden.
    virtual void AddWidget(QVector<QWidgetPair>& rows, bool keepSelection);
    // Forgets the rows and keeps the current index for the next ones.
    virtual void MakeReadyForRelayout();
    virtual void ClearAllContent();
    virtual bool IsWidgetExist(QWidget* widget);
    virtual void SetDefaultIndex(int index, bool redraw);
    // Selects the row now or, while there are no rows, when they come.
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const { return m_iCurrentIndex; }
    void SetListHasPressEffect(bool effect);
    CFrameList* GetFrameList() const { return m_pFrameList; }

    // Commits the pending character of every edit.
    virtual void ReturnAllEdit();
    virtual void UninstallAllIME();
    void SetErrorFocus(QWidget* field);

    // Fires the selected row.
    virtual void ProcessSelectedLine();
    // The focus has moved.
    virtual void UpdateSoftkeyBySelectedItemType();
    void ResetSetSoftKey(const std::vector<CSoftKeyBarData>& keys) { SetSoftKey(keys); }
    // Gives the action to OnAction() and, if that declines, handles "Back", "SaveData", "IME" and "IMEDELETE".
    // What nobody handles goes out as ProcessPageAction().
    void RunAction(const QString& action);
    // Leaves the page: OnBack(), then it is closed.
    void BtnBackClick();
    // Whether the user has this page in front, on its own or in a menu. A popup box does not change that.
    bool IsTopPage() const;

    void Init() override {}
    void Uninit() override {}
    void UpdateWnd() override;
    void OnBackButtonClick() override;
    void OnSoftKeyAction(qSoftButton* button) override;
    void OnFocusChanged(bool focused) override;
    bool eventFilter(QObject* target, QEvent* event) override;

    // The keypad moved past the last or the first row or control.
    virtual void OnLastPage();
    virtual void OnFirstPage();
    void OnLoadData(CFrameListBase* list, int current, int visibleCount) override;
    void OnItemAction(CFrameListBase* list, CListItem* item, int action) override;
    void OnItemDetach(CFrameListBase* list, CListItem* item) override;

signals:
    // The base answers both, so a page can emit them as well as connect to them.
    void ProcessPageAction(const QString& action);
    void RefreshSoftkey();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    CFrameList* const m_pFrameList;
    QVector<QWidgetPair> m_vecWidgets;
    std::string m_strSubPageAction;
    PAGE_MODE m_ePageMode = PAGE_MODE_NORMAL;
    // A move by keypad fires the row that it lands on.
    bool m_bActionOnMove = false;

private:
    bool HandleAction(const QString& action);
    bool HandleActionInGroup(const QString& action);
    void Save();
    void RebuildSoftkeys();
    bool HandleKey(int key);
    void MoveFocus(int step);
    void MoveTo(int place);
    void FollowFocus(QWidget* focus);
    QList<QWidget*> Controls() const;

    int m_iCurrentIndex = 0;
    bool m_bPressEffect = true;
    bool m_bRebuilding = false;
    bool m_bActionDeclined = false;
};
