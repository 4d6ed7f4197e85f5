// The row of four softkeys at the bottom of the screen.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <string>
#include <utility>

class qSoftKeyBar;

// One softkey. It acts on press and never takes the focus.
class qSoftButton : public QWidget
{
    Q_OBJECT
public:
    explicit qSoftButton(QWidget* parent = nullptr);

    QString GetAction() const { return m_strAction; }
    void SetAction(const QString& action) { m_strAction = action; }
    QString GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class qSoftKeyBar;
    void SetDown(bool down);
    void Press();
    void RepaintIfChanged();
    QString Look() const;

    QString m_strAction;
    QString m_strTitle;
    QString m_strIcon;
    QString m_strPaintedLook;
    bool m_bCheckQueued = false;
    std::string m_strNormalPic;
    std::string m_strPressedPic;
    QPointer<QObject> m_pReceiver;
    std::string m_strSlot;
    bool m_bDown = false;
};

class qSoftKeyBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BUTTON_COUNT = 4;
    enum BAR_TYPE : int { BAR_NORMAL = 0, BAR_IDLE = 1 };

    explicit qSoftKeyBar(QWidget* parent);

    void SetSoftkeyType(BAR_TYPE type);
    void SetBackground(const std::string& picture, const std::string& divider);
    void SetAllBtn3StatePic(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void Clear();
    // A press calls the slot, a signature as the SLOT macro makes it, with the button as its argument.
    void SetButton(int position, const std::string& action, const QString& title, QObject* receiver,
                   const std::string& slot);
    void SetIconPath(int position, const QString& path);
    void SetButtonShow(int position);
    void SetButtonHide(int position);
    void ResetBtnStatus();
    qSoftButton* GetButton(int position) const;

    // Presses and releases the buttons for F1 to F4.
    bool eventFilter(QObject* target, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<qSoftButton*, BUTTON_COUNT> m_buttons = {};
    BAR_TYPE m_eType = BAR_NORMAL;
    std::string m_strBackground;
    std::string m_strDivider;
};
