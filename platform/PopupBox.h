// The shell's popup boxes. The popup manager creates and stacks them; pages use the MsgBox_ functions.
#pragma once

#include "platform/FrameList.h"

#include <QDialog>
#include <QTimer>

#include <array>

class QAbstractButton;
class QLineEdit;

enum POPUPBOX_TYPE : int {
    POPUPBOX_NOTE = 0,    // no buttons
    POPUPBOX_WAIT = 1,    // the user can cancel it
    POPUPBOX_CONFIRM = 2, // OK and Cancel
    POPUPBOX_PASSWORD = 5,
    POPUPBOX_UNLOCK = 6,
    POPUPBOX_BLUETOOTH = 8,
    POPUPBOX_XSI_PASSWORD = 10,
};

enum POPUPBOX_RESULT : int {
    POPUPBOX_NONE = 0, // timed out, or closed by the program
    POPUPBOX_OK = 1,
    POPUPBOX_CANCEL = 2,
    POPUPBOX_OTHER = 4, // the third button
    POPUPBOX_BT_DELETE = 8,
    POPUPBOX_BT_MOVE_UP = 16,
    POPUPBOX_BT_MOVE_DOWN = 32,
    POPUPBOX_BT_AUTO_CONNECT_ON = 64,
    POPUPBOX_BT_AUTO_CONNECT_OFF = 128,
};

// Why a box asks to be closed.
enum POPUPBOX_SIGNAL : int {
    POPUPBOX_SIGNAL_OK = 1,
    POPUPBOX_SIGNAL_CANCEL = 2,
    POPUPBOX_SIGNAL_TIMEOUT = 3,
    POPUPBOX_SIGNAL_OTHER = 6,
    POPUPBOX_SIGNAL_CLOSE = 7, // its time ran out under another box
};

// The time of a box that does not close itself.
constexpr int NO_TIMEOUT = -1;

// A card on the mask frame: a title, the content, and a row of buttons that stand for the softkeys.
class CDlgBasePopupBox : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgBasePopupBox(QWidget* mask);
    ~CDlgBasePopupBox() override;

    // True when the key was used. A key that was not goes to the box's focus widget.
    virtual bool OnKeyHook(int key, bool pressed);

    // Shows the box above all others and waits for done(). Gives 0 when the application quits first.
    int Popup();
    // Shows the box without waiting. It stays until done(), or until it is destroyed.
    void ShowPopBox();
    // Only the first call counts.
    void done(int result) override;
    bool IsOpen() const { return m_eState == State::Open; }
    // Deletes the box once none of its calls is running.
    void Release();

    POPUPBOX_TYPE GetType() const { return m_eType; }
    void SetType(POPUPBOX_TYPE type) { m_eType = type; }
    void SetTitle(const QString& title) { m_strTitle = title; }
    // Fits the box to its content and places it.
    virtual void UpdateWnd();

    // What the box says, with its translation markers.
    virtual QString GetText() const { return m_strTitle; }
    // The titles of its buttons by softkey position, F1 first.
    QStringList GetButtonTitles() const;

    // Sees every touch of the screen while the box is on top.
    bool eventFilter(QObject* /*target*/, QEvent* /*event*/) override { return false; }
    void setVisible(bool visible) override;

signals:
    void PopupBoxSignal(POPUPBOX_SIGNAL signal);

