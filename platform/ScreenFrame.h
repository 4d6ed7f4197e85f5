// The base class of the main window, and the shell's widgets that frame every window.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QTimer>

#include <string>

class CBaseDialog;
namespace ETL_MsgQueueHelper {
class msgObject;
}

class CBaseMainWnd : public QDialog
{
    Q_OBJECT
public:
    CBaseMainWnd() = default;

    virtual void UpdateWnd(CBaseDialog* window) = 0;
    virtual int OnMainWndMessage(ETL_MsgQueueHelper::msgObject& message) = 0;
    virtual void ClearSoftKeyBarData() = 0;
    virtual void PreReturnToIdle() = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};

// What the three areas of the title bar show.
struct TitleInfo
{
    enum : int { LEFT_NONE = 0, LEFT_ACCOUNT = 1 };
    enum : int { MID_NONE = 0, MID_TITLE = 1 };
    enum : int { RIGHT_STATUS_AND_CLOCK = 0, RIGHT_STATUS = 1 };

    int left = LEFT_NONE;
    int mid = MID_TITLE;
    int right = RIGHT_STATUS_AND_CLOCK;
};

class CTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit CTitleBar(QWidget* parent);

    void SetBackgroundImage(const std::string& picture);
    void SetTitleInfo(const TitleInfo& info);
    void SetMidAreaType(int type);
    void SetTitle(const QString& title);
    QString GetTitle() const { return m_strTitle; }
    // What the bar draws: the title in its middle, or else the text on its left, such as the account; and the clock.
    QString GetShownText() const;
    bool IsClockShown() const { return m_info.right == TitleInfo::RIGHT_STATUS_AND_CLOCK; }
    void SetSelectAccountID(int accountId);
    void SetLeftAreaIcon(const QString& picture);
    void SetLeftAreaText(const QString& text);

signals:
    // The user tapped the account to go on to the next one.
    void SelectAccount(int accountId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int ShownAccount() const;
    bool IsAccountShown() const;
    QString GetShownLeftText() const;
    void PaintStatus(QPainter& painter) const;

    std::string m_strBackground;
    TitleInfo m_info;
    QString m_strTitle;
    QString m_strLeftIcon;
    QString m_strLeftText;
    int m_iAccountId = -1;
};

enum VOLUME_TYPE : int { VOLUME_SPEAKER = 0, VOLUME_RING = 1 };

class CVolumeBar : public QWidget
{
    Q_OBJECT
public:
    explicit CVolumeBar(QWidget* parent) : QWidget(parent) {}

    void SetRange(int minimum, int maximum);
    void SetVolumeType(int type) { m_iType = type; }
    void SetVolumeBarIcon(int type) { m_iIconType = type; }
    // An empty path means the plain panel.
    void SetVolumeBackGround(const std::string& picture) { m_strBackground = picture; }
    int GetVolume() const;

protected:
    void StepVolume(int step);
    void paintEvent(QPaintEvent* event) override;

private:
    int m_iMinimum = 0;
    int m_iMaximum = 1;
    int m_iType = VOLUME_SPEAKER;
    int m_iIconType = VOLUME_SPEAKER;
    std::string m_strBackground;
};

// The volume bar that hides itself after a while, or at a touch.
class CAutoVolumeBar : public CVolumeBar
{
    Q_OBJECT
public:
    explicit CAutoVolumeBar(QWidget* parent);

    void SetVolumeBarVisible(bool visible);
    // True for a volume key while the bar is shown.
    bool ProcessKeyEvent(int key, bool pressed);
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    QTimer m_hideTimer;
};

// Dims the screen under the popup boxes, which are its children, and keeps touches from it.
class CMaskFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CMaskFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
