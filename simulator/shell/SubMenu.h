// A menu's entries in a column, and beside it the pages opened from them, one over the other.
#pragma once

#include "platform/FrameList.h"
#include "simulator/shell/MenuWindow.h"

namespace sim {

// It has no meta object of its own: the library knows it as CDlgSubMenu.
class SubMenu : public CDlgSubMenu, public MenuWindow, private IFrameListDelegate
{
public:
    explicit SubMenu(const Menu& menu);

    // The bottom one first.
    const std::vector<CDlgBaseSubPage*>& Pages() const { return m_pages; }
    // Gives a page that is being opened its place, without showing it yet.
    void Adopt(CDlgBaseSubPage* page);
    void PushPage(CDlgBaseSubPage* page);
    void ClosePage(CBaseDialog* page);
    // Takes the page in front out without closing it; null when there is none. ShowCurrentPage() then shows the next.
    CDlgBaseSubPage* TakeCurrentPage();
    void ShowCurrentPage();
    void CloseAllPages();
    void SelectEntry(int index) { m_pList->SelectByIndex(index); }

    int SelectedEntry() const override { return m_pList->GetSelectIndex(); }
    CDlgBaseSubPage* GetCurrentSubPage() const override;
    void SetCurrentItem(const std::string& clickAction) override;

    void Init() override;
    void Uninit() override;
    void UpdateWnd() override;
    void OnFocusChanged(bool focused) override;
    void GetSoftkey(std::vector<CSoftKeyBarData>& keys) override;
    const QString& GetWindowTitle() const override;
    bool IsShowVolumeBar(int& type, int& minimum, int& maximum, QRect& rect, std::string& background) const override;
    bool IsRejectReturnToIdle(bool forced) override;
    bool OnAction(const QString& action) override;
    bool eventFilter(QObject* target, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnLoadData(CFrameListBase* list, int current, int visibleCount) override;
    void OnItemAction(CFrameListBase* list, CListItem* item, int action) override;
    void OpenSelectedEntry();

    CFrameList* m_pList;
    std::vector<CDlgBaseSubPage*> m_pages;
};

} // namespace sim
