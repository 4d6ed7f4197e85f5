// The wallpaper page: the user steps through the pictures that can be the wallpaper and sees each beside the list;
// Save makes the selected one the wallpaper, and Delete removes it unless it is a system wallpaper.
#pragma once

#include "platform/Display.h"
#include "platform/SubPage.h"

class QComboBox;
class QLabel;
class qUIPushButton;

class CDlgDisplayWallpaper : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgDisplayWallpaper(QWidget* parent);

    bool eventFilter(QObject* target, QEvent* event) override;
    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool OnAction(const QString& action) override;

    // The full path of the selected picture; empty when there is none.
    std::string GetCurrentPicture() const;
    // The picture beside the list, which the shell may show over the whole screen.
    QLabel* GetPreviewLabel() const { return m_pPreview; }

private slots:
    void OnCurrentIndexChanged(int index);
    void ClickLeftArrow();
    void ClickRightArrow();

private:
    void InitData();
    void SetCurrentPageData(WallPaperListData& list);
    void DeleteWallpapper();
    void Step(int step);

    QLabel* m_pPreview = nullptr;
    QComboBox* m_pWallpaper = nullptr;
    qUIPushButton* m_pLeftArrow = nullptr;
    qUIPushButton* m_pRightArrow = nullptr;
    bool m_bListRead = false; // false until a list has been read: a Save then would store what was never shown
};

// Shows a picture of the wallpaper page, as it would be shown elsewhere, and tells why when it is of an unknown kind.
void ShowPicture(QLabel* label, const std::string& path, const char* where, int line);
