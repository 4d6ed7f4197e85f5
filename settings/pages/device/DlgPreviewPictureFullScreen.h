// The picture that is selected on the wallpaper page, over the whole screen. A touch or any key but Up and Down closes
// it; Up and Down show the wallpaper page's selected picture again. The shell opens it and drives it.
#pragma once

#include "settings/frame/BaseDialog.h"

#include <QPointer>

class CDlgDisplayWallpaper;
class QLabel;

class CDlgPreviewPictureFullScreen : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CDlgPreviewPictureFullScreen(QWidget* parent = nullptr);

    static CBaseDialog* CreateInstance();

    void SetDisplay(CDlgDisplayWallpaper* page) { m_pDisplay = page; }
    void Preview();

    void SetData(void* data) override;
    void Init() override {}
    void Uninit() override {}
    bool eventFilter(QObject* target, QEvent* event) override;

public slots:
    void OnSoftKeyClick(qSoftButton* /*button*/) {}

private:
    QPointer<CDlgDisplayWallpaper> m_pDisplay; // the page may close first
    QLabel* m_pPicture = nullptr;
};
