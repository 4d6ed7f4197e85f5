#include "settings/pages/common/PageLoad.h"

#include "platform/SubPage.h"
#include "platform/Widgets.h"
#include "settings/pages/common/FieldText.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

template <typename Action>
void ForEachEditor(CDlgBaseSubPage& page, Action action)
{
    for (const CListItem* row : page.GetFrameList()->GetItems()) {
        QWidget* value = row->GetValueWidget();
        if (qobject_cast<QLineEdit*>(value) || qobject_cast<QComboBox*>(value) || qobject_cast<qCheckBox*>(value))
            action(value);
    }
}

} // namespace

bool LoadInsteadOfSaving(CDlgBaseSubPage& page)
{
    if (page.LoadPageData())
        emit page.RefreshSoftkey();
    return false;
}

void ShowRowsUnread(CDlgBaseSubPage& page)
{
    ForEachEditor(page, ShowUnread);
}

void ShowRowsRead(CDlgBaseSubPage& page)
{
    ForEachEditor(page, ShowRead);
}
