#include "settings/pages/common/OwnedBox.h"

#include "settings/frame/PopupBoxManager.h"

POPUPBOX_RESULT OwnedBox::Show(const QString& text, POPUPBOX_TYPE type, int timeMs)
{
    Close(POPUPBOX_NONE);
    return GetPopupBoxManagerInstance()->GetMessageBox(text, type, timeMs, {}, {}, {}, &m_pBox);
}

void OwnedBox::Close(POPUPBOX_RESULT result)
{
    GetPopupBoxManagerInstance()->RemovePopupBox(result, m_pBox);
}
