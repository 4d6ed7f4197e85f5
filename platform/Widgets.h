// The shell's small widgets. All of them expand translation markers when they draw.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <string>

class QComboBox;
class QRadioButton;

enum FONT_TYPE : int { FONT_TITLE = 0, FONT_LABEL = 1 };

// Gives a widget the font of its kind, and the colour; Qt::color0 stands for the kind's own colour.
void SetWgtFontColor(QWidget* widget, FONT_TYPE type, Qt::GlobalColor color);

// An on/off switch.
class qCheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit qCheckBox(QWidget* parent);

    void SetData(bool on);
    bool GetData() const;
    // Replaces the texts of the two positions.
    void SetContent(const QString& on, const QString& off);
    // Its toggled() signal reports every change of the switch.
    QRadioButton* GetRadioButtonOn() const { return m_pOn; }

private:
    QRadioButton* m_pOn;
    QRadioButton* m_pOff;
};

class qPswLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit qPswLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) { setEchoMode(Password); }
};

// A label whose text moves to and fro when it is too long.
class qScrollTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit qScrollTextLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int m_iTimer = 0;
    int m_iTicks = 0;
};

// A button drawn from theme pictures. On a page it can be reached by keypad, and OK clicks it.
class qUIPushButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit qUIPushButton(QWidget* parent);

    void setTextColor(const QColor& color);

    std::string m_strNormalPic;
    std::string m_strPressedPic;
    std::string m_strDisabledPic;
    // Drawn over the picture while the button is down.
    std::string m_strPressedBackground;

protected:
    void paintEvent(QPaintEvent* event) override;
    void PaintPicture(QPainter& painter) const;
    QColor TextColor() const { return m_textColor; }

private:
    QColor m_textColor = Qt::black;
};

class qComboBoxUtility
{
public:
    // Gives the box the size and look of a row's editor, and its list of choices.
    static void SetComboBoxStyle(QComboBox* box, const QColor& textColor);
    // Lets the user pick from the list of choices. SetComboBoxStyle includes it.
    static void SetUpComboBox(QComboBox* box);
};

// A button that is only a painted area of its host widget.
class CButtonWrapper
{
public:
    explicit CButtonWrapper(QWidget* host) : m_pHost(host) {}

    void SetRect(int x, int y, int width, int height) { m_rect.setRect(x, y, width, height); }
    QRect GetRect() const { return m_rect; }
    // An empty target means the button's own rectangle; a null picture means the normal one.
    void PaintButton(QPainter& painter, const char* normal, const char* pressed, const char* disabled,
                     const QRect& target) const;

    bool ProcessMousePress(const QMouseEvent* event);
    // True for a click: a release inside the button after a press inside it.
    bool ProcessMouseRelease(const QMouseEvent* event);
    bool IsDown() const { return m_bDown; }
    void ResetDown();

private:
    QWidget* m_pHost;
    QRect m_rect;
    bool m_bDown = false;
};

class QDataTimer
{
public:
    // Calls the slot with the data after the delay, unless the receiver is gone by then.
    static void singleShot(int ms, QObject* receiver, const char* slot, const QVariant& data);
};
