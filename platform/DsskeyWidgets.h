// The programmable keys as the screen shows them.
#pragma once

#include "platform/Widgets.h"

#include <QFrame>

#include <array>
#include <memory>
#include <vector>

class qDsskeyFrame;

class qDsskeyButton : public qUIPushButton
{
    Q_OBJECT
public:
    using PageStateIcons = std::array<std::string, 3>; // normal, focused, pressed

    // The page button, which stands for no key, has the index -1.
    qDsskeyButton(int keyIndex, QWidget* parent);

    int GetKeyIndex() const { return m_iKeyIndex; }

    PageStateIcons m_pageStateIcons;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_iKeyIndex;
};

class IDsskeyAction
{
public:
    virtual ~IDsskeyAction() = default;
    virtual void OnAction(int keyIndex) = 0;
};

// Does what the key is set up to do.
class CDsskeyFeatureAction : public IDsskeyAction
{
public:
    void OnAction(int keyIndex) override;
};

// Opens the key's settings.
class CDsskeyLongClickAction : public IDsskeyAction
{
public:
    void OnAction(int keyIndex) override;
};

// Gives the buttons of a frame their captions.
class CDsskeyDataDelegateBase
{
public:
    virtual ~CDsskeyDataDelegateBase() = default;

    void BindDsskeyFrame(qDsskeyFrame* frame) { m_pFrame = frame; }
    // The frame shows `count` keys from place `first` on, places being counted down the columns of all keys.
    void RefreshAllDsskeyData(int first, int count);
    virtual QString GetCaption(int keyIndex) const;

private:
    qDsskeyFrame* m_pFrame = nullptr;
};

// A group of keys. It takes over the actions and the delegate that it is given.
class qDsskeyFrame : public QFrame
{
    Q_OBJECT
public:
    explicit qDsskeyFrame(QWidget* parent);

    void AddDsskeyBtn(qDsskeyButton* button);
    // Adopts a button that is no key; a click calls the slot, a signature as the SLOT macro makes it.
    void AddUIPushBtn(qUIPushButton* button, QObject* receiver, const char* slot);
    void SetBtnClickAction(IDsskeyAction* action) { m_pClickAction.reset(action); }
    void SetBtnLongPressAction(IDsskeyAction* action) { m_pLongPressAction.reset(action); }
    void SetDataDelegate(CDsskeyDataDelegateBase* delegate) { m_pDelegate.reset(delegate); }
    void RefreshAllDsskey();

    const std::vector<qDsskeyButton*>& GetButtons() const { return m_buttons; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<qDsskeyButton*> m_buttons;
    std::unique_ptr<IDsskeyAction> m_pClickAction;
    std::unique_ptr<IDsskeyAction> m_pLongPressAction;
    std::unique_ptr<CDsskeyDataDelegateBase> m_pDelegate;
};

// A key in the settings grid. The second picture marks it while it is pressed or has the focus.
class qDsskeySettingButton : public qDsskeyButton
{
    Q_OBJECT
public:
    qDsskeySettingButton(int keyIndex, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The settings grid. The arrow keys move through its buttons.
class qSettingDsskeyFrame : public qDsskeyFrame
{
    Q_OBJECT
public:
    explicit qSettingDsskeyFrame(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Opens the key's page.
class CDsskeySettingAction : public IDsskeyAction
{
public:
    void OnAction(int keyIndex) override;
};

// Names the keys that have no caption by their number.
class CDsskeyDataDelegateSetting : public CDsskeyDataDelegateBase
{
public:
    QString GetCaption(int keyIndex) const override;
};
