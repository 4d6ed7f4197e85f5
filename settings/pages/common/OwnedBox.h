// A message box that its owner can close again, covered or not, without touching anybody else's box. A late answer
// from a server must never confirm the question that happens to be on top.
#pragma once

#include "platform/PopupBox.h"

#include <QPointer>

class OwnedBox
{
public:
    // Returns when the box has ended. An earlier box that is still open ends first, with POPUPBOX_NONE.
    POPUPBOX_RESULT Show(const QString& text, POPUPBOX_TYPE type, int timeMs = NO_TIMEOUT);
    bool IsOpen() const { return m_pBox && m_pBox->IsOpen(); }
    // Does nothing unless the box is open.
    void Close(POPUPBOX_RESULT result);

private:
    QPointer<CDlgBasePopupBox> m_pBox;
};