protected:
    enum Button { BUTTON_CANCEL, BUTTON_SECOND, BUTTON_THIRD, BUTTON_OK, BUTTON_COUNT };

    static constexpr int WIDTH = 480;
    static constexpr int MARGIN = 20;

    // Places the content from `top` down and returns its height.
    virtual int LayOutContent(int top) = 0;
    // Moves the box to the middle of the screen.
    virtual void Place();
    // The OK and Cancel keys come here too, also when the box has no such button.
    virtual void OnButton(Button button);

    // A button without a title is hidden.
    void SetButton(Button button, const QString& title);
    // Changes neither a hidden button nor to an empty title.
    void RenameButton(Button button, const QString& title);
    void SetButtonsOfType(POPUPBOX_TYPE type);
    bool HasButton(Button button) const;
    void SetTimeout(int ms) { m_iTimeoutMs = ms; }
    bool IsTimed() const { return m_iTimeoutMs >= 0; }

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    enum class State { New, Open, Ended };

    int LayOutButtons(int top);
    CDlgBasePopupBox* TopOpenBox() const;
    void Withdraw();

    State m_eState = State::New;
    POPUPBOX_TYPE m_eType = POPUPBOX_NOTE;
    QString m_strTitle;
    std::array<QAbstractButton*, BUTTON_COUNT> m_buttons{};
    int m_iTimeoutMs = NO_TIMEOUT;
    QTimer m_timer;
};

// A note, a wait box or a question. One that only waits for its time to pass can be dismissed earlier.
class CSPDlgMessageBox : public CDlgBasePopupBox
{
    Q_OBJECT
public:
    using CDlgBasePopupBox::CDlgBasePopupBox;

    // The box stays on the mask frame it was built on, whatever `parent` is.
    void SetMessageBoxType(const QString& text, POPUPBOX_TYPE type, QWidget* parent, int timeMs);
    // An empty text keeps the button's own. The third button exists only with a text, and never on a note.
    void SetBtnName(POPUPBOX_TYPE type, const QString& okText, const QString& cancelText, const QString& otherText);

    QString GetText() const override { return m_strText; }
    bool eventFilter(QObject* target, QEvent* event) override;

protected:
    int LayOutContent(int top) override;
    void OnButton(Button button) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsDismissible() const;
    const char* Icon() const;

    QString m_strText;
    QRect m_iconRect;
    QRect m_textRect;
    bool m_bTouched = false;
};

// A box around a scrolling list.
class CDlgListPopBox : public CDlgBasePopupBox, protected IFrameListDelegate
{
    Q_OBJECT
public:
    bool OnKeyHook(int key, bool pressed) override;
    void done(int result) override;
    // Also loads the rows anew.
    void UpdateWnd() override;

protected:
    CDlgListPopBox(int selected, QWidget* mask);

    int LayOutContent(int top) override;
    void OnButton(Button button) override;

private:
    CFrameList* m_pList;
    int m_iFirstSelected;
};

// A list of a delegate's rows. The delegate hears nothing more once the box has ended.
class CDlgDelegatePopBox : public CDlgListPopBox
{
    Q_OBJECT
protected:
    CDlgDelegatePopBox(int selected, IFrameListDelegate* delegate, QWidget* mask);

    void OnLoadData(CFrameListBase* list, int current, int visibleCount) override;
    void OnItemAction(CFrameListBase* list, CListItem* item, int action) override;
    void OnItemDetach(CFrameListBase* list, CListItem* item) override;
    bool IsFrameListAttach(CFrameListBase* list) override;
    void OnFrameListAttach(CFrameListBase* list) override;
    void OnFrameListDetach(CFrameListBase* list) override;

private:
    IFrameListDelegate* m_pDelegate;
};

// Firing a row tells the delegate and confirms the box.
class CDlgSelectPopBox : public CDlgDelegatePopBox
{
    Q_OBJECT
public:
    CDlgSelectPopBox(int selected, IFrameListDelegate* delegate, QWidget* mask);

    void SetBtnType(POPUPBOX_TYPE type) { SetButtonsOfType(type); }
    // An empty text keeps the button's own.
    void SetOkBtnText(const QString& text) { RenameButton(BUTTON_OK, text); }
    void SetCancelBtnText(const QString& text) { RenameButton(BUTTON_CANCEL, text); }
    // In milliseconds; the box stays unless it is positive.
    void SetExitTime(int ms) { SetTimeout(ms > 0 ? ms : NO_TIMEOUT); }

protected:
    void OnItemAction(CFrameListBase* list, CListItem* item, int action) override;
};

