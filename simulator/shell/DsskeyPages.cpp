// The shell's part in the programmable key and paging pages.
#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/dsskey/DlgEditMulticastPagingGroup.h"
#include "settings/pages/dsskey/DlgMulticastPagingList.h"
#include "simulator/shell/PageHooks.h"

namespace {

const sim::WindowClass g_pagingList("CDlgMulticastPaingList", [] { return new CDlgMulticastPaingList(nullptr); });
const sim::WindowClass g_pagingEditor("CDlgMulticastPagingGroupEdit",
                                      [] { return new CDlgMulticastPagingGroupEdit(nullptr); });

// Firing a key's Value row fills it from the directory.
const sim::AfterOpening g_picker("CDlgDssKey", [](CBaseDialog* page, const SubMenuData& /*request*/) {
    const CFrameList* list = static_cast<CDlgBaseSubPage*>(page)->GetFrameList();
    QObject::connect(list, &CFrameList::ProcessCurrentItem, page, [page, list](const QString& action) {
        const CListItem* row = list->GetSelectItem();
        if (row && row->GetLabelText().endsWith(TranslateText("Value")) && row->GetValueWidget()->isEnabled())
            QMetaObject::invokeMethod(page, "OnOpenDirectory", Q_ARG(QString, action));
    });
});

} // namespace