// Firing a row only tells the delegate, which closes the box when it sees fit. Cancel ends it without a signal.
class CDlgImageSelectPopBox : public CDlgDelegatePopBox
{
    Q_OBJECT
public:
    CDlgImageSelectPopBox(int selected, IFrameListDelegate* delegate, QWidget* mask);

protected:
    void OnButton(Button button) override;
};

class IPopupMenuDelegate
{
public:
    virtual ~IPopupMenuDelegate() = default;
    virtual QStringList GetMenuEntries() const = 0;
    virtual void OnMenuEntry(int index) = 0;
};

// A small menu that drops from a point of the title bar. Picking an entry tells the delegate and confirms the box.
class CDlgTitlePopupMenu : public CDlgListPopBox
{
    Q_OBJECT
public:
    CDlgTitlePopupMenu(QWidget* mask, IPopupMenuDelegate* delegate, const QPoint& position);

protected:
    void Place() override;
    void OnLoadData(CFrameListBase* list, int current, int visibleCount) override;
    void OnItemAction(CFrameListBase* list, CListItem* item, int action) override;

private:
    IPopupMenuDelegate* m_pDelegate;
    QPoint m_position;
};

// What can be done with a paired device. Picking an entry ends the box with its POPUPBOX_BT_ result.
class PopupBluetooth : public CDlgListPopBox
{
    Q_OBJECT
public:
    explicit PopupBluetooth(QWidget* mask);

    // The device's present setting; the box offers the other one.
    void SetAutoConnect(bool on) { m_bAutoConnect = on; }
    void SetMessageBoxType(const QString& text, POPUPBOX_TYPE type, QWidget* parent, int timeMs);

protected:
    void OnLoadData(CFrameListBase* list, int current, int visibleCount) override;
    void OnItemAction(CFrameListBase* list, CListItem* item, int action) override;

private:
    bool m_bAutoConnect = false;
};

// A box that asks for a secret in a masked field.
class CDlgSecretPopBox : public CDlgBasePopupBox
{
    Q_OBJECT
public:
    void SetDefaultIME(const char* name);

    // The title, the prompt and the error, a line each.
    QString GetText() const override;
    bool OnKeyHook(int key, bool pressed) override;
    void done(int result) override;

protected:
    CDlgSecretPopBox(const QString& prompt, QWidget* mask);

    // The user has confirmed the entry; the field is empty again.
    virtual void OnSubmit(const QString& secret) = 0;
    // It stays until the user types again.
    void SetError(const QString& error);

    int LayOutContent(int top) override;
    void OnButton(Button button) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowInputMethod();

    QLineEdit* m_pEdit;
    QString m_strPrompt;
    QString m_strError;
};

// Can be confirmed only with the right entry.
class CSPDlgPasswordBox : public CDlgSecretPopBox
{
    Q_OBJECT
public:
    // The check value is a stored form, as CommonUnits_EncryptedText() gives it. Without one, the box asks for the
    // named user's password.
    CSPDlgPasswordBox(QWidget* mask, const QString& title, const QString& prompt, const QString& errorText,
                      const QString& checkValue, const QString& userName);

protected:
    void OnSubmit(const QString& secret) override;

private:
    QString m_strErrorText;
    std::string m_strCheckValue;
    std::string m_strUserName;
};

// Asks for the password of the hosted PBX, which only the server can check.
class CDlgXSIPwdBox : public CDlgSecretPopBox
{
    Q_OBJECT
public:
    explicit CDlgXSIPwdBox(QWidget* mask);

    void SetUserID(const QString& userId);

signals:
    // The box has closed by now, so the receiver may open boxes of its own.
    void SubmitPassword(const QString& password);

protected:
    void OnSubmit(const QString& secret) override;
};
